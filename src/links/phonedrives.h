#pragma once

#include <QString>

#include <span>

// The phone's drives. The editor cannot reach the phone's file system; each drive has a local
// mirror folder under ProgramDir (the memory card may also be a removable drive of this
// computer). A phone path is the drive digit, a colon, a backslash and the folders below, such
// as 0:\ZBin\smenu; the drive itself is written 0:\. There is no drive 3.
struct PhoneDrive
{
    QChar digit;
    const char* listEntry;  // the picker's drive list: "Data (0:)"
    const char* mirrorTail; // below ProgramDir: "\Data\fs\0"
    const char* sendName;   // the drive's name in a send destination: "Data"
};

std::span<const PhoneDrive> phoneDrives();

// The drive a phone path names by its first character, or null when it names none.
const PhoneDrive* phoneDriveOf(const QString& phonePath);
