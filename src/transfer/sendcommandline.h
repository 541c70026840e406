#pragma once

#include <QString>

struct PhoneDrive;

// What the phone copy tool is told. It copies a local file to a destination on the phone, given
// as a backslash, the drive's name (Data, Cache, Config, MMCard), the folder with its leading and
// trailing backslash, and the file name: \Data\ZBin\smenu\Data\menu.cfg.

// The folders proposed until the user has confirmed another one, per kind of file.
inline constexpr const char* defaultCfgSendFolder = "\\ZBin\\smenu\\Data\\";
inline constexpr const char* defaultMenuSendFolder = "\\ZBin\\smenu\\mnu\\";

// The tool's parameter text: the local file's name, a blank and the destination. Nothing is
// quoted or corrected: a name with a blank reaches the tool as two arguments, and a folder typed
// without its backslashes gives a destination without them.
QString sendParameters(const QString& fileName, const QString& driveName, const QString& folder);

// A phone folder chosen as the destination (0:\ZBin\smenu): the drive its first character names
// (null when none) and the folder after the drive, ending with a backslash (\ZBin\smenu\).
struct PickedDestination
{
    const PhoneDrive* drive = nullptr;
    QString folder;
};

PickedDestination pickedDestination(const QString& phonePath);
