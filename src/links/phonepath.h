#pragma once

#include <QString>

// The phone path of a local file or folder shown below the folder that stands for a phone drive
// (its mirror folder, or a removable drive for the memory card): the drive prefix ("0:"), a
// backslash and the path below that folder with backslashes. The folder itself, and anything
// not below it, is the drive's root 0:\. Only the part below the folder counts, so folders named
// like a drive digit, on the way to the folder or below it, stay what they are.
QString phonePathBelow(const QString& driveFolder, const QString& drivePrefix,
                       const QString& localPath);
