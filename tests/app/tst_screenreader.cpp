#include "app/mainwindow.h"
#include "preview/testpictures.h"
#include "support/editorfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// What a screen reader calls a control: its name or, for a drop-down list (whose name on this
// platform is the entry it shows), the caption of the label that tells it.
bool isCalled(QAccessibleInterface* node, const QString& name)
{
    if (node->text(QAccessible::Name) == name)
        return true;
    const auto labels = node->relations(QAccessible::Label);
    for (const auto& [label, relation] : labels)
        if (label->text(QAccessible::Name) == name)
            return true;
    return false;
}

QAccessibleInterface* findBelow(QAccessibleInterface* node, QAccessible::Role role,
                                const QString& name)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        if (child->role() == role && isCalled(child, name))
            return child;
        if (QAccessibleInterface* found = findBelow(child, role, name))
            return found;
    }
    return nullptr;
}

QAccessibleInterface* application()
{
    return QAccessible::queryAccessibleInterface(qApp);
}

// The shown window whose title begins so (the editor's title goes on with the file's name).
QAccessibleInterface* window(const QString& title)
{
    QAccessibleInterface* root = application();
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* candidate = root->child(i);
        if (candidate && !candidate->state().invisible &&
            candidate->text(QAccessible::Name).startsWith(title))
            return candidate;
    }
    return nullptr;
}

const QString editorTitle = u"TAVU - редактор файлов меню"_s;

// The control with this role and name in the window with this title; fails the test when a
// screen reader could not find it there.
QAccessibleInterface* control(const QString& windowTitle, QAccessible::Role role,
                              const QString& name)
{
    QAccessibleInterface* top = window(windowTitle);
    if (!top)
        qFatal("no window %s", qPrintable(windowTitle));
    QAccessibleInterface* found = findBelow(top, role, name);
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(windowTitle));
    return found;
}

QAccessibleInterface* inEditor(QAccessible::Role role, const QString& name)
{
    return control(editorTitle, role, name);
}

void act(QAccessibleInterface* node, const QString& action)
{
    QAccessibleActionInterface* actions = node->actionInterface();
    QVERIFY2(actions && actions->actionNames().contains(action),
             qPrintable(node->text(QAccessible::Name) + u" offers no "_s + action));
    actions->doAction(action);
}

// A button pressed this way shows itself pushed in for a moment and clicks when it comes up.
void press(QAccessibleInterface* node)
{
    act(node, QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!node->state().pressed);
}

void toggle(QAccessibleInterface* node)
{
    act(node, QAccessibleActionInterface::toggleAction());
}

// An entry of the popup menu showing now. Popups are no windows of the application's tree: a
// screen reader hears of one when it pops up, and so the popup is taken as it shows.
QAccessibleInterface* popupEntry(const QString& text)
{
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        qFatal("no popup for %s", qPrintable(text));
    QAccessibleInterface* entry =
        findBelow(QAccessible::queryAccessibleInterface(popup), QAccessible::MenuItem, text);
    if (!entry)
        qFatal("no popup entry %s", qPrintable(text));
    return entry;
}

// Presses an entry of the popup showing now; the popup closes, as after a click.
void choosePopupEntry(const QString& text)
{
    press(popupEntry(text));
    QVERIFY(!QApplication::activePopupWidget());
}

// A key pressed where the focus is (a window just activated gives it a moment later).
void key(Qt::Key pressed)
{
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), pressed);
}

void typeText(const QString& text)
{
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Moves the focus to the control, as a screen reader's "set focus" does, and presses a key
// there.
void keyIn(QAccessibleInterface* node, Qt::Key pressed)
{
    act(node, QAccessibleActionInterface::setFocusAction());
    key(pressed);
}

// Opens a drop-down list, as a screen reader's "show menu" does, moves in it with a key and
// takes the entry with Enter.
void chooseIn(QAccessibleInterface* dropDown, Qt::Key move)
{
    QWidget* window = qobject_cast<QWidget*>(dropDown->object())->window();
    act(dropDown, QAccessibleActionInterface::showMenuAction());
    key(move);
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    // The window system gives the window back its activation when the list closes (the
    // offscreen platform of the tests leaves the closed list's active).
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
}

void setValue(QAccessibleInterface* field, const QString& text)
{
    field->setText(QAccessible::Value, text);
}

QString valueOf(QAccessibleInterface* node)
{
    return node->text(QAccessible::Value);
}

// The entries of a list or tree as a screen reader reads them. With no screen reader running, a
// view does not renew its accessible entries when its lines change: they are made afresh here,
// as a running screen reader would have them (the view's interface given is gone afterwards).
QAccessibleInterface* renewed(QAccessibleInterface* view)
{
    // A view lays out its lines (a tree the nodes it opened) when events run.
    QCoreApplication::processEvents();
    QObject* object = view->object();
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(view));
    return QAccessible::queryAccessibleInterface(object);
}

QStringList entriesOf(QAccessibleInterface* view)
{
    QAccessibleInterface* entries = renewed(view);
    QStringList texts;
    for (int i = 0; i < entries->childCount(); ++i) {
        QAccessibleInterface* entry = entries->child(i);
        if (entry->role() == QAccessible::ListItem || entry->role() == QAccessible::TreeItem)
            texts << entry->text(QAccessible::Name);
    }
    return texts;
}

QAccessibleInterface* entry(QAccessibleInterface* view, const QString& text)
{
    QAccessibleInterface* entries = renewed(view);
    for (int i = 0; i < entries->childCount(); ++i) {
        QAccessibleInterface* candidate = entries->child(i);
        const QAccessible::Role role = candidate->role();
        if ((role == QAccessible::ListItem || role == QAccessible::TreeItem) &&
            candidate->text(QAccessible::Name) == text)
            return candidate;
    }
    qFatal("no entry %s", qPrintable(text));
}

// What the preview screen shows.
QImage previewPicture()
{
    auto* screen =
        qobject_cast<QWidget*>(inEditor(QAccessible::Graphic, u"Экран телефона"_s)->object());
    return screen->grab().toImage();
}

// The window system gives the editor back the activation when a dialog closes.
void backFromDialog(const EditorFixture& editor)
{
    editor.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor.window()));
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typicalEdit();
    void addItemFromFields();
    void cfgLinesFollowTheirEditors();
    void bufferCopiesBothWays();
    void previewOptions();
    void languageSwitch();
    void checkFindingShowsItsLine();
};

void TestScreenReader::typicalEdit()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s,
                               "Music|icons\\music.png|FILE|0:\\a.txt\r\nTools|x|ROOTMENU|-\r\n");
    editor.workspace.makeFolder(u"Data/fs/0/ZBin/smenu"_s);
    editor.start();

    chooseIn(inEditor(QAccessible::ComboBox, u"Быстрое открытие"_s), Qt::Key_Down);
    QCOMPARE(valueOf(inEditor(QAccessible::ComboBox, u"Быстрое открытие"_s)), u"main.mnu"_s);

    QCOMPARE(entriesOf(inEditor(QAccessible::List, u"Пункты меню"_s)),
             (QStringList{u"Music|icons\\music.png|FILE|0:\\a.txt"_s, u"Tools|x|ROOTMENU|-"_s}));
    toggle(entry(inEditor(QAccessible::List, u"Пункты меню"_s), u"Tools|x|ROOTMENU|-"_s));
    // A line chosen is the list's focus, as after a click: Enter loads it.
    key(Qt::Key_Return);
    QCOMPARE(valueOf(inEditor(QAccessible::EditableText, u"Название"_s)), u"Tools"_s);

    keyIn(inEditor(QAccessible::EditableText, u"Тип ссылки"_s), Qt::Key_1);
    QCOMPARE(valueOf(inEditor(QAccessible::EditableText, u"Тип ссылки"_s)), u"FOLDER"_s);

    editor.prompts.runNextDialog([](QDialog& dialog) {
        // A modal dialog is the active window, as it is when shown for real.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString title = dialog.windowTitle();
        const auto tree = [&] { return control(title, QAccessible::Tree, u"Папки телефона"_s); };
        toggle(entry(tree(), u"ZBin"_s));
        key(Qt::Key_Right);
        toggle(entry(control(title, QAccessible::Tree, u"Папки телефона"_s), u"smenu"_s));
        press(control(title, QAccessible::Button, u"Ok"_s));
    });
    keyIn(inEditor(QAccessible::EditableText, u"Параметр (F8)"_s), Qt::Key_F8);
    backFromDialog(editor);
    QCOMPARE(editor.prompts.unanswered(), QStringList());
    QCOMPARE(valueOf(inEditor(QAccessible::EditableText, u"Параметр (F8)"_s)),
             u"0:\\ZBin\\smenu"_s);

    press(inEditor(QAccessible::Button, u"Изменить"_s));
    key(Qt::Key_F2);
    choosePopupEntry(u"1 Cохранить"_s);
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/main.mnu"_s),
             "Music|icons\\music.png|FILE|0:\\a.txt\r\nTools|x|FOLDER|0:\\ZBin\\smenu\r\n");

    // The file goes to the phone: a drive and a folder are chosen, and the copy tool (not
    // installed here) is started, or said not to be.
    editor.prompts.runNextDialog([](QDialog& dialog) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString title = dialog.windowTitle();
        chooseIn(control(title, QAccessible::ComboBox, u"Выберите диск:"_s), Qt::Key_Down);
        QCOMPARE(valueOf(control(title, QAccessible::ComboBox, u"Выберите диск:"_s)), u"Cache"_s);
        setValue(control(title, QAccessible::EditableText, u"Укажите путь:"_s), u"\\ZBin\\"_s);
        press(control(title, QAccessible::Button, u"Ok"_s));
    });
    key(Qt::Key_F2);
    choosePopupEntry(u"4 Отправить на телефон..."_s);
    QCOMPARE(editor.prompts.unanswered(), QStringList());
    const auto errors = editor.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().text.contains(u"obexcopy.exe"_s));
}

void TestScreenReader::addItemFromFields()
{
    EditorFixture editor;
    writePicture(editor.workspace, u"Data/sMenu/data/images/icons/app.png"_s, {16, 16}, Qt::red);
    editor.start();

    setValue(inEditor(QAccessible::EditableText, u"Название"_s), u"Files"_s);
    // The icon picker offers the pictures of the icon folder.
    editor.prompts.runNextDialog([](QDialog& dialog) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString title = dialog.windowTitle();
        toggle(entry(control(title, QAccessible::List, u"Файлы"_s), u"app.png"_s));
        press(control(title, QAccessible::Button, u"Ok"_s));
    });
    press(inEditor(QAccessible::Button, u"Обзор..."_s));
    backFromDialog(editor);
    QCOMPARE(valueOf(inEditor(QAccessible::EditableText, u"Иконка (F8)"_s)), u"icons\\app.png"_s);
    // The chosen icon leads on to the empty type field, which shows its menu.
    choosePopupEntry(u"9 FILES"_s);
    QCOMPARE(valueOf(inEditor(QAccessible::EditableText, u"Тип ссылки"_s)), u"FILES"_s);
    setValue(inEditor(QAccessible::EditableText, u"Параметр (F8)"_s), u"0:\\"_s);
    press(inEditor(QAccessible::Button, u"Добавить"_s));
    QCOMPARE(entriesOf(inEditor(QAccessible::List, u"Пункты меню"_s)),
             QStringList{u"Files|icons\\app.png|FILES|0:\\"_s});

    // A new list is saved under a name typed in the save dialog, which has the focus there.
    editor.prompts.runNextDialog([](QDialog& dialog) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        typeText(u"fresh"_s);
        press(control(dialog.windowTitle(), QAccessible::Button, u"Ok"_s));
    });
    press(inEditor(QAccessible::Button, u"Сохранить"_s));
    choosePopupEntry(u"3 Сохранить в ...\\mnu..."_s);
    QCOMPARE(editor.prompts.unanswered(), QStringList());
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/fresh.mnu"_s),
             "Files|icons\\app.png|FILES|0:\\\r\n");
}

void TestScreenReader::cfgLinesFollowTheirEditors()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, "One|x|ROOTMENU|-\r\n");
    editor.writeMenuFolderFile(u"data/menu.cfg"_s,
                               "ItemColor :64FFFFFF\r\nX0 :4\r\nName :old\r\nMainBGimg :\r\n");
    editor.start();
    const auto cfgLines = [] {
        return entriesOf(inEditor(QAccessible::List, u"Строки menu.cfg"_s));
    };

    press(inEditor(QAccessible::PageTab, u"Редактор настроек меню"_s));
    toggle(entry(inEditor(QAccessible::List, u"Строки menu.cfg"_s), u"ItemColor :64FFFFFF"_s));
    inEditor(QAccessible::Slider, u"Красный (R):"_s)->valueInterface()->setCurrentValue(0);
    QCOMPARE(cfgLines().value(0), u"ItemColor :64FFFF00"_s);
    // Each value set is a step of its own, as each key that moves a slider is.
    inEditor(QAccessible::Slider, u"Зеленый (G):"_s)->valueInterface()->setCurrentValue(0);
    QCOMPARE(cfgLines().value(0), u"ItemColor :64FF0000"_s);
    press(inEditor(QAccessible::Button, u"Отменить изменение (Ctrl+Z)"_s));
    QCOMPARE(cfgLines().value(0), u"ItemColor :64FFFF00"_s);

    // The text and picture name boxes take a value set as typing.
    toggle(entry(inEditor(QAccessible::List, u"Строки menu.cfg"_s), u"Name :old"_s));
    setValue(inEditor(QAccessible::EditableText, u"Строка"_s), u"new"_s);
    QCOMPARE(cfgLines().value(2), u"Name :new"_s);
    toggle(entry(inEditor(QAccessible::List, u"Строки menu.cfg"_s), u"MainBGimg :"_s));
    setValue(inEditor(QAccessible::EditableText, u"Файл изображения"_s), u"bg.png"_s);
    QCOMPARE(cfgLines().value(3), u"MainBGimg :bg.png"_s);

    // The picture follows a number: the items move right.
    toggle(entry(inEditor(QAccessible::List, u"Строки menu.cfg"_s), u"X0 :4"_s));
    const QImage before = previewPicture();
    inEditor(QAccessible::SpinBox, u"Значение"_s)->valueInterface()->setCurrentValue(40);
    QCOMPARE(cfgLines().value(1), u"X0 :40"_s);
    QVERIFY(previewPicture() != before);

    QAccessibleInterface* autoUpdate = inEditor(QAccessible::CheckBox, u"Автообновление"_s);
    toggle(autoUpdate);
    QVERIFY(!autoUpdate->state().checked);
    const QImage still = previewPicture();
    inEditor(QAccessible::SpinBox, u"Значение"_s)->valueInterface()->setCurrentValue(8);
    QCOMPARE(cfgLines().value(1), u"X0 :8"_s);
    QCOMPARE(previewPicture(), still);
    toggle(inEditor(QAccessible::CheckBox, u"Автообновление"_s));
    QVERIFY(inEditor(QAccessible::CheckBox, u"Автообновление"_s)->state().checked);
}

void TestScreenReader::bufferCopiesBothWays()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/other.mnu"_s, "Other|||\r\n");
    const QString menu = editor.writeMenuFolderFile(u"mnu/main.mnu"_s, "One|x|ROOTMENU|-\r\n");
    editor.start(menu);

    press(inEditor(QAccessible::Button, u"Показать/скрыть буфер"_s));
    toggle(entry(inEditor(QAccessible::List, u"Пункты меню"_s), u"One|x|ROOTMENU|-"_s));
    press(inEditor(QAccessible::Button, u">"_s));
    QCOMPARE(entriesOf(inEditor(QAccessible::List, u"Буфер"_s)),
             QStringList{u"One|x|ROOTMENU|-"_s});
    toggle(entry(inEditor(QAccessible::List, u"Буфер"_s), u"One|x|ROOTMENU|-"_s));
    press(inEditor(QAccessible::Button, u"<"_s));
    QCOMPARE(entriesOf(inEditor(QAccessible::List, u"Пункты меню"_s)),
             (QStringList{u"One|x|ROOTMENU|-"_s, u"One|x|ROOTMENU|-"_s}));

    // The buffer takes the lines of a menu file chosen in its list of menu files, and the list
    // is still told by its name once it shows the file.
    chooseIn(inEditor(QAccessible::ComboBox, u"Список ..\\mnu"_s), Qt::Key_Down);
    QCOMPARE(valueOf(inEditor(QAccessible::ComboBox, u"Список ..\\mnu"_s)), u"other.mnu"_s);
    QCOMPARE(entriesOf(inEditor(QAccessible::List, u"Буфер"_s)), QStringList{u"Other|||"_s});
}

void TestScreenReader::previewOptions()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, "One|||\r\nTwo|||\r\n");
    // The start button's picture places the items; the one under the cursor is written in a
    // colour of its own.
    editor.writeMenuFolderFile(
        u"data/menu.cfg"_s,
        "StartButtonImg :start.png\r\nItemColor :64FFFFFF\r\nSelItemColor :640000FF\r\n");
    writePicture(editor.workspace, u"Data/sMenu/data/images/start.png"_s, {234, 20}, Qt::blue);
    editor.start();

    // Each option is switched off and on again; both changes redraw.
    for (const QString& option : {u"Нумерация"_s, u"Кнопка \"Пуск\""_s, u"Обводка"_s}) {
        for (int change = 0; change < 2; ++change) {
            QAccessibleInterface* box = inEditor(QAccessible::CheckBox, option);
            const bool was = box->state().checked;
            const QImage before = previewPicture();
            toggle(box);
            QCOMPARE(bool(inEditor(QAccessible::CheckBox, option)->state().checked), !was);
            QVERIFY2(previewPicture() != before, qPrintable(option));
        }
    }

    const QImage normalSize = previewPicture();
    inEditor(QAccessible::SpinBox, u"Размер шрифта"_s)->valueInterface()->setCurrentValue(16);
    QVERIFY(previewPicture() != normalSize);
    const QImage larger = previewPicture();
    keyIn(inEditor(QAccessible::SpinBox, u"Размер шрифта"_s), Qt::Key_Up);
    QVERIFY(previewPicture() != larger);

    const QImage top = previewPicture();
    press(inEditor(QAccessible::Button, u"Курсор вниз"_s));
    QVERIFY(previewPicture() != top);
    press(inEditor(QAccessible::Button, u"Курсор вверх"_s));
    QCOMPARE(previewPicture(), top);

    chooseIn(inEditor(QAccessible::ComboBox, u"Размер экрана"_s), Qt::Key_Up);
    QCOMPARE(previewPicture().size(), QSize(132, 176));
    QCOMPARE(valueOf(inEditor(QAccessible::ComboBox, u"Размер экрана"_s)), u"132x176"_s);
}

void TestScreenReader::languageSwitch()
{
    EditorFixture editor;
    editor.installDictionary();
    editor.start();

    chooseIn(inEditor(QAccessible::ComboBox, u"Language:"_s), Qt::Key_Down);
    QVERIFY(window(u"TAVU - menu file editor"_s));
    chooseIn(control(u"TAVU"_s, QAccessible::ComboBox, u"Language:"_s), Qt::Key_Up);
    QVERIFY(window(editorTitle));
}

void TestScreenReader::checkFindingShowsItsLine()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, "One||ROOTMENU|-\r\nTwo||SUBMENU|gone.mnu\r\n");
    editor.start();
    chooseIn(inEditor(QAccessible::ComboBox, u"Быстрое открытие"_s), Qt::Key_Down);

    press(inEditor(QAccessible::Button, u"Проверить (F9)"_s));
    const QString checkTitle = u"Проверка папки меню"_s;
    const auto findings = [&] { return control(checkTitle, QAccessible::Tree, u"Найденное"_s); };
    toggle(entry(findings(), u"Нет подменю \"gone.mnu\" в папке mnu"_s));
    // The finding chosen is the list's focus, as after a click: Enter shows its line.
    key(Qt::Key_Return);
    backFromDialog(editor);
    QAccessibleInterface* line =
        entry(inEditor(QAccessible::List, u"Пункты меню"_s), u"Two||SUBMENU|gone.mnu"_s);
    QVERIFY(line->state().selected);
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
