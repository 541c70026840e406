#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QTimer>

// Tells when files the editor shows were changed on disk by someone else. A file replaced by
// another (as most programs save: a new file renamed over the old one) or deleted and written
// anew stays watched, and so does a file that is not there yet, even in a folder still to be
// made. Notifications that come in a burst (a file written in pieces) are told once, when the
// burst is over. Nothing polls: the system reports the changes.
class FileWatch : public QObject
{
    Q_OBJECT

public:
    explicit FileWatch(QObject* parent = nullptr);

    // From now on exactly these files are watched; empty paths are left out. Naming the same
    // files again keeps their watches and any change not yet told.
    void watch(const QStringList& paths);

Q_SIGNALS:
    // The file is there and may hold something new.
    void fileChanged(const QString& path);
    // The file is gone.
    void fileRemoved(const QString& path);

private:
    void noticeFile(const QString& path);
    void noticeFolder(const QString& folder);
    void watchFolders();
    void tellPending();

    QFileSystemWatcher m_watcher;
    QStringList m_named;
    QSet<QString> m_paths;
    QSet<QString> m_pending;
    QTimer m_burst;
};
