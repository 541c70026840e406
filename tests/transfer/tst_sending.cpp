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

using namespace Qt::StringLiterals;

namespace {

// A stand-in for a phone tool: it writes its working folder and its arguments, one a line, to
// <tool>.record beside itself.
QString installTool(TempWorkspace& workspace, const QString& name)
{
    const QString relative = u"Data/cobex/"_s + name;
    const QString record = workspace.path(relative + u".record"_s);
    const QString script = u"#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
                           u"> '%1.tmp' && mv '%1.tmp' '%1'\n"_s.arg(record);
    const QString tool = workspace.writeFile(relative, script.toUtf8());
    QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeUser);
    return record;
}

// The working folder and the arguments the tool was started with.
QStringList recorded(const QString& record)
{
    if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 5000))
        return {};
    QFile file(record);
    file.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeLast();
    return lines;
}

QString canonical(const QString& folder)
{
    return QDir(folder).canonicalPath();
}

struct SendFixture : EditorFixture
{
    QString copyRecord;
    QStringList proposedFolders;

    SendFixture() { copyRecord = installTool(workspace, u"obexcopy.exe"_s); }

    // Confirms the destination dialog with a drive and, unless empty, a folder typed over the
    // proposed one.
    void confirmDestination(const QString& drive, const QString& folder = QString())
    {
        prompts.runNextDialog([this, drive, folder](QDialog& dialog) {
            auto* folderField = dialog.findChild<QLineEdit*>(u"FolderField"_s);
            proposedFolders.append(folderField->text());
            dialog.findChild<QComboBox*>(u"DriveBox"_s)->setCurrentText(drive);
            if (!folder.isEmpty())
                folderField->setText(folder);
            QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
        });
    }
    // Starts with games.mnu open and an unsaved line added to it.
    void startOnChangedMenu()
    {
        start(writeMenuFolderFile(u"mnu/games.mnu"_s, "g|i|FILE|x\r\n"));
        find<LineList>("ItemList")->appendLine(u"new|i|FILE|y"_s);
        state.setMenuChanged(true);
    }
    void sendMenu() const { find<QAction>("SendEntry")->trigger(); }
    void sendCfg() const
    {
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
    editor.prompts.answerNext(true);
    editor.confirmDestination(u"Cache"_s);
    editor.sendCfg();

    QCOMPARE(recorded(editor.copyRecord),
             (QStringList{canonical(editor.menuFolderFile(u"data"_s)), u"menu.cfg"_s,
                          u"\\Cache\\ZBin\\smenu\\Data\\menu.cfg"_s}));
    QCOMPARE(editor.proposedFolders, QStringList{u"\\ZBin\\smenu\\Data\\"_s});
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/data/menu.cfg"_s), "X0 :5\r\n");
    // Saving for the send is not the user's save: the changed mark stays.
    QVERIFY(editor.state.cfgChanged());
}

void TestSending::menuFileDestinations_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    const QString longFolder = u"Data/sMenu/mnu/"_s + QString(50, u'f') + u'/' + QString(40, u'g');
    QTest::newRow("path over 79 characters")
        << longFolder << u"games.mnu"_s
        << QStringList{u"games.mnu"_s, u"\\Data\\ZBin\\smenu\\mnu\\games.mnu"_s};
    QTest::newRow("name with a blank")
        << u"Data/sMenu/mnu"_s << u"my games.mnu"_s
        << QStringList{u"my"_s, u"games.mnu"_s, u"\\Data\\ZBin\\smenu\\mnu\\my"_s, u"games.mnu"_s};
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

void TestSending::foldersAreRememberedPerKind()
{
    SendFixture editor;
    const QString games = editor.writeMenuFolderFile(u"mnu/games.mnu"_s, "g|i|FILE|x\r\n");
    editor.start(games);
    editor.confirmDestination(u"Data"_s, u"\\ZBin\\other\\"_s);
    editor.sendMenu();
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

    QCOMPARE(editor.proposedFolders, (QStringList{u"\\ZBin\\smenu\\mnu\\"_s, u"\\ZBin\\other\\"_s,
                                                  u"\\ZBin\\smenu\\Data\\"_s}));
}

void TestSending::noToTheUnsavedQuestionSendsNothing()
{
    SendFixture editor;
    editor.startOnChangedMenu();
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
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/games.mnu"_s),
             "g|i|FILE|x\r\nnew|i|FILE|y\r\n");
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
    QCOMPARE(recorded(setupRecord), (QStringList{canonical(QDir::currentPath()), u"\\Data"_s}));
}

void TestSending::missingToolIsReported()
{
    SendFixture editor;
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
    dialog.setFolderPicker([&picked] { return picked; });
    dialog.show();
    auto* drive = dialog.findChild<QComboBox*>(u"DriveBox"_s);
    auto* folder = dialog.findChild<QLineEdit*>(u"FolderField"_s);
    auto* browse = dialog.findChild<QToolButton*>(u"BrowseFolderButton"_s);

    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(drive->currentText(), u"MMCard"_s);
    QCOMPARE(folder->text(), u"\\ZBin\\smenu\\mnu\\"_s);
    QCOMPARE(folder->selectedText(), folder->text());

    picked = u"0:\\"_s;
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(drive->currentText(), u"Data"_s);
    QCOMPARE(folder->text(), u"\\"_s);

    picked.reset();
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(folder->text(), u"\\"_s);
}

// "..." opens the phone folder picker for folders, with Ok offered at once, and the folder it
// gives is the one the file is sent to.
void TestSending::browsingPicksAPhoneFolder()
{
    SendFixture editor;
    editor.workspace.makeFolder(u"Data/fs/4/Music"_s);
    editor.startOnChangedMenu();
    editor.prompts.answerNext(true);
    QString pickerTitle;
    editor.prompts.runNextDialog([&](QDialog& dialog) {
        auto* browse = dialog.findChild<QToolButton*>(u"BrowseFolderButton"_s);
        QVERIFY(browse->isEnabled());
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
    QCOMPARE(recorded(editor.copyRecord).mid(1),
             (QStringList{u"games.mnu"_s, u"\\MMCard\\Music\\games.mnu"_s}));
}

QTEST_MAIN(TestSending)
#include "tst_sending.moc"
