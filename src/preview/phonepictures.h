#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// Pictures of phone screens made larger for a PC screen, and the three screens side by side.
// The phone view and tavu-render both make their pictures with these, so a picture saved from
// the view and one drawn on the command line hold the same pixels.

// The screen sizes the menu is drawn for, smallest first: 130x130, 132x176 and 240x320.
const QList<QSize>& phoneScreenSizes();
// A screen size as it is written: "240x320".
QString screenSizeText(QSize size);

// The zoom steps: each phone pixel becomes a square of 1 to 8 pixels a side.
constexpr int smallestZoom = 1;
constexpr int largestZoom = 8;

// The size of a picture made factor times larger, a part of a pixel counted whole.
QSize enlargedSize(const QImage& picture, qreal factor);
// A part of a picture made factor times larger: each device pixel of target (in the enlarged
// picture's pixels) takes the colour of the picture's pixel under its centre, never a blend of
// neighbours. With a whole factor every pixel becomes a square of factor x factor; a fractional
// one (a screen scaled by 1.25) gives squares that differ by at most a pixel. The part of target
// outside the enlarged picture is left out.
QImage enlargedPart(const QImage& picture, qreal factor, const QRect& target);
// Writes the same part into an image of 32 bits a pixel, from its point at on: a part of an
// enlarged picture made anew in place.
void enlargeInto(QImage& image, QPoint at, const QImage& picture, qreal factor,
                 const QRect& target);
// The whole picture made a whole factor larger.
QImage enlarged(const QImage& picture, int factor);
// Writes the picture made zoom times larger as a PNG file, in one step: the file is the old one
// or the new one, never a part. Empty when it was written, else why not.
QString writeEnlargedPng(const QString& path, const QImage& picture, int zoom);

// The grey the screens stand on side by side, and the colour of the sizes under them.
QColor phonePicturesGround();
QColor phonePicturesCaption();

// Where each screen lies in the picture screensSideBySide makes of screens of these sizes.
QList<QRect> sideBySidePlaces(const QList<QSize>& sizes);
// The screens in a row on a grey ground, lined up at their bottom edges as the menus are, each
// with its size written under it ("240x320") in a pixel font of the program's own, so the
// picture is the same on every computer whatever fonts it has.
QImage screensSideBySide(const QList<QImage>& screens);
