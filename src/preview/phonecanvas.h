#pragma once

#include <QImage>
#include <QWidget>

// The phone view's picture, each of its pixels a sharp square of zoom x zoom pixels (times the
// screen's pixel density), never blended with its neighbours. Only the part the window shows is
// enlarged, once for each new picture, zoom or part shown, and kept for the repaints between.
// Without a picture it says that the preview is not drawn.
class PhoneCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit PhoneCanvas(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    // The pixel of the picture under a point of the canvas.
    QPoint picturePixelAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToPicture();

    QImage m_picture;
    int m_zoom = 1;
    // The enlarged part last painted, and where it lies in device pixels of the whole enlarged
    // picture.
    QImage m_enlarged;
    QRect m_enlargedArea;
    qint64 m_enlargedFrom = 0;
    qreal m_enlargedFactor = 0;
};
