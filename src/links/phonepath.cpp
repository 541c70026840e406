/*
 * Maps a local path below a drive's folder to a phone path.
 */
#include "phonepath.h"

#include <QDir>

QString phonePathBelow(const QString& driveFolder, const QString& drivePrefix,
                       const QString& localPath)
{
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(driveFolder));
    // The trailing slash stops a sibling such as C:/m0x matching the folder C:/m0, and makes the
    // folder itself give an empty tail, the root.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(localPath));
    QString below = path.startsWith(folder) ? path.sliced(folder.size()) : QString();
    below.replace(u'/', u'\\');
    return drivePrefix + u'\\' + below;
}
