#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A file's place on the phone, as a send names it: a backslash, the drive's name (Data, Cache,
// Config, MMCard), the folders and the file's name: \Data\ZBin\smenu\mnu\main.mnu.
struct PhoneFilePlace
{
    QStringList folders; // from the drive down: Data, ZBin, smenu, mnu
    QString fileName;
};

// The folders a phone folder names, from the drive down (Data, ZBin, smenu), written as a send
// names it (\Data\ZBin\smenu) or as the pickers give it (0:\ZBin\smenu). Doubled backslashes
// count as one. A path that names no drive, or holds ".", ".." or "/" as a folder (which would
// lead somewhere else than it reads) gives nothing, and problem tells why in words.
std::optional<QStringList> phoneFolderPath(const QString& text, QString* problem = nullptr);

// The place a phone path names, in either form. Doubled backslashes count as one. A path that names
// no drive, no file, or holds "." , ".." or "/" as a folder (which would lead somewhere else than
// it reads) gives nothing, and problem tells why in words.
std::optional<PhoneFilePlace> phoneFilePlace(const QString& phonePath, QString* problem = nullptr);

// The folder as the user reads it: \Data\ZBin\smenu\mnu\ (with both backslashes).
QString phoneFolderText(const QStringList& folders);

// The path of a place: \Data\ZBin\smenu\mnu\main.mnu.
QString phonePathText(const PhoneFilePlace& place);
