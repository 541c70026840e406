#include "phonecanvas.h"

#include "common/translate.h"
#include "preview/phonepictures.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The canvas's size while it has no picture, room for its message.
const QSize messageSize(360, 80);

// The device pixels that cover an area of logical pixels.
QRect deviceArea(const QRect& area, qreal ratio)
{
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
}

} // namespace

PhoneCanvas::PhoneCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"PhoneCanvas"_s);
    setAccessibleName(translate("Экран телефона"));
    setFocusPolicy(Qt::StrongFocus);
    fitToPicture();
}

void PhoneCanvas::setPicture(const QImage& picture)
{
    m_picture = picture;
    fitToPicture();
    update();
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
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         translate("Предпросмотр не нарисован."));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const qreal factor = m_zoom * ratio;
    const QRect whole(QPoint(0, 0), QSize(int(std::ceil(m_picture.width() * factor)),
                                          int(std::ceil(m_picture.height() * factor))));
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
    painter.drawImage(QPointF(m_enlargedArea.topLeft()) / ratio, m_enlarged);
}
