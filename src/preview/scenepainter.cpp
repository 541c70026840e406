#include "scenepainter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The shadow's picture has this margin around the text, where the blur spreads.
constexpr int shadowMargin = 1;
// The shadow lies this far right and down from the text.
constexpr int shadowOffset = 1;
static_assert(shadowOffset + shadowMargin == labelShadowReach);

// Where a picture element shows: its picture from the box's top-left corner, cut at the box.
QRect pictureArea(const QRect& box, const QImage& picture)
{
    return QRect(box.topLeft(), box.size().boundedTo(picture.size()));
}

// Draws the part of a picture that lies both inside its box and on the screen. Worked out in
// 64 bits, as a box may lie anywhere an int reaches.
void drawPicture(QPainter& painter, const PictureBox& element, QSize screen)
{
    const QRect& box = element.box;
    const qint64 left = std::max<qint64>(box.left(), 0);
    const qint64 top = std::max<qint64>(box.top(), 0);
    const qint64 right = std::min<qint64>(
        qint64(box.left()) + std::min(box.width(), element.picture.width()), screen.width());
    const qint64 bottom = std::min<qint64>(
        qint64(box.top()) + std::min(box.height(), element.picture.height()), screen.height());
    if (right <= left || bottom <= top)
        return;
    const QRect source(int(left - box.left()), int(top - box.top()), int(right - left),
                       int(bottom - top));
    painter.drawImage(QPoint(int(left), int(top)), element.picture, source);
}

// Whether anything of a label, its shadow included, can show on the screen.
bool reachesScreen(const QRect& box, QSize screen)
{
    return box.left() < screen.width() && box.top() < screen.height() &&
           qint64(box.left()) + box.width() + labelShadowReach > 0 &&
           qint64(box.top()) + box.height() + labelShadowReach > 0;
}

// One pass of a 3 x 3 box blur over a premultiplied picture: each pixel becomes the mean of
// itself and its neighbours, pixels outside counting as transparent.
QImage blurOnce(const QImage& source)
{
    const int width = source.width();
    const int height = source.height();
    QImage across(width, height, QImage::Format_ARGB32_Premultiplied);
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    const auto mean = [](QRgb a, QRgb b, QRgb c) {
        QRgb sum = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint channel =
                ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + ((c >> shift) & 0xFF);
            sum |= QRgb(channel / 3) << shift;
        }
        return sum;
    };
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(across.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = mean(x > 0 ? in[x - 1] : 0, in[x], x + 1 < width ? in[x + 1] : 0);
    }
    for (int y = 0; y < height; ++y) {
        const auto* above =
            y > 0 ? reinterpret_cast<const QRgb*>(across.constScanLine(y - 1)) : nullptr;
        const auto* row = reinterpret_cast<const QRgb*>(across.constScanLine(y));
        const auto* below =
            y + 1 < height ? reinterpret_cast<const QRgb*>(across.constScanLine(y + 1)) : nullptr;
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = mean(above ? above[x] : 0, row[x], below ? below[x] : 0);
    }
    return result;
}

// The shadow is the text's shape, with a margin around it for the blur, blurred and laid one
// pixel right and down. Only the part of it on the screen is made, with one pixel more around
// it that the blur reads, so a long text costs no more than the screen.
void drawShadow(QPainter& painter, const PreviewElement& label, int ascent, QSize screen)
{
    const QPoint shapeAt =
        label.box.topLeft() + QPoint(shadowOffset - shadowMargin, shadowOffset - shadowMargin);
    const QRect shape(shapeAt, label.box.size() + QSize(2 * shadowMargin, 2 * shadowMargin));
    const QRect shown = shape.intersected(QRect(QPoint(0, 0), screen));
    if (shown.isEmpty())
        return;
    const QRect made = shown.adjusted(-1, -1, 1, 1).intersected(shape);
    QImage part(made.size(), QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::transparent);
    QPainter shapePainter(&part);
    shapePainter.setFont(label.font);
    shapePainter.setPen(label.border);
    shapePainter.drawText(shapeAt + QPoint(shadowMargin, shadowMargin + ascent) - made.topLeft(),
                          label.text);
    shapePainter.end();
    painter.drawImage(shown.topLeft(), blurOnce(part), shown.translated(-made.topLeft()));
}

void drawLabel(QPainter& painter, const PreviewElement& label, QSize screen)
{
    const int ascent = QFontMetrics(label.font).ascent();
    painter.setFont(label.font);
    if (label.outline)
        drawShadow(painter, label, ascent, screen);
    painter.setPen(label.colour);
    painter.drawText(QPoint(label.box.left(), label.box.top() + ascent), label.text);
}

} // namespace

QImage paintPreview(const PreviewScene& scene, QSize screen)
{
    QImage image(screen, QImage::Format_RGB32);
    const PreviewStage& stage = scene.stage;
    const QRect screenRect(QPoint(0, 0), screen);
    // The see-through parts of a wallpaper show the phone's black screen.
    image.fill(stage.wallpaper.isNull() ? stage.fill : QColor(Qt::black));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!stage.wallpaper.isNull())
        painter.drawImage(screenRect, stage.wallpaper);
    drawPicture(painter, stage.background, screen);
    if (stage.startButtonShown)
        drawPicture(painter, stage.startButton, screen);

    for (const PreviewElement& element : scene.elements) {
        if (element.kind != PreviewElement::Kind::Label)
            drawPicture(painter, {element.box, element.picture}, screen);
        else if (reachesScreen(element.box, screen))
            drawLabel(painter, element, screen);
    }
    return image;
}

int itemAt(const PreviewScene& scene, QPoint pixel)
{
    for (auto element = scene.elements.crbegin(); element != scene.elements.crend(); ++element) {
        const bool label = element->kind == PreviewElement::Kind::Label;
        if ((label ? element->box : pictureArea(element->box, element->picture)).contains(pixel))
            return element->item;
    }
    return -1;
}
