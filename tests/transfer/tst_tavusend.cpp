#include "common/textfile.h"
#include "support/privatebus.h"
#include "support/programrun.h"
#include "support/tempworkspace.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString phoneAddress = u"00:1A:2B:3C:4D:5E"_s;
const QString phone = phoneAddress + u"=Телефон"_s;

// tavu-send run as a user runs it, its buses being the test's own. The messages are checked in
// the program's own Russian.
ProgramRun runSend(const PrivateBus& bus, const QStringList& arguments, const QString& folder)
{
    // The locale is forced so that the compared messages, and the 12 000 byte counts with a space
    // between groups, come out the same on any machine.
    return runToEnd(QStringLiteral(TAVU_SEND), arguments, folder,
                    inLocale(bus.environment(), u"ru_RU.UTF-8"_s));
}

} // namespace

// The command-line sender against the stand-in for the Bluetooth services on a private bus.
class TestTavuSend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void oneFile_data();
    void oneFile();
    void changedFiles();
    void listsPhones();
    void fetch_data();
    void fetch();
    void listsAPhoneFolder();
    void wrongArguments_data();
    void wrongArguments();

private:
    std::unique_ptr<PrivateBus> m_bus;
};

void TestTavuSend::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>();
}

void TestTavuSend::oneFile_data()
{
    QTest::addColumn<QStringList>("standInOptions");
    // Appended after --program-dir . so the program's files land in the workspace.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Standard output compared line for line and exactly.
    QTest::addColumn<QStringList>("output");
    // Only a substring of the error text is required; an empty value always matches.
    QTest::addColumn<QString>("errors");
    // Path under the phone root where the file must arrive; empty skips the check.
    QTest::addColumn<QString>("arrivedAt");

    const QStringList standard{u"--phone"_s, phone};
    // Phone paths use backslashes and start with a drive folder, here Data.
    const QString mainMenu = u"\\Data\\ZBin\\smenu\\mnu\\main.mnu"_s;
    // The target keeps the file's name, so the folder alone is printed; the progress line on the
    // error stream reaches 100%.
    QTest::newRow("arrives whole")
        << standard << QStringList{u"--phone"_s, phoneAddress, u"main.mnu"_s, mainMenu} << 0
        << QStringList{u"Отправлено: main.mnu → \\Data\\ZBin\\smenu\\mnu\\ (12 000 байт)"_s}
        << u"main.mnu: 12 000 из 12 000 байт (100%)"_s << u"Data/ZBin/smenu/mnu/main.mnu"_s;
    // With no --phone the single paired phone is used, and the target renames the file, so the
    // full path is printed.
    QTest::newRow("the only phone, a name with blanks, quotes and Cyrillic")
        << standard
        << QStringList{u"main.mnu"_s, u"\\MMCard\\Мои \"папки\" 1\\моё \"меню\" 2.mnu"_s} << 0
        << QStringList{u"Отправлено: main.mnu → \\MMCard\\Мои \"папки\" 1\\моё \"меню\" 2.mnu "
                       u"(12 000 байт)"_s}
        << QString() << u"MMCard/Мои \"папки\" 1/моё \"меню\" 2.mnu"_s;
    QTest::newRow("missing folder")
        << standard << QStringList{u"main.mnu"_s, u"\\Data\\ZBin\\new\\main.mnu"_s} << 1
        << QStringList() << u"main.mnu не отправлен: папки \\Data\\ZBin\\new\\ нет на телефоне"_s
        << QString();
    QTest::newRow("missing folder made when asked")
        << standard
        << QStringList{u"--create-folders"_s, u"main.mnu"_s, u"\\Data\\ZBin\\new\\main.mnu"_s} << 0
        << QStringList{u"Отправлено: main.mnu → \\Data\\ZBin\\new\\ (12 000 байт)"_s} << QString()
        << u"Data/ZBin/new/main.mnu"_s;
    QTest::newRow("transfer ends in error")
        << QStringList{u"--phone"_s, phone, u"--fail-after"_s, u"1"_s}
        << QStringList{u"main.mnu"_s, mainMenu} << 1 << QStringList()
        << u"main.mnu не отправлен: передача прервалась"_s << QString();
    // Only the tail of the message is checked: it tells how to install and start the OBEX service.
    QTest::newRow("no OBEX service")
        << QStringList{u"--phone"_s, phone, u"--no-obex"_s} << QStringList{u"main.mnu"_s, mainMenu}
        << 1 << QStringList() << u"bluez-obexd и запустите её: systemctl --user start obex"_s
        << QString();
    // A headset alone does not count as a phone.
    QTest::newRow("no phone paired") << QStringList{u"--headset"_s, u"00:00:00:00:00:01=Наушники"_s}
                                     << QStringList{u"main.mnu"_s, mainMenu} << 1 << QStringList()
                                     << u"Нет сопряжённого телефона"_s << QString();
    // Exit code 2 and a list of the choices: 00:00:00:00:00:02 comes first although it was paired
    // second.
    QTest::newRow("two phones and none chosen")
        << QStringList{u"--phone"_s, phone, u"--phone"_s, u"00:00:00:00:00:02=Второй"_s}
        << QStringList{u"main.mnu"_s, mainMenu} << 2 << QStringList()
        << u"--phone АДРЕС\n00:00:00:00:00:02 Второй\n00:1A:2B:3C:4D:5E Телефон\n"_s << QString();
}

void TestTavuSend::oneFile()
{
    QFETCH(QStringList, standInOptions);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, output);
    QFETCH(QString, errors);
    QFETCH(QString, arrivedAt);
    TempWorkspace workspace;
    TempWorkspace phoneFiles;
    // Only these folders exist, so the missing-folder rows meet a Data/ZBin/new that is absent.
    phoneFiles.makeFolder(u"Data/ZBin/smenu/mnu"_s);
    phoneFiles.makeFolder(u"MMCard/Мои \"папки\" 1"_s);
    // Must exist before the run; it is torn down when the function returns.
    BluetoothStandIn standIn(*m_bus, phoneFiles.root(), standInOptions);
    // 12000 bytes, which the program prints as 12 000 байт.
    const QByteArray contents(12000, 'm');
    workspace.writeFile(u"main.mnu"_s, contents);

    const ProgramRun run =
        runSend(*m_bus, QStringList{u"--program-dir"_s, u"."_s} + arguments, workspace.root());
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.outputLines(), output);
    QVERIFY2(run.errors.contains(errors), qPrintable(run.errors));
    // The file is compared byte for byte where the phone received it.
    if (!arrivedAt.isEmpty())
        QCOMPARE(phoneFiles.readFile(arrivedAt), contents);
    // Only what arrived is in the record.
    QCOMPARE(workspace.exists(u"Data/sent/00-1A-2B-3C-4D-5E.json"_s), exitCode == 0);
}

// --changed sends the menu folder's files, then nothing, then only the one that changed.
void TestTavuSend::changedFiles()
{
    TempWorkspace workspace;
    TempWorkspace phoneFiles;
    // --drive Cache sends under \Cache, and only this top folder exists, so --create-folders has
    // to make ZBin\smenu and below.
    phoneFiles.makeFolder(u"Cache"_s);
    BluetoothStandIn standIn(*m_bus, phoneFiles.root(), {u"--phone"_s, phone});
    workspace.writeFile(u"sMenu/mnu/main.mnu"_s,
                        joinTextLines({u"Игры|icons\\games.png|SUBMENU|games.mnu"_s}));
    workspace.writeFile(u"sMenu/mnu/games.mnu"_s, joinTextLines({u"Назад||ROOTMENU"_s}));
    workspace.writeFile(u"sMenu/data/menu.cfg"_s, joinTextLines({u"MainBGimg :bg.png"_s}));
    workspace.writeFile(u"sMenu/data/images/bg.png"_s, "bg");
    workspace.writeFile(u"sMenu/data/images/icons/games.png"_s, "games");
    const QStringList arguments{u"--changed"_s,     u"--drive"_s, u"Cache"_s, u"--create-folders"_s,
                                u"--program-dir"_s, u"."_s,       u"sMenu"_s};

    // The first run sends all five files, data folder first and menus last; main.mnu's 40 bytes
    // are its joined text line.
    ProgramRun run = runSend(*m_bus, arguments, workspace.root());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.outputLines(),
             (QStringList{u"Отправлено: menu.cfg → \\Cache\\ZBin\\smenu\\data\\ (19 байт)"_s,
                          u"Отправлено: bg.png → \\Cache\\ZBin\\smenu\\data\\images\\ (2 байт)"_s,
                          u"Отправлено: games.png → \\Cache\\ZBin\\smenu\\data\\images\\icons\\ "
                          u"(5 байт)"_s,
                          u"Отправлено: games.mnu → \\Cache\\ZBin\\smenu\\mnu\\ (17 байт)"_s,
                          u"Отправлено: main.mnu → \\Cache\\ZBin\\smenu\\mnu\\ (40 байт)"_s}));
    QCOMPARE(phoneFiles.readFile(u"Cache/ZBin/smenu/data/images/icons/games.png"_s), "games");

    // What was sent is remembered between runs, so the same arguments send nothing; exit code 0
    // with a note on the error stream.
    run = runSend(*m_bus, arguments, workspace.root());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.outputLines(), QStringList());
    QVERIFY2(run.errors.contains(u"Нечего отправлять"_s), qPrintable(run.errors));

    // bg.png grows from 2 to 14 bytes and is the only file sent again.
    workspace.writeFile(u"sMenu/data/images/bg.png"_s, "new background");
    run = runSend(*m_bus, arguments, workspace.root());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.outputLines(),
             QStringList{u"Отправлено: bg.png → \\Cache\\ZBin\\smenu\\data\\images\\ (14 байт)"_s});
    QCOMPARE(phoneFiles.readFile(u"Cache/ZBin/smenu/data/images/bg.png"_s), "new background");
}

void TestTavuSend::listsPhones()
{
    TempWorkspace phoneFiles;
    BluetoothStandIn standIn(
        *m_bus, phoneFiles.root(),
        {u"--phone"_s, phone, u"--headset"_s, u"00:00:00:00:00:01=Наушники"_s});
    // The headset is left out; each phone is printed as address, a space and name.
    const ProgramRun run = runSend(*m_bus, {u"--list-phones"_s}, phoneFiles.root());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.outputLines(), QStringList{u"00:1A:2B:3C:4D:5E Телефон"_s});
}

namespace {

// The applet's folder on the phone, and a local copy with main.mnu edited.
const QByteArray phoneMenu = "Игры||ROOTMENU\r\n";
// Differs from phoneMenu, so fetching over it has to keep this copy as a backup.
const QByteArray editedMenu = "Мои игры||ROOTMENU\r\n";

// Fills the phone with the applet: a menu and a 30000-byte picture whose name has a space and
// Cyrillic.
void writePhoneApplet(TempWorkspace& phoneFiles)
{
    phoneFiles.writeFile(u"Data/ZBin/smenu/mnu/main.mnu"_s, phoneMenu);
    phoneFiles.writeFile(u"Data/ZBin/smenu/data/images/фон 1.png"_s, QByteArray(30000, 'p'));
}

} // namespace

void TestTavuSend::fetch_data()
{
    QTest::addColumn<QStringList>("standInOptions");
    // Placed between --fetch and the two paths.
    QTest::addColumn<QStringList>("options");
    // Whether the local folder already holds the edited main.mnu before the fetch.
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("exitCode");
    // Prefixes of the printed lines; the backup line ends in a dated folder that cannot be known
    // ahead.
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("errors");
    // Folder under the workspace that must hold the backup; empty when none is kept.
    QTest::addColumn<QString>("backupRoot");

    const QStringList standard{u"--phone"_s, phone};
    const QStringList fetched{u"Получено: mnu/main.mnu"_s, u"Получено: data/images/фон 1.png"_s};
    QTest::newRow("into an empty folder")
        << standard << QStringList() << false << 0 << fetched << QString() << QString();
    // By default the backup goes beside the local folder, named after it with .backup added.
    QTest::newRow("the edited file kept beside the folder")
        << standard << QStringList() << true << 0
        << (fetched + QStringList{u"Прежняя версия сохранена: mnu/main.mnu → "_s}) << QString()
        << u"Меню здесь.backup"_s;
    QTest::newRow("the edited file kept where asked")
        << standard << QStringList{u"--backup"_s, u"прежние"_s} << true << 0
        << (fetched + QStringList{u"Прежняя версия сохранена: mnu/main.mnu → "_s}) << QString()
        << u"прежние"_s;
    // main.mnu arrives and the picture does not, so exit code 1 and one error line.
    QTest::newRow("a phone that stops answering")
        << (standard + QStringList{u"--silent-after"_s, u"100"_s}) << QStringList() << false << 1
        << QStringList{u"Получено: mnu/main.mnu"_s}
        << u"Не получено: data/images/фон 1.png: передача прервалась"_s << QString();
}

// tavu-send --fetch: the phone's folder arrives whole, what is replaced and differs is kept, and
// the exit code tells whether everything arrived.
void TestTavuSend::fetch()
{
    QFETCH(QStringList, standInOptions);
    QFETCH(QStringList, options);
    QFETCH(bool, edited);
    QFETCH(int, exitCode);
    QFETCH(QStringList, output);
    QFETCH(QString, errors);
    QFETCH(QString, backupRoot);
    TempWorkspace workspace;
    TempWorkspace phoneFiles;
    writePhoneApplet(phoneFiles);
    BluetoothStandIn standIn(*m_bus, phoneFiles.root(), standInOptions);
    if (edited)
        workspace.writeFile(u"Меню здесь/mnu/main.mnu"_s, editedMenu);

    const ProgramRun run = runSend(*m_bus,
                                   QStringList{u"--program-dir"_s, u"."_s, u"--fetch"_s} + options +
                                       QStringList{u"0:\\ZBin\\smenu"_s, u"Меню здесь"_s},
                                   workspace.root());
    QCOMPARE(run.exitCode, exitCode);
    const QStringList printed = run.outputLines();
    // The same number of lines, each starting with the expected text.
    QCOMPARE(printed.size(), output.size());
    for (qsizetype line = 0; line < output.size(); ++line)
        QVERIFY2(printed[line].startsWith(output[line]), qPrintable(printed[line]));
    QVERIFY2(run.errors.contains(errors), qPrintable(run.errors));
    // The phone's main.mnu replaces the local one in every row, even the failing one.
    QCOMPARE(workspace.readFile(u"Меню здесь/mnu/main.mnu"_s), phoneMenu);
    // On failure the picture must be absent, not partly written.
    if (exitCode == 0)
        QCOMPARE(workspace.readFile(u"Меню здесь/data/images/фон 1.png"_s), QByteArray(30000, 'p'));
    else
        QVERIFY(!workspace.exists(u"Меню здесь/data/images/фон 1.png"_s));
    // The one backup folder, named for the date and time, holds the edited file; none is made
    // while nothing is kept.
    QVERIFY(!workspace.exists(u"Меню здесь/backup"_s));
    // The .backup folder exists only in the default-backup row; --backup moves it elsewhere.
    QCOMPARE(workspace.exists(u"Меню здесь.backup"_s), backupRoot == u"Меню здесь.backup"_s);
    if (backupRoot.isEmpty())
        return;
    // Exactly one dated subfolder, holding the edited file under its relative path.
    const QStringList backups =
        QDir(workspace.path(backupRoot)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(backups.size(), 1);
    const QString kept = backupRoot + u'/' + backups.first() + u"/mnu/main.mnu"_s;
    QCOMPARE(workspace.readFile(kept), editedMenu);
    // The backup line printed last ends with the place the file was kept.
    QVERIFY2(printed.last().endsWith(kept), qPrintable(printed.last()));
}

void TestTavuSend::listsAPhoneFolder()
{
    TempWorkspace phoneFiles;
    writePhoneApplet(phoneFiles);
    // A 5-byte file beside the two folders, so the size column is checked.
    phoneFiles.writeFile(u"Data/ZBin/smenu/Мой файл.txt"_s, "12345");
    BluetoothStandIn standIn(*m_bus, phoneFiles.root(), {u"--phone"_s, phone});
    const ProgramRun run =
        runSend(*m_bus, {u"--ls"_s, u"\\Data\\ZBin\\smenu"_s}, phoneFiles.root());
    QCOMPARE(run.exitCode, 0);
    // Tab-separated kind, size and name; folders show - for their size.
    QCOMPARE(run.outputLines(),
             (QStringList{u"folder\t-\tdata"_s, u"folder\t-\tmnu"_s, u"file\t5\tМой файл.txt"_s}));
    // The phone is walked to the folder, never listed elsewhere.
    QTRY_COMPARE(standIn.callsOf(u"ListFolder"_s), QStringList{u"Data/ZBin/smenu"_s});

    // The message shows the 0: drive resolved to \Data.
    const ProgramRun missing =
        runSend(*m_bus, {u"--ls"_s, u"0:\\ZBin\\nothing"_s}, phoneFiles.root());
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.errors.contains(u"папки \\Data\\ZBin\\nothing\\ нет на телефоне"_s),
             qPrintable(missing.errors));
}

void TestTavuSend::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errors");
    // Each row expects exit code 2 and a message naming what is wrong.
    QTest::newRow("nothing") << QStringList() << u"два аргумента"_s;
    QTest::newRow("no such file") << QStringList{u"none.mnu"_s, u"\\Data\\none.mnu"_s}
                                  << u"none.mnu"_s;
    // A path whose first folder is not a drive is quoted back.
    QTest::newRow("phone path without a drive")
        << QStringList{u"main.mnu"_s, u"\\ZBin\\main.mnu"_s} << u"\\ZBin\\main.mnu"_s;
    // The message gives the address format as an example.
    QTest::newRow("not an address")
        << QStringList{u"--phone"_s, u"phone"_s, u"main.mnu"_s, u"\\Data\\main.mnu"_s}
        << u"AA:BB:CC:DD:EE:FF"_s;
    QTest::newRow("changed without a folder") << QStringList{u"--changed"_s} << u"папка меню"_s;
    QTest::newRow("no such drive")
        << QStringList{u"--changed"_s, u"--drive"_s, u"C"_s, u"."_s} << u"\"C\""_s;
    QTest::newRow("unknown option") << QStringList{u"--fast"_s} << u"fast"_s;
    QTest::newRow("fetch without a local folder")
        << QStringList{u"--fetch"_s, u"0:\\ZBin"_s} << u"два аргумента"_s;
    QTest::newRow("fetch from no drive")
        << QStringList{u"--fetch"_s, u"\\ZBin\\smenu"_s, u"sMenu"_s} << u"\\ZBin\\smenu"_s;
    // A backup folder inside the folder being fetched into is refused.
    QTest::newRow("backups inside the folder fetched into")
        << QStringList{u"--fetch"_s, u"--backup"_s, u"sMenu/old"_s, u"0:\\ZBin"_s, u"sMenu"_s}
        << u"sMenu/old"_s;
    // --backup is accepted only with --fetch.
    QTest::newRow("backups without a fetch")
        << QStringList{u"--backup"_s, u"old"_s, u"main.mnu"_s, u"\\Data\\main.mnu"_s}
        << u"--backup"_s;
    QTest::newRow("list without a folder") << QStringList{u"--ls"_s} << u"один аргумент"_s;
}

void TestTavuSend::wrongArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errors);
    TempWorkspace workspace;
    workspace.writeFile(u"main.mnu"_s, "x");
    const ProgramRun run = runSend(*m_bus, arguments, workspace.root());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(errors), qPrintable(run.errors));
}

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestTavuSend)
#include "tst_tavusend.moc"
