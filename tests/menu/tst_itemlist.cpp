/*
 * Exercises the menu editor's item list through ListFixture, which starts the editor window and
 * fills "ItemList" with generated four-field lines. Each test chooses rows, presses keys, clicks
 * buttons or drops dragged lines on widgets. It then checks the list's lines, its selected row,
 * which move and delete controls are enabled, and whether the editor's menu-changed state is set.
 * Each `_data` function feeds rows into the slot of the same name, and every row builds a fresh
 * fixture, so no state carries between cases. Drags are built with draggedFrom and delivered with
 * dropLine, whose boolean result the tests read as whether the target took the drop.
 */
#include "app/mainwindow.h"
#include "common/linelist.h"
#include "support/dragging.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Builds count lines in name|icon|type|parameter order, numbered from 1. For example, lines(2)
// gives "Item1|i|FILE|p1" and "Item2|i|FILE|p2". A count of 0 gives an empty list.
QStringList lines(int count)
{
    QStringList made;
    // Starting at 1 means row r holds Item(r+1). The tests rely on this, for example row 1 of the
    // list is "Item2|i|FILE|p2" and row 3 is "Item4|i|FILE|p4".
    for (int i = 1; i <= count; ++i)
        made.append(u"Item%1|i|FILE|p%1"_s.arg(i));
    return made;
}

// Editor fixture whose item list holds lineCount generated lines. The default of 5 matches the
// data tables, whose last row is 4.
struct ListFixture : EditorFixture
{
    explicit ListFixture(int lineCount = 5)
    {
        start();
        items()->setLines(lines(lineCount));
    }
    LineList* items() const { return find<LineList>("ItemList"); }
    LineList* buffer() const { return find<LineList>("BufferList"); }
    // Looks the name up as a QAction under the window first and only falls back to a widget when
    // no action has that name. This lets one helper answer for both the "MoveLineUpAction" actions
    // and the "MoveUpButton" tool buttons.
    bool enabled(const char* name) const
    {
        if (auto* action = window().findChild<QAction*>(QString::fromLatin1(name)))
            return action->isEnabled();
        return find<QWidget>(name)->isEnabled();
    }
};

} // namespace

// Each `_data` slot supplies the rows for the slot of the same name without the suffix.
class TestItemList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosingOffersOnlyPossibleMoves_data();
    void choosingOffersOnlyPossibleMoves();
    void moveButtonsAndKeys();
    void deleteSelectsTheNextLine_data();
    void deleteSelectsTheNextLine();
    void deleteOnlyLineEmptiesTheList();
    void delInAFieldKeepsTheLines_data();
    void delInAFieldKeepsTheLines();
    void enterInTheList();
    void reorderingDrops_data();
    void reorderingDrops();
    void bufferLineDroppedAnywhereAppends();
    void lineDroppedOnFieldPanelLoadsIt_data();
    void lineDroppedOnFieldPanelLoadsIt();
    void lineDroppedOnDeleteFileAsks();
    void foreignDragsAreRefused();
};

void TestItemList::choosingOffersOnlyPossibleMoves_data()
{
    // Rows 0, 2 and 4 of five lines: moving up is possible for every row but the first, and moving
    // down for every row but the last.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("first") << 0 << false << true;
    QTest::newRow("middle") << 2 << true << true;
    QTest::newRow("last") << 4 << true << false;
}

void TestItemList::choosingOffersOnlyPossibleMoves()
{
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(bool, down);
    ListFixture editor;
    // Before any row is chosen, nothing can be deleted.
    QVERIFY(!editor.enabled("DeleteLineButton"));
    clickRow(editor.items(), row);
    QCOMPARE(editor.enabled("MoveUpButton"), up);
    QCOMPARE(editor.enabled("MoveLineUpAction"), up);
    QCOMPARE(editor.enabled("MoveDownButton"), down);
    QCOMPARE(editor.enabled("MoveLineDownAction"), down);
    QVERIFY(editor.enabled("DeleteLineButton"));
    // isEnabledTo compares against BufferGroup, so the check reads the to-buffer button's own
    // state whatever the state of its enclosing group.
    QVERIFY(editor.find<QToolButton>("ToBufferButton")
                ->isEnabledTo(editor.find<QWidget>("BufferGroup")));
}

void TestItemList::moveButtonsAndKeys()
{
    // Follows Item2 through a run of moves: up from row 1 to row 0, Ctrl+Down back to row 1, then
    // three button clicks down to row 4, where no further move is possible.
    ListFixture editor;
    LineList* items = editor.items();
    clickRow(items, 1);
    QTest::mouseClick(editor.find<QToolButton>("MoveUpButton"), Qt::LeftButton);
    QCOMPARE(items->line(0), u"Item2|i|FILE|p2"_s);
    QCOMPARE(items->selectedRow(), 0);
    QVERIFY(!editor.enabled("MoveUpButton"));
    QVERIFY(editor.state.menuChanged());

    // Ctrl+Up and Ctrl+Down move lines only while the list has the focus.
    editor.find<QLineEdit>("NameField")->setFocus();
    // The shortcut goes to the window while the name field holds the focus, and row 0 staying as
    // it was shows the key did not move the line.
    QTest::keyClick(&editor.window(), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(items->line(0), u"Item2|i|FILE|p2"_s);

    items->setFocus();
    QTest::keyClick(items, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(items->line(1), u"Item2|i|FILE|p2"_s);
    QCOMPARE(items->selectedRow(), 1);
    // Three clicks carry the line from row 1 through rows 2 and 3 to row 4, the last row.
    QTest::mouseClick(editor.find<QToolButton>("MoveDownButton"), Qt::LeftButton);
    QTest::mouseClick(editor.find<QToolButton>("MoveDownButton"), Qt::LeftButton);
    QTest::mouseClick(editor.find<QToolButton>("MoveDownButton"), Qt::LeftButton);
    QCOMPARE(items->line(4), u"Item2|i|FILE|p2"_s);
    QVERIFY(!editor.enabled("MoveDownButton"));
    QVERIFY(!editor.enabled("MoveLineDownAction"));
    QTest::keyClick(items, Qt::Key_Down, Qt::ControlModifier); // nothing below the last
    QCOMPARE(items->line(4), u"Item2|i|FILE|p2"_s);
}

void TestItemList::deleteSelectsTheNextLine_data()
{
    // Deleting row 2 of five selects the line that slides into row 2. Deleting row 4, the last,
    // selects the new last row, 3.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("third of five, button") << 2 << u"button"_s << 2;
    QTest::newRow("third of five, Ctrl+D") << 2 << u"ctrl+d"_s << 2;
    QTest::newRow("last of five, Del key") << 4 << u"del"_s << 3;
    QTest::newRow("last of five, dropped on Del") << 4 << u"drop"_s << 3;
}

void TestItemList::deleteSelectsTheNextLine()
{
    QFETCH(int, row);
    QFETCH(QString, way);
    QFETCH(int, selectedAfter);
    ListFixture editor;
    LineList* items = editor.items();
    clickRow(items, row);
    const QString deleted = items->line(row);
    // Four ways to delete the selected line. The last drags the selected line onto the delete
    // button, and the drop must be accepted.
    if (way == u"button"_s)
        QTest::mouseClick(editor.find<QToolButton>("DeleteLineButton"), Qt::LeftButton);
    else if (way == u"ctrl+d"_s)
        QTest::keyClick(items, Qt::Key_D, Qt::ControlModifier);
    else if (way == u"del"_s)
        QTest::keyClick(items, Qt::Key_Delete);
    else
        QVERIFY(dropLine(editor.find<QToolButton>("DeleteLineButton"), QPoint(5, 5),
                         draggedFrom(items)));

    // The deleted text may no longer appear anywhere. This holds because every generated line is
    // distinct.
    QCOMPARE(items->count(), 4);
    QVERIFY(!items->lines().contains(deleted));
    QCOMPARE(items->selectedRow(), selectedAfter);
    // Four lines remain (rows 0 to 3), so moving down is off exactly when row 3 is selected.
    QCOMPARE(editor.enabled("MoveDownButton"), selectedAfter != 3);
    QVERIFY(editor.state.menuChanged());
}

void TestItemList::deleteOnlyLineEmptiesTheList()
{
    // One line only: deleting it must leave every move and delete control disabled while the
    // changed mark stays on.
    ListFixture editor(1);
    clickRow(editor.items(), 0);
    QTest::mouseClick(editor.find<QToolButton>("DeleteLineButton"), Qt::LeftButton);
    QVERIFY(editor.items()->isEmpty());
    for (const char* name : {"DeleteLineButton", "MoveUpButton", "MoveDownButton",
                             "MoveLineUpAction", "MoveLineDownAction"})
        QVERIFY2(!editor.enabled(name), name);
    QVERIFY(editor.find<QLabel>("MenuChangedMark")->isEnabled());

    // With nothing left to delete, the command does nothing.
    editor.state.setMenuChanged(false);
    // The changed flag was cleared just before, so it staying false shows that Ctrl+D on an empty
    // list changed nothing.
    QTest::keyClick(editor.items(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!editor.state.menuChanged());
}

void TestItemList::delInAFieldKeepsTheLines_data()
{
    QTest::addColumn<QString>("field");
    // Two of the fields are read-only. Del must still not reach the list from them.
    QTest::newRow("name") << u"NameField"_s;
    QTest::newRow("read-only type") << u"TypeField"_s;
    QTest::newRow("parameter") << u"ParameterField"_s;
    QTest::newRow("read-only folder bar") << u"MenuFolderField"_s;
}

// Del in a text field is the field's own key, also where the field takes no typing; only
// Ctrl+D deletes the chosen line from there.
void TestItemList::delInAFieldKeepsTheLines()
{
    QFETCH(QString, field);
    ListFixture editor;
    clickRow(editor.items(), 2);
    auto* edit = editor.window().findChild<QLineEdit*>(field);
    edit->setFocus();
    // Del acts inside the field, so all five lines remain and the menu stays unchanged.
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(editor.items()->count(), 5);
    QVERIFY(!editor.state.menuChanged());
    // Ctrl+D from the same field removes the chosen row 2, leaving four lines.
    QTest::keyClick(edit, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(editor.items()->count(), 4);
}

void TestItemList::enterInTheList()
{
    // Starts with no lines. Return then has nothing to load, so the change button stays disabled.
    ListFixture editor(0);
    editor.items()->setFocus();
    QTest::keyClick(editor.items(), Qt::Key_Return);
    QVERIFY(!editor.find<QPushButton>("ChangeButton")->isEnabled());

    editor.items()->setLines(lines(3));
    // From no selection, two Down presses land on row 1. Return then loads Item2 into the fields
    // without removing it from the list.
    QTest::keyClick(editor.items(), Qt::Key_Down);
    QTest::keyClick(editor.items(), Qt::Key_Down);
    QTest::keyClick(editor.items(), Qt::Key_Return);
    QCOMPARE(editor.find<QLineEdit>("NameField")->text(), u"Item2"_s);
    QCOMPARE(editor.find<QLineEdit>("ParameterField")->text(), u"p2"_s);
    QVERIFY(editor.find<QPushButton>("ChangeButton")->isEnabled());
    QCOMPARE(editor.items()->count(), 3);
}

void TestItemList::reorderingDrops_data()
{
    QTest::addColumn<int>("dragged");
    // A row number drops onto that row's centre, "below" drops under the last row, and "border"
    // drops on the list frame.
    QTest::addColumn<QString>("onto"); // a row number, "below" or "border"
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("selectedAfter");
    const QStringList l = lines(5);
    // Dropping under the last row moves the line to the end. Dropping onto row n moves it into row
    // n, shifting the others, and the moved line stays selected.
    QTest::newRow("first below the last")
        << 0 << u"below"_s << QStringList{l[1], l[2], l[3], l[4], l[0]} << 4;
    QTest::newRow("last onto the first")
        << 4 << u"0"_s << QStringList{l[4], l[0], l[1], l[2], l[3]} << 0;
    QTest::newRow("first onto the fourth")
        << 0 << u"3"_s << QStringList{l[1], l[2], l[3], l[0], l[4]} << 3;
    // A drop on the frame leaves the order and the selection as they were.
    QTest::newRow("on the border") << 1 << u"border"_s << l << 1;
}

void TestItemList::reorderingDrops()
{
    QFETCH(int, dragged);
    QFETCH(QString, onto);
    QFETCH(QStringList, expected);
    QFETCH(int, selectedAfter);
    ListFixture editor;
    LineList* items = editor.items();
    clickRow(items, dragged);
    const DraggedLine line = draggedFrom(items);
    // The "below" point is 3 pixels above the viewport's bottom edge, under the five rows. The
    // border drop's result goes unchecked because only the unchanged lines matter.
    if (onto == u"below"_s) {
        QVERIFY(dropLine(items->viewport(), QPoint(30, items->viewport()->height() - 3), line));
    } else if (onto == u"border"_s) {
        // A point on the list's frame, left of the area of its lines.
        dropLine(items->viewport(), QPoint(-1, rowCenter(items, 2).y()), line);
    } else {
        QVERIFY(dropLine(items->viewport(), rowCenter(items, onto.toInt()), line));
    }
    QCOMPARE(items->lines(), expected);
    QCOMPARE(items->selectedRow(), selectedAfter);
    // The changed flag must be set exactly when the order differs from the starting lines, so the
    // border case must leave it unset.
    QCOMPARE(editor.state.menuChanged(), expected != lines(5));
}

void TestItemList::bufferLineDroppedAnywhereAppends()
{
    ListFixture editor;
    LineList* items = editor.items();
    // Two buffer lines. Row 1 is the one dragged, and the buffer is shown before the drag starts.
    editor.buffer()->setLines({u"b1|i|FILE|1"_s, u"b2|i|FILE|2"_s});
    editor.find<QToolButton>("ShowBufferButton")->click();
    editor.buffer()->selectRow(1);
    clickRow(items, 2);
    // The drop lands on item row 0, yet the buffer line is added after the five items, at row 5.
    QVERIFY(dropLine(items->viewport(), rowCenter(items, 0), draggedFrom(editor.buffer())));

    // The item selection stays on row 2, and the buffer keeps both lines, so the drop copies
    // rather than moves.
    QCOMPARE(items->count(), 6);
    QCOMPARE(items->line(5), u"b2|i|FILE|2"_s);
    QCOMPARE(items->selectedRow(), 2);
    QCOMPARE(editor.buffer()->count(), 2);
    QVERIFY(editor.state.menuChanged());
}

void TestItemList::lineDroppedOnFieldPanelLoadsIt_data()
{
    // Every target sits in the field panel, including its button and check box, and each must take
    // the drop.
    QTest::addColumn<QString>("target");
    QTest::newRow("name field") << u"NameField"_s;
    QTest::newRow("panel") << u"FieldPanel"_s;
    QTest::newRow("add button") << u"AddButton"_s;
    QTest::newRow("keep box") << u"KeepParameterBox"_s;
}

void TestItemList::lineDroppedOnFieldPanelLoadsIt()
{
    QFETCH(QString, target);
    ListFixture editor;
    clickRow(editor.items(), 3);
    // The target name is turned into Latin-1 bytes because find takes a C string.
    QWidget* widget = editor.find<QWidget>(target.toLatin1().constData());
    QVERIFY(dropLine(widget, QPoint(3, 3), draggedFrom(editor.items())));

    // Row 3 holds Item4, so its four parts fill the four fields while the list keeps all five
    // lines.
    QCOMPARE(editor.find<QLineEdit>("NameField")->text(), u"Item4"_s);
    QCOMPARE(editor.find<QLineEdit>("IconField")->text(), u"i"_s);
    QCOMPARE(editor.find<QLineEdit>("TypeField")->text(), u"FILE"_s);
    QCOMPARE(editor.find<QLineEdit>("ParameterField")->text(), u"p4"_s);
    QVERIFY(editor.find<QPushButton>("ChangeButton")->isEnabled());
    QCOMPARE(editor.items()->count(), 5);
}

void TestItemList::lineDroppedOnDeleteFileAsks()
{
    ListFixture editor;
    // The menu file is written under the menu folder and made the current menu path, so the delete
    // prompt names that path.
    const QString path = editor.writeMenuFolderFile(u"mnu/five.mnu"_s, "x\r\n");
    editor.state.setMenuPath(path);
    clickRow(editor.items(), 0);
    // The no answer is queued before the drop, so the prompt the drop raises is declined.
    editor.prompts.answerNext(false);
    QVERIFY(dropLine(editor.find<QToolButton>("DeleteFileButton"), QPoint(3, 3),
                     draggedFrom(editor.items())));
    // The question ends with the full path and a question mark. Declining it leaves both the file
    // and the five lines.
    QCOMPARE(editor.prompts.shown().last().text,
             u"Вы действительно хотите удалить файл "_s + path + u'?');
    QVERIFY(editor.workspace.exists(u"Data/sMenu/mnu/five.mnu"_s));
    QCOMPARE(editor.items()->count(), 5);
}

void TestItemList::foreignDragsAreRefused()
{
    ListFixture editor;
    clickRow(editor.items(), 0);
    // A line claiming to come from BufferList row 0. Neither the delete button nor the field panel
    // may take it while the item list is the source they serve.
    const DraggedLine fromBufferButton{u"BufferList"_s, 0, u"b|i|FILE|p"_s};
    QVERIFY(
        !dropLine(editor.find<QToolButton>("DeleteLineButton"), QPoint(3, 3), fromBufferButton));
    QVERIFY(!dropLine(editor.find<QWidget>("FieldPanel"), QPoint(3, 3), fromBufferButton));
    QCOMPARE(editor.items()->count(), 5);
    // The name field stays empty, so the refused drop loaded nothing.
    QCOMPARE(editor.find<QLineEdit>("NameField")->text(), QString());

    // Plain text is no line of a list.
    QMimeData text;
    text.setText(u"Item|i|FILE|p"_s);
    // Plain text in the mime data carries no list line, so the list's viewport rejects the drag as
    // it enters.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.items()->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
}

QTEST_MAIN(TestItemList)
#include "tst_itemlist.moc"
