/*
 * Runs the command-line check program as a separate process inside a temporary workspace and
 * compares the lines it prints and its exit code with the expected ones. Each data row writes one
 * main menu file and a one-line menu.cfg under sMenu, then runs the program on that folder with
 * any extra options. In these rows findings print as file:line: kind: message, and the exit code
 * is 0 when nothing or only warnings are found and 1 when an error is. Argument lists the program
 * rejects are expected to end with exit code 2 and some text on the error stream.
 */
#include "common/textfile.h"
#include "support/programrun.h"
#include "support/tempworkspace.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The findings are checked in the program's own Russian; the English ones in the test of the
// command lines.
ProgramRun runCheck(const QStringList& arguments, const QString& folder)
{
    // The workspace folder is passed to the run as well, and the expected paths such as
    // sMenu/mnu/main.mnu are relative to it.
    return runToEnd(QStringLiteral(TAVU_CHECK), arguments, folder,
                    inLocale(QProcessEnvironment::systemEnvironment(), u"ru_RU.UTF-8"_s));
}

} // namespace

// The command-line check, run as a user or a build script runs it.
class TestTavuCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findingsInCompilerForm_data();
    void findingsInCompilerForm();
    void wrongArguments_data();
    void wrongArguments();
};

// Each row gives the main menu lines, the options placed after the folder, the exit code and the
// exact output lines.
void TestTavuCheck::findingsInCompilerForm_data()
{
    QTest::addColumn<QStringList>("mainLines");
    QTest::addColumn<QStringList>("extraArguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("output");
    QTest::newRow("clean") << QStringList{u"Назад|#1|ROOTMENU"_s} << QStringList() << 0
                           << QStringList();
    // A 41-character name is over the 30-character limit, which is only a warning, so the exit
    // code stays 0.
    QTest::newRow("warning only")
        << QStringList{u"Очень-длинное-название-пункта-меню-40симв|#1|ROOTMENU"_s} << QStringList()
        << 0
        << QStringList{u"sMenu/mnu/main.mnu:1: предупреждение: Название длиннее 30 символов "
                       u"(41)"_s};
    // games.mnu is never written, so the second line's submenu is missing; lines in the output
    // count from 1.
    QTest::newRow("error")
        << QStringList{u"Назад|#1|ROOTMENU"_s, u"Игры|#2|SUBMENU|games.mnu"_s} << QStringList() << 1
        << QStringList{u"sMenu/mnu/main.mnu:2: ошибка: Нет подменю \"games.mnu\" в папке mnu"_s};
    // With the workspace as the program folder there is no phone mirror at all, so 0:\ZBin is
    // reported as absent.
    QTest::newRow("phone mirrors with a program folder")
        << QStringList{u"Папка|#1|FOLDER|0:\\ZBin"_s} << QStringList{u"--program-dir"_s, u"."_s}
        << 0
        << QStringList{u"sMenu/mnu/main.mnu:1: предупреждение: Папки \"0:\\ZBin\" нет в "
                       u"зеркале телефона"_s};
}

void TestTavuCheck::findingsInCompilerForm()
{
    QFETCH(QStringList, mainLines);
    QFETCH(QStringList, extraArguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, output);
    TempWorkspace workspace;
    workspace.writeFile(u"sMenu/mnu/main.mnu"_s, joinTextLines(mainLines));
    workspace.writeFile(u"sMenu/data/menu.cfg"_s, "X0 :0\r\n");
    // The folder argument comes first and the row's options follow it.
    const ProgramRun run = runCheck(QStringList{u"sMenu"_s} + extraArguments, workspace.root());
    QCOMPARE(run.outputLines(), output);
    QCOMPARE(run.exitCode, exitCode);
}

// Each row is a misuse: no folder, two folders, a folder that does not exist, and an unknown
// option.
void TestTavuCheck::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no folder") << QStringList();
    QTest::newRow("two folders") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("missing folder") << QStringList{u"nowhere"_s};
    QTest::newRow("unknown option") << QStringList{u"--colour"_s, u"."_s};
}

void TestTavuCheck::wrongArguments()
{
    QFETCH(QStringList, arguments);
    TempWorkspace workspace;
    const ProgramRun run = runCheck(arguments, workspace.root());
    // Only the exit code and a non-empty error stream are required; the wording is not compared.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.errors.isEmpty());
}

QTEST_GUILESS_MAIN(TestTavuCheck)
#include "tst_tavucheck.moc"
