#include "menufolderfiles.h"

#include "paths.h"

#include <QDir>

MenuFolderFiles::MenuFolderFiles(const QString& menuFolder)
    : m_folder(menuFolder), m_root(QDir::cleanPath(QDir(menuFolder).absolutePath()))
{
}

QFileInfo MenuFolderFiles::fileBelow(const QString& backslashTail)
{
    auto found = m_files.constFind(backslashTail);
    if (found == m_files.cend())
        found = m_files.insert(backslashTail, findBelow(backslashTail));
    return *found;
}

QFileInfo MenuFolderFiles::findBelow(const QString& backslashTail)
{
    const QString path = QDir::cleanPath(joinPath(m_root, backslashTail));
    if (path == m_root)
        return QFileInfo(path);
    if (!isBelowFolder(m_root, path))
        return QFileInfo();
    // Looking for a link first also tells, for a file that is none, whether it is there.
    const QFileInfo file(path);
    if (file.isSymLink())
        return isBelowFolder(canonicalRoot(), file.canonicalFilePath()) ? file : QFileInfo();
    return folderStaysInside(folderPart(path)) ? file : QFileInfo();
}

// Whether a folder, its links resolved, lies in the menu folder.
bool MenuFolderFiles::folderStaysInside(const QString& folder)
{
    auto found = m_foldersInside.constFind(folder);
    if (found == m_foldersInside.cend()) {
        const QString real = QFileInfo(folder).canonicalFilePath();
        // A folder that does not exist holds no file to read either.
        const bool inside =
            real.isEmpty() || real == canonicalRoot() || isBelowFolder(canonicalRoot(), real);
        found = m_foldersInside.insert(folder, inside);
    }
    return *found;
}

const QString& MenuFolderFiles::canonicalRoot()
{
    if (m_canonicalRoot.isEmpty())
        m_canonicalRoot = QFileInfo(m_root).canonicalFilePath();
    return m_canonicalRoot;
}
