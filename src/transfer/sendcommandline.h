#pragma once

#include <QString>
#include <QStringList>

struct PhoneDrive;

// What the phone copy tool is told. It copies a local file to a destination on the phone, given
// as a backslash, the drive's name (Data, Cache, Config, MMCard), the folder with its leading and
// trailing backslash, and the file name: \Data\ZBin\smenu\Data\menu.cfg.

// The folders proposed until the user has confirmed another one, per kind of file.
inline constexpr const char* defaultCfgSendFolder = "\\ZBin\\smenu\\Data\\";
inline constexpr const char* defaultMenuSendFolder = "\\ZBin\\smenu\\mnu\\";

// The tool's two arguments: the local file's name and the destination, each whole whatever it
// holds. Nothing is corrected: a folder typed without its backslashes gives a destination
// without them.
QStringList toolArguments(const QString& fileName, const QString& driveName, const QString& folder);

// A phone folder chosen as the destination (0:\ZBin\smenu): the drive its first character names
// (null when none) and the folder after the drive, ending with a backslash (\ZBin\smenu\).
struct PickedDestination
{
    const PhoneDrive* drive = nullptr;
    QString folder;
};

PickedDestination pickedDestination(const QString& phonePath);
