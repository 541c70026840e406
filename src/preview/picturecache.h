#pragma once

#include "common/menufolderfiles.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// What reading a picture file gave: nothing (no such file), the picture, or the error that
// names the file and the reason.
struct PictureRead
{
    enum class Result
    {
        Missing,
        Read,
        Failed
    };
    Result result = Result::Missing;
    QImage picture;
    QString error;
};

// Reads a picture by its file's extension, in any letter case: PNG, BMP or JPEG. A path that
// is empty or names no file is no error: the element it would feed is left out. A file that is
// no picture by its name is not opened.
PictureRead readPicture(const QString& path);

// The pictures the preview has decoded, kept from one render to the next, so that a render
// (each step of a slider drag) decodes only what changed. The cache stays exact: a picture is
// decoded again as soon as its file's size or modification time differ from those it was read
// with, so a picture changed on disk shows at the next render. Only what the
// latest render used is kept, and no picture larger than keptBytes.
class PictureCache
{
public:
    static constexpr qsizetype keptBytes = 16 * 1024 * 1024;

    // The picture of a file as readPicture gives it, cut to its top-left part of the size cut
    // when one is given. What the file information already knows of the file is not asked of
    // the file system again.
    PictureRead read(const QFileInfo& file, QSize cut = QSize());

    // A render begins; when it ends, the pictures it did not use are let go. A picture file
    // is looked at once a render, however often the render reads it.
    void beginRender();
    void endRender();

    // The renders of one moment (the same menu drawn for each screen size) share one look at
    // the files: from its beginning to its end they count as one render, and the menu folder's
    // files are found once for all of them (lookFiles). A look begun within a look (a render
    // run while a message of another waits) is part of it.
    void beginLook();
    void endLook();
    // The menu folder's files as the look finds them; none outside a look. They last until the
    // look ends.
    MenuFolderFiles* lookFiles(const QString& menuFolder);

    qsizetype count() const { return m_entries.size(); }

private:
    struct Key
    {
        QString path;
        QSize cut;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.path, key.cut.width(), key.cut.height());
        }
    };
    struct Stamp
    {
        qint64 size = 0;
        qint64 modified = 0; // milliseconds since the epoch
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Entry
    {
        Stamp stamp;
        PictureRead read;
        quint64 render = 0;
    };

    QHash<Key, Entry> m_entries;
    quint64 m_render = 0;
    int m_looks = 0;
    std::optional<MenuFolderFiles> m_lookFiles;
};
