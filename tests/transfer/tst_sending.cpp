/*
 * Tests sending menu files and menu.cfg to a phone through the tools kept in Data/cobex, driving
 * the editor window. installTool puts a shell script under a tool's name that writes its working
 * folder and its arguments to a record file. WineStandIn puts a wine script first on PATH, so
 * tools written in Windows format record the same way. SendFixture adds to EditorFixture
 * confirmDestination, which queues a script for the next destination dialog and logs the folder
 * that dialog proposed, and helpers that start a send. Tests read the record back with recorded()
 * and compare it with the working folder followed by the arguments.
 */
#include "common/linelist.h"
#include "common/textfile.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"
#include "transfer/senddestinationdialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A stand-in for a phone tool: it writes its working folder and its arguments, one a line, to
// <tool>.record beside itself.
QString installTool(TempWorkspace& workspace, const QString& name)
{
    // The tool lives at Data/cobex/<name> in the workspace, and its record is written next to it.
    const QString relative = u"Data/cobex/"_s + name;
    const QString record = workspace.path(relative + u".record"_s);
    // Each argument is printed on its own line with printf '%s\n', so nothing in it is expanded.
    // The output goes to a .tmp file that is then moved into place, so the record appears only
    // when it is complete; recorded() starts reading as soon as the file exists.
    const QString script = u"#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
                           u"> '%1.tmp' && mv '%1.tmp' '%1'\n"_s.arg(record);
    const QString tool = workspace.writeFile(relative, script.toUtf8());
    // Without the user execute bit the script could not be started.
    QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeUser);
    return record;
}

// A Windows tool, which starts through wine: only its first bytes matter.
void installWindowsTool(TempWorkspace& workspace, const QString& name)
{
    // The explicit length of 20 keeps the bytes after the embedded zero byte.
    workspace.writeFile(u"Data/cobex/"_s + name, QByteArray("MZ\x90\x00 windows program", 20));
}

// A stand-in for wine in a folder put first on PATH: it records as the tool stand-ins do, with
// the tool it is asked to run first, into that tool's record.
class WineStandIn
{
public:
    // m_path keeps the old PATH, so the destructor can restore it.
    explicit WineStandIn(TempWorkspace& workspace) : m_path(qgetenv("PATH"))
    {
        const QString wine = workspace.writeFile(
            u"bin/wine"_s, "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
                           "> \"$1.record.tmp\" && mv \"$1.record.tmp\" \"$1.record\"\n");
        QFile::setPermissions(wine, QFile::permissions(wine) | QFile::ExeUser);
        // The bin folder goes first on PATH, joined to the old value with ':', so this wine is
        // found before any other.
        qputenv("PATH", QFile::encodeName(workspace.path(u"bin"_s)) + ':' + m_path);
    }
    ~WineStandIn() { qputenv("PATH", m_path); }
    WineStandIn(const WineStandIn&) = delete;
    // Copying is deleted so PATH is restored only once.
    WineStandIn& operator=(const WineStandIn&) = delete;

private:
    const QByteArray m_path;
};

// The working folder and the arguments the tool was started with.
QStringList recorded(const QString& record)
{
    // Waits up to 5 s for the record and returns an empty list if it never appears.
    if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 5000))
        return {};
    QFile file(record);
    file.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The record ends with a newline, so splitting leaves an empty last item: "dir\na\n" gives
    // ["dir", "a", ""], and this drops the "".
    lines.removeLast();
    return lines;
}

// Gives the folder with symbolic links resolved and no "." or ".." parts, and an empty string if
// it does not exist.
QString canonical(const QString& folder)
{
    return QDir(folder).canonicalPath();
}

struct SendFixture : EditorFixture
{
    // copyRecord is the record path of obexcopy.exe. proposedFolders holds, in order, the folder
    // each destination dialog showed before anything was typed over it.
    QString copyRecord;
    QStringList proposedFolders;

    SendFixture() { copyRecord = installTool(workspace, u"obexcopy.exe"_s); }

    // Confirms the destination dialog with a drive and, unless empty, a folder typed over the
    // proposed one.
    void confirmDestination(const QString& drive, const QString& folder = QString())
    {
        // drive and folder are captured by value because the dialog opens only after this call has
        // returned.
        prompts.runNextDialog([this, drive, folder](QDialog& dialog) {
            auto* folderField = dialog.findChild<QLineEdit*>(u"FolderField"_s);
            proposedFolders.append(folderField->text());
            dialog.findChild<QComboBox*>(u"DriveBox"_s)->setCurrentText(drive);
            // With an empty folder the proposed one is kept.
            if (!folder.isEmpty())
                folderField->setText(folder);
            QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
        });
    }
    // Starts with games.mnu open and an unsaved line added to it.
    void startOnChangedMenu()
    {
        // The added line and the changed mark leave the menu unsaved, so a send first asks whether
        // to save.
        start(writeMenuFolderFile(u"mnu/games.mnu"_s, "g|i|FILE|x\r\n"));
        find<LineList>("ItemList")->appendLine(u"new|i|FILE|y"_s);
        state.setMenuChanged(true);
    }
    void sendMenu() const { find<QAction>("SendEntry")->trigger(); }
    void sendCfg() const
    {
        // Index 1 is the page that holds the cfg send button.
        find<QTabWidget>("Pages")->setCurrentIndex(1);
        QTest::mouseClick(find<QPushButton>("CfgSendButton"), Qt::LeftButton);
    }
};

} // namespace

class TestSending : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sendsMenuCfgSavedFirst();
    void menuFileDestinations_data();
    void menuFileDestinations();
    void argumentsReachTheToolsWhole_data();
    void argumentsReachTheToolsWhole();
    void foldersAreRememberedPerKind();
    void noToTheUnsavedQuestionSendsNothing();
    void cancelledDestinationSavesButStartsNothing();
    void setUpToolWithoutAMenuFile();
    void missingToolIsReported();
    void pickedPhoneFolderFillsTheDestination();
    void browsingPicksAPhoneFolder();
};

void TestSending::sendsMenuCfgSavedFirst()
{
    SendFixture editor;
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, "X0 :1\r\n");
    editor.start();
    editor.find<LineList>("CfgLines")->setLines({u"X0 :5"_s});
    editor.state.setCfgChanged(true);
    // Answers yes to the save question that comes before the destination dialog.
    editor.prompts.answerNext(true);
    editor.confirmDestination(u"Cache"_s);
    editor.sendCfg();

    // The tool runs in the data folder that holds menu.cfg and gets "\Cache" followed by the
    // proposed folder and the name.
    QCOMPARE(recorded(editor.copyRecord),
             (QStringList{canonical(editor.menuFolderFile(u"data"_s)), u"menu.cfg"_s,
                          u"\\Cache\\ZBin\\smenu\\Data\\menu.cfg"_s}));
    QCOMPARE(editor.proposedFolders, QStringList{u"\\ZBin\\smenu\\Data\\"_s});
    // The send saved the edited line first, with a CRLF ending.
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/data/menu.cfg"_s), "X0 :5\r\n");
    // Saving for the send is not the user's save: the changed mark stays.
    QVERIFY(editor.state.cfgChanged());
}

void TestSending::menuFileDestinations_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    // The folder is 15 + 50 + 1 + 40 = 106 characters before the file name, yet the proposed
    // destination stays the mnu folder's.
    const QString longFolder = u"Data/sMenu/mnu/"_s + QString(50, u'f') + u'/' + QString(40, u'g');
    QTest::newRow("path over 79 characters")
        << longFolder << u"games.mnu"_s
        << QStringList{u"games.mnu"_s, u"\\Data\\ZBin\\smenu\\mnu\\games.mnu"_s};
    QTest::newRow("name with a blank")
        << u"Data/sMenu/mnu"_s << u"my games.mnu"_s
        << QStringList{u"my games.mnu"_s, u"\\Data\\ZBin\\smenu\\mnu\\my games.mnu"_s};
}

void TestSending::menuFileDestinations()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    SendFixture editor;
    const QString path = editor.workspace.writeFile(folder + u'/' + name, "a|i|FILE|x\r\n");
    editor.start(path);
    editor.confirmDestination(u"Data"_s);
    editor.sendMenu();
    QCOMPARE(recorded(editor.copyRecord),
             QStringList{canonical(editor.workspace.path(folder))} + arguments);
}

void TestSending::argumentsReachTheToolsWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("throughWine");
    const QList<std::pair<const char*, std::pair<QString, QString>>> cases = {
        {"blanks", {u"my  games .mnu"_s, u"\\My Folder\\"_s}},
        {"double quotes", {u"say \"hi\".mnu"_s, u"\\\"q\" \\"_s}},
        {"single quotes", {u"it's.mnu"_s, u"\\'s'\\"_s}},
        {"semicolon", {u"a;b.mnu"_s, u"\\c; d\\"_s}},
        {"command substitution", {u"$(touch made).mnu"_s, u"\\$(id) `id`\\"_s}},
        {"Cyrillic", {u"Игры и музыка.mnu"_s, u"\\Папка Ё\\"_s}},
        {"200-character path", {u"games.mnu"_s, u'\\' + QString(198, u'd') + u'\\'}},
    };
    // Every case runs twice, once with the shell-script tools and once with Windows-format tools
    // through the wine script.
    for (const bool throughWine : {false, true}) {
        for (const auto& [row, texts] : cases)
            QTest::addRow("%s%s", row, throughWine ? ", through wine" : "")
                << texts.first << texts.second << throughWine;
    }
}

// Each argument reaches the tool whole, as it stands: no shell sees it, nothing splits it.
void TestSending::argumentsReachTheToolsWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(bool, throughWine);
    SendFixture editor;
    // In the wine rows this script is overwritten below by a Windows-format file at the same path,
    // while the record path stays the same.
    const QString setupRecord = installTool(editor.workspace, u"obexsetup.exe"_s);
    std::optional<WineStandIn> wine;
    QStringList toolPaths; // what wine is asked to run, before the arguments
    if (throughWine) {
        wine.emplace(editor.workspace);
        for (const QString& tool : {u"obexcopy.exe"_s, u"obexsetup.exe"_s}) {
            installWindowsTool(editor.workspace, tool);
            toolPaths.append(editor.workspace.path(u"Data/cobex/"_s + tool));
        }
    }
    const QString path = editor.writeMenuFolderFile(u"mnu/"_s + name, "a|i|FILE|x\r\n");
    editor.start(path);
    editor.confirmDestination(u"Data"_s, folder);
    editor.sendMenu();
    const QStringList expected = {canonical(editor.menuFolderFile(u"mnu"_s)), name,
                                  u"\\Data"_s + folder + name};
    QStringList copied = recorded(editor.copyRecord);
    // Through wine the line after the working folder is the tool's own path; takeAt removes it so
    // the rest matches the direct form.
    if (throughWine)
        QCOMPARE(copied.takeAt(1), toolPaths.at(0));
    QCOMPARE(copied, expected);

    // The set-up tool is expected to get the same working folder and arguments as the send just
    // made.
    QTest::mouseClick(editor.find<QPushButton>("CobexSetupButton"), Qt::LeftButton);
    QStringList setUp = recorded(setupRecord);
    if (throughWine)
        QCOMPARE(setUp.takeAt(1), toolPaths.at(1));
    QCOMPARE(setUp, expected);
    // The tool runs in the mnu folder, so "made" would exist there if a shell had run the $(touch
    // made) in the name.
    QVERIFY(!editor.workspace.exists(u"Data/sMenu/mnu/made"_s));
}

void TestSending::foldersAreRememberedPerKind()
{
    SendFixture editor;
    const QString games = editor.writeMenuFolderFile(u"mnu/games.mnu"_s, "g|i|FILE|x\r\n");
    editor.start(games);
    editor.confirmDestination(u"Data"_s, u"\\ZBin\\other\\"_s);
    editor.sendMenu();
    // mid(1) drops the working folder. The record is removed after each check so the next
    // recorded() waits for a new one.
    QCOMPARE(recorded(editor.copyRecord).mid(1),
             (QStringList{u"games.mnu"_s, u"\\Data\\ZBin\\other\\games.mnu"_s}));
    QFile::remove(editor.copyRecord);

    editor.confirmDestination(u"Data"_s);
    editor.sendMenu();
    QVERIFY(!recorded(editor.copyRecord).isEmpty());
    QFile::remove(editor.copyRecord);
    editor.confirmDestination(u"Data"_s);
    editor.sendCfg();
    QVERIFY(!recorded(editor.copyRecord).isEmpty());

    // The second menu dialog proposes the folder typed for the first menu send, while the cfg
    // dialog still proposes its own folder.
    QCOMPARE(editor.proposedFolders, (QStringList{u"\\ZBin\\smenu\\mnu\\"_s, u"\\ZBin\\other\\"_s,
                                                  u"\\ZBin\\smenu\\Data\\"_s}));
}

void TestSending::noToTheUnsavedQuestionSendsNothing()
{
    SendFixture editor;
    editor.startOnChangedMenu();
    // No at the save question ends the send: no dialog opens and the file on disk is unchanged.
    editor.prompts.answerNext(false);
    editor.sendMenu();
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Question), 1);
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Dialog), 0);
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/games.mnu"_s), "g|i|FILE|x\r\n");
}

void TestSending::cancelledDestinationSavesButStartsNothing()
{
    SendFixture editor;
    editor.startOnChangedMenu();
    editor.prompts.answerNext(true);
    editor.sendMenu(); // the dialog is not confirmed
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Dialog), 1);
    // Yes saved the added line before the destination dialog opened.
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/games.mnu"_s),
             "g|i|FILE|x\r\nnew|i|FILE|y\r\n");
    // The 300 ms wait gives a tool that had started time to write its record.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(editor.copyRecord));
}

void TestSending::setUpToolWithoutAMenuFile()
{
    SendFixture editor;
    const QString setupRecord = installTool(editor.workspace, u"obexsetup.exe"_s);
    editor.start();
    QTest::mouseClick(editor.find<QPushButton>("CobexSetupButton"), Qt::LeftButton);
    // No working folder is given: the tool starts in the editor's own.
    QCOMPARE(recorded(setupRecord),
             (QStringList{canonical(QDir::currentPath()), QString(), u"\\Data"_s}));
}

void TestSending::missingToolIsReported()
{
    SendFixture editor;
    // The tool is removed after SendFixture installed it, so the send's start fails.
    QFile::remove(editor.workspace.path(u"Data/cobex/obexcopy.exe"_s));
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, "X0 :1\r\n");
    editor.start();
    editor.confirmDestination(u"Data"_s);
    editor.sendCfg();
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 1);
    QVERIFY(editor.prompts.shownOf(ScriptedPrompts::Kind::Error)
                .first()
                .text.contains(u"obexcopy.exe"_s));
}

void TestSending::pickedPhoneFolderFillsTheDestination()
{
    SendDestinationDialog dialog;
    std::optional<QString> picked = u"4:\\ZBin\\smenu\\mnu"_s;
    // The dialog takes its folder from this function on each browse click, so changing picked
    // changes what the next click gives.
    dialog.setFolderPicker([&picked] { return picked; });
    dialog.show();
    auto* drive = dialog.findChild<QComboBox*>(u"DriveBox"_s);
    auto* folder = dialog.findChild<QLineEdit*>(u"FolderField"_s);
    auto* browse = dialog.findChild<QToolButton*>(u"BrowseFolderButton"_s);

    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(drive->currentText(), u"MMCard"_s);
    QCOMPARE(folder->text(), u"\\ZBin\\smenu\\mnu\\"_s);
    // All of the filled folder text is left selected.
    QCOMPARE(folder->selectedText(), folder->text());

    picked = u"0:\\"_s;
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(drive->currentText(), u"Data"_s);
    QCOMPARE(folder->text(), u"\\"_s);

    // A nullopt result leaves the fields as they were.
    picked.reset();
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(folder->text(), u"\\"_s);
}

// "..." opens the phone folder picker for folders, with Ok offered at once, and the folder it
// gives is the one the file is sent to.
void TestSending::browsingPicksAPhoneFolder()
{
    SendFixture editor;
    // The folder Data/fs/4/Music gives drive 4, MMCard, a Music folder for the picker to show.
    editor.workspace.makeFolder(u"Data/fs/4/Music"_s);
    editor.startOnChangedMenu();
    editor.prompts.answerNext(true);
    QString pickerTitle;
    editor.prompts.runNextDialog([&](QDialog& dialog) {
        auto* browse = dialog.findChild<QToolButton*>(u"BrowseFolderButton"_s);
        QVERIFY(browse->isEnabled());
        // This is queued inside the destination dialog's script, so it runs for the picker that
        // the browse click opens from that dialog.
        editor.prompts.runNextDialog([&](QDialog& picker) {
            pickerTitle = picker.windowTitle();
            QVERIFY(picker.findChild<QPushButton*>(u"OkButton"_s)->isEnabled());
            clickRow(picker.findChild<LineList*>(u"DriveList"_s), 3);
            clickRow(picker.findChild<LineList*>(u"CardList"_s), 0);
            auto* tree = picker.findChild<QWidget*>(u"FolderTree"_s);
            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_Down);
            QTest::keyClick(tree, Qt::Key_Down);
            QTest::keyClick(tree, Qt::Key_Return);
        });
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(dialog.findChild<QComboBox*>(u"DriveBox"_s)->currentText(), u"MMCard"_s);
        QCOMPARE(dialog.findChild<QLineEdit*>(u"FolderField"_s)->text(), u"\\Music\\"_s);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
    });
    editor.sendMenu();

    QCOMPARE(pickerTitle, u"Выбор папки"_s);
    // The file goes to the picked folder on MMCard.
    QCOMPARE(recorded(editor.copyRecord).mid(1),
             (QStringList{u"games.mnu"_s, u"\\MMCard\\Music\\games.mnu"_s}));
}

// QTEST_MAIN is used because the editor and its dialogs are widgets.
QTEST_MAIN(TestSending)
#include "tst_sending.moc"
