/*
 * Holds the picture arithmetic the phone view shares: nearest-pixel enlargement of any part of a
 * picture at a whole or fractional factor, PNG export built on it, and the side-by-side layout
 * with size captions in a built-in pixel font. enlargedPart allocates an image and hands it to
 * enlargeInto, which does the pixel work; enlarged and writeEnlargedPng sit on enlargedPart.
 * sideBySidePlaces works out the screen rectangles on their own, so callers can map picture pixels
 * to screens without drawing. screensSideBySide uses the same places to copy the screens in and
 * caption them.
 */
#include "phonepictures.h"

#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Around the screens and between them.
constexpr int margin = 8;
// Between a screen and its size under it.
constexpr int captionGap = 4;

// Five by seven pixels a character, one row a number, the leftmost pixel the highest of five
// bits: the digits and the "x" of a screen size.
constexpr int glyphWidth = 5;
constexpr int glyphHeight = 7;
// One blank column separates the glyphs, so each character takes six pixels of width.
constexpr int glyphAdvance = glyphWidth + 1;
using Glyph = std::array<quint8, glyphHeight>;
constexpr std::array<Glyph, 10> digitGlyphs = {{
    {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110},
    {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110},
    {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111},
    {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110},
    {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010},
    {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110},
    {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110},
    {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000},
    {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110},
    {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100},
}};
constexpr Glyph timesGlyph = {0b00000, 0b00000, 0b10001, 0b01010, 0b00100, 0b01010, 0b10001};

int captionWidth(const QString& caption)
{
    // No gap follows the last glyph: "240x320" has 7 characters, 7 × 6 − 1 = 41 pixels.
    return int(caption.size()) * glyphAdvance - 1;
}

void drawCaption(QImage& image, const QString& caption, QPoint at)
{
    const QRgb colour = phonePicturesCaption().rgb();
    for (qsizetype letter = 0; letter < caption.size(); ++letter) {
        const QChar character = caption.at(letter);
        const Glyph& glyph =
            character.isDigit() ? digitGlyphs.at(character.digitValue()) : timesGlyph;
        const int left = at.x() + int(letter) * glyphAdvance;
        for (int row = 0; row < glyphHeight; ++row) {
            for (int column = 0; column < glyphWidth; ++column) {
                // Column 0 tests bit 4 and column 4 tests bit 0; pixels of unset bits keep the
                // ground colour.
                if (glyph.at(row) & (1 << (glyphWidth - 1 - column)))
                    image.setPixel(left + column, at.y() + row, colour);
            }
        }
    }
}

} // namespace

QColor phonePicturesGround()
{
    return QColor(60, 60, 60);
}

QColor phonePicturesCaption()
{
    return QColor(220, 220, 220);
}

const QList<QSize>& phoneScreenSizes()
{
    // Smallest first; PhoneViewCommands sizes its per-screen stages from this list, and
    // sideBySidePlaces keeps its order.
    static const QList<QSize> sizes = {{130, 130}, {132, 176}, {240, 320}};
    return sizes;
}

QString screenSizeText(QSize size)
{
    return QString::number(size.width()) + u'x' + QString::number(size.height());
}

QSize enlargedSize(const QImage& picture, qreal factor)
{
    // Rounds up so a fractional factor still covers the last partial pixel: a 130-wide picture at
    // 1.25 gives ceil(162.5) = 163.
    return QSize(int(std::ceil(picture.width() * factor)),
                 int(std::ceil(picture.height() * factor)));
}

namespace {

// The part of the enlarged picture inside target.
QRect enlargedArea(const QImage& picture, qreal factor, const QRect& target)
{
    // A zero or negative factor gives an empty area, so both callers return early instead of
    // dividing by it.
    return factor > 0 ? target.intersected(QRect(QPoint(0, 0), enlargedSize(picture, factor)))
                      : QRect();
}

} // namespace

void enlargeInto(QImage& image, QPoint at, const QImage& picture, qreal factor, const QRect& target)
{
    const QRect shown = enlargedArea(picture, factor, target);
    // Rows are written as QRgb words, so a target image of any other depth is left untouched.
    if (shown.isEmpty() || image.depth() != 32)
        return;
    // Pictures of another depth are converted once to ARGB32, so every source row can also be read
    // as QRgb.
    const QImage source =
        picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    // The picture's pixel under the centre of each device pixel, worked out once a column.
    const auto sourceOf = [factor](int device, int last) {
        // Sampling at device + 0.5 takes the pixel under the device pixel's centre: at 1.25,
        // column 4 gives int(4.5 / 1.25) = 3. The min stops the rounded-up last column from
        // reading past the picture: column 162 gives 130, clamped to 129.
        return std::min(int((device + 0.5) / factor), last);
    };
    // The column mapping is the same for every row, so it is worked out once per call.
    std::vector<int> columns(size_t(shown.width()));
    for (int x = 0; x < shown.width(); ++x)
        columns[size_t(x)] = sourceOf(shown.left() + x, source.width() - 1);
    int madeFrom = -1;
    for (int y = 0; y < shown.height(); ++y) {
        const int sourceRow = sourceOf(shown.top() + y, source.height() - 1);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(at.y() + y)) + at.x();
        // A device row that maps to the same source row as the one before is a copy of the row
        // just written, one bytesPerLine back in the output. At factor 4, three of every four rows
        // take this path. madeFrom starts at -1, so the first row is always built from the source.
        if (sourceRow == madeFrom) {
            std::memcpy(out, out - image.bytesPerLine() / qsizetype(sizeof(QRgb)),
                        size_t(shown.width()) * sizeof(QRgb));
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sourceRow));
        for (int x = 0; x < shown.width(); ++x)
            out[x] = in[columns[size_t(x)]];
        madeFrom = sourceRow;
    }
}

QImage enlargedPart(const QImage& picture, qreal factor, const QRect& target)
{
    const QRect shown = enlargedArea(picture, factor, target);
    if (shown.isEmpty())
        return QImage();
    // A 32-bit picture keeps its own format, so RGB32 stays RGB32; other depths become ARGB32,
    // matching the converted source in enlargeInto.
    QImage result(shown.size(), picture.depth() == 32 ? picture.format() : QImage::Format_ARGB32);
    // A failed allocation leaves a null image, and that is returned as it is.
    if (!result.isNull())
        enlargeInto(result, QPoint(0, 0), picture, factor, shown);
    return result;
}

QImage enlarged(const QImage& picture, int factor)
{
    // With a whole factor, this target equals enlargedSize, so nothing is clipped.
    return enlargedPart(picture, factor, QRect(QPoint(0, 0), picture.size() * factor));
}

QString writeEnlargedPng(const QString& path, const QImage& picture, int zoom)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit; an early return
    // discards what was written.
    QSaveFile file(path);
    QImageWriter writer(&file, "png");
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!writer.write(enlarged(picture, zoom)))
        return writer.errorString();
    if (!file.commit())
        return file.errorString();
    return QString();
}

QList<QRect> sideBySidePlaces(const QList<QSize>& sizes)
{
    // Screens line up at their bottoms, so each top is pushed down by its difference from the
    // tallest: for the three sizes the tops are 8 + 320 − 130 = 198, then 152, then 8.
    int tallest = 0;
    for (const QSize& size : sizes)
        tallest = std::max(tallest, size.height());
    QList<QRect> places;
    int left = margin;
    for (const QSize& size : sizes) {
        places.append(QRect(QPoint(left, margin + tallest - size.height()), size));
        // Each screen starts a margin past the one before it, so the lefts are 8, 146 and 286.
        left += size.width() + margin;
    }
    return places;
}

QImage screensSideBySide(const QList<QImage>& screens)
{
    QList<QSize> sizes;
    for (const QImage& screen : screens)
        sizes.append(screen.size());
    const QList<QRect> places = sideBySidePlaces(sizes);
    // No screens give no places and a null picture.
    if (places.isEmpty())
        return QImage();
    // The places are bottom-aligned, so the last place's bottom is every screen's bottom, and one
    // caption row serves all of them: 327 + 1 + 4 = 332 for the three sizes.
    const int captionTop = places.constLast().bottom() + 1 + captionGap;
    // For the three sizes this gives 286 + 240 + 8 = 534 by 332 + 7 + 8 = 347.
    QImage picture(places.constLast().right() + 1 + margin, captionTop + glyphHeight + margin,
                   QImage::Format_RGB32);
    picture.fill(phonePicturesGround());
    for (qsizetype index = 0; index < screens.size(); ++index) {
        const QRect& place = places.at(index);
        // Converted to RGB32, so each row can be copied as QRgb words straight into the RGB32
        // picture.
        const QImage screen = screens.at(index).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < screen.height(); ++y)
            std::memcpy(picture.scanLine(place.top() + y) + place.left() * sizeof(QRgb),
                        screen.constScanLine(y), size_t(screen.width()) * sizeof(QRgb));
        const QString caption = screenSizeText(place.size());
        // Centred by moving half the caption's pixel width left of the place's centre.
        drawCaption(picture, caption,
                    QPoint(place.center().x() - captionWidth(caption) / 2, captionTop));
    }
    return picture;
}
