#pragma once

#include <QImage>
#include <QString>

class Prompts;

// Reads a picture for a preview. One that cannot be decoded is reported with its file and the
// reason, and a null image returned: the preview then shows nothing.
QImage readPictureOrReport(const QString& path, Prompts& prompts);

// The picture scaled to fit a box, keeping its proportions; smaller pictures grow to fit too.
QPixmap fittedPixmap(const QImage& picture, const QSize& box);

// The picture at its own size when it fits the box, else scaled down to fit, keeping its
// proportions.
QPixmap pixmapWithin(const QImage& picture, const QSize& box);
