// Times one step of a colour slider in the real editor, from the key press to the repainted
// preview, with auto-update on: the line of menu.cfg is rewritten, the preview of a 255-item
// main menu (each item with its own picture, 240x320, a JPEG wallpaper) is drawn anew and the
// phone screen repaints. Then the same with the phone view open, showing all three screen sizes
// at 4x, whole: the other two sizes are drawn too and the view repaints what changed; and with
// the view, a step of the X0 number, which moves the whole menu on every screen. Prints the
// median and the worst of 100 steps of each.
// Run: build/bench/bench_slider

#include "app/mainwindow.h"
#include "benchmenu.h"
#include "common/linelist.h"
#include "common/textfile.h"
#include "preview/phonecanvas.h"
#include "preview/phoneview.h"
#include "preview/previewcommands.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int warmUps = 5;
constexpr int steps = 100;

struct Timings
{
    std::vector<double> applied; // the line rewritten and the pictures drawn
    std::vector<double> totals;  // and repainted
    // The processor time of the whole step, which other programs running at the same time
    // lengthen less than the time on the clock.
    std::vector<double> processor;
};

// Presses the keys on a control in turn, one a step, the pictures' caches warm after the first
// steps. After each step the windows repaint what their widgets asked to, as the event loop has
// them.
Timings stepControl(QWidget* control, const QList<Qt::Key>& keys, const QList<QWidget*>& windows)
{
    Timings timings;
    for (int step = 0; step < warmUps + steps; ++step) {
        const std::clock_t started = std::clock();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(control, keys.at(step % keys.size()));
        const qint64 drawn = timer.nsecsElapsed();
        for (QWidget* window : windows)
            QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        const qint64 total = timer.nsecsElapsed();
        const double processor = double(std::clock() - started) * 1000 / CLOCKS_PER_SEC;
        if (step < warmUps)
            continue;
        timings.applied.push_back(drawn / 1e6);
        timings.totals.push_back(total / 1e6);
        timings.processor.push_back(processor);
    }
    return timings;
}

void report(const char* what, const Timings& timings)
{
    std::printf("  %s: median %.2f ms (line and drawing %.2f ms, processor time %.2f ms), worst "
                "%.2f ms\n",
                what, median(timings.totals), median(timings.applied), median(timings.processor),
                *std::max_element(timings.totals.begin(), timings.totals.end()));
}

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
    editor.find<QTabWidget>("Pages")->setCurrentWidget(editor.find<QWidget>("CfgEditorPage"));
    auto* lines = editor.find<LineList>("CfgLines");
    clickRow(lines, int(cfg.indexOf(u"ItemColor :64FFFFFF"_s)));
    QSlider* red = editor.find<QSlider>("RedSlider");
    const auto* preview = editor.find<PreviewCommands>("PreviewCommands");

    const Timings previewOnly = stepControl(red, {Qt::Key_Left}, {&editor.window()});

    // The phone view, all three screens at 4x, its window large enough to show them whole.
    editor.trigger("PhoneViewAction");
    auto* view = editor.find<PhoneView>("PhoneView");
    view->zoomBox()->setValue(4);
    view->allScreensBox()->setChecked(true);
    const QSize picture = view->canvas()->size();
    view->resize(picture + QSize(100, 120));
    QApplication::processEvents();
    if (view->canvas()->visibleRegion().boundingRect().size() != picture)
        qFatal("the phone view does not show the whole picture");
    const Timings phoneView = stepControl(red, {Qt::Key_Left}, {&editor.window(), view});

    // Every step went through: the line and the drawn texts carry the last red.
    const int lastRed = red->value();
    const QList<PreviewElement>& elements = preview->scene().elements;
    const auto label = std::find_if(elements.begin(), elements.end(), [](const PreviewElement& e) {
        return e.kind == PreviewElement::Kind::Label;
    });
    const QColor drawn = label == elements.end() ? QColor() : label->colour;
    if (lastRed != 255 - 2 * (warmUps + steps) || drawn.red() != lastRed)
        qFatal("the steps did not reach the preview (red %d, drawn %d)", lastRed, drawn.red());

    // An edited line that moves the whole menu: X0 stepped in its number box, up and down.
    clickRow(lines, int(cfg.indexOf(u"X0 :20"_s)));
    const Timings moved = stepControl(editor.find<QWidget>("NumberField"),
                                      {Qt::Key_Up, Qt::Key_Down}, {&editor.window(), view});
    if (!lines->lines().contains(u"X0 :21"_s))
        qFatal("the steps did not reach the line X0");
    std::printf("slider step to the repainted preview, %d items each with its own picture, "
                "240x320, %d steps:\n",
                benchItemCount, steps);
    report("preview alone", previewOnly);
    std::printf("phone view open, all three screens at 4x (%dx%d pixels, all shown):\n",
                picture.width(), picture.height());
    report("preview and phone view", phoneView);
    std::printf("the same view, X0 stepped in its number box (the whole menu moves):\n");
    report("preview and phone view", moved);
    return 0;
}
