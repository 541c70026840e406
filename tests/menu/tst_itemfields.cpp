/*
 * Tests the four item fields (name, icon, type, parameter) and their panel against a menu file of
 * five items, one of each type. Each test builds a FieldsFixture, edits the QLineEdit fields or
 * loads a row with a double click, then presses the Add, Change, Cancel or panel buttons. It
 * checks list lines, enabled buttons, focus, captions and panel geometry. A loaded row is the one
 * Change writes to, and changeWritesOnlyTheLoadedItem follows that row through moves, deletes,
 * drops and opening other files. Other tests cover the name length limit, a refused parameter and
 * icon previews.
 */
#include "app/mainwindow.h"
#include "common/linelist.h"
#include "common/textfile.h"
#include "menu/menuline.h"
#include "support/dragging.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"
#include "support/typing.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// One line each of FILE, FOLDER, CALL, ENTRY and ROOTMENU; the ROOTMENU line has no parameter
// field.
const QStringList fiveLines = {u"A|a.png|FILE|0:\\a"_s, u"B|b.png|FOLDER|0:\\b"_s,
                               u"C|c.png|CALL|A0"_s, u"D|d.png|ENTRY|x"_s, u"E|e.png|ROOTMENU"_s};

// The editor with a menu file of five items open.
struct FieldsFixture : EditorFixture
{
    FieldsFixture()
    {
        writeMenuFolderFile(u"mnu/five.mnu"_s, joinedFiveLines());
        writeMenuFolderFile(u"mnu/other.mnu"_s, "O|o|FILE|o\r\n");
        start(menuFolderFile(u"mnu/five.mnu"_s));
    }
    // Every line ends in CRLF, the last one included.
    static QByteArray joinedFiveLines() { return fiveLines.join(u"\r\n"_s).toUtf8() + "\r\n"; }

    LineList* items() const { return find<LineList>("ItemList"); }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    QWidget* panel() const { return find<QWidget>("FieldPanel"); }
    bool changeEnabled() const { return find<QPushButton>("ChangeButton")->isEnabled(); }
    void setFields(const QString& name, const QString& icon, const QString& type,
                   const QString& parameter) const
    {
        field("NameField")->setText(name);
        field("IconField")->setText(icon);
        field("TypeField")->setText(type);
        field("ParameterField")->setText(parameter);
    }
    void click(const char* button) const
    {
        QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton);
    }
    // Builds the item in field order name, icon, type, parameter, so joinMenuLine of it can be
    // compared with a line read from a file.
    MenuItem panelItem() const
    {
        return {field("NameField")->text(), field("IconField")->text(), field("TypeField")->text(),
                field("ParameterField")->text()};
    }
};

} // namespace

class TestItemFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addKeepsTheUntickedFields();
    void rootMenuNeedsAParameterAndIsWrittenWithout();
    void submenuMayNotOpenTheMainMenu();
    void loadingSetsTheActionButton_data();
    void loadingSetsTheActionButton();
    void iconPreview_data();
    void iconPreview();
    void collapsedPanelOpensForAnItemAndClosesAfterChange();
    void clearAnsweredYesOnCollapsedPanel();
    void cancelActsOnlyOnTheMenuPage();
    void enterInNameMovesOnAndNeverAdds();
    void changeWritesOnlyTheLoadedItem_data();
    void changeWritesOnlyTheLoadedItem();
    void longTextsReadFromAFileStayWhole_data();
    void longTextsReadFromAFileStayWhole();
    void nameStopsAtThirtyCharacters();
};

// The new line goes to the end, at index 5 after the five. Only the icon survives the add: the
// other three fields clear and Add turns off with them. The action caption goes back to no action,
// and focus returns to the name.
void TestItemFields::addKeepsTheUntickedFields()
{
    FieldsFixture editor;
    editor.setFields(u"Игры"_s, u"icons\\g.png"_s, u"SUBMENU"_s, u"games.mnu"_s);
    editor.click("AddButton");

    QCOMPARE(editor.items()->count(), 6);
    QCOMPARE(editor.items()->line(5), u"Игры|icons\\g.png|SUBMENU|games.mnu"_s);
    QCOMPARE(editor.field("NameField")->text(), QString());
    QCOMPARE(editor.field("IconField")->text(), u"icons\\g.png"_s);
    QCOMPARE(editor.field("TypeField")->text(), QString());
    QCOMPARE(editor.field("ParameterField")->text(), QString());
    QVERIFY(editor.state.menuChanged());
    QVERIFY(editor.find<QLabel>("MenuChangedMark")->isEnabled());
    QVERIFY(!editor.find<QPushButton>("AddButton")->isEnabled());
    QCOMPARE(editor.find<QPushButton>("ActionButton")->text(), u"Нет действия"_s);
    QVERIFY(editor.field("NameField")->hasFocus());
}

// With ROOTMENU, an empty parameter keeps Add off. Once one character is typed Add works, but the
// line is written with three fields and no parameter.
void TestItemFields::rootMenuNeedsAParameterAndIsWrittenWithout()
{
    FieldsFixture editor;
    editor.setFields(u"Назад"_s, u"#3AF"_s, u"ROOTMENU"_s, QString());
    QVERIFY(!editor.find<QPushButton>("AddButton")->isEnabled());
    typeText(editor.field("ParameterField"), u"x"_s);
    editor.click("AddButton");
    QCOMPARE(editor.items()->line(5), u"Назад|#3AF|ROOTMENU"_s);
}

// MAIN.mnu is refused in capitals too. Exactly one warning is shown, naming the parameter in small
// letters. The list stays as read, the field keeps what was entered and the file is not marked
// changed.
void TestItemFields::submenuMayNotOpenTheMainMenu()
{
    FieldsFixture editor;
    editor.setFields(u"Главное"_s, u"i"_s, u"SUBMENU"_s, u"MAIN.mnu"_s);
    editor.click("AddButton");

    const auto warnings = editor.prompts.shownOf(ScriptedPrompts::Kind::Warning);
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().text, u"Параметр main.mnu недопустим!"_s);
    QCOMPARE(warnings.first().title, u"TAVU - редактор файлов меню"_s);
    QCOMPARE(editor.items()->lines(), fiveLines);
    QCOMPARE(editor.field("ParameterField")->text(), u"MAIN.mnu"_s);
    QVERIFY(!editor.state.menuChanged());
}

// Caption and enabled state for each type of loaded line. The type field shows the type in
// capitals, so "folder" appears as FOLDER, yet the small-letter original is not taken as a type
// and gets no action.
void TestItemFields::loadingSetsTheActionButton_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("folder") << u"n|i|FOLDER|0:\\ZBin"_s << u"Папка"_s << true;
    QTest::newRow("submenu") << u"n|i|SUBMENU|g.mnu"_s << u"Подменю"_s << true;
    QTest::newRow("call, no check of the lists") << u"n|i|CALL|A0"_s << u"Энтрипоинты"_s << true;
    QTest::newRow("entry") << u"n|i|ENTRY|x"_s << u"Нет действия"_s << false;
    QTest::newRow("rootmenu") << u"n|i|ROOTMENU"_s << u"Нет действия"_s << false;
    QTest::newRow("small letters are no type") << u"n|i|folder|p"_s << u"Нет действия"_s << false;
}

void TestItemFields::loadingSetsTheActionButton()
{
    QFETCH(QString, line);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    FieldsFixture editor;
    editor.items()->setLines({line});
    editor.find<QToolButton>("DeleteLineButton")->hide(); // as a freshly opened file leaves it
    doubleClickRow(editor.items(), 0);

    // splitMenuLine gives the expected fields; only the type is compared in capitals.
    const MenuItem item = splitMenuLine(line);
    QCOMPARE(editor.field("NameField")->text(), item.name);
    QCOMPARE(editor.field("TypeField")->text(), item.type.toUpper());
    QCOMPARE(editor.field("ParameterField")->text(), item.parameter);
    QCOMPARE(editor.find<QPushButton>("ActionButton")->text(), caption);
    QCOMPARE(editor.find<QPushButton>("ActionButton")->isEnabled(), enabled);
    QVERIFY(editor.changeEnabled());
    QVERIFY(editor.window().findChild<QAction*>(u"CancelEditAction"_s)->isEnabled());
    QVERIFY(editor.find<QPushButton>("CancelEditButton")->isEnabled());
    // Loading a row must show DeleteLineButton again.
    QVERIFY(editor.find<QToolButton>("DeleteLineButton")->isVisible());
    QVERIFY(editor.field("NameField")->hasFocus());
}

void TestItemFields::iconPreview_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("shown");
    QTest::newRow("png") << u"icons\\star.png"_s << true;
    QTest::newRow("bmp in capitals") << u"icons\\STAR.BMP"_s << true;
    QTest::newRow("phone picture") << u"icons\\star.gpf"_s << false;
    QTest::newRow("firmware number") << u"#3AF"_s << false;
    QTest::newRow("missing file") << u"icons\\none.png"_s << false;
}

void TestItemFields::iconPreview()
{
    QFETCH(QString, icon);
    QFETCH(bool, shown);
    FieldsFixture editor;
    // Both pictures are written after start, so the preview has to read the file when the row is
    // loaded. STAR.BMP checks that a capital extension is still recognised.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(editor.menuFolderFile(u"data/images/icons/star.png"_s));
    picture.save(editor.menuFolderFile(u"data/images/icons/STAR.BMP"_s), "BMP");
    editor.writeMenuFolderFile(u"data/images/icons/star.gpf"_s, "phone picture");
    editor.items()->setLines({u"n|"_s + icon + u"|FILE|p"_s});
    doubleClickRow(editor.items(), 0);

    QLabel* preview = editor.find<QLabel>("IconPreview");
    QCOMPARE(preview->isVisible(), shown);
    if (shown)
        QCOMPARE(preview->pixmap().toImage().pixelColor(4, 4), QColor(Qt::red));
    // A hidden preview comes with no message, even for a missing file.
    QVERIFY(editor.prompts.shown().isEmpty());
}

// Geometry traced: collapsed, the panel sits at y 608, with the list 566 and the buffer group 572
// high. Opened, each value is 152 less: 456, 414 and 420. The panel opens when a row is loaded by
// double click and closes again once Change writes it.
void TestItemFields::collapsedPanelOpensForAnItemAndClosesAfterChange()
{
    FieldsFixture editor;
    editor.click("ShowHideFieldsButton");
    QCOMPARE(editor.panel()->y(), 608);
    QCOMPARE(editor.items()->height(), 566);
    QCOMPARE(editor.find<QWidget>("BufferGroup")->height(), 572);
    QVERIFY(!editor.find<QLabel>("KeepHint")->isVisible());

    doubleClickRow(editor.items(), 2);
    QCOMPARE(editor.panel()->y(), 456);
    QCOMPARE(editor.items()->height(), 414);
    QCOMPARE(editor.find<QWidget>("BufferGroup")->height(), 420);
    QCOMPARE(editor.field("NameField")->text(), u"C"_s);
    QVERIFY(editor.field("NameField")->hasFocus());

    editor.field("NameField")->setText(u"Звонки"_s);
    editor.click("ChangeButton");
    QCOMPARE(editor.items()->line(2), u"Звонки|c.png|CALL|A0"_s);
    QCOMPARE(editor.panel()->y(), 608);
    QVERIFY(editor.state.menuChanged());

    // Opened by hand, with no item to change, the panel stays open after an edit.
    editor.click("ShowHideFieldsButton");
    editor.setFields(u"F"_s, u"f"_s, u"FILE"_s, u"f"_s);
    editor.click("AddButton");
    QCOMPARE(editor.panel()->y(), 456);
}

// F7 asks before clearing. Answered no, the fields stay and the panel stays collapsed. Answered
// yes, all four fields clear, the icon included, the panel opens and KeepHint shows; from then on
// Add leaves the panel open.
void TestItemFields::clearAnsweredYesOnCollapsedPanel()
{
    FieldsFixture editor;
    editor.setFields(u"n"_s, u"i"_s, u"FILE"_s, u"p"_s);
    editor.click("ShowHideFieldsButton");

    editor.prompts.answerNext(false);
    QTest::keyClick(&editor.window(), Qt::Key_F7);
    QCOMPARE(editor.field("NameField")->text(), u"n"_s);
    QCOMPARE(editor.panel()->y(), 608);

    editor.prompts.answerNext(true);
    QTest::keyClick(&editor.window(), Qt::Key_F7);
    QCOMPARE(editor.prompts.shown().last().text, u"Вы уверены, что хотите очистить все поля?"_s);
    for (const char* name : {"NameField", "IconField", "TypeField", "ParameterField"})
        QCOMPARE(editor.field(name)->text(), QString());
    QCOMPARE(editor.panel()->y(), 456);
    QVERIFY(editor.find<QLabel>("KeepHint")->isVisible());

    // The panel no longer closes after edits.
    editor.setFields(u"n"_s, u"i"_s, u"FILE"_s, u"p"_s);
    editor.click("AddButton");
    QCOMPARE(editor.panel()->y(), 456);
}

// F5 cancels the edit only while page 0 of Pages is current; on page 1 the loaded item stays.
// After cancelling, Change, Cancel and the action button turn off, the name clears, the icon stays
// and the list is untouched.
void TestItemFields::cancelActsOnlyOnTheMenuPage()
{
    FieldsFixture editor;
    doubleClickRow(editor.items(), 1);
    auto* pages = editor.find<QTabWidget>("Pages");
    pages->setCurrentIndex(1);
    QTest::keyClick(&editor.window(), Qt::Key_F5);
    QVERIFY(editor.changeEnabled());
    QCOMPARE(editor.field("NameField")->text(), u"B"_s);

    pages->setCurrentIndex(0);
    QTest::keyClick(&editor.window(), Qt::Key_F5);
    QVERIFY(!editor.changeEnabled());
    QVERIFY(!editor.find<QPushButton>("CancelEditButton")->isEnabled());
    QVERIFY(!editor.find<QPushButton>("ActionButton")->isEnabled());
    QCOMPARE(editor.find<QPushButton>("ActionButton")->text(), u"Папка"_s); // caption stays
    QCOMPARE(editor.field("NameField")->text(), QString());
    QCOMPARE(editor.field("IconField")->text(), u"b.png"_s); // not ticked
    QCOMPARE(editor.items()->lines(), fiveLines);
}

// Return in the name only moves the focus to the icon; the fields are kept and no line is added.
void TestItemFields::enterInNameMovesOnAndNeverAdds()
{
    FieldsFixture editor;
    editor.setFields(u"n"_s, u"i"_s, u"FILE"_s, u"p"_s);
    QLineEdit* name = editor.field("NameField");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(editor.field("IconField")->hasFocus());
    QCOMPARE(editor.items()->count(), 5);
    QCOMPARE(name->text(), u"n"_s);
}

// Row 1, B, is loaded first, and after each command its name is set to X, so the written line is
// X|b.png|FOLDER|0:\b wherever B now is. Worked: moving C up from row 2 puts B at row 2, so X
// lands there. A buffer line dropped on row 0 is expected at the end, leaving B at row 1.
void TestItemFields::changeWritesOnlyTheLoadedItem_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected"); // empty when Change is no longer offered
    const QString X = u"X|b.png|FOLDER|0:\\b"_s;
    const QStringList& l = fiveLines;
    QTest::newRow("loaded item moved up")
        << u"move loaded up"_s << QStringList{X, l[0], l[2], l[3], l[4]};
    QTest::newRow("another item moved over it")
        << u"move next up"_s << QStringList{l[0], l[2], X, l[3], l[4]};
    QTest::newRow("a line above deleted") << u"delete first"_s << QStringList{X, l[2], l[3], l[4]};
    QTest::newRow("loaded item deleted") << u"delete loaded"_s << QStringList();
    QTest::newRow("first line dragged below the last")
        << u"drag first to end"_s << QStringList{X, l[2], l[3], l[4], l[0]};
    QTest::newRow("buffer line dropped")
        << u"drop buffer line"_s << QStringList{l[0], X, l[2], l[3], l[4], u"buf|b|FILE|b"_s};
    QTest::newRow("another file opened") << u"quick open"_s << QStringList();
    QTest::newRow("new file") << u"new"_s << QStringList();
}

void TestItemFields::changeWritesOnlyTheLoadedItem()
{
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    FieldsFixture editor;
    LineList* items = editor.items();
    const std::map<QString, std::function<void()>> commands = {
        {u"move loaded up"_s, [&] { editor.click("MoveUpButton"); }},
        {u"move next up"_s,
         [&] {
             clickRow(items, 2);
             editor.click("MoveUpButton");
         }},
        {u"delete first"_s,
         [&] {
             clickRow(items, 0);
             editor.click("DeleteLineButton");
         }},
        {u"delete loaded"_s, [&] { editor.click("DeleteLineButton"); }},
        {u"drag first to end"_s,
         [&] {
             clickRow(items, 0);
             // The drop point is 20 px in and 5 px above the bottom of the viewport, and A is
             // expected to end up last.
             QVERIFY(dropLine(items->viewport(), QPoint(20, items->viewport()->height() - 5),
                              draggedFrom(items)));
         }},
        {u"drop buffer line"_s,
         [&] {
             // The dragged line is described directly, as row 0 of BufferList with its text.
             dropLine(items->viewport(), rowCenter(items, 0),
                      {u"BufferList"_s, 0, u"buf|b|FILE|b"_s});
         }},
        {u"quick open"_s,
         [&] {
             auto* quickOpen = editor.find<QComboBox>("QuickOpenList");
             // setCurrentIndex does not emit activated, which Qt sends only for a user's choice,
             // so the signal is emitted by hand to open the second entry.
             quickOpen->setCurrentIndex(1);
             Q_EMIT quickOpen->activated(1);
         }},
        {u"new"_s,
         [&] {
             // The new-file dialog is accepted by script before NewButton opens it.
             editor.prompts.runNextDialog([](QDialog& dialog) { dialog.accept(); });
             editor.click("NewButton");
         }},
    };

    doubleClickRow(items, 1);
    commands.at(command)();
    editor.field("NameField")->setText(u"X"_s);
    // When Change is no longer offered, clicking it anyway must leave the lines as they were.
    if (expected.isEmpty()) {
        QVERIFY(!editor.changeEnabled());
        const QStringList before = items->lines();
        editor.click("ChangeButton");
        QCOMPARE(items->lines(), before);
    } else {
        QVERIFY(editor.changeEnabled());
        editor.click("ChangeButton");
        QCOMPARE(items->lines(), expected);
    }
}

// Lines with a name and a parameter far longer than typing allows; both must survive loading,
// Change and saving unchanged.
void TestItemFields::longTextsReadFromAFileStayWhole_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("name of 41 characters")
        << u"Очень-длинное-название-пункта-меню-40симв|#1|FILE|x"_s;
    QTest::newRow("parameter of 40000 characters") << u"n|#1|KEYSEND|"_s + QString(40000, u'7');
}

void TestItemFields::longTextsReadFromAFileStayWhole()
{
    QFETCH(QString, line);
    FieldsFixture editor;
    editor.writeMenuFolderFile(u"mnu/long.mnu"_s, joinTextLines({line, u"B|b|FILE|b"_s}));
    editor.prompts.chooseNextFile(editor.menuFolderFile(u"mnu/long.mnu"_s));
    editor.trigger("OpenEntry");

    // Loaded from the keyboard, changed and saved, the line is written back as it was read.
    QTest::keyClick(&editor.window(), Qt::Key_C, Qt::AltModifier);
    // Home selects the first row and Return loads it, all from the keyboard. Joining the fields
    // back must give the line as read, so nothing was cut on loading.
    QTest::keyClick(editor.items(), Qt::Key_Home);
    QTest::keyClick(editor.items(), Qt::Key_Return);
    QCOMPARE(joinMenuLine(editor.panelItem()), line);
    editor.click("ChangeButton");
    editor.trigger("SaveEntry");
    // Save writes the lines joined the same way the file was written, so the contents match.
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/long.mnu"_s),
             joinTextLines({line, u"B|b|FILE|b"_s}));
}

// thirtyFive holds 35 characters, 26 letters and 9 digits.
void TestItemFields::nameStopsAtThirtyCharacters()
{
    FieldsFixture editor;
    QLineEdit* name = editor.field("NameField");
    name->setFocus();
    const QString thirtyFive = u"abcdefghijklmnopqrstuvwxyz012345678"_s;

    // Typing stops at 30 characters; a paste is cut to what fits.
    typeText(name, thirtyFive);
    QCOMPARE(name->text(), thirtyFive.left(30));
    name->clear();
    typeText(name, u"Игры-"_s);
    QGuiApplication::clipboard()->setText(thirtyFive);
    // Worked paste: after the 5 characters typed, only 25 of the 35 pasted fit into 30.
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), u"Игры-"_s + thirtyFive.left(25));

    // A longer name read from a file can be shortened and edited, but typing never makes it
    // longer than it was read, and undo brings back what was there.
    const QString longName = u"Очень-длинное-название-пункта-меню-40симв"_s;
    editor.items()->setLines({longName + u"|#1|FILE|x"_s});
    doubleClickRow(editor.items(), 0);
    QCOMPARE(name->text(), longName);
    QTest::keyClick(name, Qt::Key_End);
    // The length as read, not 30, is the limit here: typing at the end adds nothing.
    typeText(name, u"x"_s);
    QCOMPARE(name->text(), longName);
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(name->text(), longName.chopped(1));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), longName);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Backspace);
    // Two backspaces free two places, so of abc only ab fits, bringing the name back to its read
    // length.
    typeText(name, u"abc"_s);
    QCOMPARE(name->text(), longName.chopped(2) + u"ab"_s);
    QTest::keyClick(name, Qt::Key_Home);
    QTest::keyClick(name, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(name, Qt::Key_Right, Qt::ShiftModifier);
    // Two characters are selected, so the 35-character paste replaces them with only its first
    // two, ab, and the length stays the same.
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), u"ab"_s + longName.mid(2).chopped(2) + u"ab"_s);

    // Once the long name is gone, the limit of 30 holds again.
    name->selectAll();
    typeText(name, thirtyFive);
    QCOMPARE(name->text(), thirtyFive.left(30));
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestItemFields)
#include "tst_itemfields.moc"
