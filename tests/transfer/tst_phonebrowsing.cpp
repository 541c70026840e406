/*
 * Runs the phone folder picker against a BluetoothStandIn that serves the files of a temporary
 * folder over a private D-Bus bus. BrowsingFixture builds the workspace, AppState, scripted
 * prompts, the BluetoothStandIn, an ObexPhoneBrowser on the bus connection and the picker. Its
 * helpers find the picker's widgets by object name, wait for tree rows and click them. Each test
 * drives the modal picker through pick(), whose script runs inside the open dialog, then checks
 * the returned phone path and the calls the BluetoothStandIn recorded. The bus is made once for
 * all rows, while each row builds a fresh fixture, so files and recorded calls start empty.
 */
#include "common/appstate.h"
#include "common/linelist.h"
#include "links/phonefolderpicker.h"
#include "support/listclicks.h"
#include "support/privatebus.h"
#include "support/scriptedprompts.h"
#include "support/tempworkspace.h"
#include "transfer/obexphonebrowser.h"

#include <QApplication>
#include <QDBusConnection>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

// Needed so PickerKind can be a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(PickerKind)

namespace {

const QString phoneAddress = u"00:1A:2B:3C:4D:5E"_s;
// The phone's row caption ends with the name given after '=' in the --phone option below.
const QString phoneRow = u"Телефон: Мой телефон"_s;
const QStringList standardOptions{u"--phone"_s, phoneAddress + u"=Мой телефон"_s};

// The picker with the phones' folders served by the stand-in on the test's bus.
struct BrowsingFixture
{
    // Declaration order is construction order: state needs workspace.root(), standIn needs
    // phoneFiles.root(), and picker takes state and prompts, so these fields must stay above their
    // users.
    TempWorkspace workspace;
    TempWorkspace phoneFiles;
    AppState state;
    ScriptedPrompts prompts;
    std::unique_ptr<BluetoothStandIn> standIn;
    ObexPhoneBrowser browser;
    PhoneFolderPicker picker;

    // The lambda handed to the picker always returns an empty list.
    BrowsingFixture(const PrivateBus& bus, const QDBusConnection& connection,
                    const QStringList& standInOptions)
        : state(workspace.root()),
          standIn(std::make_unique<BluetoothStandIn>(bus, phoneFiles.root(), standInOptions)),
          browser(connection, connection), picker(state, prompts, [] { return QStringList(); })
    {
        // These give the phone three top folders, Data, Cache and MMCard, which the tests expect
        // as the drives "Data (0:)", "Cache (1:)" and "MMC (4:)". Folders such as Data/ZBin/other
        // and Data/Misc sit beside the opened paths, so any listing of them would show up in the
        // recorded ListFolder calls.
        for (const char* file : {"Data/ZBin/smenu/mnu/main.mnu", "Data/ZBin/smenu/data/menu.cfg",
                                 "Data/ZBin/other/x.txt", "Data/Misc/Мои заметки.txt",
                                 "Cache/cache.bin", "MMCard/Музыка и видео/песня 1.mp3"})
            phoneFiles.writeFile(QString::fromUtf8(file), "x");
        picker.setPhoneBrowser(browser);
    }

    // Each helper looks the widget up again on every call, so it finds widgets that are only
    // created once the dialog is open.
    LineList* drives() const { return picker.findChild<LineList*>(u"DriveList"_s); }
    QTreeView* tree() const { return picker.findChild<QTreeView*>(u"FolderTree"_s); }
    QString phonePath() const { return picker.findChild<QLabel*>(u"PhonePath"_s)->text(); }
    // Returns the column-0 text of each row under node, in row order; the list is empty while the
    // node's listing has not arrived yet.
    QStringList captionsBelow(const QModelIndex& node) const
    {
        QStringList captions;
        for (int row = 0; row < tree()->model()->rowCount(node); ++row)
            captions.append(tree()->model()->index(row, 0, node).data().toString());
        return captions;
    }
    // Opens a node of the path of captions below the phone and waits for its listing.
    QModelIndex open(const QModelIndex& parent, const QString& caption) const
    {
        QModelIndex found;
        if (!QTest::qWaitFor([&] {
                const int row = int(captionsBelow(parent).indexOf(caption));
                found = row < 0 ? QModelIndex() : tree()->model()->index(row, 0, parent);
                return found.isValid();
            }))
            return {};
        tree()->expand(found);
        return found;
    }
    void clickNode(const QModelIndex& node) const
    {
        // visualRect is empty for a row scrolled out of view, so the click would miss it without
        // this step.
        tree()->scrollTo(node);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          tree()->visualRect(node).center());
    }
    // The picker opened, the phone chosen in the drive list, then the script.
    std::optional<QString> pick(PickerKind kind, const std::function<void()>& script)
    {
        // The script is queued to run once the picker's modal dialog opens, because picker.pick
        // blocks until that dialog closes. A failing check inside the lambda leaves only the
        // lambda, but QTest still records the failure.
        prompts.runNextDialog([&](QDialog&) {
            QTRY_VERIFY(drives()->lines().contains(phoneRow));
            clickRow(drives(), int(drives()->lines().indexOf(phoneRow)));
            script();
        });
        // Returns the picked phone path, or nullopt when the dialog closes without a choice.
        return picker.pick(kind, PickerOpening::ParameterField);
    }
};

} // namespace

// The phone folder picker browsing a phone's own folders, served by the stand-in for the
// Bluetooth services on a bus of the test's own.
class TestPhoneBrowsing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void listsOnlyTheFoldersOpened_data();
    void listsOnlyTheFoldersOpened();
    void phoneThatDoesNotAnswer_data();
    void phoneThatDoesNotAnswer();

private:
    std::unique_ptr<PrivateBus> m_bus;
};

void TestPhoneBrowsing::initTestCase()
{
    // One private bus serves every test and row. Each fixture connects its BluetoothStandIn and
    // browser to it.
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->connection().isConnected());
}

void TestPhoneBrowsing::cleanupTestCase()
{
    // Runs after the last row, when every fixture and its BluetoothStandIn are already gone.
    m_bus.reset();
}

void TestPhoneBrowsing::listsOnlyTheFoldersOpened_data()
{
    QTest::addColumn<PickerKind>("kind");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("phonePath");
    QTest::addColumn<QStringList>("listed");
    // The path column gives the captions to open below the phone row. The listed column gives the
    // expected ListFolder arguments in order, with an empty string for the phone's top level. For
    // the applet's folder that is four listings, "", Data, Data/ZBin and Data/ZBin/smenu, and
    // never Cache, MMCard or Data/ZBin/other.
    QTest::newRow("the applet's folder")
        << PickerKind::PhoneFolder << QStringList{u"Data (0:)"_s, u"ZBin"_s, u"smenu"_s}
        << u"0:\\ZBin\\smenu"_s
        << QStringList{QString(), u"Data"_s, u"Data/ZBin"_s, u"Data/ZBin/smenu"_s};
    // The last caption is a file, so it is clicked but never listed, which leaves three listings.
    QTest::newRow("a file on the memory card")
        << PickerKind::PhoneFile
        << QStringList{u"MMC (4:)"_s, u"Музыка и видео"_s, u"песня 1.mp3"_s}
        << u"4:\\Музыка и видео\\песня 1.mp3"_s
        << QStringList{QString(), u"MMCard"_s, u"MMCard/Музыка и видео"_s};
    QTest::newRow("a drive") << PickerKind::PhoneFolder << QStringList{u"Cache (1:)"_s} << u"1:\\"_s
                             << QStringList{QString(), u"Cache"_s};
}

// One listing a folder opened, none for the folders beside: the phone is never read whole. The
// chosen node gives its phone path, as a mirror's would.
void TestPhoneBrowsing::listsOnlyTheFoldersOpened()
{
    QFETCH(PickerKind, kind);
    QFETCH(QStringList, path);
    QFETCH(QString, phonePath);
    QFETCH(QStringList, listed);
    BrowsingFixture fixture(*m_bus, m_bus->connection(), standardOptions);
    QStringList drives;
    const std::optional<QString> picked = fixture.pick(kind, [&] {
        // The phone is the tree's top row.
        QModelIndex node = fixture.tree()->model()->index(0, 0);
        QCOMPARE(node.data().toString(), phoneRow);
        for (const QString& caption : path) {
            node = fixture.open(node, caption);
            QVERIFY2(node.isValid(), qPrintable(caption));
            // The rows beside the first opened node are the phone's drives, captured once.
            if (drives.isEmpty())
                drives = fixture.captionsBelow(node.parent());
        }
        // Clicking the node sets the PhonePath label, which must read the same path that the
        // picker later returns.
        fixture.clickNode(node);
        QCOMPARE(fixture.phonePath(), phonePath);
        QTest::qWait(100);
        // OK closes the dialog, so pick() returns.
        QTest::mouseClick(fixture.picker.findChild<QPushButton*>(u"OkButton"_s), Qt::LeftButton);
    });
    QCOMPARE(picked, std::optional<QString>(phonePath));
    QCOMPARE(drives, (QStringList{u"Data (0:)"_s, u"Cache (1:)"_s, u"MMC (4:)"_s}));
    // Calls reach the BluetoothStandIn asynchronously, so the check retries until they match.
    QTRY_COMPARE(fixture.standIn->callsOf(u"ListFolder"_s), listed);
    // Closed, the picker lets the phone go.
    QTRY_COMPARE(fixture.standIn->callsOf(u"RemoveSession"_s).size(), 1);
}

void TestPhoneBrowsing::phoneThatDoesNotAnswer_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("reason");
    // With --away the phone gives no answer; with --refuse it refuses the connection. reason only
    // has to appear within the shown text.
    QTest::newRow("out of reach") << QStringList{u"--away"_s, phoneAddress + u"=Мой телефон"_s}
                                  << u"не отвечает: включите на нём Bluetooth"_s;
    QTest::newRow("refusing") << (standardOptions + QStringList{u"--refuse"_s})
                              << u"отказал в соединении"_s;
}

// While the phone's drives are asked for the phone shows a busy row; when it does not answer,
// the reason in words.
void TestPhoneBrowsing::phoneThatDoesNotAnswer()
{
    QFETCH(QStringList, options);
    QFETCH(QString, reason);
    BrowsingFixture fixture(*m_bus, m_bus->connection(), options);
    QStringList busy;
    QString problem;
    fixture.pick(PickerKind::PhoneFolder, [&] {
        // This is the phone's top row, whose children show the busy caption and then the problem.
        const QModelIndex phone = fixture.tree()->model()->index(0, 0);
        // This is read at once, before any answer, so it holds the busy row.
        busy = fixture.captionsBelow(phone);
        QTRY_VERIFY(fixture.captionsBelow(phone) != busy);
        problem = fixture.captionsBelow(phone).value(0);
        // OK stays disabled while no folder can be chosen; reject() closes the dialog, so pick()
        // returns without a path.
        QVERIFY(!fixture.picker.findChild<QPushButton*>(u"OkButton"_s)->isEnabled());
        fixture.picker.reject();
    });
    QCOMPARE(busy, QStringList{u"Чтение папки телефона..."_s});
    QVERIFY2(problem.contains(reason), qPrintable(problem));
}

int main(int argc, char* argv[])
{
    // A QApplication is needed because the picker is a widget dialog.
    QApplication application(argc, argv);
    TestPhoneBrowsing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_phonebrowsing.moc"
