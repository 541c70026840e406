// Times the workspace check. Cases (all of them without an argument, or the one named):
//   icons    a menu folder of 50 menu files with 255 items each: every item has an icon of its
//            own (12,750 PNG files), and menu.cfg names its pictures. The first file is main.mnu
//            and opens the other 49 as submenus;
//   keys     a menu.cfg of 10,000 lines, each an unknown key of 1 KB;
//   longkey  a menu.cfg of one line, an unknown key of 10 MB.
// Prints the median, fastest and slowest of repeated checks (a second argument sets how many).

#include "check/workspacecheck.h"
#include "common/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int menuCount = 50;
constexpr int itemCount = 255;

void writeWorkspace(const QString& root)
{
    const QString images = root + u"/Data/sMenu/data/images/"_s;
    QDir().mkpath(images + u"icons"_s);
    QDir().mkpath(root + u"/Data/sMenu/mnu"_s);
    QDir().mkpath(root + u"/Data/fs/0/ZBin"_s);
    QImage icon(24, 24, QImage::Format_ARGB32);
    icon.fill(Qt::darkCyan);
    for (const char* picture : {"bg.png", "item.png", "cursor.png", "start.png"})
        icon.save(images + QLatin1String(picture));
    writeTextLines(root + u"/Data/sMenu/data/menu.cfg"_s,
                   {u"MainBGimg :bg.png"_s, u"ItemImg :item.png"_s, u"MainCursorImg :cursor.png"_s,
                    u"StartButtonImg :start.png"_s, u"ItemColor :64FFFFFF"_s, u"X0 :0"_s,
                    u"Y0 :20"_s});
    writeTextLines(root + u"/Data/sMenu/entrypoints.txt"_s, {u"A0A1B2C3 OpenRadio"_s});
    for (int menu = 0; menu < menuCount; ++menu) {
        QStringList lines;
        for (int item = 0; item < itemCount; ++item) {
            const QString iconName = u"icons\\m%1_%2.png"_s.arg(menu).arg(item);
            icon.save(images + u"icons/m%1_%2.png"_s.arg(menu).arg(item));
            if (menu == 0 && item > 0 && item < menuCount)
                lines.append(u"Меню %1|%2|SUBMENU|menu%1.mnu"_s.arg(item).arg(iconName));
            else if (item % 3 == 0)
                lines.append(u"Папка|%1|FOLDER|0:\\ZBin"_s.arg(iconName));
            else if (item % 3 == 1)
                lines.append(u"Вызов|%1|CALL|AB000000|#1AC|Sstring"_s.arg(iconName));
            else
                lines.append(u"Радио|%1|ENTRY|OpenRadio"_s.arg(iconName));
        }
        const QString name = menu == 0 ? u"main.mnu"_s : u"menu%1.mnu"_s.arg(menu);
        writeTextLines(root + u"/Data/sMenu/mnu/"_s + name, lines);
    }
}

// A menu folder whose menu.cfg holds only unknown keys of random letters, each a line of its
// own, with a main menu of one item.
void writeUnknownKeys(const QString& root, int lineCount, int keyLength)
{
    std::mt19937 random(1);
    std::uniform_int_distribution<int> letter(0, 25);
    QStringList lines;
    for (int line = 0; line < lineCount; ++line) {
        QString key(keyLength, u' ');
        for (QChar& c : key)
            c = QChar(u'a' + letter(random));
        lines.append(key + u" :1"_s);
    }
    QDir().mkpath(root + u"/Data/sMenu/data"_s);
    writeTextLines(root + u"/Data/sMenu/data/menu.cfg"_s, lines);
    writeTextLines(root + u"/Data/sMenu/mnu/main.mnu"_s, {u"Назад|#1|ROOTMENU"_s});
}

void timeCheck(const char* what, const QString& root, int runs)
{
    const CheckInput input{root + u"/Data/sMenu"_s, root, {}};
    QList<double> times;
    int findings = -1;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        findings = int(checkWorkspace(input).size());
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("check of %s: median %.1f ms, fastest %.1f ms, slowest %.1f ms, %d findings\n",
                what, times.at(runs / 2), times.first(), times.last(), findings);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const QString only = arguments.value(0);
    const int runs = std::max(1, arguments.value(1, u"11"_s).toInt());
    if (only.isEmpty() || only == u"icons"_s) {
        QTemporaryDir root;
        writeWorkspace(root.path());
        timeCheck("50 menu files x 255 items (12750 icons)", root.path(), runs);
    }
    if (only.isEmpty() || only == u"keys"_s) {
        QTemporaryDir root;
        writeUnknownKeys(root.path(), 10000, 1024);
        timeCheck("menu.cfg of 10000 unknown keys of 1 KB", root.path(), runs);
    }
    if (only.isEmpty() || only == u"longkey"_s) {
        QTemporaryDir root;
        writeUnknownKeys(root.path(), 1, 10 * 1024 * 1024);
        timeCheck("menu.cfg of one unknown key of 10 MB", root.path(), runs);
    }
    return 0;
}
