/*
 * Loads preview pictures, reporting any failure, and scales them into a preview box.
 */
#include "picturefile.h"

#include "common/paths.h"
#include "common/translate.h"
#include "platform/prompts.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

QImage readPictureOrReport(const QString& path, Prompts& prompts)
{
    // A non-empty reason from notAFileReason skips decoding and is reported as it is.
    QString reason = notAFileReason(path);
    QImage picture;
    if (reason.isEmpty()) {
        QImageReader reader(path);
        picture = reader.read();
        // A null image means the decoder failed, and its error text becomes the reason.
        if (picture.isNull())
            reason = reader.errorString();
    }
    if (!reason.isEmpty())
        prompts.error(translate("Не удаётся прочитать рисунок \"%1\":\n%2")
                          .arg(QDir::toNativeSeparators(path), reason));
    return picture;
}

QPixmap fittedPixmap(const QImage& picture, const QSize& box)
{
    return QPixmap::fromImage(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QPixmap pixmapWithin(const QImage& picture, const QSize& box)
{
    // A picture already inside the box, such as 100x50 in 200x200, stays unscaled; 300x150 would
    // become 200x100.
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return QPixmap::fromImage(picture);
    return fittedPixmap(picture, box);
}
