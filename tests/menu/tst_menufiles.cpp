/*
 * Drives the menu-file editor through its main window to check how menu files are created, opened,
 * saved and deleted, and how the menu folder is switched. Each test builds an EditorFixture, may
 * seed files into its workspace, calls start, and then queues the answers the editor's prompts
 * will get: yes/no questions, scripted dialogs, and chosen files or folders. Only after that does
 * it trigger an action by key, button, combo activation or named action. The tests rely on queued
 * answers being taken in the order the editor asks, so they are set up before the trigger.
 * Afterwards each test checks files on disk, the state's menu path and changed flag, the window
 * title, and the quick-open and buffer lists.
 */
#include "app/mainwindow.h"
#include "common/linelist.h"
#include "menu/menufiles.h"
#include "support/editorfixture.h"
#include "support/typing.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Collects every entry of a combo box in index order so that a whole list can be compared in one
// QCOMPARE; an empty box gives an empty list.
QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// Answers the save-name dialog with a name and Ok.
ScriptedPrompts::DialogScript typeNameAndOk(const QString& name)
{
    // The name is typed into the name box's line edit and Ok is clicked. With an empty name, as
    // newAsksWhileChanged passes, nothing is typed and only Ok is clicked.
    return [name](QDialog& dialog) {
        typeText(dialog.findChild<QComboBox*>(u"NameBox"_s)->lineEdit(), name);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
    };
}

// twoLines is the byte form on disk that the tests expect for twoLinesText, with each line ending
// in CR LF. Tests compare file contents against the bytes and list lines against the text.
const QByteArray twoLines = "a|b|FILE|x\r\n\xc8\xe3\xf0\xfb|c|FOLDER|y\r\n";
const QStringList twoLinesText = {u"a|b|FILE|x"_s, u"Игры|c|FOLDER|y"_s};

} // namespace

// Each slot is one Qt Test case; a slot with a _data partner runs once for each row that partner
// adds.
class TestMenuFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newWithAName();
    void newWithAnEmptyName();
    void newWithAnExistingName();
    void newAsksWhileChanged_data();
    void newAsksWhileChanged();
    void saveIntoMenuFolderNeedsAName();
    void offeredNameReplacesThatFile();
    void openThroughDialog();
    void openFailureChangesNothing();
    void openFromMenuFolder();
    void openFromMissingMenuFolder();
    void quickOpen();
    void quickOpenWhileChangedAnsweredNo();
    void saveWritesBytesAndRefreshesMainMenuPreview_data();
    void saveWritesBytesAndRefreshesMainMenuPreview();
    void saveAsListsOnlyInBufferFiles_data();
    void saveAsListsOnlyInBufferFiles();
    void deleteCurrentFile_data();
    void deleteCurrentFile();
    void deleteFailureKeepsFileBound();
    void chooseFolderWithoutMenuCfg();
    void keysOpenMenusOnlyOnMenuPage();
};

void TestMenuFiles::newWithAName()
{
    EditorFixture editor;
    editor.start();
    // F1 starts a new file. The queued dialog names it, and the editor then creates an empty file
    // in the menu folder's mnu subfolder, binds to it, selects it in quick open and enables
    // deletion.
    editor.prompts.runNextDialog(typeNameAndOk(u"games"_s));
    QTest::keyClick(&editor.window(), Qt::Key_F1);

    const QString path = editor.menuFolderFile(u"mnu/games.mnu"_s);
    // An empty read cannot tell an empty file from a missing one, which is why existence is
    // checked separately.
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/games.mnu"_s), QByteArray());
    QVERIFY(editor.workspace.exists(u"Data/sMenu/mnu/games.mnu"_s));
    QCOMPARE(editor.state.menuPath(), path);
    QCOMPARE(editor.find<QComboBox>("QuickOpenList")->currentText(), u"games.mnu"_s);
    // Both the window title and the state's application title carry the new file's name.
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню - games.mnu"_s);
    QCOMPARE(editor.state.applicationTitle(), u"TAVU - редактор файлов меню - games.mnu"_s);
    QVERIFY(editor.find<QToolButton>("DeleteFileButton")->isEnabled());
}

void TestMenuFiles::newWithAnEmptyName()
{
    EditorFixture editor;
    editor.start();
    editor.find<LineList>("ItemList")->setLines({u"x|y|FILE|z"_s});
    editor.find<QLineEdit>("IconField")->setText(u"icons\\kept.png"_s);
    // Ok is enabled before any name is typed. Accepting with an empty name clears the list and the
    // fields, but it creates no file and leaves the editor unbound, so Delete and Save are off.
    editor.prompts.runNextDialog([](QDialog& dialog) {
        QVERIFY(dialog.findChild<QPushButton*>(u"OkButton"_s)->isEnabled());
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
    });
    QTest::mouseClick(editor.find<QToolButton>("NewButton"), Qt::LeftButton);

    QCOMPARE(editor.state.menuPath(), QString());
    QVERIFY(editor.find<LineList>("ItemList")->isEmpty());
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню"_s);
    QCOMPARE(editor.find<QLineEdit>("IconField")->text(), QString()); // every field, kept or not
    // Makes sure no file made of the extension alone was created from the empty name.
    QVERIFY(!editor.workspace.exists(u"Data/sMenu/mnu/.mnu"_s));
    QVERIFY(!editor.find<QToolButton>("DeleteFileButton")->isEnabled());
    QVERIFY(!editor.window().findChild<QAction*>(u"SaveEntry"_s)->isEnabled());
}

void TestMenuFiles::newWithAnExistingName()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/games.mnu"_s, twoLines);
    editor.start();
    // The first question (replace?) gets No and the second gets Yes; the dialog script below
    // clicks Ok twice to meet both.
    editor.prompts.answerNext(false);
    editor.prompts.answerNext(true);
    bool stayedOpenOnNo = false;
    editor.prompts.runNextDialog([&](QDialog& dialog) {
        auto* name = dialog.findChild<QComboBox*>(u"NameBox"_s);
        // The name box offers the existing menu files without their extension.
        QCOMPARE(itemTexts(name), QStringList{u"games"_s});
        typeText(name->lineEdit(), u"games"_s);
        QPushButton* ok = dialog.findChild<QPushButton*>(u"OkButton"_s);
        QTest::mouseClick(ok, Qt::LeftButton);
        // After No, the dialog must still be open and not accepted, so that another name can be
        // chosen.
        stayedOpenOnNo = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::keyClick(&editor.window(), Qt::Key_F1);

    QVERIFY(stayedOpenOnNo);
    const auto questions = editor.prompts.shownOf(ScriptedPrompts::Kind::Question);
    QCOMPARE(questions.size(), 2);
    QCOMPARE(questions.first().text, u"Файл уже существует. Заменить?"_s);
    QCOMPARE(questions.first().title, u"TAVU - редактор файлов меню"_s);
    // Replacing empties the existing file instead of keeping its two lines.
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/games.mnu"_s), QByteArray());
}

void TestMenuFiles::newAsksWhileChanged_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("No keeps everything") << false;
    QTest::newRow("Yes goes on") << true;
}

void TestMenuFiles::newAsksWhileChanged()
{
    QFETCH(bool, answer);
    EditorFixture editor;
    editor.start();
    editor.find<LineList>("ItemList")->setLines({u"x|y|FILE|z"_s});
    editor.state.setMenuChanged(true);
    // The unsaved-changes question comes first. No must stop before the name dialog, so the dialog
    // count is 0 and the list and the changed flag stay as they are. Yes goes on to the dialog and
    // clears both.
    editor.prompts.answerNext(answer);
    editor.prompts.runNextDialog(typeNameAndOk(QString()));
    QTest::keyClick(&editor.window(), Qt::Key_F1);

    QCOMPARE(editor.prompts.shown().first().text, u"Данные не сохранены. Продолжать?"_s);
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Dialog), answer ? 1 : 0);
    QCOMPARE(editor.find<LineList>("ItemList")->isEmpty(), answer);
    QCOMPARE(editor.state.menuChanged(), !answer);
}

void TestMenuFiles::saveIntoMenuFolderNeedsAName()
{
    EditorFixture editor;
    editor.start();
    editor.find<LineList>("ItemList")->setLines(twoLinesText);
    editor.state.setMenuChanged(true);
    editor.prompts.runNextDialog([](QDialog& dialog) {
        QPushButton* ok = dialog.findChild<QPushButton*>(u"OkButton"_s);
        QLineEdit* name = dialog.findChild<QComboBox*>(u"NameBox"_s)->lineEdit();
        // Ok follows the name box: it is disabled while the box is empty, enabled once text is
        // typed, and disabled again after clearing.
        QVERIFY(!ok->isEnabled());
        typeText(name, u"apps"_s);
        QVERIFY(ok->isEnabled());
        name->clear();
        QVERIFY(!ok->isEnabled());
        typeText(name, u"apps"_s);
        // Return in the name field accepts the dialog just as Ok does.
        QTest::keyClick(name, Qt::Key_Return);
    });
    editor.trigger("SaveInMenuFolderEntry");

    // The file holds exactly twoLines, that is, the list's lines written with CR LF endings.
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/apps.mnu"_s), twoLines);
    QCOMPARE(editor.state.menuPath(), editor.menuFolderFile(u"mnu/apps.mnu"_s));
    QVERIFY(!editor.state.menuChanged());
    QCOMPARE(editor.find<QComboBox>("QuickOpenList")->currentText(), u"apps.mnu"_s);
    // The saved name then appears in both the quick-open list and the buffer list.
    QCOMPARE(itemTexts(editor.find<QComboBox>("BufferMenuFileList")), QStringList{u"apps.mnu"_s});
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню - apps.mnu"_s);
}

// The names offered are the menu files' names without ".mnu", whatever the letter case of their
// extension: the name chosen stands for that file.
void TestMenuFiles::offeredNameReplacesThatFile()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/GAMES.MNU"_s, "old\r\n");
    editor.start();
    editor.find<LineList>("ItemList")->setLines(twoLinesText);
    editor.prompts.answerNext(true);
    editor.prompts.runNextDialog([](QDialog& dialog) {
        auto* name = dialog.findChild<QComboBox*>(u"NameBox"_s);
        QCOMPARE(itemTexts(name), QStringList{u"GAMES"_s});
        name->setFocus();
        // Down picks the single offered entry, so the name comes from the list rather than from
        // typing.
        QTest::keyClick(name, Qt::Key_Down);
        QCOMPARE(name->currentText(), u"GAMES"_s);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
    });
    editor.trigger("SaveInMenuFolderEntry");

    // Exactly one question is shown, the replace question, and it is answered Yes.
    QCOMPARE(editor.prompts.shownOf(ScriptedPrompts::Kind::Question).size(), 1);
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/GAMES.MNU"_s), twoLines);
    // The existing upper-case file is written, not a new file with a lower-case extension, so the
    // offered name stood for that file as it is.
    QVERIFY(!editor.workspace.exists(u"Data/sMenu/mnu/GAMES.mnu"_s));
    QCOMPARE(editor.state.menuPath(), editor.menuFolderFile(u"mnu/GAMES.MNU"_s));
    // Quick open lists the file once, with the extension's letter case as it is on disk.
    QCOMPARE(itemTexts(editor.find<QComboBox>("QuickOpenList")), QStringList{u"GAMES.MNU"_s});
    QCOMPARE(editor.find<QComboBox>("QuickOpenList")->currentText(), u"GAMES.MNU"_s);
}

void TestMenuFiles::openThroughDialog()
{
    EditorFixture editor;
    const QString path = editor.writeMenuFolderFile(u"mnu/games.mnu"_s, twoLines);
    editor.start();
    editor.find<QLineEdit>("NameField")->setText(u"gone"_s);
    editor.find<QLineEdit>("IconField")->setText(u"kept"_s);
    // The next file dialog returns this path; its title and filter are recorded so they can be
    // checked below.
    editor.prompts.chooseNextFile(path);
    editor.trigger("OpenEntry");

    const FileDialogSpec dialog = editor.prompts.fileDialogs().first();
    QCOMPARE(dialog.title, u"Открыть файл меню..."_s);
    QCOMPARE(dialog.filter, u"Файлы меню (.mnu) (*.mnu)"_s);
    QCOMPARE(editor.find<LineList>("ItemList")->lines(), twoLinesText);
    QCOMPARE(editor.state.menuPath(), path);
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню - games.mnu"_s);
    // Opening through the dialog leaves nothing selected in quick open, even though the file lies
    // in the menu folder.
    QCOMPARE(editor.find<QComboBox>("QuickOpenList")->currentIndex(), -1);
    // Opening clears the name field but keeps the icon field.
    QCOMPARE(editor.find<QLineEdit>("NameField")->text(), QString());
    QCOMPARE(editor.find<QLineEdit>("IconField")->text(), u"kept"_s);
    QVERIFY(!editor.find<QToolButton>("DeleteLineButton")->isVisible());
    // The delete-line button is hidden and the item list takes focus after opening.
    QVERIFY(editor.find<LineList>("ItemList")->hasFocus());

    // Save as then proposes the opened file's folder and name.
    editor.prompts.chooseNextFile(QString());
    // Only the save dialog's proposed folder and default name are checked here.
    editor.trigger("SaveAsEntry");
    const FileDialogSpec save = editor.prompts.fileDialogs().last();
    QCOMPARE(save.title, u"Сохранить файл меню как..."_s);
    QCOMPARE(save.folder, editor.menuFolderFile(u"mnu"_s));
    QCOMPARE(save.defaultName, u"games.mnu"_s);
}

void TestMenuFiles::openFailureChangesNothing()
{
    EditorFixture editor;
    const QString current = editor.writeMenuFolderFile(u"mnu/main.mnu"_s, twoLines);
    // start(current) opens main.mnu, so its two lines are in the list before the unsaved line is
    // appended.
    editor.start(current);
    editor.find<LineList>("ItemList")->appendLine(u"unsaved|x|FILE|y"_s);
    editor.state.setMenuChanged(true);
    const QString missing = editor.menuFolderFile(u"mnu/missing.mnu"_s);
    // Yes answers the unsaved-changes question, so the open goes on and then fails on the missing
    // file.
    editor.prompts.answerNext(true);
    editor.prompts.chooseNextFile(missing);
    editor.trigger("OpenEntry");

    const auto errors = editor.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    // The single error message names the path that could not be opened.
    QVERIFY(errors.first().text.contains(missing));
    QCOMPARE(editor.state.menuPath(), current);
    // 3 = the two loaded lines plus the appended unsaved one; the failed open left them, the path
    // and the changed flag untouched.
    QCOMPARE(editor.find<LineList>("ItemList")->count(), 3);
    QVERIFY(editor.state.menuChanged());
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню - main.mnu"_s);
}

void TestMenuFiles::openFromMenuFolder()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, {});
    editor.writeMenuFolderFile(u"mnu/games.mnu"_s, twoLines);
    // notes.txt is not a menu file, so the dialog must leave it out; the listed files come in name
    // order, games before main.
    editor.writeMenuFolderFile(u"mnu/notes.txt"_s, {});
    editor.start();
    QStringList listed;
    editor.prompts.runNextDialog([&](QDialog& dialog) {
        auto* files = dialog.findChild<LineList*>(u"FileList"_s);
        listed = files->lines();
        QCOMPARE(dialog.windowTitle(), u"Открыть меню"_s);
        // The dialog has a fixed width of 165.
        QCOMPARE(dialog.width(), 165);
        QPushButton* ok = dialog.findChild<QPushButton*>(u"OkButton"_s);
        // Ok stays off until a file is selected. The list starts with focus and no selection, so
        // one Down selects the first entry.
        QVERIFY(!ok->isEnabled());
        QCOMPARE(dialog.focusWidget(), files);
        QTest::keyClick(files, Qt::Key_Down); // games.mnu, the first
        QVERIFY(ok->isEnabled());
        // Return on the file list accepts the dialog and opens the selected file.
        QTest::keyClick(files, Qt::Key_Return);
    });
    editor.trigger("OpenFromMenuFolderEntry");

    QCOMPARE(listed, (QStringList{u"games.mnu"_s, u"main.mnu"_s}));
    QCOMPARE(editor.find<LineList>("ItemList")->lines(), twoLinesText);
    QCOMPARE(editor.state.menuPath(), editor.menuFolderFile(u"mnu/games.mnu"_s));
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню -  games.mnu"_s);
    QCOMPARE(editor.state.applicationTitle(), u"TAVU - редактор файлов меню - games.mnu"_s);
    QCOMPARE(editor.find<QComboBox>("QuickOpenList")->currentText(), u"games.mnu"_s);

    // Esc cancels and changes nothing.
    editor.prompts.runNextDialog([](QDialog& dialog) {
        QTest::keyClick(dialog.findChild<LineList*>(u"FileList"_s), Qt::Key_Escape);
    });
    // This other action leads to the same kind of dialog; Esc on its list closes it, and the bound
    // path stays the same.
    editor.trigger("ListOpenFromMenuFolderEntry");
    QCOMPARE(editor.state.menuPath(), editor.menuFolderFile(u"mnu/games.mnu"_s));
}

void TestMenuFiles::openFromMissingMenuFolder()
{
    EditorFixture editor;
    editor.start();
    // No mnu subfolder was written here, so the editor reports that folder's path in a single
    // error and opens no dialog.
    editor.trigger("OpenFromMenuFolderEntry");
    const auto errors = editor.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().text.contains(editor.menuFolderFile(u"mnu"_s)));
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Dialog), 0);
}

void TestMenuFiles::quickOpen()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/games.mnu"_s, twoLines);
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, "m|i|FILE|p\r\n");
    editor.start();
    editor.find<QLineEdit>("NameField")->setText(u"stays"_s);
    QComboBox* quickOpen = editor.find<QComboBox>("QuickOpenList");
    // Setting the index alone is not a user choice; emitting activated is what opens the file.
    // Index 0 is games.mnu, which sorts before main.mnu.
    quickOpen->setCurrentIndex(0);
    Q_EMIT quickOpen->activated(0);

    QCOMPARE(editor.find<LineList>("ItemList")->lines(), twoLinesText);
    QCOMPARE(editor.state.menuPath(), editor.menuFolderFile(u"mnu/games.mnu"_s));
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню - games.mnu"_s);
    // Unlike opening through the dialog, quick open keeps the name field's text.
    QCOMPARE(editor.find<QLineEdit>("NameField")->text(), u"stays"_s);
    // With nothing unsaved, no prompt of any kind is shown.
    QVERIFY(editor.prompts.shown().isEmpty());
}

void TestMenuFiles::quickOpenWhileChangedAnsweredNo()
{
    EditorFixture editor;
    const QString games = editor.writeMenuFolderFile(u"mnu/games.mnu"_s, twoLines);
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, "m|i|FILE|p\r\n");
    editor.start();
    editor.prompts.chooseNextFile(games);
    // The file is opened through the dialog first, so it is bound before the unsaved edit is made.
    editor.trigger("OpenEntry");
    editor.find<LineList>("ItemList")->appendLine(u"new|i|FILE|p"_s);
    editor.state.setMenuChanged(true);

    QComboBox* quickOpen = editor.find<QComboBox>("QuickOpenList");
    // No is queued for the unsaved-changes question that the quick-open choice raises.
    editor.prompts.answerNext(false);
    quickOpen->setCurrentIndex(1);
    Q_EMIT quickOpen->activated(1);

    QCOMPARE(editor.prompts.shown().last().text, u"Данные не сохранены. Продолжать?"_s);
    // 3 = the two loaded lines plus the appended one; refusing keeps the list, the path and the
    // title.
    QCOMPARE(editor.find<LineList>("ItemList")->count(), 3);
    QCOMPARE(editor.state.menuPath(), games);
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню - games.mnu"_s);
    // The combo goes back to showing the bound file instead of the refused choice.
    QCOMPARE(quickOpen->currentText(), u"games.mnu"_s);
}

void TestMenuFiles::saveWritesBytesAndRefreshesMainMenuPreview_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("refreshes");
    // A refresh depends on the file's name being main.mnu in any letter case and in any folder.
    // Row paths are relative to the workspace root.
    QTest::newRow("Main.Mnu in any folder") << u"elsewhere/Main.Mnu"_s << 1;
    QTest::newRow("another file") << u"Data/sMenu/mnu/games.mnu"_s << 0;
}

void TestMenuFiles::saveWritesBytesAndRefreshesMainMenuPreview()
{
    QFETCH(QString, name);
    QFETCH(int, refreshes);
    EditorFixture editor;
    const QString path = editor.workspace.writeFile(name, "old\n");
    editor.start();
    editor.prompts.chooseNextFile(path);
    editor.trigger("OpenEntry");
    LineList* items = editor.find<LineList>("ItemList");
    // A trailing empty line is added, so the expected bytes end with one more CR LF: empty lines
    // are written too.
    items->setLines(twoLinesText + QStringList{QString()});
    editor.state.setMenuChanged(true);
    // The spy counts previewRefreshRequested emissions from the MenuFiles object during the save.
    QSignalSpy refresh(editor.find<MenuFiles>("MenuFiles"), &MenuFiles::previewRefreshRequested);
    // This save writes over the bound file, which is why the file is read back under the same
    // name.
    editor.trigger("ListSaveEntry");

    QCOMPARE(editor.workspace.readFile(name), twoLines + "\r\n");
    QVERIFY(!editor.state.menuChanged());
    QCOMPARE(refresh.count(), refreshes);
}

void TestMenuFiles::saveAsListsOnlyInBufferFiles_data()
{
    QTest::addColumn<bool>("sameCase");
    QTest::newRow("menu folder") << true;
    QTest::newRow("menu folder in other letter case") << false;
}

void TestMenuFiles::saveAsListsOnlyInBufferFiles()
{
    QFETCH(bool, sameCase);
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, "m|i|FILE|p\r\n");
    // An upper-case MNU folder sits beside mnu; the second row saves a new file there.
    editor.workspace.makeFolder(u"Data/sMenu/MNU"_s);
    editor.start();
    editor.find<LineList>("ItemList")->setLines(twoLinesText);
    const QString path = editor.menuFolderFile(sameCase ? u"mnu/main.mnu"_s : u"MNU/new.mnu"_s);
    editor.prompts.chooseNextFile(path);
    QSignalSpy refresh(editor.find<MenuFiles>("MenuFiles"), &MenuFiles::previewRefreshRequested);
    editor.trigger("SaveAsEntry");

    // path is absolute, so removing the root and its following slash gives the relative name that
    // readFile takes.
    QCOMPARE(editor.workspace.readFile(path.mid(editor.workspace.root().size() + 1)), twoLines);
    QCOMPARE(editor.state.menuPath(), path);
    // Save As asks for no preview refresh, even when the target is main.mnu.
    QCOMPARE(refresh.count(), 0);
    QCOMPARE(editor.window().windowTitle(),
             u"TAVU - редактор файлов меню - "_s + path.section(u'/', -1));
    // Quick open keeps its single entry after Save As.
    QCOMPARE(itemTexts(editor.find<QComboBox>("QuickOpenList")), QStringList{u"main.mnu"_s});

    if (sameCase) {
        // Saved as a new name into the menu folder: only the buffer's list learns of it.
        editor.prompts.chooseNextFile(editor.menuFolderFile(u"mnu/games.mnu"_s));
        // The same Save As run from the list's own action, this time to a new name.
        editor.trigger("ListSaveAsEntry");
        QStringList buffered = itemTexts(editor.find<QComboBox>("BufferMenuFileList"));
        buffered.sort();
        QCOMPARE(buffered, (QStringList{u"games.mnu"_s, u"main.mnu"_s}));
        QCOMPARE(itemTexts(editor.find<QComboBox>("QuickOpenList")), QStringList{u"main.mnu"_s});
    } else {
        // A file saved into the differently cased MNU folder is not added to the buffer list.
        QCOMPARE(itemTexts(editor.find<QComboBox>("BufferMenuFileList")),
                 QStringList{u"main.mnu"_s});
    }
}

void TestMenuFiles::deleteCurrentFile_data()
{
    QTest::addColumn<bool>("goneBefore");
    QTest::newRow("file on disk") << false;
    // Another program removed it first: there is nothing to fail at, the editor lets it go.
    QTest::newRow("file already gone from disk") << true;
}

void TestMenuFiles::deleteCurrentFile()
{
    QFETCH(bool, goneBefore);
    EditorFixture editor;
    const QString games = editor.writeMenuFolderFile(u"mnu/games.mnu"_s, twoLines);
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, {});
    editor.start(games);
    if (goneBefore) {
        // The file is removed behind the editor's back; QTRY waits until the help line reports it
        // gone, so the editor has noticed before Delete is pressed.
        QVERIFY(QFile::remove(games));
        QTRY_VERIFY(editor.find<QLabel>("HelpLine")->text().contains(u"удалён"_s));
    }
    // Yes confirms the delete question.
    editor.prompts.answerNext(true);
    QTest::mouseClick(editor.find<QToolButton>("DeleteFileButton"), Qt::LeftButton);

    // No error is shown in either row, so a file that is already missing counts as deleted.
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 0);
    const auto question = editor.prompts.shownOf(ScriptedPrompts::Kind::Question).first();
    QCOMPARE(question.title, u"TAVO - Редактор меню"_s);
    // The question names the file's full path and ends with a question mark.
    QCOMPARE(question.text, u"Вы действительно хотите удалить файл "_s + games + u'?');
    QVERIFY(!editor.workspace.exists(u"Data/sMenu/mnu/games.mnu"_s));
    QCOMPARE(editor.state.menuPath(), QString());
    QVERIFY(editor.find<LineList>("ItemList")->isEmpty());
    QVERIFY(!editor.find<QToolButton>("DeleteFileButton")->isEnabled());
    // Both save actions are disabled once the editor is unbound.
    for (const char* save : {"SaveEntry", "ListSaveEntry"})
        QVERIFY(!editor.window().findChild<QAction*>(QString::fromLatin1(save))->isEnabled());
    // The deleted name leaves both lists, and main.mnu stays.
    QCOMPARE(itemTexts(editor.find<QComboBox>("QuickOpenList")), QStringList{u"main.mnu"_s});
    QCOMPARE(itemTexts(editor.find<QComboBox>("BufferMenuFileList")), QStringList{u"main.mnu"_s});
    // The title still names the deleted file.
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню - games.mnu"_s);
}

void TestMenuFiles::deleteFailureKeepsFileBound()
{
    EditorFixture editor;
    // A folder in the file's place cannot be removed as a file.
    const QString path = editor.workspace.makeFolder(u"Data/sMenu/mnu/odd.mnu"_s);
    // The inner file keeps the folder from being empty.
    editor.workspace.writeFile(u"Data/sMenu/mnu/odd.mnu/inside"_s, "x");
    editor.start();
    // The path is bound directly through the state instead of by opening a file.
    editor.state.setMenuPath(path);
    editor.find<LineList>("ItemList")->setLines(twoLinesText);
    editor.prompts.answerNext(true);
    QTest::mouseClick(editor.find<QToolButton>("DeleteFileButton"), Qt::LeftButton);

    // A single error is shown, and both the path and the lines stay bound.
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 1);
    QCOMPARE(editor.state.menuPath(), path);
    QCOMPARE(editor.find<LineList>("ItemList")->lines(), twoLinesText);
}

void TestMenuFiles::chooseFolderWithoutMenuCfg()
{
    EditorFixture editor;
    // menu.cfg exists only under the old menu folder, so the new folder has none.
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, "X0 :0\r\n");
    const QString games = editor.writeMenuFolderFile(u"mnu/games.mnu"_s, twoLines);
    const QString other = editor.workspace.makeFolder(u"other"_s);
    editor.workspace.writeFile(u"other/mnu/apps.mnu"_s, {});
    editor.start(games);
    // The phone screen is shown first so the test can check that switching folders hides it.
    editor.find<QWidget>("PhoneScreen")->show();
    editor.state.setMenuChanged(true);
    editor.prompts.chooseNextFolder(other);
    QTest::mouseClick(editor.find<QToolButton>("BrowseMenuFolderButton"), Qt::LeftButton);

    // The first prompt shown is the folder chooser, identified by its title.
    QCOMPARE(editor.prompts.shown().first().title,
             u"Выберите рабочую папку с меню \"Пуск\" (sMenu)"_s);
    QCOMPARE(editor.state.menuFolder(), other);
    QCOMPARE(editor.find<QLineEdit>("MenuFolderField")->text(), other);
    QCOMPARE(itemTexts(editor.find<QComboBox>("QuickOpenList")), QStringList{u"apps.mnu"_s});
    QCOMPARE(itemTexts(editor.find<QComboBox>("BufferMenuFileList")), QStringList{u"apps.mnu"_s});
    QVERIFY(!editor.find<QWidget>("PhoneScreen")->isVisible());
    // The label names the missing cfg path under the new folder.
    QCOMPARE(editor.find<QLabel>("CfgFileName")->text(),
             u"Не найден "_s + other + u"/data/menu.cfg"_s);
    // The cfg list still shows 30 lines even though no cfg file was found.
    QCOMPARE(editor.find<LineList>("CfgLines")->count(), 30);
    // The open menu file stays open and bound to its old path.
    QCOMPARE(editor.state.menuPath(), games);
    QCOMPARE(editor.find<LineList>("ItemList")->lines(), twoLinesText);
    QVERIFY(editor.state.menuChanged());
    // The missing cfg file is not created in the new folder.
    QVERIFY(!editor.workspace.exists(u"other/data"_s));
}

void TestMenuFiles::keysOpenMenusOnlyOnMenuPage()
{
    EditorFixture editor;
    editor.start();
    auto* saveMenu = editor.window().findChild<QMenu*>(u"SaveMenu"_s);
    auto* openMenu = editor.window().findChild<QMenu*>(u"OpenMenu"_s);

    // F2 pops up the save menu while the menu page (index 0) is current.
    QTest::keyClick(&editor.window(), Qt::Key_F2);
    QVERIFY(saveMenu->isVisible());
    QStringList entries;
    for (const QAction* entry : saveMenu->actions())
        entries.append(entry->text());
    // The QString() entry is the separator between the save entries and the send entries, since
    // separators carry no text.
    QCOMPARE(entries,
             (QStringList{u"&1 Cохранить"_s, u"&2 Сохранить как..."_s,
                          u"&3 Сохранить в ...\\mnu..."_s, QString(),
                          u"&4 Отправить на телефон..."_s, u"&5 Отправить всё изменённое"_s}));
    saveMenu->close();

    // On page 1, F3 opens nothing, and F1 starts no new file: the queued dialog is never run.
    editor.find<QTabWidget>("Pages")->setCurrentIndex(1);
    QTest::keyClick(&editor.window(), Qt::Key_F3);
    QVERIFY(!openMenu->isVisible());
    editor.prompts.runNextDialog(typeNameAndOk(u"x"_s));
    QTest::keyClick(&editor.window(), Qt::Key_F1);
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Dialog), 0);

    // Back on page 0, F3 opens the open menu.
    editor.find<QTabWidget>("Pages")->setCurrentIndex(0);
    QTest::keyClick(&editor.window(), Qt::Key_F3);
    QVERIFY(openMenu->isVisible());
    openMenu->close();
}

QTEST_MAIN(TestMenuFiles)
#include "tst_menufiles.moc"
