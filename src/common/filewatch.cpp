#include "filewatch.h"

#include "paths.h"

#include <QFileInfo>

namespace {
// How long a burst of notifications may pause before it counts as over.
constexpr int burstMilliseconds = 150;

// The file's folder, or the nearest folder above it that exists; empty when none does.
QString nearestExistingFolder(const QString& path)
{
    QString folder = QFileInfo(path).absolutePath();
    while (!folderExists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return {};
        folder = parent;
    }
    return folder;
}
} // namespace

FileWatch::FileWatch(QObject* parent) : QObject(parent)
{
    m_burst.setSingleShot(true);
    m_burst.setInterval(burstMilliseconds);
    connect(&m_burst, &QTimer::timeout, this, &FileWatch::tellPending);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatch::noticeFile);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::noticeFolder);
}

void FileWatch::watch(const QStringList& paths)
{
    // Every redraw of the preview names its files again, in the same order: while all of them
    // are watched there is nothing to do, and this is the common case.
    if (paths == m_named && m_watcher.files().size() == m_paths.size())
        return;
    m_named = paths;
    QSet<QString> wanted(paths.begin(), paths.end());
    wanted.remove(QString());
    if (wanted != m_paths) {
        if (!m_watcher.files().isEmpty())
            m_watcher.removePaths(m_watcher.files());
        if (!m_watcher.directories().isEmpty())
            m_watcher.removePaths(m_watcher.directories());
        m_paths = std::move(wanted);
        m_pending.clear();
        m_burst.stop();
    }
    // Watches already in place are kept, with any change not yet told.
    watchFolders();
    const QStringList files = m_watcher.files();
    const QSet<QString> watchedFiles(files.begin(), files.end());
    for (const QString& path : std::as_const(m_paths)) {
        if (!watchedFiles.contains(path) && fileExists(path))
            m_watcher.addPath(path);
    }
}

void FileWatch::watchFolders()
{
    // A file's folder tells when the file comes back after it was deleted or renamed away. A
    // folder not there yet is awaited in the nearest one that is, so that a file written into a
    // new folder (a whole tree fetched or unpacked) is seen too.
    const QStringList folders = m_watcher.directories();
    QSet<QString> watched(folders.begin(), folders.end());
    for (const QString& path : std::as_const(m_paths)) {
        // Most files share a folder, and a watched one is there: nothing to look up.
        if (watched.contains(QFileInfo(path).absolutePath()))
            continue;
        const QString folder = nearestExistingFolder(path);
        if (!folder.isEmpty() && !watched.contains(folder)) {
            m_watcher.addPath(folder);
            watched.insert(folder);
        }
    }
}

void FileWatch::noticeFile(const QString& path)
{
    m_pending.insert(path);
    m_burst.start();
}

void FileWatch::noticeFolder(const QString& folder)
{
    // Folders made since are watched first, so that a file written into them from now on is
    // told by them; one already there is told below.
    watchFolders();
    // A watched file that was replaced or written anew is watched again.
    const QStringList watchedFiles = m_watcher.files();
    const QSet<QString> watchedNow(watchedFiles.begin(), watchedFiles.end());
    const QString below = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QString& path : std::as_const(m_paths)) {
        if (QFileInfo(path).absoluteFilePath().startsWith(below) &&
            fileExists(path) != watchedNow.contains(path))
            noticeFile(path);
    }
}

void FileWatch::tellPending()
{
    const QSet<QString> pending = std::exchange(m_pending, {});
    for (const QString& path : pending) {
        if (!m_paths.contains(path))
            continue;
        if (fileExists(path)) {
            if (!m_watcher.files().contains(path))
                m_watcher.addPath(path);
            Q_EMIT fileChanged(path);
        } else {
            Q_EMIT fileRemoved(path);
        }
    }
}
