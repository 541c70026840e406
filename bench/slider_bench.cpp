// Times one step of a colour slider in the real editor, from the key press to the repainted
// preview, with auto-update on: the line of menu.cfg is rewritten, the preview of a 255-item
// main menu (each item with its own picture, 240x320, a JPEG wallpaper) is drawn anew and the
// phone screen repaints. Prints the median and the worst of 100 steps.
// Run: build/bench/bench_slider

#include "benchmenu.h"
#include "common/linelist.h"
#include "common/textfile.h"
#include "preview/previewcommands.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int warmUps = 5;
constexpr int steps = 100;

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    EditorFixture editor;
    const QStringList cfg = writeBenchMenu(editor.workspace.root());
    writeTextLines(editor.menuFolderFile(u"data/menu.cfg"_s), cfg);
    editor.start();
    QTest::mouseClick(editor.find<QCheckBox>("NumberingBox"), Qt::LeftButton, {},
                      QPoint(8, editor.find<QCheckBox>("NumberingBox")->height() / 2));
    if (!editor.find<QCheckBox>("AutoUpdateBox")->isChecked())
        qFatal("auto-update is off");
    editor.find<QTabWidget>("Editor")->setCurrentWidget(editor.find<QWidget>("CfgEditorPage"));
    auto* lines = editor.find<LineList>("CfgLines");
    clickRow(lines, int(cfg.indexOf(u"ItemColor :64FFFFFF"_s)));
    QSlider* red = editor.find<QSlider>("RedSlider");
    QWidget* screen = editor.find<QWidget>("PhoneScreen");
    const auto* preview = editor.find<PreviewCommands>("PreviewCommands");

    std::vector<double> applied;
    std::vector<double> totals;
    for (int step = 0; step < warmUps + steps; ++step) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(red, Qt::Key_Left);
        const qint64 rendered = timer.nsecsElapsed();
        screen->repaint();
        const qint64 repainted = timer.nsecsElapsed();
        if (step < warmUps)
            continue;
        applied.push_back(rendered / 1e6);
        totals.push_back(repainted / 1e6);
    }

    // Every step went through: the line and the drawn texts carry the last red.
    const int lastRed = red->value();
    const QList<PreviewElement>& elements = preview->scene().elements;
    const auto label = std::find_if(elements.begin(), elements.end(), [](const PreviewElement& e) {
        return e.kind == PreviewElement::Kind::Label;
    });
    const QColor drawn = label == elements.end() ? QColor() : label->colour;
    if (lastRed != 255 - warmUps - steps || drawn.red() != lastRed)
        qFatal("the steps did not reach the preview (red %d, drawn %d)", lastRed, drawn.red());
    std::printf("slider step to the repainted preview, %d items each with its own picture, "
                "240x320, %d steps: median %.2f ms (line and render %.2f ms), worst %.2f ms\n",
                benchItemCount, steps, median(totals), median(applied),
                *std::max_element(totals.begin(), totals.end()));
    return 0;
}
