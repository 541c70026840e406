#pragma once

#include <QString>

// Paths of the workspace are written as a base folder and a tail with backslashes, as the phone
// and the menu files write them ("\data\images\icons"). This joins them into a local path.
QString joinPath(const QString& base, const QString& backslashTail);

// The file name part of a path: the text after its last folder separator.
QString fileNamePart(const QString& path);

// The folder part of a path, without a trailing separator.
QString folderPart(const QString& path);

// The extension of a file name or path, from its last dot, the dot included ("" without one).
QString extensionPart(const QString& path);

// True when path lies below folder, not at it; both are clean and written with "/".
bool isBelowFolder(const QString& folder, const QString& path);

// True for a plain file (or a link to one); folders, pipes and devices are no files here.
bool fileExists(const QString& path);
bool folderExists(const QString& path);

// Why the entry at path cannot be read as a file, told before it is opened: opening a pipe, a
// socket or a device would keep the editor waiting for ever. Empty for anything else; a missing
// file or a folder reports itself when it is opened.
QString notAFileReason(const QString& path);
