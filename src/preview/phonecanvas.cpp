#include "phonecanvas.h"

#include "common/translate.h"
#include "preview/phonepictures.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The canvas's size while it has no picture, room for its message.
const QSize messageSize(360, 80);

// The device pixels that cover an area of logical pixels.
QRect deviceArea(const QRect& area, qreal ratio)
{
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
}

// The smallest rectangle holding every pixel of an area that differs between two pictures of
// the same size and format; empty when none does.
QRect changedRect(const QImage& before, const QImage& after, const QRect& area)
{
    const qsizetype rowBytes = qsizetype(area.width()) * sizeof(QRgb);
    const auto rowAt = [&area](const QImage& image, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left();
    };
    int top = area.top();
    while (top <= area.bottom() &&
           std::memcmp(rowAt(before, top), rowAt(after, top), rowBytes) == 0)
        ++top;
    if (top > area.bottom())
        return QRect();
    int bottom = area.bottom();
    while (std::memcmp(rowAt(before, bottom), rowAt(after, bottom), rowBytes) == 0)
        --bottom;
    int left = area.right();
    int right = area.left();
    for (int y = top; y <= bottom; ++y) {
        const QRgb* old = rowAt(before, y);
        const QRgb* now = rowAt(after, y);
        for (int x = 0; x < left - area.left(); ++x) {
            if (old[x] != now[x]) {
                left = area.left() + x;
                break;
            }
        }
        for (int x = area.width() - 1; x > right - area.left(); --x) {
            if (old[x] != now[x]) {
                right = area.left() + x;
                break;
            }
        }
    }
    return QRect(QPoint(std::min(left, right), top), QPoint(std::max(left, right), bottom));
}

} // namespace

PhoneCanvas::PhoneCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"PhoneCanvas"_s);
    setAccessibleName(translate("Экран телефона"));
    setFocusPolicy(Qt::StrongFocus);
    // The canvas paints every one of its pixels, so nothing is painted under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitToPicture();
}

void PhoneCanvas::setPicture(const QImage& picture, const QList<QRect>& parts)
{
    const QImage before = m_picture;
    m_picture = picture;
    const bool comparable = !before.isNull() && before.size() == picture.size() &&
                            before.format() == picture.format() && picture.depth() == 32 &&
                            m_enlargedFrom == before.cacheKey() &&
                            m_enlargedFactor == m_zoom * devicePixelRatioF();
    if (!comparable) {
        fitToPicture();
        update();
        return;
    }
    m_enlargedFrom = picture.cacheKey();
    for (const QRect& part : parts) {
        const QRect changed = changedRect(before, picture, part.intersected(picture.rect()));
        if (!changed.isEmpty())
            renew(changed);
    }
}

void PhoneCanvas::renew(const QRect& changed)
{
    // Pixels that show a pixel of the rectangle lie at most one device pixel outside its
    // enlarged box when the screen's scale is fractional.
    const QRect device =
        deviceArea(changed, m_enlargedFactor).adjusted(-1, -1, 1, 1).intersected(m_enlargedArea);
    enlargeInto(m_enlarged, device.topLeft() - m_enlargedArea.topLeft(), m_picture,
                m_enlargedFactor, device);
    update(QRect(changed.topLeft() * m_zoom, changed.size() * m_zoom).adjusted(-1, -1, 1, 1));
}

void PhoneCanvas::setZoom(int zoom)
{
    m_zoom = zoom;
    fitToPicture();
    update();
}

void PhoneCanvas::fitToPicture()
{
    setFixedSize(m_picture.isNull() ? messageSize : m_picture.size() * m_zoom);
}

QPoint PhoneCanvas::picturePixelAt(QPoint point) const
{
    return QPoint(point.x() / m_zoom, point.y() / m_zoom);
}

void PhoneCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), palette().window());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         translate("Предпросмотр не нарисован."));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const qreal factor = m_zoom * ratio;
    const QRect whole(QPoint(0, 0), enlargedSize(m_picture, factor));
    const QRect needed = deviceArea(event->rect(), ratio).intersected(whole);
    if (m_enlargedFrom != m_picture.cacheKey() || m_enlargedFactor != factor ||
        !m_enlargedArea.contains(needed)) {
        // All that the window shows is enlarged at once, so that the next repaints of its parts
        // find it ready.
        m_enlargedArea =
            (deviceArea(visibleRegion().boundingRect(), ratio) | needed).intersected(whole);
        m_enlarged = enlargedPart(m_picture, factor, m_enlargedArea);
        m_enlarged.setDevicePixelRatio(ratio);
        m_enlargedFrom = m_picture.cacheKey();
        m_enlargedFactor = factor;
    }
    // Each rectangle to repaint is copied on its own: a copy clipped to several rectangles at
    // once goes through every line of the picture between them.
    const QPointF corner = QPointF(m_enlargedArea.topLeft()) / ratio;
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(corner, m_enlarged);
    }
}
