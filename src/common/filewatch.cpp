#include "filewatch.h"

#include "paths.h"

#include <QFileInfo>

namespace {
// How long a burst of notifications may pause before it counts as over.
constexpr int burstMilliseconds = 150;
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
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_paths.clear();
    m_pending.clear();
    m_burst.stop();
    for (const QString& path : paths) {
        if (path.isEmpty() || m_paths.contains(path))
            continue;
        m_paths.insert(path);
        // The folder tells when a file comes back after it was deleted or renamed away.
        const QString folder = QFileInfo(path).absolutePath();
        if (folderExists(folder) && !m_watcher.directories().contains(folder))
            m_watcher.addPath(folder);
        if (fileExists(path))
            m_watcher.addPath(path);
    }
}

void FileWatch::noticeFile(const QString& path)
{
    m_pending.insert(path);
    m_burst.start();
}

void FileWatch::noticeFolder(const QString& folder)
{
    // A watched file that was replaced or written anew is watched again.
    for (const QString& path : std::as_const(m_paths)) {
        if (QFileInfo(path).absolutePath() != folder)
            continue;
        const bool watched = m_watcher.files().contains(path);
        if (fileExists(path) != watched)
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
