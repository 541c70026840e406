#include "common/textfile.h"
#include "support/privatebus.h"
#include "support/tempworkspace.h"
#include "transfer/phonefetch.h"
#include "transfer/phonesend.h"

#include <QDBusConnection>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PhoneFetchReport)
Q_DECLARE_METATYPE(PhoneSendReport)
Q_DECLARE_METATYPE(ObexOutcome::Kind)

namespace {

const QString phoneAddress = u"00:1A:2B:3C:4D:5E"_s;
const QStringList standardOptions{u"--phone"_s, phoneAddress + u"=Телефон"_s};
const QStringList appletFolder{u"Data"_s, u"ZBin"_s, u"smenu"_s};
const QString applet = u"Data/ZBin/smenu/"_s;

// Bytes of every value, so that nothing is read as text on the way.
QByteArray binary(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed * 17 + i / 253) % 256);
    return bytes;
}

// The applet's folder on the phone: menus that use an icon, menu.cfg and pictures, in folders
// with Cyrillic names and blanks, an empty folder, and beside it a folder not to be fetched.
const QList<std::pair<QString, QByteArray>> phoneTree{
    {u"data/menu.cfg"_s, "MainBGimg :фон 1.png\r\nX0 :4\r\n"_ba},
    {u"data/images/фон 1.png"_s, binary(150000, 1)},
    {u"data/images/icons/значок игр.png"_s, binary(3000, 2)},
    {u"mnu/main.mnu"_s, "Игры|icons\\значок игр.png|SUBMENU|мои игры.mnu\r\n"_ba},
    {u"mnu/мои игры.mnu"_s, "Назад||ROOTMENU\r\n"_ba},
};

// The phone served by the stand-in on the test's bus, the program folder whose Data keeps the
// records, and the local folder the phone's files come to.
struct FetchFixture
{
    TempWorkspace program;
    TempWorkspace phoneFiles;
    TempWorkspace local;
    std::unique_ptr<BluetoothStandIn> standIn;
    PhoneFetch fetch;
    qint64 lastProgress = -1;

    FetchFixture(const PrivateBus& bus, const QDBusConnection& connection,
                 const QStringList& standInOptions = standardOptions)
        : standIn(std::make_unique<BluetoothStandIn>(bus, phoneFiles.root(), standInOptions)),
          fetch(connection, program.root())
    {
        for (const auto& [file, bytes] : phoneTree)
            phoneFiles.writeFile(applet + file, bytes);
        phoneFiles.makeFolder(applet + u"пустая папка"_s);
        // A name that would lead out of the folder it is listed in is never fetched.
        phoneFiles.writeFile(applet + u"..\\..\\outside.txt"_s, "outside");
        phoneFiles.writeFile(u"Data/ZBin/other/elsewhere.txt"_s, "elsewhere");
        QObject::connect(
            &fetch, &PhoneFetch::progress, &fetch,
            [this](const QString&, qint64 fetched, qint64) { lastProgress = fetched; });
    }

    QString menuFolder() const { return local.path(u"sMenu"_s); }
    QString backupRoot() const { return local.path(u"backup"_s); }

    PhoneFetchReport fetchApplet(const QStringList& phoneFolder = appletFolder)
    {
        QSignalSpy finished(&fetch, &PhoneFetch::finished);
        fetch.fetch(phoneAddress, phoneFolder, menuFolder(), backupRoot());
        if (!finished.wait(20000))
            qFatal("the fetch did not end; the stand-in had: %s",
                   qPrintable(standIn->calls().join(u" / "_s)));
        return finished.first().first().value<PhoneFetchReport>();
    }

    // Every file below the local folder, with its path below it.
    QStringList localFiles() const
    {
        QStringList files;
        QDirIterator found(local.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (found.hasNext())
            files.append(found.next().mid(local.root().size() + 1));
        files.sort();
        return files;
    }
};

} // namespace

// Fetching a folder of the phone with everything below it, against the stand-in for the
// Bluetooth services on a bus of the test's own.
class TestPhoneFetch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void treeArrivesByteForByte();
    void editedLocalFileIsKept();
    void nameInOtherLettersIsTheSameFile();
    void silentPhoneLeavesEveryFileWhole_data();
    void silentPhoneLeavesEveryFileWhole();
    void fetchThatCannotBegin_data();
    void fetchThatCannotBegin();

private:
    std::unique_ptr<PrivateBus> m_bus;
};

void TestPhoneFetch::initTestCase()
{
    qRegisterMetaType<PhoneFetchReport>();
    qRegisterMetaType<PhoneSendReport>();
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->connection().isConnected());
}

void TestPhoneFetch::cleanupTestCase()
{
    m_bus.reset();
}

// Into an empty folder: every file byte for byte in its folder, the empty folder too, nothing
// else (no file named out of its folder); the record then knows the phone has them, so a send of
// what changed sends only what is edited afterwards.
void TestPhoneFetch::treeArrivesByteForByte()
{
    FetchFixture fixture(*m_bus, m_bus->connection());
    const PhoneFetchReport report = fixture.fetchApplet();
    QVERIFY2(report.allArrived(), qPrintable(report.summary().join(u'\n')));
    QStringList expected;
    for (const auto& [file, bytes] : phoneTree) {
        QCOMPARE(fixture.local.readFile(u"sMenu/"_s + file), bytes);
        expected.append(u"sMenu/"_s + file);
    }
    expected.sort();
    QCOMPARE(fixture.localFiles(), expected);
    QVERIFY(fixture.local.exists(u"sMenu/пустая папка"_s));
    QCOMPARE(report.fetched.size(), phoneTree.size());
    QCOMPARE(report.filesToFetch, phoneTree.size());
    QVERIFY(report.kept.isEmpty());
    QVERIFY(report.summary().contains(u"Получено: mnu/мои игры.mnu"_s));
    QCOMPARE(fixture.lastProgress, report.bytesFetched);
    QTRY_COMPARE(fixture.standIn->callsOf(u"RemoveSession"_s).size(), 1);

    PhoneSend send(m_bus->connection(), fixture.program.root());
    QSignalSpy sent(&send, &PhoneSend::finished);
    send.sendChanged(phoneAddress, fixture.menuFolder(), u"Data"_s, false);
    QVERIFY(sent.wait());
    QCOMPARE(sent.takeFirst().first().value<PhoneSendReport>().filesToSend, 0);
    fixture.local.writeFile(u"sMenu/mnu/мои игры.mnu"_s, "Назад||ROOTMENU\r\nЕщё||ROOTMENU\r\n");
    send.sendChanged(phoneAddress, fixture.menuFolder(), u"Data"_s, false);
    QVERIFY(sent.wait());
    QCOMPARE(sent.takeFirst().first().value<PhoneSendReport>().sentLines,
             QStringList{u"Отправлено: мои игры.mnu → \\Data\\ZBin\\smenu\\mnu\\ (40 байт)"_s});
}

// Into a folder where one file was edited: its local version is kept in the backup, with its
// path, and named; a file as on the phone is not kept, and a file the phone does not have stays.
void TestPhoneFetch::editedLocalFileIsKept()
{
    FetchFixture fixture(*m_bus, m_bus->connection());
    for (const auto& [file, bytes] : phoneTree)
        fixture.local.writeFile(u"sMenu/"_s + file, bytes);
    const QByteArray edited = "Мой пункт|icons\\значок игр.png|ROOTMENU\r\n";
    fixture.local.writeFile(u"sMenu/mnu/main.mnu"_s, edited);
    fixture.local.writeFile(u"sMenu/mnu/only here.mnu"_s, "here");

    const PhoneFetchReport report = fixture.fetchApplet();
    QVERIFY2(report.allArrived(), qPrintable(report.summary().join(u'\n')));
    QCOMPARE(report.kept, QStringList{u"mnu/main.mnu"_s});
    QVERIFY(report.backupFolder.startsWith(fixture.backupRoot() + u'/'));
    QCOMPARE(fixture.local.readFile(u"sMenu/mnu/main.mnu"_s), phoneTree[3].second);
    const QString kept = report.backupFolder + u"/mnu/main.mnu"_s;
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), edited);
    QVERIFY(report.summary().contains(u"Прежняя версия сохранена: mnu/main.mnu → "_s + kept));
    QCOMPARE(fixture.local.readFile(u"sMenu/mnu/only here.mnu"_s), "here");
    // The backup holds the one file that differed.
    QCOMPARE(fixture.localFiles().filter(u"backup/"_s).size(), 1);
}

// The phone does not tell letter cases apart: a local folder or file spelt in other letters is the
// one the phone has, fetched into under its local name, never doubled beside it.
void TestPhoneFetch::nameInOtherLettersIsTheSameFile()
{
    FetchFixture fixture(*m_bus, m_bus->connection());
    const QByteArray edited = "Мой пункт||ROOTMENU\r\n";
    fixture.local.writeFile(u"sMenu/MNU/Main.MNU"_s, edited);
    fixture.local.writeFile(u"sMenu/Data/MENU.cfg"_s, phoneTree[0].second);

    const PhoneFetchReport report = fixture.fetchApplet();
    QVERIFY2(report.allArrived(), qPrintable(report.summary().join(u'\n')));
    QCOMPARE(fixture.local.readFile(u"sMenu/MNU/Main.MNU"_s), phoneTree[3].second);
    QCOMPARE(fixture.local.readFile(u"sMenu/MNU/мои игры.mnu"_s), phoneTree[4].second);
    QCOMPARE(fixture.local.readFile(u"sMenu/Data/images/фон 1.png"_s), phoneTree[1].second);
    QCOMPARE(report.kept, QStringList{u"MNU/Main.MNU"_s});
    QVERIFY(!fixture.local.exists(u"sMenu/mnu"_s));
    QVERIFY(!fixture.local.exists(u"sMenu/data"_s));
    QCOMPARE(fixture.localFiles().filter(u"sMenu/"_s).size(), phoneTree.size());
}

void TestPhoneFetch::silentPhoneLeavesEveryFileWhole_data()
{
    QTest::addColumn<bool>("oldFilesHere");
    QTest::newRow("over the old files") << true;
    QTest::newRow("into an empty folder") << false;
}

// The phone stops answering in the middle of its biggest file: each local file is the old one or
// the phone's whole, none is cut, no temporary file stays, and the files not fetched are named.
void TestPhoneFetch::silentPhoneLeavesEveryFileWhole()
{
    QFETCH(bool, oldFilesHere);
    // The folders are fetched in the order they were listed: data, mnu, then data/images, where
    // the background is cut at 100 000 bytes.
    FetchFixture fixture(*m_bus, m_bus->connection(),
                         standardOptions + QStringList{u"--silent-after"_s, u"100000"_s});
    if (oldFilesHere) {
        for (const auto& [file, bytes] : phoneTree)
            fixture.local.writeFile(u"sMenu/"_s + file, "old " + file.toUtf8());
    }
    const PhoneFetchReport report = fixture.fetchApplet();
    QCOMPARE(report.outcome.kind, ObexOutcome::Kind::PhoneUnreachable);
    const QStringList fetched{u"data/menu.cfg"_s, u"mnu/main.mnu"_s, u"mnu/мои игры.mnu"_s};
    QCOMPARE(report.fetched, fetched);
    QStringList failed;
    for (const FetchFailure& failure : report.failed)
        failed.append(failure.file + u": "_s + failure.reason);
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed.first(), u"data/images/фон 1.png: передача прервалась"_s);
    QVERIFY2(failed.last().startsWith(u"data/images/icons/значок игр.png: телефон не отвечает"_s),
             qPrintable(failed.last()));
    for (const auto& [file, bytes] : phoneTree) {
        const QString local = u"sMenu/"_s + file;
        if (fetched.contains(file))
            QCOMPARE(fixture.local.readFile(local), bytes);
        else if (oldFilesHere)
            QCOMPARE(fixture.local.readFile(local), "old " + file.toUtf8());
        else
            QVERIFY2(!fixture.local.exists(local), qPrintable(local));
    }
    QVERIFY(fixture.localFiles().filter(u".tavu-fetch"_s).isEmpty());
    QCOMPARE(report.kept, oldFilesHere ? fetched : QStringList());
}

void TestPhoneFetch::fetchThatCannotBegin_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("phoneFolder");
    QTest::addColumn<ObexOutcome::Kind>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing on the phone")
        << standardOptions << QStringList{u"Data"_s, u"ZBin"_s, u"nothing"_s}
        << ObexOutcome::Kind::FolderMissing << u"папки \\Data\\ZBin\\nothing\\ нет на телефоне"_s;
    QTest::newRow("phone out of reach")
        << QStringList{u"--phone"_s, u"00:00:00:00:00:01=Другой"_s} << appletFolder
        << ObexOutcome::Kind::PhoneUnreachable << u"не отвечает"_s;
    QTest::newRow("no OBEX service")
        << (standardOptions + QStringList{u"--no-obex"_s}) << appletFolder
        << ObexOutcome::Kind::NoService << u"bluez-obexd"_s;
}

// Nothing local changes when the fetch cannot begin, and the summary says why.
void TestPhoneFetch::fetchThatCannotBegin()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, phoneFolder);
    QFETCH(ObexOutcome::Kind, kind);
    QFETCH(QString, reason);
    FetchFixture fixture(*m_bus, m_bus->connection(), options);
    const PhoneFetchReport report = fixture.fetchApplet(phoneFolder);
    QCOMPARE(report.outcome.kind, kind);
    QVERIFY2(report.outcome.reason.contains(reason), qPrintable(report.outcome.reason));
    QCOMPARE(report.summary(), QStringList{u"Получение не удалось: "_s + report.outcome.reason});
    QVERIFY(fixture.localFiles().isEmpty());
    QVERIFY(!fixture.local.exists(u"sMenu"_s));
}

QTEST_GUILESS_MAIN(TestPhoneFetch)
#include "tst_phonefetch.moc"
