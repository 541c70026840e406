/*
 * Drives PhoneSend, PhoneFinder and the phone-path parser against a BluetoothStandIn on a
 * PrivateBus, with no window. PhoneFixture owns the local workspace, the phone's folder, the
 * BluetoothStandIn serving that folder and the PhoneSend under test. Its wait() starts a send and
 * returns the PhoneSendReport carried by the finished signal. Each test then checks that report,
 * the bytes in the phone folder, the sent record read through SentRecord, and the calls the
 * BluetoothStandIn logged. initTestCase must run first, because every test builds on m_bus.
 */
#include "common/textfile.h"
#include "support/privatebus.h"
#include "support/tempworkspace.h"
#include "transfer/bluetoothphones.h"
#include "transfer/phonefileplace.h"
#include "transfer/phonesend.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Needed so SendOutcome::Kind can be a data column in oneFile_data and be read back with QFETCH.
Q_DECLARE_METATYPE(SendOutcome::Kind)

namespace {

// Every fixture sends to this address; a "--phone" option built from it, as in phone below, makes
// it a known paired phone.
const QString phoneAddress = u"00:1A:2B:3C:4D:5E"_s;
const QString phoneOption = u"--phone"_s;
// The option value takes the form address=name and names the phone Телефон.
const QString phone = phoneAddress + u"=Телефон"_s;

// Gives repeatable bytes with no long runs, so a shifted or cut chunk shows up as a mismatch. With
// seed 'a', i=1 gives 'a'+7, which is 'h', and i=4 gives 28%26=2, which is 'c'. From i=251 on, the
// i/251 term shifts the cycle by one, so i=251 gives (1757+1)%26=16, which is 'q'.
QByteArray contentsOfSize(qsizetype size, char seed = 'a')
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + (i * 7 + i / 251) % 26);
    return bytes;
}

// A workspace (the program folder, whose Data keeps the records) and a phone folder, served by
// the stand-in on the test's own bus.
struct PhoneFixture
{
    // The program folder: sends read from it, and its Data holds the sent record that recordHolds
    // checks.
    TempWorkspace workspace;
    // The folder the BluetoothStandIn serves as the phone's storage; tests make folders in it and
    // read what arrived.
    TempWorkspace phoneFiles;
    // Declared after phoneFiles so phoneFiles.root() exists when the initializer builds it. It is
    // held by pointer so failedFileIsSentAgain can replace it with one built from other options.
    std::unique_ptr<BluetoothStandIn> standIn;
    // Declared after standIn, so it is destroyed before standIn and before both folders.
    PhoneSend send;
    // Holds each "sent" count from the progress signal in order; wait() clears it, so after a send
    // it holds only that send's reports.
    QList<qint64> progress;

    PhoneFixture(const PrivateBus& bus, const QDBusConnection& connection,
                 const QStringList& standInOptions)
        : standIn(std::make_unique<BluetoothStandIn>(bus, phoneFiles.root(), standInOptions)),
          send(connection, workspace.root())
    {
        // The connection's context is send itself, so the connection ends when send is destroyed.
        QObject::connect(&send, &PhoneSend::progress, &send,
                         [this](const QString&, qint64 sent, qint64) { progress.append(sent); });
    }

    // Runs start and returns the report of the first finished signal. A send that never ends
    // aborts the whole run and prints the BluetoothStandIn's call log, instead of hanging.
    PhoneSendReport wait(const std::function<void()>& start)
    {
        // The spy exists before start() runs, so it still records a finished signal emitted inside
        // start. That includes an emission while start spins the event loop, as the QTRY_VERIFY in
        // cancelledTransfer does.
        QSignalSpy finished(&send, &PhoneSend::finished);
        progress.clear();
        start();
        // Waits only when nothing has been caught yet, since QSignalSpy::wait waits for a new
        // emission and would miss one already recorded.
        if (finished.isEmpty() && !finished.wait(20000))
            qFatal("the send did not end; the stand-in had: %s",
                   qPrintable(standIn->calls().join(u" / "_s)));
        // Takes the first argument of the first emission; this needs PhoneSendReport registered in
        // initTestCase.
        return finished.first().first().value<PhoneSendReport>();
    }
    PhoneSendReport sendFile(const QString& localPath, const QString& phonePath,
                             bool createFolders = false)
    {
        // Sends one pair of local path and phone path; createFolders lets the sender make missing
        // folders below the drive.
        return wait([&] { send.sendFiles(phoneAddress, {{localPath, phonePath}}, createFolders); });
    }
    // Defaults to allowing folders, because in these tests the phone starts with only Data.
    PhoneSendReport sendChanged(bool createFolders = true)
    {
        return wait([&] {
            send.sendChanged(phoneAddress, workspace.path(u"Data/sMenu"_s), u"Data"_s,
                             createFolders);
        });
    }
    // The files the phone got in the last send, as paths below its root.
    QStringList putFiles()
    {
        QStringList put;
        // Keeps the text between "Transfer " and " complete", each 9 characters long, so "Transfer
        // main.mnu complete" gives "main.mnu". Calls that end otherwise, such as "Transfer
        // main.mnu error", are skipped.
        for (const QString& call : standIn->calls()) {
            if (call.startsWith(u"Transfer "_s) && call.endsWith(u" complete"_s))
                put.append(call.mid(9).chopped(9));
        }
        return put;
    }
    bool recordHolds(const QString& localPath, const QString& phonePath) const
    {
        // True when the record kept under the workspace for phoneAddress holds phonePath with the
        // local file's current fingerprint.
        return SentRecord(workspace.root(), phoneAddress)
            .holds(phonePath, *fingerprintOf(localPath));
    }
};

} // namespace

// Lets wait() turn the spy's QVariant back into a PhoneSendReport.
Q_DECLARE_METATYPE(PhoneSendReport)

// The sender against the stand-in for the Bluetooth services, on a bus of the test's own.
class TestBluetoothSend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void phonePlaces_data();
    void phonePlaces();
    void phonesOffered_data();
    void phonesOffered();
    void oneFile_data();
    void oneFile();
    void cancelledTransfer();
    void serviceStoppingMidway();
    void changedFiles();
    void failedFileIsSentAgain();

private:
    std::unique_ptr<PrivateBus> m_bus;
};

void TestBluetoothSend::initTestCase()
{
    // Registered before any send, so QSignalSpy can store the report argument of finished.
    qRegisterMetaType<PhoneSendReport>();
    // One bus serves the whole run; every fixture and BluetoothStandIn connects to it.
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->connection().isConnected());
}

void TestBluetoothSend::cleanupTestCase()
{
    // Dropped only after all tests, when no fixture uses the bus any more.
    m_bus.reset();
}

void TestBluetoothSend::phonePlaces_data()
{
    QTest::addColumn<QString>("phonePath");
    QTest::addColumn<QString>("place");
    // A full, well-formed path comes back unchanged.
    QTest::newRow("menu file") << u"\\Data\\ZBin\\smenu\\mnu\\main.mnu"_s
                               << u"\\Data\\ZBin\\smenu\\mnu\\main.mnu"_s;
    // A leading backslash is added and the doubled one is collapsed; blanks and Cyrillic stay as
    // they are.
    QTest::newRow("doubled and missing backslashes")
        << u"MMCard\\\\Мои файлы\\a b.txt"_s << u"\\MMCard\\Мои файлы\\a b.txt"_s;
    // "cache" is accepted as the drive and kept as written.
    QTest::newRow("drive in any case") << u"\\cache\\x"_s << u"\\cache\\x"_s;
    // Each rejected row expects an empty place and a problem text that names the path.
    QTest::newRow("up a folder") << u"\\Data\\..\\Config\\x"_s << QString();
    QTest::newRow("slash") << u"\\Data\\a/b\\x"_s << QString();
    // ZBin is not accepted as a drive, so the path has no valid start.
    QTest::newRow("no drive") << u"\\ZBin\\smenu\\main.mnu"_s << QString();
    // The path ends in a backslash, so it names no file.
    QTest::newRow("no file") << u"\\Data\\"_s << QString();
}

void TestBluetoothSend::phonePlaces()
{
    QFETCH(QString, phonePath);
    QFETCH(QString, place);
    QString problem;
    const std::optional<PhoneFilePlace> found = phoneFilePlace(phonePath, &problem);
    QCOMPARE(found ? phonePathText(*found) : QString(), place);
    // The problem text contains the path exactly when the path is refused; for an accepted path it
    // must not.
    QCOMPARE(problem.contains(phonePath), place.isEmpty());
}

void TestBluetoothSend::phonesOffered_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("phones");
    QTest::addColumn<QString>("problem");
    // Only the two --phone entries are offered; the headset and the unpaired device are left out.
    // The list is ordered by name, so Alpha comes before Zeta, and the lower-case b in 0b comes
    // back as B.
    QTest::newRow("paired phones that take files, by name")
        << QStringList{phoneOption,     u"00:00:00:00:00:0A=Zeta"_s,
                       phoneOption,     u"00:00:00:00:00:0b=Alpha"_s,
                       u"--headset"_s,  u"00:00:00:00:00:0C=Ears"_s,
                       u"--unpaired"_s, u"00:00:00:00:00:0D=Stranger"_s}
        << QStringList{u"00:00:00:00:00:0B Alpha"_s, u"00:00:00:00:00:0A Zeta"_s} << QString();
    // Without the Bluetooth service, no phone is listed and the reason names bluetoothd.
    QTest::newRow("no Bluetooth service")
        << QStringList{u"--no-bluez"_s} << QStringList() << u"bluetoothd"_s;
}

void TestBluetoothSend::phonesOffered()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, phones);
    QFETCH(QString, problem);
    // Each row gets its own phone folder and BluetoothStandIn built from its options; both go when
    // the row ends.
    TempWorkspace phoneFiles;
    BluetoothStandIn standIn(*m_bus, phoneFiles.root(), options);
    PhoneFinder finder(m_bus->connection());
    QSignalSpy found(&finder, &PhoneFinder::found);
    // found must come after find() returns, because the spy below waits for a new emission.
    finder.find();
    QVERIFY(found.wait());
    QStringList listed;
    // found carries the phone list first and a reason text second.
    for (const BluetoothPhone& phone : found.first().at(0).value<QList<BluetoothPhone>>())
        listed.append(phone.address + u' ' + phone.name);
    QCOMPARE(listed, phones);
    const QString reason = found.first().at(1).toString();
    // An empty problem column demands an empty reason; otherwise the reason must contain the
    // column's text.
    QVERIFY2(problem.isEmpty() ? reason.isEmpty() : reason.contains(problem), qPrintable(reason));
}

void TestBluetoothSend::oneFile_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("phoneFolders");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("phonePath");
    QTest::addColumn<bool>("createFolders");
    QTest::addColumn<SendOutcome::Kind>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("arrivedAt");

    // The usual options: one paired phone at phoneAddress.
    const QStringList standard{phoneOption, phone};
    const QString mainMenu = u"\\Data\\ZBin\\smenu\\mnu\\main.mnu"_s;
    // Both the target folder and a sibling exist, and the file must land in the target.
    QTest::newRow("arrives whole in its folder")
        << standard << QStringList{u"Data/ZBin/smenu/mnu"_s, u"Data/ZBin/other"_s} << u"main.mnu"_s
        << mainMenu << false << SendOutcome::Kind::Done << QString()
        << u"Data/ZBin/smenu/mnu/main.mnu"_s;
    // Blanks, quotes and Cyrillic in both the folder and the file name must reach the phone
    // unchanged.
    QTest::newRow("blanks, quotes and Cyrillic")
        << standard << QStringList{u"MMCard/Мои \"папки\" 1"_s} << u"моё \"меню\" 2.mnu"_s
        << u"\\MMCard\\Мои \"папки\" 1\\моё \"меню\" 2.mnu"_s << false << SendOutcome::Kind::Done
        << QString() << u"MMCard/Мои \"папки\" 1/моё \"меню\" 2.mnu"_s;
    // With folders not allowed, the report names the first missing folder, \Data\ZBin\smenu\, with
    // its trailing backslash.
    QTest::newRow("missing folder is reported")
        << standard << QStringList{u"Data/ZBin"_s} << u"main.mnu"_s << mainMenu << false
        << SendOutcome::Kind::FolderMissing << u"\\Data\\ZBin\\smenu\\"_s << QString();
    // Same layout, but createFolders lets both smenu and mnu be made.
    QTest::newRow("missing folders are made when allowed")
        << standard << QStringList{u"Data/ZBin"_s} << u"main.mnu"_s << mainMenu << true
        << SendOutcome::Kind::Done << QString() << u"Data/ZBin/smenu/mnu/main.mnu"_s;
    // Even with createFolders, a missing drive fails the send: here MMCard is missing while Data
    // exists, and the reason names MMCard.
    QTest::newRow("a drive is never made")
        << standard << QStringList{u"Data"_s} << u"main.mnu"_s << u"\\MMCard\\main.mnu"_s << true
        << SendOutcome::Kind::Failed << u"MMCard"_s << QString();
    // With --fail-after 100000, the 300000-byte transfer must end as Failed, with a reason saying
    // the transfer broke off.
    QTest::newRow("transfer ends in error")
        << QStringList{phoneOption, phone, u"--fail-after"_s, u"100000"_s} << QStringList{u"Data"_s}
        << u"main.mnu"_s << u"\\Data\\main.mnu"_s << false << SendOutcome::Kind::Failed
        << u"передача прервалась"_s << QString();
    // The phone declines the file, and the reason holds "отказал".
    QTest::newRow("phone refuses")
        << QStringList{phoneOption, phone, u"--refuse"_s} << QStringList{u"Data"_s} << u"main.mnu"_s
        << u"\\Data\\main.mnu"_s << false << SendOutcome::Kind::Refused << u"отказал"_s
        << QString();
    // The BluetoothStandIn knows only another address, so phoneAddress gives PhoneUnreachable.
    QTest::newRow("phone out of reach")
        << QStringList{phoneOption, u"00:00:00:00:00:01=Другой"_s} << QStringList{u"Data"_s}
        << u"main.mnu"_s << u"\\Data\\main.mnu"_s << false << SendOutcome::Kind::PhoneUnreachable
        << u"не отвечает"_s << QString();
    // Without the OBEX service, the reason points to the bluez-obexd package.
    QTest::newRow("no OBEX service")
        << QStringList{phoneOption, phone, u"--no-obex"_s} << QStringList{u"Data"_s}
        << u"main.mnu"_s << u"\\Data\\main.mnu"_s << false << SendOutcome::Kind::NoService
        << u"bluez-obexd"_s << QString();
}

// One file, every way a send can end. What arrives is the file, byte for byte, where its path
// says; progress reaches its size; only what arrived is remembered; the session goes at the end.
void TestBluetoothSend::oneFile()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, phoneFolders);
    QFETCH(QString, fileName);
    QFETCH(QString, phonePath);
    QFETCH(bool, createFolders);
    QFETCH(SendOutcome::Kind, kind);
    QFETCH(QString, reason);
    QFETCH(QString, arrivedAt);

    PhoneFixture fixture(*m_bus, m_bus->connection(), options);
    for (const QString& folder : phoneFolders)
        fixture.phoneFiles.makeFolder(folder);
    // 300000 bytes, which also fixes the "300 000 байт" in the expected sent line.
    const QByteArray contents = contentsOfSize(300000);
    const QString local = fixture.workspace.writeFile(u"files/"_s + fileName, contents);
    const PhoneSendReport report = fixture.sendFile(local, phonePath, createFolders);

    QCOMPARE(report.outcome.kind, kind);
    QVERIFY2(report.outcome.reason.contains(reason), qPrintable(report.outcome.reason));
    // The record holds the file exactly when it arrived; every other outcome leaves no entry.
    QCOMPARE(fixture.recordHolds(local, phonePath), kind == SendOutcome::Kind::Done);
    if (kind == SendOutcome::Kind::Done) {
        QCOMPARE(fixture.phoneFiles.readFile(arrivedAt), contents);
        // The last progress report equals the file size, so progress ran to the end.
        QCOMPARE(fixture.progress.last(), contents.size());
        // The sent line names only the folder: phonePath up to and including its last backslash.
        // So \Data\ZBin\smenu\mnu\main.mnu gives \Data\ZBin\smenu\mnu\.
        QCOMPARE(report.sentLines, QStringList{u"Отправлено: "_s + fileName + u" → "_s +
                                               phonePath.first(phonePath.lastIndexOf(u'\\') + 1) +
                                               u" (300 000 байт)"_s});
        QVERIFY(report.failure.isEmpty());
    } else {
        QVERIFY(report.sentLines.isEmpty());
        // The failure text is the file name, then " не отправлен: ", then the outcome's reason.
        QCOMPARE(report.failure, fileName + u" не отправлен: "_s + report.outcome.reason);
    }
    if (kind == SendOutcome::Kind::FolderMissing) {
        // missingFolder holds the same folder text that the reason contains, and no folder was
        // made on the phone.
        QCOMPARE(report.outcome.missingFolder, reason);
        QVERIFY(fixture.standIn->callsOf(u"CreateFolder"_s).isEmpty());
        QVERIFY(!fixture.phoneFiles.exists(u"Data/ZBin/smenu"_s));
    }
    // Checked in every row, including the row that allows folders: nothing may land on the MMCard
    // drive.
    QVERIFY(!fixture.phoneFiles.exists(u"MMCard/main.mnu"_s));
    // Every session opened is closed again.
    const qsizetype opened = kind == SendOutcome::Kind::Done ||
                                     kind == SendOutcome::Kind::FolderMissing ||
                                     kind == SendOutcome::Kind::Failed
                                 ? 1
                                 : 0;
    // Done, FolderMissing and Failed rows each expect one RemoveSession; Refused, PhoneUnreachable
    // and NoService rows expect none. QTRY is used because the removal may be logged after
    // finished.
    QTRY_COMPARE(fixture.standIn->callsOf(u"RemoveSession"_s).size(), opened);
}

void TestBluetoothSend::cancelledTransfer()
{
    PhoneFixture fixture(*m_bus, m_bus->connection(),
                         {phoneOption, phone, u"--rate"_s, u"100000"_s});
    fixture.phoneFiles.makeFolder(u"Data"_s);
    const QString local = fixture.workspace.writeFile(u"big.mnu"_s, contentsOfSize(500000));
    // cancel() comes after the first progress report, so it stops a transfer already under way.
    const PhoneSendReport report = fixture.wait([&] {
        fixture.send.sendFiles(phoneAddress, {{local, u"\\Data\\big.mnu"_s}}, false);
        QTRY_VERIFY(!fixture.progress.isEmpty());
        fixture.send.cancel();
    });
    // cancel() ends the send as Cancelled, and the failure text names the file.
    QCOMPARE(report.outcome.kind, SendOutcome::Kind::Cancelled);
    QCOMPARE(report.failure, u"big.mnu не отправлен: отправка отменена"_s);
    // The BluetoothStandIn must log exactly one Cancel and one RemoveSession, and nothing is
    // recorded as sent.
    QTRY_COMPARE(fixture.standIn->callsOf(u"Cancel"_s).size(), 1);
    QTRY_COMPARE(fixture.standIn->callsOf(u"RemoveSession"_s).size(), 1);
    QVERIFY(!fixture.recordHolds(local, u"\\Data\\big.mnu"_s));
}

void TestBluetoothSend::serviceStoppingMidway()
{
    PhoneFixture fixture(*m_bus, m_bus->connection(),
                         {phoneOption, phone, u"--rate"_s, u"100000"_s});
    fixture.phoneFiles.makeFolder(u"Data"_s);
    const QString local = fixture.workspace.writeFile(u"big.mnu"_s, contentsOfSize(500000));
    const PhoneSendReport report = fixture.wait([&] {
        fixture.send.sendFiles(phoneAddress, {{local, u"\\Data\\big.mnu"_s}}, false);
        QTRY_VERIFY(!fixture.progress.isEmpty());
        // The BluetoothStandIn stops after the first progress report, while the transfer is under
        // way.
        fixture.standIn->stop();
    });
    // A service lost midway counts as Failed, with a reason naming obexd.
    QCOMPARE(report.outcome.kind, SendOutcome::Kind::Failed);
    QVERIFY2(report.outcome.reason.contains(u"obexd"_s), qPrintable(report.outcome.reason));
}

namespace {

// A menu folder whose menus and menu.cfg use some of its pictures.
void writeMenuFolder(TempWorkspace& workspace)
{
    // Of main.mnu's lines, only the one with icons\games.png adds a picture to what changedFiles
    // expects on the phone.
    workspace.writeFile(u"Data/sMenu/mnu/main.mnu"_s,
                        joinTextLines({u"Игры|icons\\games.png|SUBMENU|tools.mnu"_s,
                                       u"Звонок|#12|CALL|A0B2"_s, u"Пусто||ROOTMENU"_s}));
    // The blank in "back up.png" must survive the send. The ..\..\outside.png entry points out of
    // the images folder and must not be sent.
    workspace.writeFile(u"Data/sMenu/mnu/tools.mnu"_s,
                        joinTextLines({u"Назад|icons\\back up.png|ROOTMENU"_s,
                                       u"Чужое|..\\..\\outside.png|ROOTMENU"_s}));
    // menu.cfg uses bg.png and item.png; StartButtonImg is empty and X0 adds nothing to send.
    workspace.writeFile(u"Data/sMenu/data/menu.cfg"_s,
                        joinTextLines({u"MainBGimg :bg.png"_s, u"ItemImg :item.png"_s,
                                       u"StartButtonImg :"_s, u"X0 :4"_s}));
    // Each picture holds its own name as contents, so a file read from the phone shows which
    // picture it is. Nothing uses either unused.png.
    for (const QString& picture :
         {u"bg.png"_s, u"item.png"_s, u"unused.png"_s, u"icons/games.png"_s, u"icons/back up.png"_s,
          u"icons/unused.png"_s})
        workspace.writeFile(u"Data/sMenu/data/images/"_s + picture, picture.toUtf8());
    // A file outside the menu folder, which must never reach the phone.
    workspace.writeFile(u"Data/outside.png"_s, "outside");
}

} // namespace

// "Send what changed": the menus, menu.cfg and the pictures they use, then nothing, then only
// the file that changed.
void TestBluetoothSend::changedFiles()
{
    // One BluetoothStandIn serves all three sends, so its call counts add up across them.
    PhoneFixture fixture(*m_bus, m_bus->connection(), {phoneOption, phone});
    // Only Data exists on the phone, so the first send relies on sendChanged making the folders.
    fixture.phoneFiles.makeFolder(u"Data"_s);
    writeMenuFolder(fixture.workspace);

    PhoneSendReport report = fixture.sendChanged();
    QVERIFY2(report.allArrived(), qPrintable(report.failure));
    const QString applet = u"Data/ZBin/smenu/"_s;
    const QStringList expected{u"data/menu.cfg"_s,
                               u"data/images/bg.png"_s,
                               u"data/images/item.png"_s,
                               u"data/images/icons/back up.png"_s,
                               u"data/images/icons/games.png"_s,
                               u"mnu/main.mnu"_s,
                               u"mnu/tools.mnu"_s};
    // filesToSend and the sent lines both count seven, one line per file.
    QCOMPARE(report.filesToSend, expected.size());
    QCOMPARE(report.sentLines.size(), expected.size());
    for (const QString& file : expected)
        QCOMPARE(fixture.phoneFiles.readFile(applet + file),
                 fixture.workspace.readFile(u"Data/sMenu/"_s + file));
    QVERIFY(!fixture.phoneFiles.exists(applet + u"data/images/unused.png"_s));
    QVERIFY(!fixture.phoneFiles.exists(u"outside.png"_s));

    // With nothing to send, the phone is not even called.
    report = fixture.sendChanged();
    QVERIFY(report.allArrived());
    QCOMPARE(report.filesToSend, 0);
    // The count is still the one from the first send, so the second send opened no session.
    QCOMPARE(fixture.standIn->callsOf(u"CreateSession"_s).size(), 1);

    // tools.mnu shrinks to its first line; no other file changes.
    fixture.workspace.writeFile(u"Data/sMenu/mnu/tools.mnu"_s,
                                joinTextLines({u"Назад|icons\\back up.png|ROOTMENU"_s}));
    report = fixture.sendChanged();
    QVERIFY(report.allArrived());
    // Only tools.mnu goes again, and the line gives its new size.
    QCOMPARE(report.sentLines,
             QStringList{u"Отправлено: tools.mnu → \\Data\\ZBin\\smenu\\mnu\\ (34 байт)"_s});
    QCOMPARE(fixture.phoneFiles.readFile(applet + u"mnu/tools.mnu"_s),
             fixture.workspace.readFile(u"Data/sMenu/mnu/tools.mnu"_s));
}

// A file that did not arrive whole is forgotten, even where the phone had it before: put back as
// it was sent then, it goes again.
void TestBluetoothSend::failedFileIsSentAgain()
{
    PhoneFixture fixture(*m_bus, m_bus->connection(), {phoneOption, phone});
    fixture.phoneFiles.makeFolder(u"Data"_s);
    writeMenuFolder(fixture.workspace);
    // Everything is sent and recorded once, as in changedFiles.
    QVERIFY(fixture.sendChanged().allArrived());

    const QByteArray sent = fixture.workspace.readFile(u"Data/sMenu/mnu/main.mnu"_s);
    // Doubling the contents makes main.mnu differ from what was recorded.
    fixture.workspace.writeFile(u"Data/sMenu/mnu/main.mnu"_s, sent + sent);
    // The old BluetoothStandIn is destroyed before the next one is built on the same bus and phone
    // folder, so the phone keeps the files from the first send.
    fixture.standIn.reset();
    // With --fail-after 1, main.mnu's transfer must fail, as the logged "Transfer main.mnu error"
    // confirms.
    fixture.standIn = std::make_unique<BluetoothStandIn>(
        *m_bus, fixture.phoneFiles.root(),
        QStringList{phoneOption, phone, u"--fail-after"_s, u"1"_s});
    PhoneSendReport report = fixture.sendChanged();
    QCOMPARE(report.outcome.kind, SendOutcome::Kind::Failed);
    // The call log may trail the finished signal, hence QTRY.
    QTRY_VERIFY(fixture.standIn->calls().contains(u"Transfer main.mnu error"_s));

    // Restores exactly what was sent and recorded the first time; the file must still go again,
    // because the failed transfer dropped its old entry.
    fixture.workspace.writeFile(u"Data/sMenu/mnu/main.mnu"_s, sent);
    fixture.standIn.reset();
    fixture.standIn = std::make_unique<BluetoothStandIn>(*m_bus, fixture.phoneFiles.root(),
                                                         QStringList{phoneOption, phone});
    // A fresh BluetoothStandIn starts with an empty call log, so putFiles lists this send only.
    report = fixture.sendChanged();
    QVERIFY(report.allArrived());
    // Only main.mnu is put; the other files still match their records.
    QTRY_COMPARE(fixture.putFiles(), QStringList{u"main.mnu"_s});
    QCOMPARE(fixture.phoneFiles.readFile(u"Data/ZBin/smenu/mnu/main.mnu"_s), sent);
}

// Builds a main with a QCoreApplication that runs every private slot of TestBluetoothSend.
QTEST_GUILESS_MAIN(TestBluetoothSend)
#include "tst_bluetoothsend.moc"
