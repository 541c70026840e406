#pragma once

#include "obexsender.h"

#include <QList>
#include <QString>

// On the phone the menu applet lives in \ZBin\smenu on one of its drives.
inline constexpr const char* phoneMenuFolder = "\\ZBin\\smenu";

// The files of a menu folder that belong on the phone, each with its place there: every menu file
// (mnu\*.mnu), menu.cfg (data\menu.cfg) and the pictures they use (menu.cfg's pictures and the
// items' icons, below data\images), in the same folders under \<drive>\ZBin\smenu. A picture that
// is missing, or named out of the menu folder, is left out (the check tells of it). Ordered by
// folder, so the files of one folder go one after another.
QList<FileToSend> menuFolderFilesForPhone(const QString& menuFolder, const QString& driveName);
