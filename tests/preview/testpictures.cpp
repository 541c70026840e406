/*
 * Helpers for the preview tests. writePicture saves a picture of one colour into a workspace file,
 * in the format named by the file's extension. countPixels counts the pixels of an area that match
 * a colour exactly.
 */
#include "testpictures.h"

#include "support/tempworkspace.h"

#include <QBuffer>
#include <QFileInfo>

QString writePicture(TempWorkspace& workspace, const QString& relative, QSize size,
                     const QColor& colour)
{
    // A colour with any transparency needs a format with alpha; an opaque one is stored as RGB32.
    QImage picture(size, colour.alpha() < 255 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Lower-cased, so "PNG" and "png" name the same format; a save that fails stops the whole test
    // run through qFatal.
    const QByteArray format = QFileInfo(relative).suffix().toLower().toLatin1();
    if (!picture.save(&buffer, format.constData()))
        qFatal("cannot make the test picture %s", qPrintable(relative));
    return workspace.writeFile(relative, bytes);
}

int countPixels(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    // Clipping to the image first lets an area that reaches past its edges count only the pixels
    // that exist; an area wholly outside gives 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                ++count;
        }
    }
    return count;
}
