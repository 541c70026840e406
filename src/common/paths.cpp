#include "paths.h"

#include "translate.h"

#include <QDir>
#include <QFileInfo>

QString joinPath(const QString& base, const QString& backslashTail)
{
    QString tail = backslashTail;
    tail.replace(u'\\', u'/');
    return base + tail;
}

QString fileNamePart(const QString& path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

QString folderPart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

QString extensionPart(const QString& path)
{
    const QString name = fileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.sliced(dot);
}

bool isBelowFolder(const QString& folder, const QString& path)
{
    return !folder.isEmpty() && path.size() > folder.size() && path.startsWith(folder) &&
           (folder.endsWith(u'/') || path.at(folder.size()) == u'/');
}

bool fileExists(const QString& path)
{
    // Only a plain file counts: a pipe or a device named like a picture or a menu would make
    // the editor wait for ever on reading it.
    return QFileInfo(path).isFile();
}

bool folderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

QString notAFileReason(const QString& path)
{
    const QFileInfo entry(path);
    if (!entry.exists() || entry.isFile() || entry.isDir())
        return QString();
    return translate("это не обычный файл, а канал или устройство");
}
