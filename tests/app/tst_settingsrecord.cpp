/*
 * Checks the settings record at the byte level: encodeSettings lays a SettingsRecord out as 532
 * bytes, decodeSettings reads them back, and readSettingsFile and writeSettingsFile move them to
 * and from disk. Texts are length-prefixed fields of fixed width (language 10 bytes at 0, menu
 * folder and wallpaper path 255 bytes at 20 and 276), written in Windows-1251 where every
 * character fits and in UTF-8 otherwise. On reading a path, the Windows-1251 reading wins unless
 * only the UTF-8 reading names something that exists. Flags and the colour sit between the
 * language and the folder.
 */
#include "app/settingsrecord.h"
#include "support/tempworkspace.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The Windows-1251 bytes of "Меню".
const QByteArray menuIn1251("\xcc\xe5\xed\xfe");

QByteArray shortStringAt(const QByteArray& record, int at)
{
    // Reads the length byte at `at` as unsigned, so lengths from 128 to 255 stay positive, and
    // returns that many bytes after it.
    return record.sliced(at + 1, quint8(record.at(at)));
}

} // namespace

class TestSettingsRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutOfTheRecord();
    void recordRoundTrips();
    void textsAreCutToTheirFields();
    void pathsOutsideWindows1251_data();
    void pathsOutsideWindows1251();
    void readingPrefersWindows1251UnlessOnlyUtf8Exists();
    void damagedLengthByteReadsTheField();
    void flagBytes_data();
    void flagBytes();
    void readingTheFile();
    void writeFailureNamesTheFile();
};

void TestSettingsRecord::layoutOfTheRecord()
{
    SettingsRecord record;
    record.language = u"English"_s;
    record.sizeIndex = 1;
    record.wallpaper = true;
    record.digits = true;
    record.startButton = false;
    record.outline = true;
    record.background = windowsColour(255, 0, 0);
    record.menuFolder = u"/data/Меню"_s;
    record.wallpaperPath = u"/pictures/wall.png"_s;
    const QByteArray bytes = encodeSettings(record);

    // Offsets: language 0 to 10, size 11, flags 12 to 15, colour 16 to 19, folder 20 to 275,
    // wallpaper path 276 to 531.
    QCOMPARE(bytes.size(), 532);
    QCOMPARE(bytes.first(8), QByteArray("\x07"
                                        "English"));
    // Byte 11 is size 1, then wallpaper, numbering, start button and outline: 1, 1, 0, 1.
    QCOMPARE(bytes.sliced(11, 5), QByteArray("\x01\x01\x01\x00\x01", 5));
    // Pure red: red in the low byte, the high byte 0.
    QCOMPARE(bytes.sliced(16, 4), QByteArray("\xff\x00\x00\x00", 4));
    // The folder's Cyrillic letters are stored as Windows-1251 bytes, since every character fits
    // that code page.
    QCOMPARE(shortStringAt(bytes, 20), QByteArray("/data/" + menuIn1251));
    QCOMPARE(shortStringAt(bytes, 276), QByteArray("/pictures/wall.png"));
}

void TestSettingsRecord::recordRoundTrips()
{
    TempWorkspace workspace;
    SettingsRecord record;
    record.language = u"Русский"_s;
    record.sizeIndex = 0;
    record.outline = false;
    record.background = windowsColour(0x12, 0x34, 0x56);
    // The folder and file exist so that the path check on reading returns them unchanged.
    record.menuFolder = workspace.makeFolder(u"Меню"_s);
    record.wallpaperPath = workspace.writeFile(u"обои.png"_s, "png");
    // The red, green and blue bytes 0x12, 0x34 and 0x56 pack as 0x563412, with red lowest.
    QCOMPARE(record.background, 0x563412u);
    QCOMPARE(decodeSettings(encodeSettings(record)), record);
    // Bytes after the record are ignored; a record short of 532 bytes is no record.
    QCOMPARE(decodeSettings(QByteArray(encodeSettings(record) + "more")), record);
    // 531 bytes decode to no record at all.
    QVERIFY(!decodeSettings(encodeSettings(record).first(531)));
}

void TestSettingsRecord::textsAreCutToTheirFields()
{
    SettingsRecord record;
    // Thirteen letters are cut to the field's 10, "Португальс".
    record.language = u"Португальский"_s;
    // 300 characters are cut to 255; each 'д' takes one Windows-1251 byte, so the length byte
    // reads 255.
    record.menuFolder = u"/"_s + QString(299, u'д');
    const QByteArray bytes = encodeSettings(record);
    QCOMPARE(bytes.size(), 532);
    QCOMPARE(quint8(bytes.at(0)), 10);
    QCOMPARE(decodeSettings(bytes)->language, u"Португальс"_s);
    QCOMPARE(quint8(bytes.at(20)), 255);
    QCOMPARE(decodeSettings(bytes)->menuFolder, record.menuFolder.left(255));
}

void TestSettingsRecord::pathsOutsideWindows1251_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("latin letter with diaeresis") << u"menü"_s;
    QTest::newRow("cjk and cyrillic") << u"меню 日本"_s;
}

// A Linux path may hold characters Windows-1251 has no byte for: it must come back the same, not
// with question marks.
void TestSettingsRecord::pathsOutsideWindows1251()
{
    QFETCH(QString, name);
    TempWorkspace workspace;
    SettingsRecord record;
    record.menuFolder = workspace.makeFolder(name);
    record.wallpaperPath = workspace.writeFile(name + u"/wall.png"_s, "png");
    const QByteArray bytes = encodeSettings(record);
    // A name that Windows-1251 cannot hold is stored whole in UTF-8.
    QCOMPARE(shortStringAt(bytes, 20), record.menuFolder.toUtf8());
    const std::optional<SettingsRecord> read = decodeSettings(bytes);
    QCOMPARE(read->menuFolder, record.menuFolder);
    QCOMPARE(read->wallpaperPath, record.wallpaperPath);
}

void TestSettingsRecord::readingPrefersWindows1251UnlessOnlyUtf8Exists()
{
    TempWorkspace workspace;
    // The UTF-8 bytes of "Меню", read as Windows-1251, name "РњРµРЅСЋ".
    const QString asUtf8 = workspace.makeFolder(u"Меню"_s);
    const QString as1251 = workspace.path(u"РњРµРЅСЋ"_s);
    SettingsRecord record;
    // 'ü' takes two bytes in UTF-8, so only 127 characters (254 bytes) fit the 255-byte field.
    record.menuFolder = QString(300, u'ü');
    QByteArray bytes = encodeSettings(record);
    // A long UTF-8 path is cut before a character that would not fit whole.
    QCOMPARE(shortStringAt(bytes, 20), QString(127, u'ü').toUtf8());

    const QByteArray stored = asUtf8.toUtf8();
    // Overwrites the folder field with the UTF-8 bytes of an existing folder, with its length
    // byte.
    bytes[20] = char(stored.size());
    bytes.replace(21, stored.size(), stored);
    // Here only the UTF-8 reading exists on disk, so it is the one returned.
    QCOMPARE(decodeSettings(bytes)->menuFolder, asUtf8);
    // Where both readings exist, the Windows-1251 one wins; where neither does, too.
    QDir().mkpath(as1251);
    QCOMPARE(decodeSettings(bytes)->menuFolder, as1251);
    QDir(as1251).removeRecursively();
    QDir(asUtf8).removeRecursively();
    QCOMPARE(decodeSettings(bytes)->menuFolder, as1251);
}

void TestSettingsRecord::damagedLengthByteReadsTheField()
{
    QByteArray bytes = encodeSettings({});
    // The length byte claims 255, but the language field holds only 10 bytes. The eleventh letter
    // lands on the size byte, and reading stops at the field's end.
    bytes.replace(0, 12,
                  "\xff"
                  "ABCDEFGHIJK");
    QCOMPARE(decodeSettings(bytes)->language, u"ABCDEFGHIJ"_s);
}

void TestSettingsRecord::flagBytes_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("set");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    // Any byte but 0 counts as set, as the program that wrote it meant a true.
    QTest::newRow("2") << 2 << true;
    QTest::newRow("0xFF") << 0xFF << true;
}

void TestSettingsRecord::flagBytes()
{
    QFETCH(int, byte);
    QFETCH(bool, set);
    QByteArray bytes = encodeSettings({});
    // Sets wallpaper, numbering, start button and outline to the same byte value.
    bytes.replace(12, 4, QByteArray(4, char(byte)));
    const std::optional<SettingsRecord> read = decodeSettings(bytes);
    QVERIFY(read);
    QCOMPARE((QList<bool>{read->wallpaper, read->digits, read->startButton, read->outline}),
             QList<bool>(4, set));
}

void TestSettingsRecord::readingTheFile()
{
    TempWorkspace workspace;
    // A file that does not exist is Missing, not Unreadable.
    QCOMPARE(readSettingsFile(workspace.path(u"settings.stg"_s)).state,
             SettingsFile::State::Missing);
    const QString shortFile = workspace.writeFile(u"short.stg"_s, QByteArray(100, '\1'));
    // A 100-byte file is Unreadable.
    QCOMPARE(readSettingsFile(shortFile).state, SettingsFile::State::Unreadable);
    // A pipe would keep the start-up waiting for a writer.
    const QString pipe = workspace.path(u"pipe.stg"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(readSettingsFile(pipe).state, SettingsFile::State::Unreadable);

    SettingsRecord record;
    record.language = u"English"_s;
    const QString path = workspace.path(u"Data/settings.stg"_s);
    // An empty string means the write succeeded.
    QCOMPARE(writeSettingsFile(path, record), QString());
    QCOMPARE(workspace.readFile(u"Data/settings.stg"_s).size(), 532);
    const SettingsFile read = readSettingsFile(path);
    QCOMPARE(read.state, SettingsFile::State::Read);
    QCOMPARE(read.record, record);
}

void TestSettingsRecord::writeFailureNamesTheFile()
{
    TempWorkspace workspace;
    // A folder at the path makes the write fail.
    const QString path = workspace.makeFolder(u"settings.stg"_s);
    const QString failure = writeSettingsFile(path, {});
    QVERIFY(failure.contains(QDir::toNativeSeparators(path)));
    // The message carries more than the path, at least 10 characters of explanation.
    QVERIFY(failure.size() > path.size() + 10);
}

QTEST_GUILESS_MAIN(TestSettingsRecord)
#include "tst_settingsrecord.moc"
