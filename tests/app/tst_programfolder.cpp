/*
 * Tests how the program folder is chosen, how its Data folder is first filled from the installed
 * sample, and which menu file the first run opens. chooseProgramDir gets the executable's folder,
 * the sample's path and the user data folder, and returns one of them. seedWorkspace copies the
 * sample into programDir/Data when no Data exists there yet. When Data does exist, it leaves it as
 * it is, apart from the dictionary. menuFileToOpen decides from the command-line file and from
 * whether this run seeded the folder. Every test builds its folders in TempWorkspace instances, so
 * nothing outside them is touched.
 */
#include "app/programfolder.h"
#include "support/tempworkspace.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Where the Data folder is kept, and the copy of the sample on an installed program's first run.
class TestProgramFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chooseProgramDir_data();
    void chooseProgramDir();
    void seedCopiesTheSampleWhole();
    void seedLeavesAnExistingWorkspaceAlone();
    void failedSeedLeavesNoHalfWorkspace();
    void existingWorkspaceTakesTheProgramsDictionary_data();
    void existingWorkspaceTakesTheProgramsDictionary();
    void firstRunOpensTheSamplesMainMenu_data();
    void firstRunOpensTheSamplesMainMenu();
};

// Column meanings: installed means the sample folder exists, readOnly means the executable's
// folder cannot be written, and beside means the executable's folder is the expected answer rather
// than the user data folder. The last row is installed but has no user data folder, and it still
// falls back to the executable's folder.
void TestProgramFolder::chooseProgramDir_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("haveUserData");
    QTest::addColumn<bool>("beside");

    QTest::newRow("build folder") << false << false << true << true;
    QTest::newRow("installed copy") << true << false << true << false;
    QTest::newRow("folder that cannot be written") << false << true << true << false;
    QTest::newRow("no user data folder") << true << false << false << true;
}

void TestProgramFolder::chooseProgramDir()
{
    QFETCH(bool, installed);
    QFETCH(bool, readOnly);
    QFETCH(bool, haveUserData);
    QFETCH(bool, beside);
    TempWorkspace root;
    const QString executable = root.makeFolder(u"prefix/bin"_s);
    // The sample's path is always passed, but the folder is only created for installed rows, so
    // whether it exists is what sets them apart.
    const QString sample = root.path(u"prefix/share/tavu/sample/Data"_s);
    if (installed)
        root.makeFolder(u"prefix/share/tavu/sample/Data"_s);
    const QFile::Permissions writable = QFile::permissions(executable);
    if (readOnly) {
        QFile::setPermissions(executable, QFile::ReadOwner | QFile::ExeOwner);
        // A user who can still write after the permissions are dropped (such as root) would make
        // the row meaningless, so the permissions are restored before skipping.
        if (QFileInfo(executable).isWritable()) {
            QFile::setPermissions(executable, writable);
            QSKIP("this user writes into read-only folders");
        }
    }
    const QString userData = haveUserData ? root.path(u"home/.local/share/tavu"_s) : QString();

    const QString chosen = ::chooseProgramDir({executable, sample, userData});
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the folder read-only.
    QFile::setPermissions(executable, writable);
    QCOMPARE(chosen, beside ? executable : userData);
}

void TestProgramFolder::seedCopiesTheSampleWhole()
{
    TempWorkspace sample;
    const QString readOnly = sample.writeFile(u"sMenu/mnu/main.mnu"_s, "Игры|i|SUBMENU|g.mnu\r\n");
    // The read-only source file checks that its copy gets owner write permission, asserted below,
    // so the copied menu can be edited.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    sample.writeFile(u"sMenu/data/images/icons/a.png"_s, "png");
    // A dot file checks that hidden entries are copied too.
    sample.writeFile(u"fs/0/Misc/.hidden"_s, "h");
    sample.writeFile(u"wallpaper.png"_s, "w");
    TempWorkspace home;
    const QString programDir = home.path(u"share/tavu"_s);

    QVERIFY(seedWorkspace(sample.root(), programDir));

    for (const QString& file : {u"sMenu/mnu/main.mnu"_s, u"sMenu/data/images/icons/a.png"_s,
                                u"fs/0/Misc/.hidden"_s, u"wallpaper.png"_s})
        QCOMPARE(home.readFile(u"share/tavu/Data/"_s + file), sample.readFile(file));
    QVERIFY(QFile::permissions(programDir + u"/Data/sMenu/mnu/main.mnu"_s) & QFile::WriteOwner);
    // Afterwards only Data may sit in the program folder, with no leftover entries from the copy.
    QCOMPARE(QDir(programDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"Data"_s});
}

void TestProgramFolder::seedLeavesAnExistingWorkspaceAlone()
{
    TempWorkspace sample;
    sample.writeFile(u"sMenu/mnu/main.mnu"_s, "new\r\n");
    sample.writeFile(u"settings.stg"_s, "sample");
    TempWorkspace programDir;
    programDir.writeFile(u"Data/settings.stg"_s, "mine");

    QVERIFY(seedWorkspace(sample.root(), programDir.root()));

    QCOMPARE(programDir.readFile(u"Data/settings.stg"_s), QByteArray("mine"));
    // An existing Data folder is not merged with the sample: no sMenu appears in it.
    QVERIFY(!programDir.exists(u"Data/sMenu"_s));
}

void TestProgramFolder::failedSeedLeavesNoHalfWorkspace()
{
    // The copy cannot be finished: below this program folder the sample's paths grow longer
    // than the file system allows, whoever runs the test.
    TempWorkspace sample;
    const QString longName(200, u'x');
    sample.writeFile(u"a.txt"_s, "first");
    sample.writeFile(longName + u'/' + longName + u"/b.txt"_s, "too deep");
    TempWorkspace home;
    QString programDir = home.root();
    // The program folder grows by 200-character segments to at least 3800 characters. Below it,
    // "/Data", the two 200-character folders and "/b.txt" add 412 more, so b.txt's path reaches at
    // least 4212 characters.
    while (programDir.size() < 3800)
        programDir += u'/' + longName;
    QVERIFY(QDir().mkpath(programDir));

    QVERIFY(!seedWorkspace(sample.root(), programDir));
    // a.txt can be copied before the copy fails, so an empty folder here shows that the partial
    // copy is removed.
    QCOMPARE(QDir(programDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestProgramFolder::existingWorkspaceTakesTheProgramsDictionary_data()
{
    QTest::addColumn<QByteArray>("installed"); // empty: no dictionary is installed
    QTest::addColumn<QByteArray>("own");       // empty: the workspace has none
    QTest::addColumn<QByteArray>("expected");

    // The dictionary contents are only strings to compare. The installed one replaces the
    // workspace's in each row except the last, where none is installed and the workspace keeps its
    // own.
    QTest::newRow("workspace without one") << QByteArray("v2") << QByteArray() << QByteArray("v2");
    QTest::newRow("one of an earlier version")
        << QByteArray("v2") << QByteArray("v1") << QByteArray("v2");
    QTest::newRow("the same one") << QByteArray("v2") << QByteArray("v2") << QByteArray("v2");
    QTest::newRow("none installed") << QByteArray() << QByteArray("v1") << QByteArray("v1");
}

void TestProgramFolder::existingWorkspaceTakesTheProgramsDictionary()
{
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, own);
    QFETCH(QByteArray, expected);
    TempWorkspace sample;
    sample.writeFile(u"settings.stg"_s, "sample");
    if (!installed.isEmpty())
        sample.writeFile(u"language.lng"_s, installed);
    TempWorkspace programDir;
    programDir.writeFile(u"Data/settings.stg"_s, "mine");
    if (!own.isEmpty())
        programDir.writeFile(u"Data/language.lng"_s, own);

    QVERIFY(seedWorkspace(sample.root(), programDir.root()));

    QCOMPARE(programDir.readFile(u"Data/language.lng"_s), expected);
    QCOMPARE(programDir.readFile(u"Data/settings.stg"_s), QByteArray("mine"));
}

void TestProgramFolder::firstRunOpensTheSamplesMainMenu_data()
{
    QTest::addColumn<QString>("commandLineFile");
    QTest::addColumn<bool>("seededNow");
    QTest::addColumn<QString>("opened");
    // The sample's main menu under <folder>/Data/sMenu/mnu is opened only on the seeding run with
    // no file named. A later run opens nothing (an empty string), and a named file always wins.
    QTest::newRow("the run that copies the sample")
        << QString() << true << u"/home/u/tavu/Data/sMenu/mnu/main.mnu"_s;
    QTest::newRow("a later run") << QString() << false << QString();
    QTest::newRow("a file named on the first run")
        << u"/tmp/games.mnu"_s << true << u"/tmp/games.mnu"_s;
}

void TestProgramFolder::firstRunOpensTheSamplesMainMenu()
{
    QFETCH(QString, commandLineFile);
    QFETCH(bool, seededNow);
    QFETCH(QString, opened);
    QCOMPARE(menuFileToOpen(commandLineFile, {u"/home/u/tavu"_s, seededNow}), opened);
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
