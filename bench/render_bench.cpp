// Times one preview render (scene and painting) of a 255-item main menu with a picture for every
// item, a menu background, a cursor, a start button and a JPEG wallpaper, at 240x320.
// Prints the median, the fastest and the slowest of repeated renders.

#include "benchmenu.h"
#include "preview/scenebuilder.h"
#include "preview/scenepainter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int warmUps = 3;
constexpr int runs = 60;

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QTemporaryDir programDir;
    PreviewInput input;
    input.programDir = programDir.path();
    input.menuFolder = programDir.filePath(u"Data/sMenu"_s);
    input.cfgLines = writeBenchMenu(programDir.path());
    input.settings.wallpaper = true;
    input.settings.digits = true;

    std::vector<double> scenes;
    std::vector<double> paintings;
    std::vector<double> totals;
    PreviewStage stage;
    for (int run = 0; run < warmUps + runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        PreviewScene scene = buildPreviewScene(input, std::move(stage), 200, {});
        const qint64 built = timer.nsecsElapsed();
        const QImage image = paintPreview(scene, input.settings.screen);
        const qint64 painted = timer.nsecsElapsed();
        if (scene.end != PreviewScene::End::Completed || scene.elements.isEmpty())
            qFatal("the render did not complete: %s", qPrintable(scene.error));
        stage = std::move(scene.stage);
        if (run < warmUps)
            continue;
        scenes.push_back(built / 1e6);
        paintings.push_back((painted - built) / 1e6);
        totals.push_back(painted / 1e6);
    }
    std::printf("render of %d items at 240x320, %d runs: median %.2f ms (scene %.2f ms, painting "
                "%.2f ms), fastest %.2f ms, slowest %.2f ms\n",
                benchItemCount, runs, median(totals), median(scenes), median(paintings),
                *std::min_element(totals.begin(), totals.end()),
                *std::max_element(totals.begin(), totals.end()));
    return 0;
}
