/*
 * Tests the menu editor's buffer: a second list beside the item list, whose lines can be copied in
 * and out, filled from a menu file, saved to Data/Buffer.buf and shown or hidden. Each test starts
 * a BufferFixture built on EditorFixture, which finds widgets by object name and presses tool
 * buttons by mouse click. Copies into the item list are expected to mark the menu changed, while
 * copies into the buffer, clearing and saving leave it unchanged. Error prompts are counted
 * through the fixture's scripted prompts.
 */
#include "common/linelist.h"
#include "common/textfile.h"
#include "support/dragging.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Three pipe-separated menu lines of different kinds, the last with only three fields.
const QStringList menuLines = {u"Звонки|#1|FILE|0:\\a"_s, u"Игры|i|SUBMENU|games.mnu"_s,
                               u"Назад|#3AF|ROOTMENU"_s};

struct BufferFixture : EditorFixture
{
    LineList* items() const { return find<LineList>("ItemList"); }
    LineList* buffer() const { return find<LineList>("BufferList"); }
    QToolButton* button(const char* name) const { return find<QToolButton>(name); }
    void press(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // The buffer's buttons sit in a group that is disabled while out of view.
    bool offered(const char* name) const
    {
        // isEnabledTo(group) ignores whether the group itself is disabled, so this reports the
        // button's own state even while the buffer is hidden.
        return button(name)->isEnabledTo(find<QWidget>("BufferGroup"));
    }
    void showBuffer() const { press("ShowBufferButton"); }
};

} // namespace

class TestBuffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyingAllBothWays();
    void copyingOneLineBack();
    void copyingOneLineIn();
    void copyingWithoutAChosenLineChangesNothing();
    void deletingSelectsANeighbour_data();
    void deletingSelectsANeighbour();
    void fillingFromAMenuFile();
    void menuFileThatCannotBeReadKeepsTheBuffer();
    void savingAndClearing();
    void saveFailureIsReported();
    void listLineDroppedOnTheBufferIsCopied();
    void showingAndHiding();
};

void TestBuffer::copyingAllBothWays()
{
    BufferFixture editor;
    editor.start();
    editor.items()->setLines(menuLines);
    editor.showBuffer();
    editor.press("AllToBufferButton");
    // Pressed twice, so the buffer holds the three lines twice, six in all.
    editor.press("AllToBufferButton");
    QCOMPARE(editor.buffer()->lines(), menuLines + menuLines);
    QVERIFY(!editor.state.menuChanged());

    // All six buffer lines are appended to the three items, giving nine.
    editor.press("AllFromBufferButton");
    QCOMPARE(editor.items()->lines(), menuLines + menuLines + menuLines);
    QVERIFY(editor.state.menuChanged());
}

void TestBuffer::copyingOneLineBack()
{
    BufferFixture editor;
    editor.start();
    editor.items()->setLines({u"a|i|FILE|1"_s});
    editor.buffer()->setLines(menuLines);
    editor.showBuffer();
    // Nothing in the buffer is chosen yet, so copying back is not offered.
    QVERIFY(!editor.offered("FromBufferButton"));
    clickRow(editor.buffer(), 1);
    QVERIFY(editor.offered("FromBufferButton"));
    editor.press("FromBufferButton");
    // The chosen buffer line is appended after the existing item; the buffer keeps its lines and
    // its selected row.
    QCOMPARE(editor.items()->lines(), (QStringList{u"a|i|FILE|1"_s, menuLines.at(1)}));
    QCOMPARE(editor.buffer()->lines(), menuLines);
    QCOMPARE(editor.buffer()->selectedRow(), 1);
    QVERIFY(editor.state.menuChanged());

    // A double click on a buffer line copies it back too.
    doubleClickRow(editor.buffer(), 2);
    QCOMPARE(editor.items()->lines().last(), menuLines.at(2));
    // Three items: the one set, the one copied by the button and the one copied by the double
    // click.
    QCOMPARE(editor.items()->count(), 3);
}

void TestBuffer::copyingOneLineIn()
{
    BufferFixture editor;
    editor.start();
    editor.items()->setLines(menuLines);
    editor.showBuffer();
    clickRow(editor.items(), 2);
    QVERIFY(editor.offered("ToBufferButton"));
    editor.press("ToBufferButton");
    // Copying into the buffer leaves the items alone and does not count as a menu change.
    QCOMPARE(editor.buffer()->lines(), QStringList{menuLines.at(2)});
    QCOMPARE(editor.items()->lines(), menuLines);
    QVERIFY(!editor.state.menuChanged());
}

void TestBuffer::copyingWithoutAChosenLineChangesNothing()
{
    BufferFixture editor;
    editor.start();
    editor.items()->setLines(menuLines);
    editor.buffer()->setLines(menuLines);
    editor.showBuffer();
    // Both buttons can be on without a chosen line: loading an item offers ">", refilling the
    // buffer leaves "<" as it was.
    editor.button("ToBufferButton")->setEnabled(true);
    editor.button("FromBufferButton")->setEnabled(true);
    // With no line chosen in either list, each press is expected to change nothing and to show no
    // prompt.
    editor.press("ToBufferButton");
    editor.press("FromBufferButton");
    editor.press("DeleteFromBufferButton");
    QCOMPARE(editor.items()->lines(), menuLines);
    QCOMPARE(editor.buffer()->lines(), menuLines);
    QVERIFY(!editor.state.menuChanged());
    QVERIFY(editor.prompts.shown().isEmpty());
}

void TestBuffer::deletingSelectsANeighbour_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selected");
    // count is how many buffer lines there are, row the one deleted, left the lines expected
    // afterwards and selected the row expected to be selected then, -1 for none.
    QTest::newRow("the only line") << 1 << 0 << QStringList() << -1;
    QTest::newRow("first of three") << 3 << 0 << menuLines.mid(1) << 0;
    // Deleting the middle of three selects row 0, the line before it; deleting the first selects
    // the new row 0.
    QTest::newRow("second of three")
        << 3 << 1 << QStringList{menuLines.at(0), menuLines.at(2)} << 0;
    QTest::newRow("third of three") << 3 << 2 << menuLines.mid(0, 2) << 1;
}

void TestBuffer::deletingSelectsANeighbour()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QStringList, left);
    QFETCH(int, selected);
    BufferFixture editor;
    editor.start();
    editor.items()->setLines(menuLines);
    editor.buffer()->setLines(menuLines.mid(0, count));
    editor.showBuffer();
    clickRow(editor.buffer(), row);
    editor.press("DeleteFromBufferButton");

    QCOMPARE(editor.buffer()->lines(), left);
    QCOMPARE(editor.buffer()->selectedRow(), selected);
    const bool empty = left.isEmpty();
    // Once the buffer is empty the delete button is hidden, not only disabled, and neither
    // copy-back button is offered.
    QCOMPARE(
        editor.button("DeleteFromBufferButton")->isVisibleTo(editor.find<QWidget>("BufferGroup")),
        !empty);
    QCOMPARE(editor.offered("FromBufferButton"), !empty);
    QCOMPARE(editor.offered("AllFromBufferButton"), !empty);
    if (empty) {
        // The next chosen line offers deleting again.
        editor.buffer()->setLines(menuLines);
        clickRow(editor.buffer(), 0);
        QVERIFY(editor.button("DeleteFromBufferButton")
                    ->isVisibleTo(editor.find<QWidget>("BufferGroup")));
    }
}

void TestBuffer::fillingFromAMenuFile()
{
    BufferFixture editor;
    // The menu folder gets two menu files, so the combo box has more than one to choose from.
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, joinTextLines(menuLines));
    editor.writeMenuFolderFile(u"mnu/games.mnu"_s, "g|i|FILE|x\r\n");
    editor.start();
    editor.buffer()->setLines({u"old|i|FILE|1"_s});
    editor.showBuffer();
    auto* files = editor.find<QComboBox>("BufferMenuFileList");
    const int main = files->findText(u"main.mnu"_s);
    QVERIFY(main >= 0);
    files->setCurrentIndex(main);
    // setCurrentIndex does not emit activated, which Qt emits only on user choice, so the signal
    // is emitted by hand.
    Q_EMIT files->activated(main);
    // The old buffer line is replaced, not kept alongside the file's lines.
    QCOMPARE(editor.buffer()->lines(), menuLines);
    QVERIFY(!editor.state.menuChanged());
}

void TestBuffer::menuFileThatCannotBeReadKeepsTheBuffer()
{
    BufferFixture editor;
    // Written before start so the combo box lists it, then removed, so reading fails only when it
    // is chosen.
    const QString gone = editor.writeMenuFolderFile(u"mnu/gone.mnu"_s, "g|i|FILE|x\r\n");
    editor.start();
    editor.buffer()->setLines(menuLines);
    QFile::remove(gone);
    auto* files = editor.find<QComboBox>("BufferMenuFileList");
    Q_EMIT files->activated(files->findText(u"gone.mnu"_s));
    QCOMPARE(editor.buffer()->lines(), menuLines);
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 1);
    // The single error prompt names the file that could not be read.
    QVERIFY(editor.prompts.shown().first().text.contains(u"gone.mnu"_s));
}

void TestBuffer::savingAndClearing()
{
    BufferFixture editor;
    // The saved buffer is expected to be loaded at start, one line per CRLF-terminated line.
    editor.workspace.writeFile(u"Data/Buffer.buf"_s, "saved|i|FILE|1\r\n");
    editor.start();
    QCOMPARE(editor.buffer()->lines(), QStringList{u"saved|i|FILE|1"_s});
    editor.showBuffer();

    // Clearing empties the list only; the next start shows the saved lines again.
    editor.press("ClearBufferButton");
    QVERIFY(editor.buffer()->isEmpty());
    QCOMPARE(editor.workspace.readFile(u"Data/Buffer.buf"_s), "saved|i|FILE|1\r\n");

    editor.buffer()->setLines(menuLines);
    editor.press("SaveBufferButton");
    // Saving writes the current lines joined back into file text.
    QCOMPARE(editor.workspace.readFile(u"Data/Buffer.buf"_s), joinTextLines(menuLines));
}

void TestBuffer::saveFailureIsReported()
{
    BufferFixture editor;
    // A folder at the file's path makes the save fail; the error is expected to name the file
    // while the lines stay in the list.
    editor.workspace.makeFolder(u"Data/Buffer.buf"_s);
    editor.start();
    editor.buffer()->setLines(menuLines);
    editor.showBuffer();
    editor.press("SaveBufferButton");
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 1);
    QVERIFY(editor.prompts.shown().first().text.contains(u"Buffer.buf"_s));
    QCOMPARE(editor.buffer()->lines(), menuLines);
}

void TestBuffer::listLineDroppedOnTheBufferIsCopied()
{
    BufferFixture editor;
    editor.start();
    editor.items()->setLines(menuLines);
    editor.buffer()->setLines({u"b|i|FILE|1"_s});
    editor.showBuffer();
    editor.items()->selectRow(1);
    // Row 1 of the items is dropped onto buffer row 0, yet the line is expected at the end of the
    // buffer and the items are left as they were.
    QVERIFY(dropLine(editor.buffer()->viewport(), rowCenter(editor.buffer(), 0),
                     draggedFrom(editor.items())));
    QCOMPARE(editor.buffer()->lines(), (QStringList{u"b|i|FILE|1"_s, menuLines.at(1)}));
    QCOMPARE(editor.items()->lines(), menuLines);
}

void TestBuffer::showingAndHiding()
{
    BufferFixture editor;
    editor.start();
    auto* group = editor.find<QGroupBox>("BufferGroup");
    // Hidden, the buffer group sits at x 653 and the item list is 645 wide; shown, the group moves
    // to 426 and the list narrows to 413.
    QCOMPARE(group->x(), 653);
    QVERIFY(!group->isEnabled());
    QCOMPARE(editor.items()->width(), 645);

    editor.showBuffer();
    QCOMPARE(group->x(), 426);
    QVERIFY(group->isEnabled());
    QCOMPARE(editor.items()->width(), 413);
    QCOMPARE(group->height(), 420);

    // Hiding the fields lengthens the list and the buffer alike.
    editor.press("ShowHideFieldsButton");
    // Hiding the fields makes the group 572 high and the list 566, while the list's width stays
    // 413.
    QCOMPARE(group->height(), 572);
    QCOMPARE(editor.items()->height(), 566);
    QCOMPARE(editor.items()->width(), 413);

    // A double click on the group's free area hides the buffer again.
    QTest::mouseDClick(group, Qt::LeftButton, {}, QPoint(group->width() - 4, 12));
    QCOMPARE(group->x(), 653);
    QVERIFY(!group->isEnabled());
    QCOMPARE(editor.items()->width(), 645);
}

QTEST_MAIN(TestBuffer)
#include "tst_buffer.moc"
