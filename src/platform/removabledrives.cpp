#include "removabledrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {
// The folder of the disk that holds a block device (a whole disk or one of its partitions), or
// an empty text when the device is none of the disks below sysBlockFolder.
QString diskFolderOf(const QString& deviceName, const QString& sysBlockFolder)
{
    const QDir block(sysBlockFolder);
    if (block.exists(deviceName + u"/removable"))
        return block.filePath(deviceName);
    const QStringList disks = block.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    const auto holder = std::ranges::find_if(disks, [&](const QString& disk) {
        return QFileInfo(block.filePath(disk + u'/' + deviceName)).isDir();
    });
    return holder == disks.end() ? QString() : block.filePath(*holder);
}

bool isRemovableDisk(const QString& diskFolder)
{
    QFile flag(diskFolder + u"/removable");
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}
} // namespace

QStringList removableMountFolders(const QList<MountedVolume>& volumes,
                                  const QString& sysBlockFolder)
{
    QStringList folders;
    for (const MountedVolume& volume : volumes) {
        // Devices are often reached through links (/dev/disk/by-uuid/..., /dev/mapper/...).
        const QString resolved = QFileInfo(volume.device).canonicalFilePath();
        const QString deviceName =
            QFileInfo(resolved.isEmpty() ? volume.device : resolved).fileName();
        if (deviceName.isEmpty())
            continue;
        const QString disk = diskFolderOf(deviceName, sysBlockFolder);
        if (!disk.isEmpty() && isRemovableDisk(disk) && !folders.contains(volume.folder))
            folders.append(volume.folder);
    }
    folders.sort();
    return folders;
}

QStringList removableDriveFolders()
{
#ifdef Q_OS_LINUX
    QList<MountedVolume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            volumes.append({volume.rootPath(), QString::fromLocal8Bit(volume.device())});
    }
    return removableMountFolders(volumes, QStringLiteral("/sys/block"));
#else
    return {};
#endif
}
