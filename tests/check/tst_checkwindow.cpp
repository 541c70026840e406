#include "app/mainwindow.h"
#include "common/linelist.h"
#include "common/textfile.h"
#include "support/editorfixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeWidget>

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
    QTreeWidget* findings() const { return find<QTreeWidget>("Findings"); }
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
        QTest::mouseClick(find<QWidget>("Recheck"), Qt::LeftButton);
        waitForCheck();
    }
    QStringList messages() const
    {
        QStringList texts;
        for (int row = 0; row < findings()->topLevelItemCount(); ++row)
            texts.append(findings()->topLevelItem(row)->text(3));
        return texts;
    }
    // Activates the finding whose message contains the text, as Enter or a double click does.
    void activate(const QString& text) const
    {
        for (int row = 0; row < findings()->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = findings()->topLevelItem(row);
            if (item->text(3).contains(text)) {
                findings()->setCurrentItem(item);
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
    QSignalSpy shownRows(editor.findings()->model(), &QAbstractItemModel::rowsInserted);
    QTest::keyClick(&editor.window(), Qt::Key_F9);
    QVERIFY(editor.find<QWidget>("CheckWindow")->isVisible());
    QVERIFY(editor.checking());
    QVERIFY(editor.messages().isEmpty());

    editor.find<LineList>("CfgLines")->replaceLine(1, u"Y0 :5"_s);
    editor.state.setCfgChanged(true);
    QTest::mouseClick(editor.find<QWidget>("Recheck"), Qt::LeftButton);
    QVERIFY(editor.checking());
    editor.waitForCheck();
    QCOMPARE(editor.summary(), u"Ошибок нет."_s);
    // The first check's result, had it been kept, would come by now.
    QTest::qWait(200);
    QCOMPARE(editor.summary(), u"Ошибок нет."_s);
    QCOMPARE(shownRows.count(), 0);

    editor.find<LineList>("CfgLines")->replaceLine(1, u"Y0 :x"_s);
    editor.pressRecheck();
    QCOMPARE(editor.messages(), QStringList{u"\"x\" не является целым числом"_s});
}

QTEST_MAIN(TestCheckWindow)
#include "tst_checkwindow.moc"
