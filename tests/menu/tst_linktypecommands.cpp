/*
 * Tests LinkTypeCommands, which ties the read-only type field to the type menus, the action button
 * and the parameter pickers. LinkFixture writes a workspace holding the pickers' source files and
 * two menu files, then starts the editor on main.mnu. Tests choose a type by hot key or menu
 * entry, then check the type text, the action button's caption and enabled state, and where the
 * focus lands. Picker tests either put a RecordingPicker in place through setPicker or script the
 * real dialogs with prompts.runNextDialog. The Enter tests follow the quick-add path from the
 * fields into the item list.
 */
#include "app/mainwindow.h"
#include "common/linelist.h"
#include "links/parameterpicker.h"
#include "menu/linktypecommands.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"
#include "support/popups.h"
#include "support/typing.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Stands for a picker dialog: records how it was asked and answers as the test says.
struct RecordingPicker : ParameterPicker
{
    // One entry per linkTypeChosen call, so the tests can count how often a type choice reached
    // the picker.
    QList<PickerKind> typesChosen;
    // One entry per pick call, holding the picker kind and the way the picker was opened.
    QList<std::pair<PickerKind, PickerOpening>> openings;
    // Returned from every pick. Left empty, it stands for a cancelled picker, and the tests then
    // expect the parameter to stay as it was.
    std::optional<QString> answer;

    void linkTypeChosen(PickerKind kind) override { typesChosen.append(kind); }
    std::optional<QString> pick(PickerKind kind, PickerOpening opening) override
    {
        openings.append({kind, opening});
        return answer;
    }
};

// The editor with a menu file of two items open and, unless told otherwise, every picker's
// files present.
struct LinkFixture : EditorFixture
{
    // Without the picker files (phone.eps, shortcuts_sg.shc and entrypoints.txt), the CALL,
    // SHORTCUT and ENTRY actions are checked to start disabled.
    explicit LinkFixture(bool pickerFiles = true)
    {
        if (pickerFiles) {
            // Each file holds one line, so each picker list has a single row 0. For example, the
            // call picker's row 0 yields "A0A1B2C3" and the entry list's row 0 yields "Radio".
            workspace.writeFile(u"Data/eps/phone.eps"_s, "Open radio=A0A1B2C3\r\n");
            workspace.writeFile(u"Data/shortcuts_sg.shc"_s, "ScreenShot=Shot\r\n");
            writeMenuFolderFile(u"entrypoints.txt"_s, "A0 Radio\r\n");
        }
        // main.mnu has one SUBMENU line pointing at games.mnu. The editor opens main.mnu, so the
        // item list starts with that single line, and both files feed the submenu chooser.
        writeMenuFolderFile(u"mnu/main.mnu"_s, "M|m.png|SUBMENU|games.mnu\r\n");
        writeMenuFolderFile(u"mnu/games.mnu"_s, "G|g.png|ENTRY|Radio\r\n");
        start(menuFolderFile(u"mnu/main.mnu"_s));
    }

    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    QPushButton* actionButton() const { return find<QPushButton>("ActionButton"); }
    LineList* items() const { return find<LineList>("ItemList"); }
    QMenu* menu(const char* name) const { return find<QMenu>(name); }
    // Finds the window's LinkTypeCommands by type alone and dereferences it for setPicker.
    LinkTypeCommands& commands() const { return *window().findChild<LinkTypeCommands*>(); }
    void setFields(const QString& name, const QString& icon, const QString& type,
                   const QString& parameter) const
    {
        field("NameField")->setText(name);
        field("IconField")->setText(icon);
        field("TypeField")->setText(type);
        field("ParameterField")->setText(parameter);
    }
    // The focus goes to the type field first because type hot keys act there.
    void pressInType(char key) const
    {
        field("TypeField")->setFocus();
        QTest::keyClick(field("TypeField"), key);
    }
    // Checks the action button's caption and enabled state together, since each type sets both.
    void checkButton(const QString& caption, bool enabled) const
    {
        QCOMPARE(actionButton()->text(), caption);
        QCOMPARE(actionButton()->isEnabled(), enabled);
    }
};

// Separators have empty text, which is why the expected lists hold QString() between groups.
QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* entry : menu->actions())
        texts.append(entry->text());
    return texts;
}

// Listed in menu order, with each entry's hot key after the ampersand. Its index in this list is
// also the action's index in both type menus.
const QStringList typeEntries = {u"&1 FOLDER"_s,   u"&2 FILE"_s,    u"&3 CALL"_s,  u"&4 KEYSEND"_s,
                                 u"&5 SHORTCUT"_s, u"&6 SUBMENU"_s, u"&7 ENTRY"_s, u"&8 ROOTMENU"_s,
                                 u"&9 FILES"_s,    u"&0 LIB"_s,     u"&- JAPP"_s};

} // namespace

class TestLinkTypeCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hotKeyAndMenuEntryChooseTheType_data();
    void hotKeyAndMenuEntryChooseTheType();
    void typeMenus();
    void explanationLinesFitThePanel();
    void typeMenuPopsUp_data();
    void typeMenuPopsUp();
    void callStaysDisabledUntilChosenAgain();
    void shortcutWithOnlyTheSgoldList();
    void clearedTypeOpensNothing_data();
    void clearedTypeOpensNothing();
    void pickerOpensFromEveryWayIn_data();
    void pickerOpensFromEveryWayIn();
    void eachTypeOpensItsPicker_data();
    void eachTypeOpensItsPicker();
    void parameterFieldOpensNothingWhileTheButtonIsOff();
    void loadedEntryChosenAgain_data();
    void loadedEntryChosenAgain();
    void submenuPicksAMenuFileByName();
    void deletingInTheSubmenuPickerUpdatesBothLists();
    void enterInTheParameterField_data();
    void enterInTheParameterField();
    void enterWithALoadedItemAsksAddOrChange();
    void enterChainsTheFields();
};

void TestLinkTypeCommands::hotKeyAndMenuEntryChooseTheType_data()
{
    // The last four types offer no action, so they share one caption with a disabled button. CALL
    // and ENTRY share the entry-point caption.
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("1") << '1' << u"FOLDER"_s << u"Папка"_s << true;
    QTest::newRow("2") << '2' << u"FILE"_s << u"Файл"_s << true;
    QTest::newRow("3") << '3' << u"CALL"_s << u"Энтрипоинты"_s << true;
    QTest::newRow("4") << '4' << u"KEYSEND"_s << u"Клавиши"_s << true;
    QTest::newRow("5") << '5' << u"SHORTCUT"_s << u"Шорткаты"_s << true;
    QTest::newRow("6") << '6' << u"SUBMENU"_s << u"Подменю"_s << true;
    QTest::newRow("7") << '7' << u"ENTRY"_s << u"Энтрипоинты"_s << true;
    QTest::newRow("8") << '8' << u"ROOTMENU"_s << u"Нет действия"_s << false;
    QTest::newRow("9") << '9' << u"FILES"_s << u"Нет действия"_s << false;
    QTest::newRow("0") << '0' << u"LIB"_s << u"Нет действия"_s << false;
    QTest::newRow("-") << '-' << u"JAPP"_s << u"Нет действия"_s << false;
}

void TestLinkTypeCommands::hotKeyAndMenuEntryChooseTheType()
{
    QFETCH(char, key);
    QFETCH(QString, type);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    LinkFixture editor;
    editor.setFields(u"n"_s, u"i"_s, QString(), u"p"_s);

    // The hot key sets the type, moves the focus to the parameter and leaves the other fields'
    // text alone.
    editor.pressInType(key);
    QCOMPARE(editor.field("TypeField")->text(), type);
    editor.checkButton(caption, enabled);
    QVERIFY(editor.field("ParameterField")->hasFocus());
    QCOMPARE(editor.field("ParameterField")->text(), u"p"_s);
    QCOMPARE(editor.field("IconField")->text(), u"i"_s);

    // The type's entries in both type menus do the same.
    for (QMenu* menu :
         {editor.menu("TypeMenu"), editor.menu("TypeFieldMenu")->actions().last()->menu()}) {
        // The second menu is the submenu behind the last entry of the type field's context menu.
        // The fields are reset and the caption blanked, so each menu entry must restore the
        // caption itself.
        editor.field("TypeField")->clear();
        editor.setFields(u"n"_s, u"i"_s, QString(), u"p"_s);
        editor.actionButton()->setText(QString());
        editor.field("NameField")->setFocus();
        // The index comes from the entry's text. For example, key '3' with CALL forms "&3 CALL",
        // which is index 2.
        menu->actions()
            .at(int(typeEntries.indexOf(u"&"_s + QLatin1Char(key) + u' ' + type)))
            ->trigger();
        QCOMPARE(editor.field("TypeField")->text(), type);
        editor.checkButton(caption, enabled);
        QVERIFY(editor.field("ParameterField")->hasFocus());
    }
}

void TestLinkTypeCommands::typeMenus()
{
    LinkFixture editor;
    // The type menu ends with a separator and a clear entry after the types. The context menu's
    // submenu repeats them, with the clear entry having no hot key.
    QCOMPARE(entryTexts(editor.menu("TypeMenu")),
             (typeEntries + QStringList{QString(), u"&C Очистить"_s}));
    QMenu* withEdit = editor.menu("TypeFieldMenu");
    QCOMPARE(entryTexts(withEdit),
             (QStringList{u"&1 Вырезать"_s, u"&2 Копировать"_s, u"&3 Вставить"_s, u"&4 Удалить"_s,
                          QString(), u"&5 Выделить все"_s, QString(), u"&6 Тип ссылки..."_s}));
    QCOMPARE(entryTexts(withEdit->actions().last()->menu()),
             (typeEntries + QStringList{QString(), u"Очистить"_s}));

    // The type field is read-only: only copying and selecting are offered, once it holds text.
    editor.field("TypeField")->setText(u"FILE"_s);
    // With text present and selected, copying becomes possible.
    editor.field("TypeField")->selectAll();
    // The menu is popped up so its entries' enabled states are current, and it is closed only
    // after they are read.
    withEdit->popup(QPoint());
    QStringList enabled;
    for (const QAction* entry : withEdit->actions()) {
        if (entry->isEnabled() && !entry->isSeparator())
            enabled.append(entry->text());
    }
    closePopups();
    QCOMPARE(enabled,
             (QStringList{u"&2 Копировать"_s, u"&5 Выделить все"_s, u"&6 Тип ссылки..."_s}));

    // Nor does a screen reader's "set value" write into it.
    QAccessible::queryAccessibleInterface(editor.field("TypeField"))
        ->setText(QAccessible::Value, u"LIB"_s);
    // The text set through the accessibility interface is ignored, so the field keeps FILE.
    QCOMPARE(editor.field("TypeField")->text(), u"FILE"_s);
}

void TestLinkTypeCommands::explanationLinesFitThePanel()
{
    LinkFixture editor;
    editor.field("TypeField")->setFocus();
    QWidget* hint = editor.find<QWidget>("LinkHint");
    // The hint panel shown for the type field has a fixed size and seventeen labels. Each label
    // must end above the panel's bottom and be at least as wide as its size hint, so no line is
    // clipped.
    QCOMPARE(hint->size(), QSize(401, 233));
    const QList<QLabel*> lines = hint->findChildren<QLabel*>();
    QCOMPARE(lines.size(), 17);
    for (const QLabel* line : lines) {
        QVERIFY2(line->geometry().bottom() < hint->height(), qPrintable(line->text()));
        QVERIFY2(line->sizeHint().width() <= line->width(), qPrintable(line->text()));
    }
}

void TestLinkTypeCommands::typeMenuPopsUp_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("menu"); // empty when no menu pops up
    QTest::newRow("Space") << u"Space"_s << u"TypeMenu"_s;
    QTest::newRow("Enter, no type") << u"Enter"_s << u"TypeMenu"_s;
    QTest::newRow("F8") << u"F8"_s << u"TypeMenu"_s;
    QTest::newRow("double click") << u"double click"_s << u"TypeMenu"_s;
    QTest::newRow("caption") << u"caption"_s << u"TypeMenu"_s;
    QTest::newRow("explanation panel") << u"panel click"_s << u"TypeMenu"_s;
    QTest::newRow("explanation panel's line") << u"panel line click"_s << u"TypeMenu"_s;
    QTest::newRow("explanation panel, right") << u"panel right click"_s << u"TypeMenu"_s;
    QTest::newRow("field's context menu") << u"context menu"_s << u"TypeFieldMenu"_s;
    QTest::newRow("a letter does nothing") << u"letter"_s << QString();
}

void TestLinkTypeCommands::typeMenuPopsUp()
{
    QFETCH(QString, way);
    QFETCH(QString, menu);
    LinkFixture editor;
    QLineEdit* type = editor.field("TypeField");
    type->setFocus();
    QWidget* hint = editor.find<QWidget>("LinkHint");
    QVERIFY(hint->isVisible());
    // Each way opens a menu while the type field has the focus. The panel click hits a point near
    // the panel's lower right, and the line clicks go to child widgets 3 and 5 in findChildren
    // order.
    if (way == u"Space"_s)
        QTest::keyClick(type, Qt::Key_Space);
    else if (way == u"Enter"_s)
        QTest::keyClick(type, Qt::Key_Return);
    else if (way == u"F8"_s)
        QTest::keyClick(type, Qt::Key_F8);
    else if (way == u"double click"_s)
        QTest::mouseDClick(type, Qt::LeftButton);
    else if (way == u"caption"_s)
        clickCaptionOf(type);
    else if (way == u"panel click"_s)
        QTest::mouseClick(hint, Qt::LeftButton, {}, QPoint(390, 225));
    else if (way == u"panel line click"_s)
        QTest::mouseClick(hint->findChildren<QWidget*>().at(3), Qt::LeftButton);
    else if (way == u"panel right click"_s)
        rightClick(hint->findChildren<QWidget*>().at(5));
    else if (way == u"context menu"_s)
        rightClick(type);
    else if (way == u"letter"_s)
        QTest::keyClick(type, 'a');

    // No popup counts as an empty name, matching the letter row. That row expects no menu at all.
    QMenu* shown = shownPopup();
    QCOMPARE(shown ? shown->objectName() : QString(), menu);
    // Whatever the way, the type stays empty: these ways only open menus and type nothing.
    QCOMPARE(type->text(), QString());
    closePopups();
}

void TestLinkTypeCommands::callStaysDisabledUntilChosenAgain()
{
    LinkFixture editor(false);
    editor.pressInType('3');
    editor.checkButton(u"Энтрипоинты"_s, false);

    // The missing file appears after CALL was chosen. The button stays off until CALL is chosen
    // again, so file presence is read at the moment of choice.
    editor.workspace.writeFile(u"Data/eps/phone.eps"_s, "Open radio=A0A1B2C3\r\n");
    QVERIFY(!editor.actionButton()->isEnabled());
    editor.pressInType('3');
    QVERIFY(editor.actionButton()->isEnabled());
}

void TestLinkTypeCommands::shortcutWithOnlyTheSgoldList()
{
    LinkFixture editor(false);
    RecordingPicker shortcuts;
    // Only the shortcut list file is missing at first, so SHORTCUT starts disabled. Writing it and
    // choosing again enables the button.
    editor.commands().setPicker(PickerKind::Shortcut, shortcuts);
    editor.pressInType('5');
    editor.checkButton(u"Шорткаты"_s, false);

    editor.workspace.writeFile(u"Data/shortcuts_sg.shc"_s, "ScreenShot=Shot\r\n");
    editor.pressInType('5');
    editor.checkButton(u"Шорткаты"_s, true);
    // Each choice lets the shortcut picker look at which lists are there.
    QCOMPARE(shortcuts.typesChosen, (QList{PickerKind::Shortcut, PickerKind::Shortcut}));
    // Choosing a type never opens the picker. Only the two linkTypeChosen calls were made.
    QVERIFY(shortcuts.openings.isEmpty());
}

void TestLinkTypeCommands::clearedTypeOpensNothing_data()
{
    QTest::addColumn<QString>("clearEntry");
    QTest::newRow("type menu") << u"ClearTypeEntry"_s;
    QTest::newRow("field's context menu") << u"ClearTypeFieldEntry"_s;
}

void TestLinkTypeCommands::clearedTypeOpensNothing()
{
    QFETCH(QString, clearEntry);
    LinkFixture editor;
    RecordingPicker folders;
    editor.commands().setPicker(PickerKind::PhoneFolder, folders);
    editor.field("ParameterField")->setText(u"p"_s);
    editor.pressInType('1');
    // The type is cleared through the named clear entry while the button keeps the folder caption.
    // Clicking it or pressing F8 must then open no picker and show no prompt, and the parameter
    // stays "p".
    editor.window().findChild<QAction*>(clearEntry)->trigger();

    QCOMPARE(editor.field("TypeField")->text(), QString());
    editor.checkButton(u"Папка"_s, true);
    QTest::mouseClick(editor.actionButton(), Qt::LeftButton);
    QTest::keyClick(editor.field("ParameterField"), Qt::Key_F8);
    QVERIFY(folders.openings.isEmpty());
    QVERIFY(editor.prompts.shown().isEmpty());
    QCOMPARE(editor.field("ParameterField")->text(), u"p"_s);
}

void TestLinkTypeCommands::pickerOpensFromEveryWayIn_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<char>("typeKey");
    QTest::addColumn<PickerKind>("kind");
    QTest::addColumn<PickerOpening>("opening");
    // The button opens a picker as ActionButton. F8, a double click and a click on the field's
    // caption all open it as ParameterField.
    QTest::newRow("folder, button")
        << u"button"_s << '1' << PickerKind::PhoneFolder << PickerOpening::ActionButton;
    QTest::newRow("folder, F8") << u"F8"_s << '1' << PickerKind::PhoneFolder
                                << PickerOpening::ParameterField;
    QTest::newRow("file, double click")
        << u"double click"_s << '2' << PickerKind::PhoneFile << PickerOpening::ParameterField;
    QTest::newRow("call, caption")
        << u"caption"_s << '3' << PickerKind::EntryAddress << PickerOpening::ParameterField;
    QTest::newRow("key sequence, button")
        << u"button"_s << '4' << PickerKind::KeySequence << PickerOpening::ActionButton;
    QTest::newRow("entry, F8") << u"F8"_s << '7' << PickerKind::EntryName
                               << PickerOpening::ParameterField;
}

void TestLinkTypeCommands::pickerOpensFromEveryWayIn()
{
    QFETCH(QString, way);
    QFETCH(char, typeKey);
    QFETCH(PickerKind, kind);
    QFETCH(PickerOpening, opening);
    LinkFixture editor;
    RecordingPicker picker;
    editor.commands().setPicker(kind, picker);
    QLineEdit* parameter = editor.field("ParameterField");
    parameter->setText(u"old"_s);
    editor.pressInType(typeKey);
    // Wrapped in a lambda so the same way in is used for both the cancelled and the answered
    // round.
    const auto open = [&] {
        if (way == u"button"_s)
            QTest::mouseClick(editor.actionButton(), Qt::LeftButton);
        else if (way == u"F8"_s)
            QTest::keyClick(parameter, Qt::Key_F8);
        else if (way == u"double click"_s)
            QTest::mouseDClick(parameter, Qt::LeftButton);
        else if (way == u"caption"_s)
            clickCaptionOf(parameter);
    };

    // Cancelled, the parameter stays.
    open();
    // The first round has no answer, so the picker is cancelled and the old parameter remains.
    QCOMPARE(picker.openings, (QList{std::pair{kind, opening}}));
    QCOMPARE(parameter->text(), u"old"_s);

    // With an answer set and the focus moved away, a pick must write the answer, give the focus
    // back to the parameter and select all of its text.
    picker.answer = u"0:\\ZBin\\smenu"_s;
    editor.field("NameField")->setFocus();
    open();
    QCOMPARE(picker.openings.size(), 2);
    QCOMPARE(parameter->text(), u"0:\\ZBin\\smenu"_s);
    QVERIFY(parameter->hasFocus());
    QCOMPARE(parameter->selectedText(), parameter->text());
}

void TestLinkTypeCommands::eachTypeOpensItsPicker_data()
{
    QTest::addColumn<char>("typeKey");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    // A "list/row" entry clicks that row of the named LineList, and any other entry clicks the
    // named button. Each row's clicks lead to its expected parameter, for example the left soft
    // key then digit 0 give "L0".
    QTest::addColumn<QStringList>("clicks"); // buttons, or a list and its row: "ListFileList/0"
    QTest::addColumn<QString>("parameter");
    QTest::newRow("folder") << '1' << u"PhoneFolderPicker"_s << u"Выбор папки"_s
                            << QStringList{u"DriveList/1"_s, u"OkButton"_s} << u"1:\\"_s;
    QTest::newRow("file") << '2' << u"PhoneFolderPicker"_s << u"Выбор файла"_s
                          << QStringList{u"OkButton"_s} << u"0:\\"_s;
    QTest::newRow("call") << '3' << u"EntryPointPicker"_s << u"Энтрипоинты"_s
                          << QStringList{u"ListFileList/0"_s, u"EntryList/0"_s, u"OkButton"_s}
                          << u"A0A1B2C3"_s;
    QTest::newRow("key sequence") << '4' << u"KeySequenceBuilder"_s << u"Ввод эмуляции клавиш"_s
                                  << QStringList{u"LeftSoftKey"_s, u"Digit0Key"_s, u"OkButton"_s}
                                  << u"L0"_s;
    QTest::newRow("shortcut") << '5' << u"ShortcutPicker"_s << u"Шорткаты"_s
                              << QStringList{u"SGoldPlatform"_s, u"DescriptionList/0"_s,
                                             u"OkButton"_s}
                              << u"ScreenShot"_s;
    QTest::newRow("entry") << '7' << u"EntryPointPicker"_s << u"Энтрипоинты"_s
                           << QStringList{u"EntryList/0"_s, u"OkButton"_s} << u"Radio"_s;
}

// The pickers made at start-up serve their types and write what they give into the parameter.
void TestLinkTypeCommands::eachTypeOpensItsPicker()
{
    QFETCH(char, typeKey);
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(QStringList, clicks);
    QFETCH(QString, parameter);
    LinkFixture editor;
    editor.pressInType(typeKey);
    QString shown;
    // The callback is queued before the button click. It runs on the next dialog shown, recording
    // the dialog's object name and title, then making the scripted clicks.
    editor.prompts.runNextDialog([&](QDialog& picker) {
        shown = picker.objectName() + u' ' + picker.windowTitle();
        for (const QString& click : clicks) {
            // Exactly two parts after splitting on the slash mean a list and a row; anything else
            // is taken as a button name.
            const QStringList parts = click.split(u'/');
            if (parts.size() == 2)
                clickRow(picker.findChild<LineList*>(parts[0]), parts[1].toInt());
            else
                QTest::mouseClick(picker.findChild<QAbstractButton*>(parts[0]), Qt::LeftButton);
        }
    });
    QTest::mouseClick(editor.actionButton(), Qt::LeftButton);

    QCOMPARE(shown, dialog + u' ' + title);
    QCOMPARE(editor.field("ParameterField")->text(), parameter);
    QVERIFY(editor.field("ParameterField")->hasFocus());
}

void TestLinkTypeCommands::parameterFieldOpensNothingWhileTheButtonIsOff()
{
    // Without the picker files, ENTRY leaves the button off. F8, a double click and a caption
    // click on the parameter must then open nothing.
    LinkFixture editor(false);
    RecordingPicker entries;
    editor.commands().setPicker(PickerKind::EntryName, entries);
    editor.pressInType('7');
    QVERIFY(!editor.actionButton()->isEnabled());
    QTest::keyClick(editor.field("ParameterField"), Qt::Key_F8);
    QTest::mouseDClick(editor.field("ParameterField"), Qt::LeftButton);
    clickCaptionOf(editor.field("ParameterField"));
    QVERIFY(entries.openings.isEmpty());
}

void TestLinkTypeCommands::loadedEntryChosenAgain_data()
{
    QTest::addColumn<bool>("entryPoints");
    QTest::newRow("with entrypoints.txt") << true;
    QTest::newRow("without entrypoints.txt") << false;
}

// Loading a line sets its type but shows the no-action caption with the button off until the type
// is chosen again. Choosing ENTRY then enables the button only when the picker files exist, and it
// keeps the loaded parameter.
void TestLinkTypeCommands::loadedEntryChosenAgain()
{
    QFETCH(bool, entryPoints);
    LinkFixture editor(entryPoints);
    editor.items()->setLines({u"G|g.png|ENTRY|Radio"_s});
    doubleClickRow(editor.items(), 0);
    editor.checkButton(u"Нет действия"_s, false);

    editor.pressInType('7');
    editor.checkButton(u"Энтрипоинты"_s, entryPoints);
    QCOMPARE(editor.field("ParameterField")->text(), u"Radio"_s);
}

void TestLinkTypeCommands::submenuPicksAMenuFileByName()
{
    LinkFixture editor;
    editor.pressInType('6');
    editor.checkButton(u"Подменю"_s, true);
    QString title;
    int width = 0;
    // The chooser lists both menu files by name, and double-clicking row 0 picks games.mnu
    // straight away.
    editor.prompts.runNextDialog([&](QDialog& chooser) {
        title = chooser.windowTitle();
        width = chooser.width();
        auto* files = chooser.findChild<LineList*>(u"FileList"_s);
        QCOMPARE(files->lines(), (QStringList{u"games.mnu"_s, u"main.mnu"_s}));
        doubleClickRow(files, 0);
    });
    QTest::mouseClick(editor.actionButton(), Qt::LeftButton);

    QCOMPARE(title, u"Выбор подменю"_s);
    // The chooser's width is checked as a fixed 165 pixels.
    QCOMPARE(width, 165);
    QCOMPARE(editor.field("ParameterField")->text(), u"games.mnu"_s);
    QVERIFY(editor.field("ParameterField")->hasFocus());
}

void TestLinkTypeCommands::deletingInTheSubmenuPickerUpdatesBothLists()
{
    LinkFixture editor;
    auto* quickOpen = editor.find<QComboBox>("QuickOpenList");
    auto* bufferFiles = editor.find<QComboBox>("BufferMenuFileList");
    // Both menu files appear in the quick-open list at the start.
    QCOMPARE(quickOpen->count(), 2);
    editor.pressInType('6');
    editor.prompts.runNextDialog([&](QDialog& chooser) {
        clickRow(chooser.findChild<LineList*>(u"FileList"_s), 0);
        // The yes answer is queued before the delete click, so the confirmation is accepted. The
        // chooser is then rejected, which leaves the parameter empty.
        editor.prompts.answerNext(true);
        QTest::mouseClick(chooser.findChild<QPushButton*>(u"DeleteButton"_s), Qt::LeftButton);
        chooser.reject();
    });
    QTest::mouseClick(editor.actionButton(), Qt::LeftButton);

    // Deleting games.mnu in the chooser removes the file and drops it from both the quick-open
    // list and the buffer's file list.
    QVERIFY(!editor.workspace.exists(u"Data/sMenu/mnu/games.mnu"_s));
    QCOMPARE(quickOpen->count(), 1);
    QCOMPARE(quickOpen->itemText(0), u"main.mnu"_s);
    QCOMPARE(bufferFiles->count(), 1);
    QCOMPARE(editor.field("ParameterField")->text(), QString());
}

void TestLinkTypeCommands::enterInTheParameterField_data()
{
    // The fields are name, icon, type and parameter. An empty added value means no line is added,
    // and focused names the widget that ends with the focus.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("added"); // empty when nothing is added
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("warned");
    // ROOTMENU with no parameter adds nothing and keeps the focus in the parameter field. When the
    // type is ROOTMENU and a parameter is given, the line is added without the parameter.
    QTest::newRow("root menu without a parameter")
        << QStringList{u"Назад"_s, u"#3AF"_s, u"ROOTMENU"_s, QString()} << QString()
        << u"ParameterField"_s << false;
    QTest::newRow("root menu drops the parameter")
        << QStringList{u"Назад"_s, u"#3AF"_s, u"ROOTMENU"_s, u"x"_s} << u"Назад|#3AF|ROOTMENU"_s
        << u"NameField"_s << false;
    // With the icon and type empty, nothing is added and the focus goes to the first empty field,
    // the icon.
    QTest::newRow("first empty field gets the focus")
        << QStringList{u"n"_s, QString(), QString(), u"p"_s} << QString() << u"IconField"_s
        << false;
    // A SUBMENU parameter that differs from main.mnu only in case still counts as the main menu,
    // so a warning is shown and nothing is added.
    QTest::newRow("submenu may not be the main menu")
        << QStringList{u"n"_s, u"i"_s, u"SUBMENU"_s, u"Main.MNU"_s} << QString()
        << u"ParameterField"_s << true;
    // Bars inside a CALL parameter are kept as they are, so the added line has more than four
    // bar-separated parts.
    QTest::newRow("parameter with bars")
        << QStringList{u"n"_s, u"i"_s, u"CALL"_s, u"A0|#1AC|Sstr"_s} << u"n|i|CALL|A0|#1AC|Sstr"_s
        << u"NameField"_s << false;
}

void TestLinkTypeCommands::enterInTheParameterField()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, added);
    QFETCH(QString, focused);
    QFETCH(bool, warned);
    LinkFixture editor;
    // A panel kept collapsed stays so: the quick add does not fold it.
    QTest::mouseClick(editor.find<QWidget>("ShowHideFieldsButton"), Qt::LeftButton);
    // The field panel was just collapsed with the show/hide button. Its y position of 608 is
    // checked afterwards to show that the quick add left it collapsed.
    editor.setFields(fields[0], fields[1], fields[2], fields[3]);
    editor.field("ParameterField")->setFocus();
    QTest::keyClick(editor.field("ParameterField"), Qt::Key_Return);

    const QStringList lines = editor.items()->lines();
    // The list starts with main.mnu's single line, so a successful add leaves two lines.
    QCOMPARE(lines.size(), added.isEmpty() ? 1 : 2);
    QCOMPARE(editor.state.menuChanged(), !added.isEmpty());
    QVERIFY(!shownPopup());
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Warning), warned ? 1 : 0);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(editor.find<QWidget>("FieldPanel")->y(), 608);
    if (!added.isEmpty()) {
        QCOMPARE(lines.last(), added);
        // The ticked fields are emptied; the icon, not ticked, stays.
        QCOMPARE(editor.field("NameField")->text(), QString());
        QCOMPARE(editor.field("IconField")->text(), fields[1]);
        QCOMPARE(editor.field("ParameterField")->text(), QString());
        // After an add, the button returns to the no-action caption and is disabled.
        editor.checkButton(u"Нет действия"_s, false);
    } else {
        QCOMPARE(editor.field("ParameterField")->text(), fields[3]);
    }
}

void TestLinkTypeCommands::enterWithALoadedItemAsksAddOrChange()
{
    LinkFixture editor;
    // Row 0 is main.mnu's SUBMENU line. Loading it and renaming it makes Enter ask whether to add
    // or change.
    doubleClickRow(editor.items(), 0);
    editor.field("NameField")->setText(u"Меню"_s);
    editor.field("ParameterField")->setFocus();
    QTest::keyClick(editor.field("ParameterField"), Qt::Key_Return);

    QMenu* addEdit = shownPopup();
    QVERIFY(addEdit);
    QCOMPARE(addEdit->objectName(), u"AddOrChangeMenu"_s);
    QCOMPARE(entryTexts(addEdit), (QStringList{u"&1 Добавить"_s, u"&2 Изменить"_s}));
    QCOMPARE(editor.items()->count(), 1);
    // The second entry changes the loaded line in place, so the list keeps one line, now with the
    // new name, and the change button turns off.
    addEdit->actions().at(1)->trigger();
    closePopups();
    QCOMPARE(editor.items()->lines(), QStringList{u"Меню|m.png|SUBMENU|games.mnu"_s});
    QVERIFY(!editor.find<QPushButton>("ChangeButton")->isEnabled());
}

void TestLinkTypeCommands::enterChainsTheFields()
{
    LinkFixture editor;
    QLineEdit* name = editor.field("NameField");
    name->setFocus();
    typeText(name, u"Игры"_s);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(editor.field("IconField")->hasFocus());
    typeText(editor.field("IconField"), u"#3AF"_s);
    QTest::keyClick(editor.field("IconField"), Qt::Key_Return);
    QVERIFY(editor.field("TypeField")->hasFocus());
    // Enter in the icon field moves the focus to the empty type field and pops up the type menu
    // there.
    QCOMPARE(shownPopup(), editor.menu("TypeMenu"));
    closePopups();
    QTest::keyClick(editor.field("TypeField"), '6');
    QVERIFY(editor.field("ParameterField")->hasFocus());
    typeText(editor.field("ParameterField"), u"games.mnu"_s);
    editor.field("TypeField")->setFocus();
    // With a type already set, Enter in the type field only moves the focus on and opens no menu.
    QTest::keyClick(editor.field("TypeField"), Qt::Key_Return);
    QVERIFY(editor.field("ParameterField")->hasFocus());
    QVERIFY(!shownPopup());
    // Enter in the parameter field adds the four fields as a new last line and sends the focus
    // back to the name field.
    QTest::keyClick(editor.field("ParameterField"), Qt::Key_Return);
    QCOMPARE(editor.items()->lines().last(), u"Игры|#3AF|SUBMENU|games.mnu"_s);
    QVERIFY(name->hasFocus());
}

QTEST_MAIN(TestLinkTypeCommands)
#include "tst_linktypecommands.moc"
