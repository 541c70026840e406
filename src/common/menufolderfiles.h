#pragma once

#include <QFileInfo>
#include <QHash>
#include <QString>

// The files a menu folder's values name, never outside the folder. A menu folder is often
// someone else's work, and its values (picture names of menu.cfg, item icons) are not to reach
// any other file: a name that leads out of the folder by ".." or through a link names no file.
// The folders looked at are remembered, so one object serves a whole render.
class MenuFolderFiles
{
public:
    explicit MenuFolderFiles(const QString& menuFolder);

    // The file a tail written with backslashes names below the menu folder
    // ("\data\images\icons\a.png"), or an empty file information when it leads outside.
    QFileInfo fileBelow(const QString& backslashTail);

private:
    bool folderStaysInside(const QString& folder);
    const QString& canonicalRoot();

    const QString m_root;
    QString m_canonicalRoot;
    QHash<QString, bool> m_foldersInside;
};
