/*
 * Runs each of the four built programs as a child process, in a fresh TempWorkspace and in a
 * chosen locale, and checks what a terminal user sees. In every locale --version must print the
 * program name and version and exit with 0, and --help must show the locale's description and
 * mention --version. An unknown option must exit with 2 and write to the error stream. A second
 * table feeds the checker a menu with a missing submenu and points the renderer at a folder that
 * does not exist, then expects their messages in English for the C and en_GB locales and in
 * Russian for ru_RU.
 */
#include "common/textfile.h"
#include "support/programrun.h"
#include "support/tempworkspace.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs a program as a terminal user in this locale would, in a folder of the test's.
ProgramRun run(const QString& program, const QStringList& arguments, const QString& locale,
               const QString& folder)
{
    // The locale is applied through the environment, built from the system one by inLocale, rather
    // than through arguments, so each program has to read it the way any locale-aware tool does.
    return runToEnd(program, arguments, folder,
                    inLocale(QProcessEnvironment::systemEnvironment(), locale));
}

} // namespace

// The programs as a terminal user meets them: --help and --version print and end, and
// what they print speaks the locale's language, as other Linux tools do.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionAndHelp_data();
    void versionAndHelp();
    void messagesFollowTheLocale_data();
    void messagesFollowTheLocale();
};

// Each program gets two rows, one for C.UTF-8 with its English description and one for ru_RU.UTF-8
// with its Russian one, so four programs give eight rows named like "tavu-check in Russian".
void TestCommandLine::versionAndHelp_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("description");
    // TAVU, TAVU_RENDER, TAVU_CHECK and TAVU_SEND are string macros holding the programs' paths;
    // the second field is the exact name that --version must print.
    const QList<std::tuple<QString, QString, QString, QString>> programs{
        {QStringLiteral(TAVU), u"tavu"_s, u"Editor of the \"Start\" menu files"_s,
         u"Редактор файлов меню \"Пуск\""_s},
        {QStringLiteral(TAVU_RENDER), u"tavu-render"_s, u"Draws the preview of the main menu"_s,
         u"Рисует предпросмотр главного меню"_s},
        {QStringLiteral(TAVU_CHECK), u"tavu-check"_s, u"Checks a \"Start\" menu folder"_s,
         u"Проверяет папку меню \"Пуск\""_s},
        {QStringLiteral(TAVU_SEND), u"tavu-send"_s,
         u"Sends files to a paired phone over Bluetooth"_s,
         u"Отправляет файлы на сопряжённый телефон по Bluetooth"_s},
    };
    for (const auto& [program, name, english, russian] : programs) {
        QTest::addRow("%s in English", qPrintable(name))
            << program << name << u"C.UTF-8"_s << english;
        QTest::addRow("%s in Russian", qPrintable(name))
            << program << name << u"ru_RU.UTF-8"_s << russian;
    }
}

// No display is needed: the editor answers before it opens any window.
void TestCommandLine::versionAndHelp()
{
    QFETCH(QString, program);
    QFETCH(QString, name);
    QFETCH(QString, locale);
    QFETCH(QString, description);
    TempWorkspace folder;
    const ProgramRun version = run(program, {u"--version"_s}, locale, folder.root());
    QCOMPARE(version.exitCode, 0);
    // --version must print exactly one line: the name, one space, TAVU_VERSION and a newline, with
    // nothing else on the output stream.
    QCOMPARE(version.output, name + u' ' + QStringLiteral(TAVU_VERSION) + u'\n');
    const ProgramRun help = run(program, {u"--help"_s}, locale, folder.root());
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.output.contains(description), qPrintable(help.output));
    QVERIFY2(help.output.contains(u"--version"_s), qPrintable(help.output));
    // An unknown option is a usage error. It must exit with 2, which differs from the 1 that a
    // check with findings returns, and it must leave a message on the error stream.
    const ProgramRun wrong = run(program, {u"--no-such-option"_s}, locale, folder.root());
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY(!wrong.errors.isEmpty());
}

void TestCommandLine::messagesFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<QString>("renderError");
    QTest::newRow("English") << u"C.UTF-8"_s
                             << u"sMenu/mnu/main.mnu:1: error: The submenu \"games.mnu\" is not "_s
                                u"in the mnu folder"_s
                             << u"Not found "_s;
    // en_GB must give the same English as C, so the choice of English does not depend on the
    // country part of the locale.
    QTest::newRow("English of another country")
        << u"en_GB.UTF-8"_s
        << u"sMenu/mnu/main.mnu:1: error: The submenu \"games.mnu\" is not in the mnu folder"_s
        << u"Not found "_s;
    QTest::newRow("Russian") << u"ru_RU.UTF-8"_s
                             << u"sMenu/mnu/main.mnu:1: ошибка: Нет подменю \"games.mnu\" в "_s
                                u"папке mnu"_s
                             << u"Не найден "_s;
}

void TestCommandLine::messagesFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, finding);
    QFETCH(QString, renderError);
    TempWorkspace workspace;
    workspace.writeFile(u"sMenu/mnu/main.mnu"_s, "Games|#1|SUBMENU|games.mnu\r\n");
    workspace.writeFile(u"sMenu/data/menu.cfg"_s, "X0 :0\r\n");

    const ProgramRun check =
        run(QStringLiteral(TAVU_CHECK), {u"sMenu"_s}, locale, workspace.root());
    // Exit code 1 marks a check that found something. The output must be only the finding line,
    // with the path starting from the sMenu argument as given.
    QCOMPARE(check.exitCode, 1);
    QCOMPARE(check.output, finding + u'\n');

    const ProgramRun render =
        run(QStringLiteral(TAVU_RENDER), {u"nowhere"_s, u"out.png"_s}, locale, workspace.root());
    QCOMPARE(render.exitCode, 1);
    QVERIFY2(render.errors.contains(renderError), qPrintable(render.errors));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
