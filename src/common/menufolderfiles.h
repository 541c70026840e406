#pragma once

#include <QFileInfo>
#include <QHash>
#include <QString>

// The files a menu folder's values name, never outside the folder. A menu folder is often
// someone else's work, and its values (picture names of menu.cfg, item icons, the phone paths of
// items, looked up in a phone drive's mirror folder) are not to reach any other file: a name
// that leads out of the folder by ".." or through a link names no file. The files and folders
// looked at are remembered, so one object serves a whole render.
class MenuFolderFiles
{
public:
    explicit MenuFolderFiles(const QString& menuFolder);

    // The menu folder as given.
    const QString& folder() const { return m_folder; }

    // The file or folder a tail written with backslashes names below the folder
    // ("\data\images\icons\a.png"; "\" for the folder itself), or an empty file information
    // when it leads outside.
    QFileInfo fileBelow(const QString& backslashTail);

private:
    QFileInfo findBelow(const QString& backslashTail);
    bool folderStaysInside(const QString& folder);
    const QString& canonicalRoot();

    const QString m_folder;
    const QString m_root;
    QString m_canonicalRoot;
    QHash<QString, bool> m_foldersInside;
    QHash<QString, QFileInfo> m_files;
};
