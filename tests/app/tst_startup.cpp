/*
 * Checks what a start-up builds and shows: folders made under Data, notes about missing COBEX
 * tools, controls that appear only when their optional files exist, a menu file given on the
 * command line, and the menu file lists. It also drives SplashScreen, which calls a factory with
 * an advance callback; the WindowSet it creates calls that callback once per window, so the
 * progress bar counts windows up to WindowSet::windowCount before the main window replaces the
 * splash. The last test checks that every hinted widget keeps its tooltip for five seconds.
 */
#include "app/mainwindow.h"
#include "app/splashscreen.h"
#include "app/windowset.h"
#include "common/linelist.h"
#include "support/editorfixture.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// Stands for the desktop's handler of local files.
class FileOpener : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;
    // Q_INVOKABLE lets QDesktopServices call this by name once it is set as the file URL handler,
    // so opened links are recorded instead of reaching the desktop.
    Q_INVOKABLE void open(const QUrl& url) { opened.append(url); }
};

// Expected note when obexcopy.exe is absent from Data\cobex.
const QString obexcopyNote =
    u"Не найден \\Data\\cobex\\obexcopy.exe - невозможна прямая отправка на телефон"_s;
// Expected note when obexsetup.exe is absent.
const QString obexsetupNote =
    u"Не найден \\Data\\cobex\\obexsetup.exe - невозможна настройка COBEX"_s;
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyDataFolderStartsWithDefaults();
    void cobexProbes_data();
    void cobexProbes();
    void optionalFilesShowTheirControls();
    void commandLineFile_data();
    void commandLineFile();
    void unreadableCommandLineFileLeavesEditorUnbound();
    void menuFilesAreListed();
    void splashCreatesWindowsThenShowsMainWindow();
    void hintsStayFiveSeconds();
};

void TestStartup::emptyDataFolderStartsWithDefaults()
{
    EditorFixture editor;
    // Only an empty Data folder exists, so everything below is what start-up creates or defaults
    // to.
    editor.workspace.makeFolder(u"Data"_s);
    editor.start();

    const QString folders[] = {u"Data/eps"_s,  u"Data/sMenu/data/images/icons"_s,
                               u"Data/fs/0"_s, u"Data/fs/1"_s,
                               u"Data/fs/2"_s, u"Data/fs/4"_s,
                               u"Data/cobex"_s};
    for (const QString& folder : folders)
        QVERIFY2(editor.workspace.exists(folder), qPrintable(folder));
    // fs/3 is the one numbered folder that is not created.
    QVERIFY(!editor.workspace.exists(u"Data/fs/3"_s));

    QCOMPARE(editor.find<QLineEdit>("MenuFolderField")->text(),
             editor.workspace.path(u"Data/sMenu"_s));
    QVERIFY(editor.find<QTabWidget>("Pages")->isVisible());
    QCOMPARE(editor.find<QTabWidget>("Pages")->currentWidget()->objectName(), u"MenuEditorPage"_s);
    QVERIFY(editor.find<QLineEdit>("NameField")->hasFocus());
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню"_s);

    // The default folder has no menu.cfg, so the list holds 30 lines and the label says not found.
    QCOMPARE(editor.find<LineList>("CfgLines")->count(), 30);
    QCOMPARE(editor.find<QLabel>("CfgFileName")->text(),
             u"Не найден "_s + editor.workspace.path(u"Data/sMenu/data/menu.cfg"_s));
    QVERIFY(!editor.find<QWidget>("PhoneScreen")->isVisible());
    // There is no dictionary and no changelog, so the language box is disabled and the history
    // button hidden.
    QVERIFY(!editor.find<QComboBox>("LanguageBox")->isEnabled());
    QVERIFY(!editor.find<QPushButton>("VersionHistoryButton")->isVisible());

    QToolButton* warning = editor.find<QToolButton>("StartupWarningsButton");
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), u"!!!"_s);
    // The warnings button shows the notes in one warning prompt.
    QTest::mouseClick(warning, Qt::LeftButton);
    const auto warnings = editor.prompts.shownOf(ScriptedPrompts::Kind::Warning);
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().title, u"Внимание"_s);
    // The two notes are joined by a carriage return.
    QCOMPARE(warnings.first().text, obexcopyNote + u'\r' + obexsetupNote);
}

void TestStartup::cobexProbes_data()
{
    QTest::addColumn<bool>("haveCopy");
    QTest::addColumn<bool>("haveSetup");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("setupWidth");
    // The setup note always starts with a carriage return, even when it is the only note.
    QTest::newRow("only setup missing") << true << false << u'\r' + obexsetupNote << 209;
    QTest::newRow("only copy missing") << false << true << obexcopyNote << 233;
    // The setup button is 233 wide whenever obexsetup.exe exists, and 209 when it does not.
    QTest::newRow("both present") << true << true << QString() << 233;
}

void TestStartup::cobexProbes()
{
    QFETCH(bool, haveCopy);
    QFETCH(bool, haveSetup);
    QFETCH(QString, notes);
    QFETCH(int, setupWidth);
    EditorFixture editor;
    if (haveCopy)
        editor.workspace.writeFile(u"Data/cobex/obexcopy.exe"_s, "MZ");
    if (haveSetup)
        editor.workspace.writeFile(u"Data/cobex/obexsetup.exe"_s, "MZ");
    editor.start();

    QCOMPARE(editor.state.errorNotes(), notes);
    // The warnings button is visible only when there is a note.
    QCOMPARE(editor.find<QToolButton>("StartupWarningsButton")->isVisible(), !notes.isEmpty());
    QPushButton* setup = editor.find<QPushButton>("CobexSetupButton");
    QCOMPARE(setup->isEnabled(), haveSetup);
    QCOMPARE(setup->width(), setupWidth);
}

void TestStartup::optionalFilesShowTheirControls()
{
    EditorFixture editor;
    editor.workspace.writeFile(u"Data/changelog.txt"_s, "1.0");
    editor.installDictionary();
    editor.workspace.writeFile(u"Data/Buffer.buf"_s, "a|b|FILE|x\r\nc|d|FOLDER|y\r\n");
    editor.start();

    // The history button is on page 2, so it must be shown to be visible.
    editor.find<QTabWidget>("Pages")->setCurrentIndex(2);
    QVERIFY(editor.find<QPushButton>("VersionHistoryButton")->isVisible());
    FileOpener opener;
    // Routes file URLs to the opener for the click below, then removes the route so no later test
    // reaches it.
    QDesktopServices::setUrlHandler(u"file"_s, &opener, "open");
    editor.find<QPushButton>("VersionHistoryButton")->click();
    QDesktopServices::unsetUrlHandler(u"file"_s);
    QCOMPARE(opener.opened,
             QList{QUrl::fromLocalFile(editor.workspace.path(u"Data/changelog.txt"_s))});
    QVERIFY(editor.find<QComboBox>("LanguageBox")->isEnabled());
    // Buffer.buf is split at CRLF into one list line per entry.
    QCOMPARE(editor.find<LineList>("BufferList")->lines(),
             (QStringList{u"a|b|FILE|x"_s, u"c|d|FOLDER|y"_s}));

    // Adding the history file later changes nothing until the next start.
    EditorFixture without;
    without.start();
    // The changelog is written after start(), so it is never looked for in this run.
    without.workspace.writeFile(u"Data/changelog.txt"_s, "1.0");
    without.find<QTabWidget>("Pages")->setCurrentIndex(2);
    QVERIFY(!without.find<QPushButton>("VersionHistoryButton")->isVisible());
}

void TestStartup::commandLineFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("small letters are loaded")
        << u"games.mnu"_s << QStringList{u"a|b|FILE|x"_s, u"Игры|c|FOLDER|y"_s};
    // A capitalised extension is not loaded, yet the file still becomes the current path and names
    // the title.
    QTest::newRow("capitals are not loaded") << u"games.MNU"_s << QStringList();
}

void TestStartup::commandLineFile()
{
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    EditorFixture editor;
    const QString path =
        editor.writeMenuFolderFile(u"mnu/"_s + name, "a|b|FILE|x\r\n\xc8\xe3\xf0\xfb|c|FOLDER|y");
    editor.start(path);

    QCOMPARE(editor.find<LineList>("ItemList")->lines(), lines);
    QCOMPARE(editor.state.menuPath(), path);
    const QString title = u"TAVU - редактор файлов меню - "_s + name;
    QCOMPARE(editor.window().windowTitle(), title);
    QCOMPARE(editor.state.applicationTitle(), title);
    // The file is current, yet the quick-open list selects nothing.
    QCOMPARE(editor.find<QComboBox>("QuickOpenList")->currentIndex(), -1);
    // Loading the file does not count as a change.
    QVERIFY(!editor.state.menuChanged());
}

void TestStartup::unreadableCommandLineFileLeavesEditorUnbound()
{
    EditorFixture editor;
    // The path names a file that was never written.
    const QString path = editor.menuFolderFile(u"mnu/missing.mnu"_s);
    editor.start(path);

    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 1);
    QVERIFY(editor.prompts.shown().first().text.contains(path));
    // After the error, no file is bound and the title carries no name.
    QCOMPARE(editor.state.menuPath(), QString());
    QCOMPARE(editor.window().windowTitle(), u"TAVU - редактор файлов меню"_s);
}

void TestStartup::menuFilesAreListed()
{
    EditorFixture editor;
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, {});
    editor.writeMenuFolderFile(u"mnu/Games.mnu"_s, {});
    editor.writeMenuFolderFile(u"mnu/apps.mnu"_s, {});
    // The .txt file is not a menu file and must not be listed.
    editor.writeMenuFolderFile(u"mnu/readme.txt"_s, {});
    editor.start();

    QComboBox* quickOpen = editor.find<QComboBox>("QuickOpenList");
    QStringList quick;
    for (int i = 0; i < quickOpen->count(); ++i)
        quick.append(quickOpen->itemText(i));
    // Letter case does not affect the order: apps, Games, main.
    QCOMPARE(quick, (QStringList{u"apps.mnu"_s, u"Games.mnu"_s, u"main.mnu"_s}));
    QCOMPARE(quickOpen->currentIndex(), -1);

    QComboBox* bufferFiles = editor.find<QComboBox>("BufferMenuFileList");
    // The buffer's file list holds the same three files, with nothing selected either.
    QCOMPARE(bufferFiles->count(), 3);
    QCOMPARE(bufferFiles->currentIndex(), -1);
}

void TestStartup::splashCreatesWindowsThenShowsMainWindow()
{
    TempWorkspace workspace;
    AppState state(workspace.root());
    ScriptedPrompts prompts;
    QList<int> progress;
    // The factory notes the bar's value before any window exists, then again after each advance,
    // so a run records 0 to windowCount in steps of one.
    SplashScreen splash(WindowSet::windowCount, [&](std::function<void()> advance) {
        progress.append(splash.findChild<QProgressBar*>(u"ProgressBar"_s)->value());
        return std::make_unique<WindowSet>(state, prompts, QString(), [&] {
            advance();
            progress.append(splash.findChild<QProgressBar*>(u"ProgressBar"_s)->value());
        });
    });
    QCOMPARE(splash.size(), QSize(256, 100));
    splash.show();
    // Waits up to 3 seconds for the factory's WindowSet to be handed to the splash.
    QVERIFY(QTest::qWaitFor([&] { return splash.windows() != nullptr; }, 3000));

    // Once the windows exist, the splash hides and the main window shows.
    QVERIFY(!splash.isVisible());
    QVERIFY(splash.windows()->mainWindow().isVisible());
    QCOMPARE(splash.findChild<QProgressBar*>(u"ProgressBar"_s)->maximum(), WindowSet::windowCount);
    QList<int> expected;
    for (int made = 0; made <= WindowSet::windowCount; ++made)
        expected.append(made);
    QCOMPARE(progress, expected);

    // The dialogs, made in their order after the main window, are its own.
    QStringList dialogs;
    // Only direct children are collected, so the order is the order in which the dialogs were
    // made.
    for (const QDialog* dialog :
         splash.windows()->mainWindow().findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        dialogs.append(dialog->objectName());
    QCOMPARE(dialogs,
             (QStringList{u"SaveNameDialog"_s, u"SendDestinationDialog"_s, u"ShortcutPicker"_s,
                          u"FileChooser"_s, u"EntryPointPicker"_s, u"KeySequenceBuilder"_s,
                          u"PhoneFolderPicker"_s, u"PhoneFetchDialog"_s}));
    // The eight dialogs plus the main window make up windowCount.
    QCOMPARE(dialogs.size() + 1, WindowSet::windowCount);
}

// The dialogs are made after the main window; their hints stay as long as the window's own.
void TestStartup::hintsStayFiveSeconds()
{
    EditorFixture editor;
    editor.start();
    QStringList hinted;
    // Covers every descendant widget, the dialogs included, since they are children of the window.
    for (const QWidget* widget : editor.window().findChildren<QWidget*>()) {
        if (widget->toolTip().isEmpty())
            continue;
        hinted.append(widget->objectName());
        QVERIFY2(widget->toolTipDuration() == 5000, qPrintable(widget->objectName()));
    }
    // Makes sure the loop met at least one known hinted widget and did not pass over nothing.
    QVERIFY(hinted.contains(u"BrowseFolderButton"_s));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
