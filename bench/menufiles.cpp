// Opening and saving a large menu file in the real editor, next to reading and splitting the
// same file without widgets. Prints the median of several runs of each.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_menufiles
#include "app/mainwindow.h"
#include "common/linelist.h"
#include "common/textfile.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int lineCount = 100000;
constexpr int runs = 9;

// Runs the work 9 times and returns the fifth-fastest time (index 4 after sorting), in
// milliseconds.
double medianMilliseconds(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Builds 100,000 lines such as "Пункт 5|icons\i5.png|FILE|0:\ZBin\a5.elf" and joins them with the
// file format's own line joining.
QByteArray bigMenuFile()
{
    QStringList lines;
    for (int i = 0; i < lineCount; ++i)
        lines.append(u"Пункт %1|icons\\i%1.png|FILE|0:\\ZBin\\a%1.elf"_s.arg(i));
    return joinTextLines(lines);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    EditorFixture editor;
    const QByteArray bytes = bigMenuFile();
    // The file is put into the fixture's menu folder before start, so the editor finds it there
    // when it starts.
    const QString path = editor.writeMenuFolderFile(u"mnu/big.mnu"_s, bytes);
    editor.start();
    LineList* items = editor.find<LineList>("ItemList");
    QAction* open = editor.window().findChild<QAction*>(u"OpenEntry"_s);
    QAction* save = editor.window().findChild<QAction*>(u"SaveEntry"_s);

    // The baseline only reads and splits the file, with no widgets, so the ratio printed below
    // shows what the editor adds on top of it.
    const double baseline = medianMilliseconds([&] { readTextLines(path); });
    const double opening = medianMilliseconds([&] {
        // Each run names the file again before triggering Open, so the open action picks this file
        // on every run.
        editor.prompts.chooseNextFile(path);
        open->trigger();
        items->repaint(); // until the list shows the file
    });
    // Saving is timed after the last open, so every run saves the same 100,000-line file that is
    // open in the editor.
    const double saving = medianMilliseconds([&] { save->trigger(); });

    // The line count comes from the item list after opening, so it shows how many items the editor
    // actually loaded. The size is in decimal megabytes.
    std::printf("file: %d lines, %.1f MB\n", items->count(), bytes.size() / 1e6);
    std::printf("read and split without widgets: %.1f ms\n", baseline);
    std::printf("open until the list shows it:   %.1f ms (%.2f x baseline)\n", opening,
                opening / baseline);
    std::printf("save:                           %.1f ms\n", saving);
    return 0;
}
