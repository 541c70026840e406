/*
 * Checks, for each link type name, whether the type is offered given which files exist under a
 * temporary ProgramDir. Each row writes its files, builds an AppState on the workspace and looks
 * the type up by name. isAvailable and the enabled flag of chosenTypeActionButton must then both
 * match the expected answer.
 */
#include "common/appstate.h"
#include "links/linktypes.h"
#include "support/tempworkspace.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLinkTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void availabilityFollowsThePickersFiles_data();
    void availabilityFollowsThePickersFiles();
};

void TestLinkTypes::availabilityFollowsThePickersFiles_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("files"); // below ProgramDir; a trailing "/" makes a folder
    QTest::addColumn<bool>("available");
    // Every file the rows use, given to ROOTMENU and LIB to show they stay unavailable whatever
    // exists.
    const QStringList everything = {u"Data/eps/a.eps"_s, u"Data/shortcuts_sg.shc"_s,
                                    u"Data/sMenu/mnu/main.mnu"_s, u"Data/sMenu/entrypoints.txt"_s};
    QTest::newRow("folder, always") << u"FOLDER"_s << QStringList() << true;
    QTest::newRow("key sequence, always") << u"KEYSEND"_s << QStringList() << true;
    QTest::newRow("root menu, never") << u"ROOTMENU"_s << everything << false;
    QTest::newRow("lib, never") << u"LIB"_s << everything << false;
    // An eps folder holding no list is not enough. A list counts whatever the case of its .eps
    // extension, yet a folder named a.eps does not.
    QTest::newRow("call, empty eps folder") << u"CALL"_s << QStringList{u"Data/eps/"_s} << false;
    QTest::newRow("call, a list") << u"CALL"_s << QStringList{u"Data/eps/a.eps"_s} << true;
    QTest::newRow("call, a list in capitals")
        << u"CALL"_s << QStringList{u"Data/eps/A.EPS"_s} << true;
    QTest::newRow("call, a folder named like a list")
        << u"CALL"_s << QStringList{u"Data/eps/a.eps/"_s} << false;
    // Either shortcuts file alone makes SHORTCUT available.
    QTest::newRow("shortcut, SGold only")
        << u"SHORTCUT"_s << QStringList{u"Data/shortcuts_sg.shc"_s} << true;
    QTest::newRow("shortcut, NewSGold only")
        << u"SHORTCUT"_s << QStringList{u"Data/shortcuts_nsg.shc"_s} << true;
    QTest::newRow("shortcut, no list")
        << u"SHORTCUT"_s << QStringList{u"Data/eps/a.eps"_s} << false;
    QTest::newRow("submenu, a menu file")
        << u"SUBMENU"_s << QStringList{u"Data/sMenu/mnu/games.mnu"_s} << true;
    // As with CALL, the folder alone is not enough; SUBMENU needs a menu file inside it.
    QTest::newRow("submenu, empty mnu folder")
        << u"SUBMENU"_s << QStringList{u"Data/sMenu/mnu/"_s} << false;
    QTest::newRow("entry, entrypoints.txt")
        << u"ENTRY"_s << QStringList{u"Data/sMenu/entrypoints.txt"_s} << true;
    QTest::newRow("entry, no entrypoints.txt")
        << u"ENTRY"_s << QStringList{u"Data/eps/a.eps"_s} << false;
}

void TestLinkTypes::availabilityFollowsThePickersFiles()
{
    QFETCH(QString, type);
    QFETCH(QStringList, files);
    QFETCH(bool, available);
    TempWorkspace workspace;
    for (const QString& file : std::as_const(files)) {
        // A trailing slash makes a folder; any other entry becomes a file holding x.
        if (file.endsWith(u'/'))
            workspace.makeFolder(file);
        else
            workspace.writeFile(file, "x");
    }
    // Built only after the files are written.
    const AppState state(workspace.root());
    const LinkType* linkType = linkTypeNamed(type);
    QVERIFY(linkType);
    QCOMPARE(isAvailable(*linkType, state), available);
    // The action button's enabled state must give the same answer as isAvailable.
    QCOMPARE(chosenTypeActionButton(*linkType, state).enabled, available);
}

QTEST_MAIN(TestLinkTypes)
#include "tst_linktypes.moc"
