#include "app/mainwindow.h"
#include "common/linelist.h"
#include "common/textfile.h"
#include "support/editorfixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

struct CheckFixture : EditorFixture
{
    CheckFixture()
    {
        writeMenuFolderFile(u"mnu/main.mnu"_s, joinTextLines({u"Назад|#1|ROOTMENU"_s,
                                                              u"Игры|#2|SUBMENU|games.mnu"_s}));
        writeMenuFolderFile(u"mnu/games.mnu"_s, "g|#1|ROOTMENU\r\n");
        writeMenuFolderFile(u"data/menu.cfg"_s, "X0 :0\r\nY0 :abc\r\n");
        start();
    }
    QTreeView* findings() const { return find<QTreeView>("Findings"); }
    QAbstractItemModel* model() const { return findings()->model(); }
    QString summary() const { return find<QLabel>("CheckSummary")->text(); }
    bool checking() const { return summary() == u"Проверка..."_s; }
    // The check runs beside the editor: its findings show when it ends.
    void waitForCheck() const { QTRY_VERIFY(!checking()); }
    void pressCheckKey() const
    {
        QTest::keyClick(&window(), Qt::Key_F9);
        waitForCheck();
    }
    void pressRecheck() const
    {
        QTest::mouseClick(find<QWidget>("RecheckButton"), Qt::LeftButton);
        waitForCheck();
    }
    QStringList messages() const
    {
        QStringList texts;
        for (int row = 0; row < model()->rowCount(); ++row)
            texts.append(model()->index(row, 3).data().toString());
        return texts;
    }
    // Activates the finding whose message contains the text, as Enter or a double click does.
    void activate(const QString& text) const
    {
        for (int row = 0; row < model()->rowCount(); ++row) {
            if (model()->index(row, 3).data().toString().contains(text)) {
                findings()->setCurrentIndex(model()->index(row, 0));
                QTest::keyClick(findings(), Qt::Key_Return);
                return;
            }
        }
        QFAIL("no such finding");
    }
};

} // namespace

class TestCheckWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksWhatTheEditorHolds();
    void findingsShowTheirLine();
    void checkRunsBesideTheEditor();
};

void TestCheckWindow::checksWhatTheEditorHolds()
{
    CheckFixture editor;
    editor.pressCheckKey();
    QVERIFY(editor.find<QWidget>("CheckWindow")->isVisible());
    QCOMPARE(editor.messages(), QStringList{u"\"abc\" не является целым числом"_s});

    // Unsaved edits count as they stand in the lists.
    editor.find<LineList>("CfgLines")->replaceLine(1, u"Y0 :5"_s);
    editor.state.setCfgChanged(true);
    editor.pressRecheck();
    QVERIFY(editor.messages().isEmpty());
    QCOMPARE(editor.find<QLabel>("CheckSummary")->text(), u"Ошибок нет."_s);
}

void TestCheckWindow::findingsShowTheirLine()
{
    CheckFixture editor;
    editor.writeMenuFolderFile(u"mnu/games.mnu"_s, "g|#1|ROOTMENU\r\nx|#1|SUBMENU|nope.mnu\r\n");
    editor.pressCheckKey();
    QCOMPARE(editor.messages().size(), 2);

    editor.activate(u"nope.mnu"_s);
    QCOMPARE(editor.find<QTabWidget>("Pages")->currentIndex(), 0);
    QCOMPARE(editor.state.menuPath(), editor.menuFolderFile(u"mnu/games.mnu"_s));
    QCOMPARE(editor.find<LineList>("ItemList")->selectedRow(), 1);

    editor.activate(u"abc"_s);
    QCOMPARE(editor.find<QTabWidget>("Pages")->currentIndex(), 1);
    QCOMPARE(editor.find<LineList>("CfgLines")->selectedRow(), 1);
    // The line shows its value box, as when it is clicked.
    QVERIFY(editor.find<QWidget>("NumberBox")->isVisible());
    QCOMPARE(editor.find<QLabel>("KeyDescription")->text(), u"Смещение меню по У снизу"_s);
}

// The window's thread only starts the check and shows what it found: F9 returns at once, and a
// check started while another runs replaces it, whose findings are never shown.
void TestCheckWindow::checkRunsBesideTheEditor()
{
    CheckFixture editor;
    QSignalSpy listsShown(editor.model(), &QAbstractItemModel::modelReset);
    QTest::keyClick(&editor.window(), Qt::Key_F9);
    QVERIFY(editor.find<QWidget>("CheckWindow")->isVisible());
    QVERIFY(editor.checking());
    QVERIFY(editor.messages().isEmpty());

    editor.find<LineList>("CfgLines")->replaceLine(1, u"Y0 :5"_s);
    editor.state.setCfgChanged(true);
    QTest::mouseClick(editor.find<QWidget>("RecheckButton"), Qt::LeftButton);
    QVERIFY(editor.checking());
    editor.waitForCheck();
    QCOMPARE(editor.summary(), u"Ошибок нет."_s);
    // The first check's result, had it been kept, would come by now.
    QTest::qWait(200);
    QCOMPARE(editor.summary(), u"Ошибок нет."_s);
    // Emptied for each of the two checks, filled once.
    QCOMPARE(listsShown.count(), 3);

    editor.find<LineList>("CfgLines")->replaceLine(1, u"Y0 :x"_s);
    editor.pressRecheck();
    QCOMPARE(editor.messages(), QStringList{u"\"x\" не является целым числом"_s});
}

QTEST_MAIN(TestCheckWindow)
#include "tst_checkwindow.moc"
