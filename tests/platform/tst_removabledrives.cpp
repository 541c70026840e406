/*
 * Checks that removableMountFolders keeps only the mount folders whose device belongs to a disk
 * whose "removable" file holds 1, in a block tree built under a temporary folder. A device is
 * matched by name to a disk folder or to a partition folder inside one. A device path that is a
 * symbolic link counts as the file it points to. Each folder is listed once.
 */
#include "platform/removabledrives.h"
#include "support/tempworkspace.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// A /sys/block of our own: disks with their "removable" flag and their partitions' folders.
class TestRemovableDrives : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void removableVolumesByMountFolder();
};

void TestRemovableDrives::removableVolumesByMountFolder()
{
    TempWorkspace sys;
    const auto disk = [&](const QString& name, const QByteArray& removable,
                          const QStringList& partitions) {
        sys.writeFile(u"block/"_s + name + u"/removable"_s, removable);
        for (const QString& partition : partitions)
            sys.makeFolder(u"block/"_s + name + u'/' + partition);
    };
    disk(u"sda"_s, "0\n", {u"sda1"_s, u"sda2"_s});
    disk(u"sdb"_s, "1\n", {u"sdb1"_s});
    disk(u"mmcblk0"_s, "1\n", {u"mmcblk0p1"_s});
    disk(u"sdc"_s, "1\n", {});
    // A device reached through a link, as /dev/disk/by-label/CARD is.
    sys.writeFile(u"dev/mmcblk0p1"_s, "");
    sys.makeFolder(u"dev/by-label"_s);
    QVERIFY(QFile::link(sys.path(u"dev/mmcblk0p1"_s), sys.path(u"dev/by-label/CARD"_s)));

    const QList<MountedVolume> volumes = {
        {u"/"_s, u"/dev/sda1"_s},
        {u"/media/u/STICK"_s, u"/dev/sdb1"_s},
        {u"/home"_s, u"/dev/sda2"_s},
        {u"/media/u/CARD"_s, sys.path(u"dev/by-label/CARD"_s)},
        {u"/media/u/WHOLE"_s, u"/dev/sdc"_s},
        {u"/run/user/1000"_s, u"tmpfs"_s},
        {u"/media/u/LOOP"_s, u"/dev/loop0"_s},
        // The same volume mounted twice is listed once.
        {u"/media/u/STICK"_s, u"/dev/sdb1"_s},
    };
    // / and /home are on sda, whose flag is 0. tmpfs names no device, and loop0 has no folder
    // under block, so all four drop out. The expected list is in name order, not in the order of
    // the volumes.
    QCOMPARE(removableMountFolders(volumes, sys.path(u"block"_s)),
             (QStringList{u"/media/u/CARD"_s, u"/media/u/STICK"_s, u"/media/u/WHOLE"_s}));
}

QTEST_APPLESS_MAIN(TestRemovableDrives)
#include "tst_removabledrives.moc"
