#pragma once

#include <QImage>
#include <QWidget>

// The phone view's picture, each of its pixels a sharp square of zoom x zoom pixels (times the
// screen's pixel density), never blended with its neighbours. Only the part the window shows is
// enlarged, and kept for the repaints between: a new picture of the same size enlarges and
// repaints only what changed, a new zoom or another part shown enlarges it anew. Without a
// picture it says that the preview is not drawn.
class PhoneCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit PhoneCanvas(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    // parts are the areas of the picture that change independently of each other (the screens
    // side by side): in each, only the rectangle around its changed pixels is repainted.
    void setPicture(const QImage& picture, const QList<QRect>& parts);
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    // The pixel of the picture under a point of the canvas.
    QPoint picturePixelAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToPicture();
    // Enlarges the part of the picture that lies in a rectangle of it into the enlarged part
    // kept, and repaints it.
    void renew(const QRect& changed);

    QImage m_picture;
    int m_zoom = 1;
    // The enlarged part last painted, and where it lies in device pixels of the whole enlarged
    // picture.
    QImage m_enlarged;
    QRect m_enlargedArea;
    qint64 m_enlargedFrom = 0;
    qreal m_enlargedFactor = 0;
};
