// Writes a menu folder that is heavy to draw, with a menu background, an item picture, a cursor
// and a start button:
// - by default 100 items that all use one 4000 x 4000 PNG icon, the last item (the one on the
//   base line, in view) with a name of 1 MB;
// - with --long, a main.mnu of 50 MB: 1.4 million items with small icons.
// bench/large_render.sh draws both with tavu-render.
// Run: build/bench/bench_large_menu [--long] FOLDER

#include "benchmenu.h"
#include "common/textfile.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int itemCount = 100;
constexpr int longItemCount = 1400000;
constexpr int iconSide = 4000;
constexpr qsizetype longNameBytes = 1024 * 1024;

bool save(const QImage& picture, const QString& path)
{
    if (picture.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

QImage filled(QSize size, const QColor& colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().sliced(1);
    const bool longMenu = arguments.size() == 2 && arguments.first() == u"--long"_s;
    if (arguments.size() != (longMenu ? 2 : 1)) {
        std::fprintf(stderr, "usage: bench_large_menu [--long] FOLDER\n");
        return 2;
    }
    const QString folder = arguments.last();
    const QString images = folder + u"/data/images/"_s;
    QDir().mkpath(images);

    // A picture of few colours compresses to a few dozen kilobytes, however large it is.
    QImage icon = filled({iconSide, iconSide}, QColor(200, 40, 40));
    QPainter painter(&icon);
    painter.fillRect(QRect(0, 0, iconSide / 2, iconSide / 2), QColor(40, 40, 200));
    painter.end();
    if (!save(icon, images + u"big.png"_s) ||
        !save(filled({24, 24}, QColor(40, 200, 40)), images + u"small.png"_s) ||
        !save(filled({200, 180}, QColor(20, 20, 40, 190)), images + u"bg.png"_s) ||
        !save(filled({200, 22}, QColor(255, 255, 255, 20)), images + u"item.png"_s) ||
        !save(filled({188, 22}, QColor(255, 170, 0, 220)), images + u"cursor.png"_s) ||
        !save(filled({240, 24}, QColor(30, 30, 30)), images + u"start.png"_s))
        return 1;

    QStringList menu;
    if (longMenu) {
        for (int item = 0; item < longItemCount; ++item)
            menu.append(u"Пункт %1|small.png|CALL|%1"_s.arg(item));
    } else {
        for (int item = 0; item < itemCount; ++item)
            menu.append(u"Пункт %1|big.png|CALL|%1"_s.arg(item));
        menu.last() = QString(longNameBytes, u'Ш') + u"|big.png|CALL|1"_s;
    }
    const QStringList cfg = benchCfgLines();
    const QString menuPath = folder + u"/mnu/main.mnu"_s;
    const QString cfgPath = folder + u"/data/menu.cfg"_s;
    for (const auto& [path, lines] : {std::pair{menuPath, menu}, std::pair{cfgPath, cfg}}) {
        const QString error = writeTextLines(path, lines);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
