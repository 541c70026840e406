#include "app/mainwindow.h"
#include "common/linelist.h"
#include "common/textfile.h"
#include "support/editorfixture.h"

#include <QLabel>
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
    void pressCheckKey() const { QTest::keyClick(&window(), Qt::Key_F9); }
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
    QTest::mouseClick(editor.find<QWidget>("Recheck"), Qt::LeftButton);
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

QTEST_MAIN(TestCheckWindow)
#include "tst_checkwindow.moc"
