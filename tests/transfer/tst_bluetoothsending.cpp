/*
 * Drives the editor's send and fetch windows through their widgets, with a BluetoothStandIn on a
 * PrivateBus. main makes that bus the default session and system bus before the test object
 * exists. PhoneEditor adds a phone folder and a BluetoothStandIn to EditorFixture and wraps the
 * steps tests repeat: queue a script for the next dialog with inDialog, trigger the send entry,
 * then read the status once the Cancel button reads Закрыть. Tests then check that text, the
 * progress bar, the phone folder, the settings file and the prompts that were shown.
 */
#include "common/linelist.h"
#include "common/programsettings.h"
#include "common/textfile.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"
#include "support/privatebus.h"
#include "transfer/phonefetchdialog.h"
#include "transfer/senddestinationdialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// PhoneEditor's default options make this a paired phone named Телефон.
const QString phoneAddress = u"00:1A:2B:3C:4D:5E"_s;
const QString phone = phoneAddress + u"=Телефон"_s;
// How the way box and the fetch dialog's phone box show that phone: its name, then its address in
// brackets.
const QString phoneEntry = u"Телефон (00:1A:2B:3C:4D:5E)"_s;
// The way box's entry for the obexcopy.exe tool, offered when Data/cobex/obexcopy.exe exists.
const QString toolEntry = u"Программа копирования obexcopy.exe"_s;
// The open menu's bytes; the 35 bytes in the expected sent lines and progress text are its size.
const QByteArray gamesMenu = "Игры|icons\\games.png|ROOTMENU\r\n";

// The editor with a phone served by the stand-in on the test's bus, games.mnu open.
struct PhoneEditor : EditorFixture
{
    TempWorkspace phoneFiles;
    // Built in the initializer from phoneFiles, which is declared first so its root exists by
    // then.
    std::unique_ptr<BluetoothStandIn> standIn;

    // The default options give one paired phone; tests pass other options for other cases.
    PhoneEditor(const PrivateBus& bus, const QStringList& standInOptions = {u"--phone"_s, phone})
        : standIn(std::make_unique<BluetoothStandIn>(bus, phoneFiles.root(), standInOptions))
    {
        // Makes the menu folder on the phone, so a single file sent to the default place finds its
        // folder.
        phoneFiles.makeFolder(u"Data/ZBin/smenu/mnu"_s);
    }

    // Opens the editor on a new games.mnu that holds gamesMenu.
    void startOnGames() { start(writeMenuFolderFile(u"mnu/games.mnu"_s, gamesMenu)); }
    SendDestinationDialog* dialog() const
    {
        return find<SendDestinationDialog>("SendDestinationDialog");
    }
    // TransferLine shows the send's progress text and ends with its outcome.
    QString status() const { return dialog()->findChild<QLabel*>(u"TransferLine"_s)->text(); }
    QComboBox* wayBox() const { return dialog()->findChild<QComboBox*>(u"WayBox"_s); }
    // Waits in the open dialog until the phones are offered, then runs what the test does there.
    void inDialog(const std::function<void(QDialog&)>& script)
    {
        // The script runs inside the next dialog. QTRY first waits until the phone is in the way
        // box or the status line already says why none is, so a script never acts on a list still
        // being filled.
        prompts.runNextDialog([this, script](QDialog& dialog) {
            QTRY_VERIFY(wayBox()->findData(phoneAddress) >= 0 ||
                        !dialog.findChild<QLabel*>(u"TransferLine"_s)->text().isEmpty());
            script(dialog);
        });
    }
    void confirmPhone()
    {
        inDialog([this](QDialog& dialog) {
            wayBox()->setCurrentIndex(wayBox()->findData(phoneAddress));
            QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
        });
    }
    // Triggering SendEntry opens the dialog that the queued inDialog script handles.
    void sendMenu() { find<QAction>("SendEntry")->trigger(); }
    // The text the dialog ends the send with.
    QString result()
    {
        // The send is over once the Cancel button reads Закрыть. After 20 seconds the status comes
        // back with a prefix, so the failing QCOMPARE shows where the send stopped.
        if (!QTest::qWaitFor(
                [this] {
                    return dialog()->findChild<QPushButton*>(u"CancelButton"_s)->text() ==
                           u"Закрыть"_s;
                },
                20000))
            return u"(the send did not end) "_s + status();
        return status();
    }
};

} // namespace

// Sending from the editor to a paired phone over Bluetooth: the stand-in for the system's
// services runs on the test's own bus, which is the editor's session and system bus.
class TestBluetoothSending : public QObject
{
    Q_OBJECT

public:
    // The bus belongs to main and outlives the test object.
    explicit TestBluetoothSending(const PrivateBus& bus) : m_bus(bus) {}

private Q_SLOTS:
    void sendsToTheChosenPhone();
    void wayOfferedFirst_data();
    void wayOfferedFirst();
    void missingFolder_data();
    void missingFolder();
    void noObexServiceIsExplained();
    void cancelStopsTheSend();
    void sendsWhatChanged();
    void fetchFromPhone_data();
    void fetchFromPhone();
    void fetchWithoutPhoneSaysWhyWhole();
    void startupWarningsTellOfBluetooth_data();
    void startupWarningsTellOfBluetooth();

private:
    const PrivateBus& m_bus;
};

void TestBluetoothSending::sendsToTheChosenPhone()
{
    PhoneEditor editor(m_bus);
    editor.startOnGames();
    // Read while the dialog is up and checked once the send has started.
    bool changedOffered = false;
    editor.inDialog([&](QDialog& dialog) {
        // With no tool and no remembered phone, the phone is offered first.
        QCOMPARE(editor.wayBox()->currentText(), phoneEntry);
        changedOffered = dialog.findChild<QPushButton*>(u"SendChangedButton"_s)->isVisible();
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
    });
    editor.sendMenu();
    QVERIFY(changedOffered);
    // The window stays up beside the editor, which goes on working.
    QVERIFY(editor.dialog()->isVisible());
    // The window is not modal, so the editor stays usable during the send.
    QVERIFY(!editor.dialog()->isModal());

    QCOMPARE(editor.result(), u"Отправлено: games.mnu → \\Data\\ZBin\\smenu\\mnu\\ (35 байт)"_s);
    auto* progress = editor.dialog()->findChild<QProgressBar*>(u"TransferBar"_s);
    // The bar ends full, and its text counts bytes of the total.
    QCOMPARE(progress->value(), progress->maximum());
    QCOMPARE(progress->text(), u"35 из 35 байт"_s);
    QCOMPARE(editor.phoneFiles.readFile(u"Data/ZBin/smenu/mnu/games.mnu"_s), gamesMenu);
    // The chosen phone is remembered under Bluetooth/LastPhone in the program's settings file.
    QCOMPARE(QSettings(programSettingsPath(editor.state.programDir()), QSettings::IniFormat)
                 .value(u"Bluetooth/LastPhone"_s)
                 .toString(),
             phoneAddress);
    // Once the send is over, this button closes the window.
    QTest::mouseClick(editor.dialog()->findChild<QPushButton*>(u"CancelButton"_s), Qt::LeftButton);
    QVERIFY(!editor.dialog()->isVisible());
}

void TestBluetoothSending::wayOfferedFirst_data()
{
    QTest::addColumn<bool>("toolPresent");
    QTest::addColumn<QString>("lastPhone");
    QTest::addColumn<QString>("offered");
    // The tool is offered first while it exists and no phone was used last.
    QTest::newRow("the outside tool while it is there") << true << QString() << toolEntry;
    // A remembered phone wins over the tool.
    QTest::newRow("the phone used last") << true << phoneAddress << phoneEntry;
    // Without the tool, the phone is offered first.
    QTest::newRow("a phone when the tool is missing") << false << QString() << phoneEntry;
}

void TestBluetoothSending::wayOfferedFirst()
{
    QFETCH(bool, toolPresent);
    QFETCH(QString, lastPhone);
    QFETCH(QString, offered);
    PhoneEditor editor(m_bus);
    // Only the file's presence matters to this test.
    if (toolPresent)
        editor.workspace.writeFile(u"Data/cobex/obexcopy.exe"_s, "#!/bin/sh\n");
    if (!lastPhone.isEmpty())
        QSettings(programSettingsPath(editor.state.programDir()), QSettings::IniFormat)
            .setValue(u"Bluetooth/LastPhone"_s, lastPhone);
    editor.startOnGames();
    QString shown;
    // The script only reads the offered entry.
    editor.inDialog([&](QDialog&) { shown = editor.wayBox()->currentText(); });
    editor.sendMenu();
    QCOMPARE(shown, offered);
}

void TestBluetoothSending::missingFolder_data()
{
    QTest::addColumn<bool>("makeIt");
    QTest::addColumn<QString>("result");
    // Answering yes to the question makes the folder, and the file goes there.
    QTest::newRow("made when the user says so")
        << true << u"Отправлено: games.mnu → \\Data\\ZBin\\new\\ (35 байт)"_s;
    QTest::newRow("reported otherwise")
        << false << u"games.mnu не отправлен: папки \\Data\\ZBin\\new\\ нет на телефоне"_s;
}

void TestBluetoothSending::missingFolder()
{
    QFETCH(bool, makeIt);
    QFETCH(QString, result);
    PhoneEditor editor(m_bus);
    editor.startOnGames();
    editor.inDialog([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(u"FolderField"_s)->setText(u"\\ZBin\\new\\"_s);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
    });
    // Queues the answer to the question the send asks about the missing folder.
    editor.prompts.answerNext(makeIt);
    editor.sendMenu();
    QCOMPARE(editor.result(), result);
    const QList<ScriptedPrompts::Shown> questions =
        editor.prompts.shownOf(ScriptedPrompts::Kind::Question);
    QCOMPARE(questions.size(), 1);
    // Exactly one question is asked, and it names the full folder.
    QCOMPARE(questions.first().text, u"Папки \\Data\\ZBin\\new\\ нет на телефоне. Создать её?"_s);
    QCOMPARE(editor.phoneFiles.exists(u"Data/ZBin/new"_s), makeIt);
}

void TestBluetoothSending::noObexServiceIsExplained()
{
    // Without OBEX, the user gets the service name, the package to install and the command to
    // start it.
    PhoneEditor editor(m_bus, {u"--phone"_s, phone, u"--no-obex"_s});
    editor.startOnGames();
    editor.confirmPhone();
    editor.sendMenu();
    QCOMPARE(editor.result(),
             u"games.mnu не отправлен: служба Bluetooth для передачи файлов (obexd) не отвечает. "
             u"Установите пакет bluez-obexd и запустите её: systemctl --user start obex"_s);
}

void TestBluetoothSending::cancelStopsTheSend()
{
    PhoneEditor editor(m_bus, {u"--phone"_s, phone, u"--rate"_s, u"2000"_s});
    QStringList lines;
    // A 300-line menu, much larger than gamesMenu, so the test can act after some progress but
    // before the end.
    for (int item = 0; item < 300; ++item)
        lines.append(u"Игра %1|icons\\games.png|ROOTMENU"_s.arg(item));
    editor.start(editor.writeMenuFolderFile(u"mnu/games.mnu"_s, joinTextLines(lines)));
    editor.confirmPhone();
    editor.sendMenu();
    auto* progress = editor.dialog()->findChild<QProgressBar*>(u"TransferBar"_s);
    QTRY_VERIFY(progress->value() > 0);
    // Escape during a send cancels it, and the dialog then reports the cancellation.
    QTest::keyClick(editor.dialog(), Qt::Key_Escape);
    QCOMPARE(editor.result(), u"games.mnu не отправлен: отправка отменена"_s);
    QTRY_COMPARE(editor.standIn->callsOf(u"Cancel"_s).size(), 1);
    // A cancelled file is not left on the phone.
    QVERIFY(!editor.phoneFiles.exists(u"Data/ZBin/smenu/mnu/games.mnu"_s));
}

// From the menu entry, then from the dialog's button: the menu folder's files go once, and a
// second time nothing goes.
void TestBluetoothSending::sendsWhatChanged()
{
    PhoneEditor editor(m_bus);
    // menu.cfg uses bg.png, games.mnu uses icons/games.png, and nothing uses unused.png.
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, "MainBGimg :bg.png\r\n");
    editor.writeMenuFolderFile(u"data/images/bg.png"_s, "bg");
    editor.writeMenuFolderFile(u"data/images/icons/games.png"_s, "games");
    editor.writeMenuFolderFile(u"data/images/unused.png"_s, "unused");
    editor.startOnGames();
    bool oneFileControls = true;
    editor.inDialog([&](QDialog& dialog) {
        // Opened from SendChangedEntry, the dialog takes the title for sending everything changed
        // and offers only one way.
        QCOMPARE(dialog.windowTitle(), u"Отправить всё изменённое"_s);
        QCOMPARE(editor.wayBox()->count(), 1);
        // The folder field belongs to single-file sends and is disabled here.
        oneFileControls = dialog.findChild<QLineEdit*>(u"FolderField"_s)->isEnabled();
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
    });
    // The phone has no \ZBin\smenu\data yet: one answer makes every folder missing.
    editor.prompts.answerNext(true);
    editor.find<QAction>("SendChangedEntry")->trigger();
    QVERIFY(!oneFileControls);
    // Four files totalling 61 bytes: menu.cfg 19, bg.png 2, games.png 5 and games.mnu 35.
    QCOMPARE(editor.result(), u"Отправлено файлов: 4 (61 байт)"_s);
    QCOMPARE(editor.phoneFiles.readFile(u"Data/ZBin/smenu/data/images/icons/games.png"_s), "games");
    QVERIFY(!editor.phoneFiles.exists(u"Data/ZBin/smenu/data/images/unused.png"_s));
    // One question covers all the missing folders.
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Question), 1);

    // This time SendChangedButton is clicked in the dialog opened from SendEntry.
    editor.inDialog([&](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"SendChangedButton"_s), Qt::LeftButton);
    });
    editor.sendMenu();
    // Everything matches the record, so nothing goes and the dialog says so.
    QCOMPARE(editor.result(), u"Нечего отправлять: на телефоне всё как здесь."_s);
}

void TestBluetoothSending::fetchFromPhone_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("reload");
    // With no unsaved changes there is no question, and the editor reloads.
    QTest::newRow("the open files read again") << false << false;
    // The question is answered yes, so the edit is dropped and the phone's menu is shown.
    QTest::newRow("unsaved changes: asked, read again") << true << true;
    // The question is answered no, so the edited lines and the changed flag stay.
    QTest::newRow("unsaved changes: asked, kept") << true << false;
}

// "Получить с телефона...": the applet's folder is picked among the phone's own folders and
// fetched; the open menu file and menu.cfg are read again as for any change on disk (asking
// first when they hold unsaved changes), the edited local file is kept in Data\backup and the
// window names each file.
void TestBluetoothSending::fetchFromPhone()
{
    QFETCH(bool, unsaved);
    QFETCH(bool, reload);
    PhoneEditor editor(m_bus);
    // The phone holds versions that differ from the local ones, plus a menu that only the phone
    // has.
    const QByteArray phoneGames = joinTextLines({u"Игры на телефоне||ROOTMENU"_s});
    const QByteArray phoneCfg = "X0 :7\r\n";
    editor.phoneFiles.writeFile(u"Data/ZBin/smenu/mnu/games.mnu"_s, phoneGames);
    editor.phoneFiles.writeFile(u"Data/ZBin/smenu/data/menu.cfg"_s, phoneCfg);
    editor.phoneFiles.writeFile(u"Data/ZBin/smenu/mnu/новое меню.mnu"_s, "Новое||ROOTMENU\r\n");
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, "X0 :1\r\n");
    editor.startOnGames();
    auto* items = editor.find<LineList>("ItemList");
    // An edit plus the changed flag makes the open menu count as unsaved.
    if (unsaved) {
        items->replaceLine(0, u"Правка|#1|ROOTMENU"_s);
        editor.state.setMenuChanged(true);
    }
    const QStringList before = items->lines();

    QString pickedFolder;
    // This script clicks Browse, which opens the picker that the next queued script handles; the
    // field is read after that click returns.
    editor.prompts.runNextDialog([&](QDialog& dialog) {
        QTRY_COMPARE(dialog.findChild<QComboBox*>(u"PhoneBox"_s)->currentText(), phoneEntry);
        QTest::mouseClick(dialog.findChild<QToolButton*>(u"BrowsePhoneFolderButton"_s),
                          Qt::LeftButton);
        pickedFolder = dialog.findChild<QLineEdit*>(u"PhoneFolderField"_s)->text();
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
    });
    // In the phone folder picker: the phone, then its folders down to the applet's.
    editor.prompts.runNextDialog([&](QDialog& picker) {
        // The test waits for the phone's row to appear in the drive list before clicking it.
        auto* drives = picker.findChild<LineList*>(u"DriveList"_s);
        QTRY_VERIFY(drives->lines().contains(u"Телефон: Телефон"_s));
        clickRow(drives, int(drives->lines().indexOf(u"Телефон: Телефон"_s)));
        auto* tree = picker.findChild<QTreeView*>(u"FolderTree"_s);
        QModelIndex node = tree->model()->index(0, 0);
        // Walks Data (0:), ZBin and smenu one level at a time. Each level is searched only after
        // its children have replaced the Чтение папки телефона... row.
        for (const QString& caption : {u"Data (0:)"_s, u"ZBin"_s, u"smenu"_s}) {
            QTRY_VERIFY(tree->model()->rowCount(node) > 0 &&
                        tree->model()->index(0, 0, node).data().toString() !=
                            u"Чтение папки телефона..."_s);
            // Finds an exact match on the caption among the node's children, stopping at the
            // first.
            const QModelIndexList found = tree->model()->match(
                tree->model()->index(0, 0, node), Qt::DisplayRole, caption, 1, Qt::MatchExactly);
            QVERIFY2(!found.isEmpty(), qPrintable(caption));
            node = found.first();
            tree->expand(node);
        }
        tree->setCurrentIndex(node);
        QTest::mouseClick(picker.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
    });
    // Queues the answer to the unsaved-changes question; it goes unused when there is no question.
    editor.prompts.answerNext(reload);
    editor.find<QPushButton>("FetchFromPhoneButton")->click();
    // The picked folder comes back as a phone path with backslashes and no trailing one.
    QCOMPARE(pickedFolder, u"\\Data\\ZBin\\smenu"_s);

    auto* fetch = editor.find<PhoneFetchDialog>("PhoneFetchDialog");
    // As in result(), the Cancel button reading Закрыть marks the end.
    QVERIFY(QTest::qWaitFor(
        [&] { return fetch->findChild<QPushButton*>(u"CancelButton"_s)->text() == u"Закрыть"_s; },
        20000));
    const QString summary = fetch->findChild<QPlainTextEdit*>(u"FetchSummary"_s)->toPlainText();
    QVERIFY2(summary.contains(u"Получено: mnu/новое меню.mnu"_s), qPrintable(summary));
    // The old local menu.cfg is kept, and the summary says where.
    QVERIFY2(summary.contains(u"Прежняя версия сохранена: data/menu.cfg → "_s),
             qPrintable(summary));
    // The file on disk takes the phone's version in every row; only the editor's view depends on
    // the answer.
    QCOMPARE(editor.workspace.readFile(u"Data/sMenu/mnu/games.mnu"_s), phoneGames);
    // Expects exactly one backup folder, with menu.cfg at its menu-folder path and its old
    // contents.
    const QStringList backups =
        QDir(editor.workspace.path(u"Data/backup"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(editor.workspace.readFile(u"Data/backup/"_s + backups.first() + u"/data/menu.cfg"_s),
             "X0 :1\r\n");

    // menu.cfg had no unsaved change: read again without a question.
    QTRY_COMPARE(editor.find<LineList>("CfgLines")->lines(), QStringList{u"X0 :7"_s});
    // The question comes only with unsaved changes.
    QTRY_COMPARE(editor.prompts.count(ScriptedPrompts::Kind::Question), unsaved ? 1 : 0);
    if (reload || !unsaved)
        QTRY_COMPARE(items->lines(), QStringList{u"Игры на телефоне||ROOTMENU"_s});
    else
        QCOMPARE(items->lines(), before);
    // The changed flag stays only when the edit was kept.
    QCOMPARE(editor.state.menuChanged(), unsaved && !reload);
}

// Without the Bluetooth service the fetch dialog offers no phone and says why, the whole
// reason readable though it takes two lines.
void TestBluetoothSending::fetchWithoutPhoneSaysWhyWhole()
{
    PhoneEditor editor(m_bus, {u"--no-bluez"_s});
    editor.startOnGames();
    QString reason;
    bool shownWhole = false;
    bool fetchOffered = true;
    editor.prompts.runNextDialog([&](QDialog& dialog) {
        auto* line = dialog.findChild<QLabel*>(u"TransferLine"_s);
        // Waits until the reason has been shown.
        QTRY_VERIFY(!line->text().isEmpty());
        reason = line->text();
        // The label must grow tall enough for its whole wrapped text; up to a second is allowed
        // for the layout to settle.
        shownWhole = QTest::qWaitFor(
            [line] { return line->height() >= line->heightForWidth(line->width()); }, 1000);
        // With no phone, fetching cannot start.
        fetchOffered = dialog.findChild<QPushButton*>(u"OkButton"_s)->isEnabled();
        // Closes the dialog so the click below returns.
        dialog.reject();
    });
    editor.find<QPushButton>("FetchFromPhoneButton")->click();
    QVERIFY2(reason.contains(u"bluez"_s), qPrintable(reason));
    QVERIFY(shownWhole);
    QVERIFY(!fetchOffered);
}

void TestBluetoothSending::startupWarningsTellOfBluetooth_data()
{
    QTest::addColumn<QStringList>("standInOptions");
    QTest::addColumn<QString>("notes");
    // With the service answering, the notes say that sending goes over Bluetooth and needs no
    // COBEX setup.
    QTest::newRow("the Bluetooth service answers")
        << QStringList{u"--phone"_s, phone}
        << u"Не найден \\Data\\cobex\\obexcopy.exe - отправка на телефон идёт по Bluetooth\r"
           u"Не найден \\Data\\cobex\\obexsetup.exe - для отправки по Bluetooth настройка COBEX "
           u"не нужна"_s;
    // Without OBEX, the notes say that direct sending and COBEX setup are impossible.
    QTest::newRow("no Bluetooth service")
        << QStringList{u"--phone"_s, phone, u"--no-obex"_s}
        << u"Не найден \\Data\\cobex\\obexcopy.exe - невозможна прямая отправка на телефон\r"
           u"Не найден \\Data\\cobex\\obexsetup.exe - невозможна настройка COBEX"_s;
}

void TestBluetoothSending::startupWarningsTellOfBluetooth()
{
    QFETCH(QStringList, standInOptions);
    QFETCH(QString, notes);
    PhoneEditor editor(m_bus, standInOptions);
    // start() without a file, so only the startup checks matter.
    editor.start();
    QTRY_COMPARE(editor.state.errorNotes(), notes);
    // After a pause the notes must be unchanged, so no later check replaces them.
    QTest::qWait(200);
    QCOMPARE(editor.state.errorNotes(), notes);
}

// The bus is the editor's session and system bus from the start, before anything connects.
int main(int argc, char* argv[])
{
    // A QApplication, because the editor needs widgets.
    QApplication application(argc, argv);
    PrivateBus bus;
    // Runs before the test object and any editor exist, so every later connection reaches this
    // bus.
    bus.becomeDefaultBuses();
    TestBluetoothSending test(bus);
    // qExec is called by hand because the test object must be given the bus in its constructor.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bluetoothsending.moc"
