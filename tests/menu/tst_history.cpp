/*
 * Checks the editor's undo and redo history of the item list by driving the real window through
 * widgets found by object name. Each test builds a fresh HistoryFixture, which opens three.mnu
 * with three lines and shows a buffer of two lines. Tests then compare the list's lines and the
 * state's menuChanged flag. One data-driven test puts every list-changing command through undo and
 * redo, by buttons and by keys. The others check the point that saving marks as unchanged, that
 * opening another file drops the history, and that the line edits undo apart from the list.
 */
#include "common/linelist.h"
#include "common/textfile.h"
#include "support/dragging.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"
#include "support/typing.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Lines of three.mnu as opened; every undo in these tests must bring the list back to exactly
// these. The ROOTMENU line has no fourth field.
const QStringList threeLines = {u"A|#1|FILE|0:\\a"_s, u"B|#2|FOLDER|0:\\b"_s, u"C|#3|ROOTMENU"_s};

// The editor with three.mnu open and two lines in the buffer.
struct HistoryFixture : EditorFixture
{
    // Files go to disk before start so the editor reads them on opening. Only
    // openingStartsANewHistory opens other.mnu, and Buffer.buf gives the buffer rows X and Y that
    // the buffer commands take. ShowBufferButton is pressed after start, once the window exists.
    HistoryFixture()
    {
        writeMenuFolderFile(u"mnu/three.mnu"_s, joinTextLines(threeLines));
        writeMenuFolderFile(u"mnu/other.mnu"_s, "O|#1|FILE|o\r\n");
        workspace.writeFile(u"Data/Buffer.buf"_s, "X|#9|FILE|x\r\nY|#8|FILE|y\r\n");
        start(menuFolderFile(u"mnu/three.mnu"_s));
        press("ShowBufferButton");
    }
    LineList* items() const { return find<LineList>("ItemList"); }
    LineList* buffer() const { return find<LineList>("BufferList"); }
    void press(const char* name) const
    {
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
    }
    void fill(const QString& name, const QString& icon, const QString& type,
              const QString& parameter) const
    {
        find<QLineEdit>("NameField")->setText(name);
        find<QLineEdit>("IconField")->setText(icon);
        find<QLineEdit>("TypeField")->setText(type);
        find<QLineEdit>("ParameterField")->setText(parameter);
    }
    // Keys go to the item list, so the shortcuts are checked where that list receives them; redo
    // is Ctrl+Shift+Z.
    void undoByKey() const { QTest::keyClick(items(), Qt::Key_Z, Qt::ControlModifier); }
    void redoByKey() const
    {
        QTest::keyClick(items(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
};

using Command = std::function<void(HistoryFixture&)>;

} // namespace

// Lets QTest::addColumn and QFETCH carry a Command lambda in a data column.
Q_DECLARE_METATYPE(Command)

class TestHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyChangeOfTheListUndoesAndRedoes_data();
    void everyChangeOfTheListUndoesAndRedoes();
    void savingMarksTheCleanPoint();
    void openingStartsANewHistory();
    void textFieldsKeepTheirOwnUndo();
};

// Each row is one change to the list and the lines it leaves. Worked: "move up" selects C at row 2
// and moves it over B, giving A, C, B. "reordering drop" drops A on the centre of row 2, giving B,
// C, A. "buffer line dropped" drops Y on row 0, yet Y is expected at the end.
void TestHistory::everyChangeOfTheListUndoesAndRedoes_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("add") << Command([](HistoryFixture& f) {
        f.fill(u"D"_s, u"#4"_s, u"FILE"_s, u"0:\\d"_s);
        f.press("AddButton");
    }) << threeLines + QStringList{u"D|#4|FILE|0:\\d"_s};
    QTest::newRow("add by Enter in the parameter") << Command([](HistoryFixture& f) {
        f.fill(u"D"_s, u"#4"_s, u"FILE"_s, u"0:\\d"_s);
        QTest::keyClick(f.find<QLineEdit>("ParameterField"), Qt::Key_Return);
    }) << threeLines + QStringList{u"D|#4|FILE|0:\\d"_s};
    QTest::newRow("change") << Command([](HistoryFixture& f) {
        // The double click loads B into the fields; only the name changes, so B's icon, type and
        // parameter are written back.
        doubleClickRow(f.items(), 1);
        f.find<QLineEdit>("NameField")->setText(u"Б"_s);
        f.press("ChangeButton");
    }) << QStringList{threeLines.at(0), u"Б|#2|FOLDER|0:\\b"_s, threeLines.at(2)};
    QTest::newRow("move up") << Command([](HistoryFixture& f) {
        clickRow(f.items(), 2);
        f.press("MoveUpButton");
    }) << QStringList{threeLines.at(0), threeLines.at(2), threeLines.at(1)};
    QTest::newRow("delete") << Command([](HistoryFixture& f) {
        clickRow(f.items(), 0);
        f.press("DeleteLineButton");
    }) << threeLines.mid(1);
    QTest::newRow("reordering drop") << Command([](HistoryFixture& f) {
        f.items()->selectRow(0);
        dropLine(f.items()->viewport(), rowCenter(f.items(), 2), draggedFrom(f.items()));
    }) << QStringList{threeLines.at(1), threeLines.at(2), threeLines.at(0)};
    QTest::newRow("buffer line dropped") << Command([](HistoryFixture& f) {
        f.buffer()->selectRow(1);
        dropLine(f.items()->viewport(), rowCenter(f.items(), 0), draggedFrom(f.buffer()));
    }) << threeLines + QStringList{u"Y|#8|FILE|y"_s};
    QTest::newRow("one line from the buffer") << Command([](HistoryFixture& f) {
        clickRow(f.buffer(), 0);
        f.press("FromBufferButton");
    }) << threeLines + QStringList{u"X|#9|FILE|x"_s};
    QTest::newRow("all lines from the buffer")
        << Command([](HistoryFixture& f) { f.press("AllFromBufferButton"); })
        << threeLines + QStringList{u"X|#9|FILE|x"_s, u"Y|#8|FILE|y"_s};
}

// Each command must be one history step. A single undo returns to threeLines and clears
// menuChanged, because the lines as opened are the unchanged point. It also leaves nothing more to
// undo, so the Undo button turns off.
void TestHistory::everyChangeOfTheListUndoesAndRedoes()
{
    QFETCH(Command, command);
    QFETCH(QStringList, after);
    HistoryFixture editor;
    command(editor);
    QCOMPARE(editor.items()->lines(), after);
    QVERIFY(editor.state.menuChanged());

    editor.press("UndoMenuButton");
    QCOMPARE(editor.items()->lines(), threeLines);
    QVERIFY(!editor.state.menuChanged());
    QVERIFY(!editor.find<QToolButton>("UndoMenuButton")->isEnabled());

    editor.press("RedoMenuButton");
    QCOMPARE(editor.items()->lines(), after);
    QVERIFY(editor.state.menuChanged());

    // The keys work while the list has the focus.
    editor.items()->setFocus();
    editor.undoByKey();
    QCOMPARE(editor.items()->lines(), threeLines);
    editor.redoByKey();
    QCOMPARE(editor.items()->lines(), after);
    // Ctrl+Z followed by Ctrl+Y must end on the changed lines again.
    QTest::keyClick(editor.items(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(editor.items(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor.items()->lines(), after);
}

// Deleting A, saving, then deleting B gives three states. Traced: one undo reaches B, C, the saved
// lines, so the menu counts as unchanged. A second undo reaches A, B, C, which match the file as
// opened but now count as changed. Redo back to B, C is unchanged again.
void TestHistory::savingMarksTheCleanPoint()
{
    HistoryFixture editor;
    clickRow(editor.items(), 0);
    editor.press("DeleteLineButton");
    editor.find<QAction>("SaveEntry")->trigger();
    QVERIFY(!editor.state.menuChanged());
    clickRow(editor.items(), 0);
    editor.press("DeleteLineButton");
    QCOMPARE(editor.items()->lines(), threeLines.mid(2));

    // Back to the saved lines the file counts as unchanged; past them, changed again.
    editor.press("UndoMenuButton");
    QCOMPARE(editor.items()->lines(), threeLines.mid(1));
    QVERIFY(!editor.state.menuChanged());
    editor.press("UndoMenuButton");
    QCOMPARE(editor.items()->lines(), threeLines);
    QVERIFY(editor.state.menuChanged());
    editor.press("RedoMenuButton");
    QVERIFY(!editor.state.menuChanged());
}

void TestHistory::openingStartsANewHistory()
{
    HistoryFixture editor;
    clickRow(editor.items(), 0);
    editor.press("DeleteLineButton");
    // Both scripted answers are queued before OpenEntry fires: yes to the next question and
    // other.mnu for the next file choice.
    editor.prompts.answerNext(true);
    editor.prompts.chooseNextFile(editor.menuFolderFile(u"mnu/other.mnu"_s));
    editor.find<QAction>("OpenEntry")->trigger();
    QCOMPARE(editor.items()->lines(), QStringList{u"O|#1|FILE|o"_s});
    // Neither the button nor Ctrl+Z can bring back the delete made in three.mnu, and the newly
    // opened file counts as unchanged.
    QVERIFY(!editor.find<QToolButton>("UndoMenuButton")->isEnabled());
    editor.undoByKey();
    QCOMPARE(editor.items()->lines(), QStringList{u"O|#1|FILE|o"_s});
    QVERIFY(!editor.state.menuChanged());
}

// Add clears the name field, so the field's own Ctrl+Z returns it to empty; a count of four lines
// shows the add itself stayed in the list.
void TestHistory::textFieldsKeepTheirOwnUndo()
{
    HistoryFixture editor;
    editor.fill(u"D"_s, u"#4"_s, u"FILE"_s, u"0:\\d"_s);
    editor.press("AddButton");
    QLineEdit* name = editor.find<QLineEdit>("NameField");
    name->setFocus();
    typeText(name, u"Игры"_s);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QString());
    QCOMPARE(editor.items()->count(), 4);
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestHistory)
#include "tst_history.moc"
