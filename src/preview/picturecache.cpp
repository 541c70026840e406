#include "picturecache.h"

#include "common/paths.h"
#include "common/translate.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace {

// The top-left part of a picture that a box of this size shows.
QImage cutToBox(const QImage& picture, QSize box)
{
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    return picture.copy(QRect(QPoint(0, 0), box).intersected(picture.rect()));
}

} // namespace

PictureRead readPicture(const QString& path)
{
    if (!fileExists(path))
        return {};
    const auto failure = [&path](const QString& reason) {
        return PictureRead{PictureRead::Result::Failed, QImage(),
                           translate("Не удаётся прочитать рисунок \"%1\":\n%2")
                               .arg(QDir::toNativeSeparators(path), reason)};
    };
    static const QStringList knownExtensions = {u".png"_s, u".bmp"_s, u".jpg"_s, u".jpeg"_s};
    const QString extension = extensionPart(path).toLower();
    if (!knownExtensions.contains(extension))
        return failure(translate("неизвестное расширение файла (%1)").arg(extensionPart(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(file.errorString());
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, extension.sliced(1).toLatin1());
    QImage picture = reader.read();
    if (picture.isNull())
        return failure(reader.errorString());
    return {PictureRead::Result::Read, picture, QString()};
}

PictureRead PictureCache::read(const QFileInfo& file, QSize cut)
{
    // The file is looked at before it is read: a change while it is being read gives it a
    // new stamp, and the next render reads it again.
    const QString path = file.filePath();
    const Key key{path, cut};
    auto found = m_entries.find(key);
    if (found != m_entries.end() && found->render == m_render)
        return found->read;
    if (path.isEmpty() || !file.isFile()) {
        m_entries.remove(key);
        return {};
    }
    // The file's own time, in UTC: a time in local time would be converted, at a cost that
    // counts when every picture of a menu is looked at once a render.
    const Stamp stamp{file.size(),
                      QFile(path).fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch()};
    if (found != m_entries.end() && found->stamp == stamp) {
        found->render = m_render;
        return found->read;
    }
    PictureRead read = readPicture(path);
    if (cut.isValid())
        read.picture = cutToBox(read.picture, cut);
    if (read.picture.sizeInBytes() <= keptBytes)
        m_entries.insert(key, {stamp, read, m_render});
    else
        m_entries.remove(key);
    return read;
}

void PictureCache::beginRender()
{
    if (m_looks == 0)
        ++m_render;
}

void PictureCache::endRender()
{
    if (m_looks > 0)
        return;
    m_entries.removeIf(
        [this](const QHash<Key, Entry>::iterator entry) { return entry->render != m_render; });
}

void PictureCache::beginLook()
{
    beginRender();
    ++m_looks;
}

void PictureCache::endLook()
{
    if (--m_looks > 0)
        return;
    m_lookFiles.reset();
    endRender();
}

MenuFolderFiles* PictureCache::lookFiles(const QString& menuFolder)
{
    if (m_looks == 0)
        return nullptr;
    if (!m_lookFiles)
        m_lookFiles.emplace(menuFolder);
    // A render of another menu folder within the look finds its files itself.
    return m_lookFiles->folder() == menuFolder ? &*m_lookFiles : nullptr;
}
