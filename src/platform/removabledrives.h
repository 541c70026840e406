#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The removable media of this computer (memory cards, USB sticks) that are mounted now, each
// given by the folder it is mounted at, in name order. A card in a reader of the PC can stand
// for the phone's memory card.
QStringList removableDriveFolders();

// Whoever lists the removable drives: the real lister above, or a test's own list.
using RemovableDriveLister = std::function<QStringList()>;

// A mounted volume as the system lists it: the folder it is mounted at and its block device.
struct MountedVolume
{
    QString folder;
    QString device; // /dev/sdb1, or a link to it such as /dev/disk/by-label/CARD
};

// The folders, in name order, of the volumes whose disk the kernel marks removable: the file
// "removable" of the disk's folder below sysBlockFolder (/sys/block) reads 1. A partition's disk
// is the folder below sysBlockFolder that holds a folder of the partition's name.
QStringList removableMountFolders(const QList<MountedVolume>& volumes,
                                  const QString& sysBlockFolder);
