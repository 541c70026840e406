/*
 * Draws the pictures and writes the main menu of the preview benchmarks, and holds their shared
 * median. writeBenchMenu paints each picture with QPainter into its data/images path and writes
 * mnu/main.mnu through writeTextLines. It returns benchCfgLines, whose picture names match the
 * files it saved. median sorts its own copy of the times.
 */
#include "benchmenu.h"

#include "common/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Creates the parent folder first, because QImage::save does not. It then draws a shape inset 1
// pixel with a white outline on a transparent ground: a rounded rectangle with 6-pixel corners, or
// an ellipse when rounded is false.
void savePicture(const QString& path, QSize size, const QColor& colour, bool rounded)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::white);
    if (rounded)
        painter.drawRoundedRect(QRectF(QPointF(1, 1), size - QSizeF(2, 2)), 6, 6);
    else
        painter.drawEllipse(QRectF(QPointF(1, 1), size - QSizeF(2, 2)));
    painter.end();
    picture.save(path);
}

} // namespace

QStringList writeBenchMenu(const QString& programDir)
{
    const QString menuFolder = programDir + u"/Data/sMenu"_s;
    const QString images = menuFolder + u"/data/images/"_s;
    QImage wallpaper(240, 320, QImage::Format_RGB32);
    // The painter is a temporary, so it ends at the semicolon and the wallpaper is finished before
    // the save below.
    QPainter(&wallpaper).fillRect(wallpaper.rect(), QLinearGradient(0, 0, 0, 320));
    QDir().mkpath(programDir + u"/Data"_s);
    wallpaper.save(programDir + u"/Data/wallpaper.jpg"_s);
    savePicture(images + u"bg.png"_s, {200, 180}, QColor(20, 20, 40, 190), true);
    savePicture(images + u"item.png"_s, {200, 22}, QColor(255, 255, 255, 20), true);
    savePicture(images + u"cursor.png"_s, {188, 22}, QColor(255, 170, 0, 220), true);
    savePicture(images + u"start.png"_s, {240, 24}, QColor(30, 30, 30), true);
    QStringList menu;
    for (int item = 0; item < benchItemCount; ++item) {
        // Zero-pads the number to three digits, which covers all 255 items: item 7 gives
        // icons/i007.png.
        const QString icon = u"icons/i%1.png"_s.arg(item, 3, 10, QChar(u'0'));
        // Steps the hue by 37 degrees and wraps at 360, so neighbouring icons differ: item 10
        // gives 370 % 360 = 10.
        savePicture(images + icon, {24, 24}, QColor::fromHsv(item * 37 % 360, 200, 220), false);
        // The menu line uses backslashes where the disk path above uses slashes: item 7 gives
        // "Пункт 7|icons\i007.png|CALL|7".
        menu.append(u"Пункт %1|%2|CALL|%1"_s.arg(item).arg(QString(icon).replace(u'/', u'\\')));
    }
    QDir().mkpath(menuFolder + u"/mnu"_s);
    writeTextLines(menuFolder + u"/mnu/main.mnu"_s, menu);
    return benchCfgLines();
}

QStringList benchCfgLines()
{
    return {u"MainBGimg :bg.png"_s,
            u"ItemImg :item.png"_s,
            u"StartButtonImg :start.png"_s,
            u"MainCursorImg :cursor.png"_s,
            u"ItemColor :64FFFFFF"_s,
            u"ItemBorder :64000000"_s,
            u"SelItemColor :64000000"_s,
            u"SelItemBorder :6400FFFF"_s,
            u"X0 :20"_s,
            u"Y0 :40"_s,
            u"ItemXofsMain :6"_s,
            u"ItemYofsMain :8"_s,
            u"ItemTextXofs :24"_s};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // An even count gives the upper of the two middle values: for 4 values, index 2.
    return values[values.size() / 2];
}
