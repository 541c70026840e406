/*
 * Checks the configuration page's file commands, Open, Save, Save As, Save into the workspace file
 * and Reload, through CfgEditor, a fixture that starts on that page and wraps the lookups of its
 * widgets by object name. Each test lays out files in the fixture's workspace, queues answers and
 * chosen file names in the prompts, clicks a button, then checks the bytes on disk, the line list,
 * the file label, the changed flag and state path, whether Save and Reload are enabled, how often
 * a preview refresh was requested, and which prompts were shown. Files are read from LF or CRLF
 * text and saved with CRLF line ends.
 */
#include "app/mainwindow.h"
#include "cfg/cfgfilecommands.h"
#include "cfg/cfgline.h"
#include "common/linelist.h"
#include "support/editorfixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

// The file label puts this in front of the workspace path while that file is missing.
const QString notFound = u"Не найден "_s;
const QString unsavedQuestion = u"Данные не сохранены. Продолжать?"_s;
// A Qt name filter: two filters separated by ";;", each a label followed by its patterns in
// parentheses.
const QString cfgFilter = u"menu.cfg (menu.cfg);;Все файлы (*)"_s;

// What "Сохранить ...\data\menu.cfg" writes in a workspace without menu.cfg.
const QByteArray defaultFile = ";this is simple menu config\r\n"
                               "Price :\r\n"
                               "Name :\r\n"
                               "Copiright :\r\n"
                               ";data here\r\n"
                               "MainBGimg :\r\n"
                               "ItemTopImg :\r\n"
                               "ItemOneImg :\r\n"
                               "ItemImg :\r\n"
                               "ItemBtmImg :\r\n"
                               "ArrowItemTopImg :\r\n"
                               "ArrowItemImg :\r\n"
                               "ArrowItemBtmImg :\r\n"
                               "StartButtonImg :\r\n"
                               "MainCursorImg :\r\n"
                               "SubCursorImg :\r\n"
                               "ItemColor :\r\n"
                               "ItemBorder :\r\n"
                               "SmItemColor :\r\n"
                               "SmItemBorder :\r\n"
                               "SelItemColor :\r\n"
                               "SelItemBorder :\r\n"
                               "SmSelItemColor :\r\n"
                               "SmSelItemBorder :\r\n"
                               "X0 :0\r\n"
                               "Y0 :0\r\n"
                               "ItemXofsMain :0\r\n"
                               "ItemXofsSub :0\r\n"
                               "ItemYofsMain :0\r\n"
                               "ItemTextXofs :0\r\n";

// LF line ends, a comment, Cyrillic in Windows-1251 ("Моё"), an empty line, an unknown key, a
// key given twice and text after a second colon.
const QByteArray mixedFile = ";my menu\n"
                             "Name:\xcc\xee\xb8\n"
                             "\n"
                             "Wallpaper :w.png\n"
                             "X0 :5\n"
                             "X0 :7\n"
                             "Copiright :(c) 2009: all\n";
// The lines read from mixedFile: decoded text, line ends removed, and the empty line, unknown key
// and duplicate key kept in their places.
const QStringList mixedLines = {u";my menu"_s,
                                u"Name:Моё"_s,
                                QString(),
                                u"Wallpaper :w.png"_s,
                                u"X0 :5"_s,
                                u"X0 :7"_s,
                                u"Copiright :(c) 2009: all"_s};

// The form the save commands write. The bytes arrive by value, so replace changes this copy only,
// turning each LF into CRLF.
QByteArray withCrLf(QByteArray bytes)
{
    return bytes.replace("\n", "\r\n");
}

// The editor showing its configuration page.
class CfgEditor : public EditorFixture
{
public:
    void startOnCfgPage()
    {
        start();
        // The page is picked by its widget rather than by index.
        find<QTabWidget>("Pages")->setCurrentWidget(find<QWidget>("CfgEditorPage"));
    }

    void click(const char* button) const
    {
        // QTest::mouseClick with no position clicks the button's centre.
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    }
    bool enabled(const char* button) const { return find<QPushButton>(button)->isEnabled(); }

    LineList* cfg() const { return find<LineList>("CfgLines"); }
    QStringList lines() const { return cfg()->lines(); }
    QString fileLabel() const { return find<QLabel>("CfgFileName")->text(); }
    QLabel* description() const { return find<QLabel>("KeyDescription"); }
    CfgFileCommands* commands() const { return find<CfgFileCommands>("CfgFileCommands"); }

    // Both helpers name the same file: this one as a full path for comparing with labels and
    // state, the next by its path inside the workspace.
    QString workspaceCfg() const { return menuFolderFile(u"data/menu.cfg"_s); }
    QByteArray workspaceCfgBytes() const
    {
        return workspace.readFile(u"Data/sMenu/data/menu.cfg"_s);
    }
};

} // namespace

class TestCfgFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingWorkspaceFileIsCreatedFromDefaultLines();
    void saveCommandsKeepEveryLine_data();
    void saveCommandsKeepEveryLine();
    void openedFileIsWhatTheOtherCommandsUse();
    void openAsksWhileChanged_data();
    void openAsksWhileChanged();
    void failedOpenKeepsTheOldFile();
    void reloadDiscardsEditsWithoutAsking_data();
    void reloadDiscardsEditsWithoutAsking();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void hexMessagesGoThroughPrompts_data();
    void hexMessagesGoThroughPrompts();
};

void TestCfgFiles::missingWorkspaceFileIsCreatedFromDefaultLines()
{
    CfgEditor editor;
    editor.startOnCfgPage();
    // With no menu.cfg in the workspace, the lines come from the list of default lines.
    QCOMPARE(editor.lines(), editor.find<LineList>("DefaultCfgLines")->lines());
    QCOMPARE(editor.fileLabel(), notFound + editor.workspaceCfg());
    // Save and Reload stay disabled while the workspace file does not exist.
    QVERIFY(!editor.enabled("CfgSaveButton"));
    QVERIFY(!editor.enabled("CfgReloadButton"));
    // Starting shows the defaults without writing them to disk.
    QVERIFY(!editor.workspace.exists(u"Data/sMenu/data/menu.cfg"_s));

    editor.state.setCfgChanged(true);
    QVERIFY(editor.find<QLabel>("CfgChangedMark")->isVisible());
    QSignalSpy refreshes(editor.commands(), &CfgFileCommands::previewRefreshRequested);
    // Saving into the workspace creates the file with CRLF ends, makes Save and Reload usable and
    // clears the changed mark, all without asking anything and without a preview refresh.
    editor.click("CfgSaveInWorkspaceButton");

    QCOMPARE(editor.workspaceCfgBytes(), defaultFile);
    QCOMPARE(editor.fileLabel(), editor.workspaceCfg());
    QVERIFY(editor.enabled("CfgSaveButton"));
    QVERIFY(editor.enabled("CfgReloadButton"));
    QVERIFY(!editor.state.cfgChanged());
    QVERIFY(!editor.find<QLabel>("CfgChangedMark")->isVisible());
    QCOMPARE(refreshes.count(), 0);
    QVERIFY(editor.prompts.shown().isEmpty());
}

void TestCfgFiles::saveCommandsKeepEveryLine_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QByteArray>("workspaceAfter");
    const QString workspaceCfg = u"Data/sMenu/data/menu.cfg"_s;
    // Save and Save into the workspace both write the workspace file without a dialog.
    QTest::newRow("save") << "CfgSaveButton"_ba << workspaceCfg << 0 << withCrLf(mixedFile);
    QTest::newRow("save into the workspace file")
        << "CfgSaveInWorkspaceButton"_ba << workspaceCfg << 0 << withCrLf(mixedFile);
    // Save As asks once for a target and writes only there, so the workspace file keeps its
    // original LF bytes.
    QTest::newRow("save as") << "CfgSaveAsButton"_ba << u"copies/menu.cfg"_s << 1 << mixedFile;
}

void TestCfgFiles::saveCommandsKeepEveryLine()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, target);
    QFETCH(int, dialogs);
    QFETCH(QByteArray, workspaceAfter);
    CfgEditor editor;
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, mixedFile);
    editor.workspace.makeFolder(u"copies"_s);
    editor.startOnCfgPage();
    QCOMPARE(editor.lines(), mixedLines);
    QCOMPARE(editor.fileLabel(), editor.workspaceCfg());
    QVERIFY(editor.enabled("CfgSaveButton"));
    QVERIFY(editor.enabled("CfgReloadButton"));

    editor.state.setCfgChanged(true);
    // The chosen name is queued in every row, but only Save As asks for a file, so the other rows
    // never use it.
    editor.prompts.chooseNextFile(editor.workspace.path(target));
    QSignalSpy refreshes(editor.commands(), &CfgFileCommands::previewRefreshRequested);
    editor.click(button.constData());

    // Every line survives saving: the comment, the empty line, the unknown key, both X0 lines and
    // the text after the second colon, now with CRLF ends.
    QCOMPARE(editor.workspace.readFile(target), withCrLf(mixedFile));
    QCOMPARE(editor.workspaceCfgBytes(), workspaceAfter);
    QVERIFY(!editor.state.cfgChanged());
    // After Save As the target becomes the current file, in the state and in the label.
    QCOMPARE(editor.state.cfgPath(), editor.workspace.path(target));
    QCOMPARE(editor.fileLabel(), editor.workspace.path(target));
    QCOMPARE(editor.lines(), mixedLines);
    QCOMPARE(refreshes.count(), 0);
    QCOMPARE(editor.prompts.fileDialogs().size(), dialogs);
    for (const FileDialogSpec& spec : editor.prompts.fileDialogs()) {
        QCOMPARE(spec.title, u"Сохранить menu.cfg как..."_s);
        QCOMPARE(spec.filter, cfgFilter);
        QCOMPARE(spec.defaultName, u"menu.cfg"_s);
    }
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Question), 0);
}

void TestCfgFiles::openedFileIsWhatTheOtherCommandsUse()
{
    CfgEditor editor;
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, "Name :a\r\n");
    const QString other = editor.workspace.writeFile(u"elsewhere/menu.cfg"_s, "Name :b\n");
    editor.startOnCfgPage();
    // A non-empty description makes it visible that opening a file clears it.
    editor.description()->setText(u"Название"_s);
    QSignalSpy refreshes(editor.commands(), &CfgFileCommands::previewRefreshRequested);

    editor.prompts.chooseNextFile(other);
    editor.click("CfgOpenButton");
    QCOMPARE(editor.prompts.fileDialogs().size(), 1);
    QCOMPARE(editor.prompts.fileDialogs().first().title, u"Открыть menu.cfg..."_s);
    QCOMPARE(editor.prompts.fileDialogs().first().filter, cfgFilter);
    QCOMPARE(editor.lines(), QStringList{u"Name :b"_s});
    QCOMPARE(editor.state.cfgPath(), other);
    QCOMPARE(editor.fileLabel(), other);
    QCOMPARE(editor.description()->text(), QString());
    // Opening a file requests exactly one preview refresh.
    QCOMPARE(refreshes.count(), 1);

    editor.cfg()->replaceLine(0, u"Name :c"_s);
    editor.state.setCfgChanged(true);
    // Save writes the opened file, not the workspace one, and clears the changed flag.
    editor.click("CfgSaveButton");
    QCOMPARE(editor.workspace.readFile(u"elsewhere/menu.cfg"_s), "Name :c\r\n"_ba);
    QVERIFY(!editor.state.cfgChanged());

    // The file is changed behind the editor's back, so Reload has to read it again from disk.
    editor.workspace.writeFile(u"elsewhere/menu.cfg"_s, "Name :d\r\n");
    editor.click("CfgReloadButton");
    QCOMPARE(editor.lines(), QStringList{u"Name :d"_s});
    QCOMPARE(refreshes.count(), 2);

    editor.cfg()->replaceLine(0, u"Name :e"_s);
    // After an Open, saving into the workspace also writes the opened file, and the label keeps
    // its path.
    editor.click("CfgSaveInWorkspaceButton");
    QCOMPARE(editor.workspace.readFile(u"elsewhere/menu.cfg"_s), "Name :e\r\n"_ba);
    QCOMPARE(editor.fileLabel(), other);

    // The workspace file was never touched after the opened file took over.
    QCOMPARE(editor.workspaceCfgBytes(), "Name :a\r\n"_ba);
    QCOMPARE(editor.prompts.shown().size(), 1); // the open dialog only
}

void TestCfgFiles::openAsksWhileChanged_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<bool>("opens");
    // Without unsaved changes nothing is asked and the file dialog opens straight away.
    QTest::newRow("unchanged") << false << false << true << 0 << 1 << true;
    QTest::newRow("changed, Yes") << true << true << true << 1 << 1 << true;
    // Answering No stops before the file dialog, so nothing is chosen or opened.
    QTest::newRow("changed, No") << true << false << true << 1 << 0 << false;
    // An empty chosen name stands for a cancelled dialog: nothing opens and the state stays as it
    // was.
    QTest::newRow("dialog cancelled") << false << false << false << 0 << 1 << false;
}

void TestCfgFiles::openAsksWhileChanged()
{
    QFETCH(bool, changed);
    QFETCH(bool, answer);
    QFETCH(bool, choose);
    QFETCH(int, questions);
    QFETCH(int, dialogs);
    QFETCH(bool, opens);
    CfgEditor editor;
    // The workspace has no menu.cfg here, so the page starts with the default lines and the
    // not-found label.
    const QString other = editor.workspace.writeFile(u"elsewhere/menu.cfg"_s, "Name :b\r\n");
    editor.startOnCfgPage();
    const QStringList defaults = editor.lines();
    editor.description()->setText(u"Цена"_s);
    editor.state.setCfgChanged(changed);
    editor.prompts.answerNext(answer);
    editor.prompts.chooseNextFile(choose ? other : QString());
    QSignalSpy refreshes(editor.commands(), &CfgFileCommands::previewRefreshRequested);
    editor.click("CfgOpenButton");

    const auto asked = editor.prompts.shownOf(ScriptedPrompts::Kind::Question);
    QCOMPARE(asked.size(), questions);
    for (const ScriptedPrompts::Shown& question : asked) {
        QCOMPARE(question.title, u"TAVU - редактор файлов меню"_s);
        QCOMPARE(question.text, unsavedQuestion);
    }
    QCOMPARE(editor.prompts.fileDialogs().size(), dialogs);
    QCOMPARE(editor.lines(), opens ? QStringList{u"Name :b"_s} : defaults);
    QCOMPARE(editor.state.cfgPath(), opens ? other : editor.workspaceCfg());
    QCOMPARE(editor.fileLabel(), opens ? other : notFound + editor.workspaceCfg());
    // A successful open clears the changed flag; in every other row the flag stays as set.
    QCOMPARE(editor.state.cfgChanged(), changed && !opens);
    QCOMPARE(editor.description()->text(), opens ? QString() : u"Цена"_s);
    QCOMPARE(refreshes.count(), opens ? 1 : 0);
    // Open leaves Save and Reload as the workspace's file set them.
    QVERIFY(!editor.enabled("CfgSaveButton"));
    QVERIFY(!editor.enabled("CfgReloadButton"));
}

void TestCfgFiles::failedOpenKeepsTheOldFile()
{
    CfgEditor editor;
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, "Name :a\r\n");
    editor.startOnCfgPage();
    editor.cfg()->replaceLine(0, u"Name :z"_s);
    editor.state.setCfgChanged(true);
    editor.description()->setText(u"Название"_s);
    // A file in a folder that does not exist, so reading it fails.
    const QString unreadable = editor.workspace.path(u"gone/menu.cfg"_s);
    // Yes is queued for the unsaved question, so the failure comes from reading, not from
    // refusing.
    editor.prompts.answerNext(true);
    editor.prompts.chooseNextFile(unreadable);
    QSignalSpy refreshes(editor.commands(), &CfgFileCommands::previewRefreshRequested);
    editor.click("CfgOpenButton");

    // A single error names the unreadable path; the lines, the flag, the path, the label and the
    // description stay as they were, and no refresh is requested.
    const auto errors = editor.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().text.contains(unreadable), qPrintable(errors.first().text));
    QCOMPARE(editor.lines(), QStringList{u"Name :z"_s});
    QVERIFY(editor.state.cfgChanged());
    QCOMPARE(editor.state.cfgPath(), editor.workspaceCfg());
    QCOMPARE(editor.fileLabel(), editor.workspaceCfg());
    QCOMPARE(editor.description()->text(), u"Название"_s);
    QCOMPARE(refreshes.count(), 0);

    // Save still writes the file the lines came from.
    editor.click("CfgSaveButton");
    QCOMPARE(editor.workspaceCfgBytes(), "Name :z\r\n"_ba);
    // Saving did not create the missing folder of the failed open.
    QVERIFY(!editor.workspace.exists(u"gone"_s));
}

void TestCfgFiles::reloadDiscardsEditsWithoutAsking_data()
{
    QTest::addColumn<bool>("removeFile");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("file present") << false << QStringList{u"Name :a"_s};
    // When the file is gone, Reload keeps the edited lines but still clears the flag and the
    // description and requests a refresh.
    QTest::newRow("file removed: the lines stay") << true << QStringList{u"Name :z"_s};
}

void TestCfgFiles::reloadDiscardsEditsWithoutAsking()
{
    QFETCH(bool, removeFile);
    QFETCH(QStringList, lines);
    CfgEditor editor;
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, "Name :a\n");
    editor.startOnCfgPage();
    editor.cfg()->replaceLine(0, u"Name :z"_s);
    editor.state.setCfgChanged(true);
    editor.description()->setText(u"Название"_s);
    if (removeFile)
        QVERIFY(QFile::remove(editor.workspaceCfg()));
    QSignalSpy refreshes(editor.commands(), &CfgFileCommands::previewRefreshRequested);
    editor.click("CfgReloadButton");

    // Reload never asks, even with unsaved edits.
    QVERIFY(editor.prompts.shown().isEmpty());
    QCOMPARE(editor.lines(), lines);
    QVERIFY(!editor.state.cfgChanged());
    QCOMPARE(editor.description()->text(), QString());
    QCOMPARE(refreshes.count(), 1);
}

void TestCfgFiles::failedSaveChangesNothing_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("haveFile");
    QTest::addColumn<bool>("fileForDataFolder");
    QTest::addColumn<QString>("target");
    const QString workspaceCfg = u"Data/sMenu/data/menu.cfg"_s;
    // The data folder is swapped for a plain file after starting, so writing menu.cfg inside it
    // fails.
    QTest::newRow("save, a file where the folder was")
        << "CfgSaveButton"_ba << true << true << workspaceCfg;
    // A folder named menu.cfg sits where the file goes, so at start there is no file and Save and
    // Reload are disabled.
    QTest::newRow("save into the workspace, a folder in the way")
        << "CfgSaveInWorkspaceButton"_ba << false << false << workspaceCfg;
    // The target lies below "plain", which is a file, not a folder.
    QTest::newRow("save as below a file")
        << "CfgSaveAsButton"_ba << true << false << u"plain/menu.cfg"_s;
}

void TestCfgFiles::failedSaveChangesNothing()
{
    QFETCH(QByteArray, button);
    QFETCH(bool, haveFile);
    QFETCH(bool, fileForDataFolder);
    QFETCH(QString, target);
    CfgEditor editor;
    if (haveFile)
        editor.writeMenuFolderFile(u"data/menu.cfg"_s, "Name :a\r\n");
    else
        editor.workspace.makeFolder(u"Data/sMenu/data/menu.cfg"_s);
    editor.startOnCfgPage();
    editor.cfg()->replaceLine(0, u"Name :z"_s);
    editor.state.setCfgChanged(true);
    if (fileForDataFolder) {
        // Removing the data folder also removes the menu.cfg written above, before a file named
        // "data" takes its place.
        QVERIFY(QDir(editor.menuFolderFile(u"data"_s)).removeRecursively());
        editor.writeMenuFolderFile(u"data"_s, "not a folder");
    }
    // Written in every row, but only the Save As target depends on it.
    editor.workspace.writeFile(u"plain"_s, "not a folder");
    // Lines and label are taken after the edits so the checks below show that the failed save
    // changed neither.
    const QStringList lines = editor.lines();
    const QString label = editor.fileLabel();
    editor.prompts.chooseNextFile(editor.workspace.path(target));
    editor.click(button.constData());

    // A single error names the target path and every piece of state stays as before.
    const auto errors = editor.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().text.contains(editor.workspace.path(target)),
             qPrintable(errors.first().text));
    QCOMPARE(editor.lines(), lines);
    QVERIFY(editor.state.cfgChanged());
    QCOMPARE(editor.state.cfgPath(), editor.workspaceCfg());
    QCOMPARE(editor.fileLabel(), label);
    // Save and Reload stay enabled exactly when the workspace file existed at start.
    QCOMPARE(editor.enabled("CfgSaveButton"), haveFile);
    QCOMPARE(editor.enabled("CfgReloadButton"), haveFile);
}

void TestCfgFiles::hexMessagesGoThroughPrompts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("messages");
    QTest::newRow("one bad character") << u"G1"_s << 1;
    QTest::newRow("two bad characters") << u"zz"_s << 2;
    QTest::newRow("digits only") << u"1f"_s << 0;
}

void TestCfgFiles::hexMessagesGoThroughPrompts()
{
    QFETCH(QString, text);
    QFETCH(int, messages);
    ScriptedPrompts prompts;
    // messagesTo turns the prompts into the callback readHex expects, so each bad character
    // becomes one prompt.
    readHex(text, messagesTo(prompts));
    QCOMPARE(prompts.shown().size(), messages);
    for (const ScriptedPrompts::Shown& shown : prompts.shown()) {
        QCOMPARE(shown.kind, ScriptedPrompts::Kind::Message);
        // Each prompt is a plain message carrying the whole input in capitals, so "zz" shows "ZZ"
        // twice.
        QCOMPARE(shown.text, u"Не могу преобразовать HEX-значение: "_s + text.toUpper());
    }
}

// QTEST_MAIN creates the application object the editor's widgets need.
QTEST_MAIN(TestCfgFiles)
#include "tst_cfgfiles.moc"
