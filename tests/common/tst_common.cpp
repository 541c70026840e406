/*
 * Qt Test cases for the shared helpers: Windows-1251 capitals, prefix and split tests on strings,
 * the text-file reader and writer, file search by mask, and path parts. Each data-driven case
 * pairs a _data slot, which adds columns and named rows, with a slot of the same name that fetches
 * each row and compares the helper's result, and QTest runs it once per row. The file cases each
 * make a TempWorkspace, write fixture bytes through it, call the reader or writer, and read the
 * result back through the workspace to compare exact bytes. QTEST_GUILESS_MAIN runs the slots
 * without a GUI application, and the moc include supplies the slot metadata.
 */
#include "common/filesearch.h"
#include "common/paths.h"
#include "common/strings1251.h"
#include "common/textfile.h"
#include "support/tempworkspace.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// QTest runs each private slot in declaration order, and a slot named X_data feeds its rows to the
// slot named X.
class TestCommon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void upperCase1251_data();
    void upperCase1251();
    void startsWith_data();
    void startsWith();
    void splitAtChar_data();
    void splitAtChar();
    void splitTextLines_data();
    void splitTextLines();
    void joinTextLinesEndsEveryLine();
    void everyByteSurvivesReadAndWrite();
    void writeFailureNamesFile();
    void charactersWithoutACodeAreNotWritten();
    void readFailureNamesFile_data();
    void readFailureNamesFile();
    void findFilesMatchesMasksIgnoringCase();
    void joinPathTurnsBackslashes();
};

void TestCommon::upperCase1251_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The ё row shows that letter kept as it is while the other Cyrillic lower-case letters and
    // the Latin ones are raised.
    QTest::newRow("latin and cyrillic, ё kept") << u"ёлка Qw"_s << u"ёЛКА QW"_s;
    QTest::newRow("file name") << u"main.mnu"_s << u"MAIN.MNU"_s;
    // Letters outside Latin and the covered Cyrillic range pass through unchanged.
    QTest::newRow("other letters kept") << u"äöüß ѓ"_s << u"äöüß ѓ"_s;
    QTest::newRow("whole cyrillic range")
        << u"абвгдежзийклмнопрстуфхцчшщъыьэюя"_s << u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_s;
}

void TestCommon::upperCase1251()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::upperCase1251(text), expected);
}

void TestCommon::startsWith_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // A key followed by a blank and one followed straight by the colon both match, so the check is
    // a plain prefix test.
    QTest::newRow("key with blank") << u"X0"_s << u"X0 :5"_s << true;
    QTest::newRow("key without blank") << u"X0"_s << u"X0:5"_s << true;
    QTest::newRow("leading blank") << u"X0"_s << u" X0 :5"_s << false;
    QTest::newRow("case counts") << u"X0"_s << u"x0 :5"_s << false;
    // A null or empty prefix matches any text, even an empty or null one.
    QTest::newRow("empty prefix") << QString() << u"abc"_s << true;
    QTest::newRow("empty prefix, empty text") << u""_s << u""_s << true;
    QTest::newRow("empty prefix, no text") << u""_s << QString() << true;
    // A non-empty prefix never matches a null text, and one longer than the text fails.
    QTest::newRow("no text") << u"X0"_s << QString() << false;
    QTest::newRow("text shorter") << u"ItemColor"_s << u"Item"_s << false;
}

void TestCommon::startsWith()
{
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(::startsWith(prefix, text), expected);
}

void TestCommon::splitAtChar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    QTest::newRow("size") << u"240x320"_s << u"240"_s << u"320"_s;
    // Only the first separator splits: "axbxc" gives "a" and "bxc".
    QTest::newRow("later ones stay in the tail") << u"axbxc"_s << u"a"_s << u"bxc"_s;
    // Without a separator the whole text is the head; with one at the very end the tail is empty,
    // which compares equal to a null string.
    QTest::newRow("none") << u"abc"_s << u"abc"_s << QString();
    QTest::newRow("at the end") << u"abx"_s << u"ab"_s << QString();
}

void TestCommon::splitAtChar()
{
    QFETCH(QString, text);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    const auto [gotHead, gotTail] = ::splitAtChar(text, u'x');
    QCOMPARE(gotHead, head);
    QCOMPARE(gotTail, tail);
}

void TestCommon::splitTextLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // No bytes give no lines, not even one empty line.
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // A final line end does not open an extra empty line.
    QTest::newRow("CR LF, final end adds nothing")
        << "a\r\nb\r\n"_ba << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("last line without end") << "a\r\nb"_ba << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lone LF") << "a\nb\n"_ba << QStringList{u"a"_s, u"b"_s};
    // A lone CR ends a line, so two CRs in a row leave an empty line between them.
    QTest::newRow("two CRs make an empty line")
        << "a\r\rb"_ba << QStringList{u"a"_s, QString(), u"b"_s};
    // Only CR followed by LF counts as one line end; LF then CR is two ends, hence the empty
    // middle line.
    QTest::newRow("LF CR is two ends") << "a\n\rb"_ba << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("empty line in the middle")
        << "a\r\n\r\nb\r\n"_ba << QStringList{u"a"_s, QString(), u"b"_s};
    // A lone line end gives one empty line, unlike the empty file.
    QTest::newRow("only a line end") << "\r\n"_ba << QStringList{QString()};
    // The explicit length 10 keeps the bytes after the 0 in the array; the reader stops at the 0,
    // so "c" and "d" never appear.
    QTest::newRow("byte 0 ends the text")
        << QByteArray("a\r\nb\0c\r\nd", 10) << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("cyrillic") << "\xc8\xe3\xf0\xfb|x"_ba << QStringList{u"Игры|x"_s};
}

void TestCommon::splitTextLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(::splitTextLines(bytes), lines);
}

void TestCommon::joinTextLinesEndsEveryLine()
{
    // An empty list writes nothing, a single empty line writes just CR LF, and every line, the
    // last included, gets CR LF.
    QCOMPARE(joinTextLines({}), QByteArray());
    QCOMPARE(joinTextLines({QString()}), "\r\n"_ba);
    QCOMPARE(joinTextLines({u"Игры"_s, u"b"_s}), "\xc8\xe3\xf0\xfb\r\nb\r\n"_ba);
}

void TestCommon::everyByteSurvivesReadAndWrite()
{
    TempWorkspace workspace;
    QByteArray original;
    // Byte 0 is left out because the reader stops at it, and CR and LF because they end lines: 255
    // values minus those two leave 253 per line.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n')
            original.append(char(byte));
    }
    original += "\r\n";
    original += original; // two lines holding every byte value
    const QString path = workspace.writeFile(u"all.mnu"_s, original);

    const TextReadResult read = readTextLines(path);
    QVERIFY(read.ok());
    QCOMPARE(read.lines.size(), 2);
    QCOMPARE(read.lines.first().size(), 253);

    const QString copy = workspace.path(u"copy.mnu"_s);
    // An empty message means the write succeeded.
    QCOMPARE(writeTextLines(copy, read.lines), QString());
    // Byte-for-byte equality shows every remaining byte value maps to a character and back.
    QCOMPARE(workspace.readFile(u"copy.mnu"_s), original);
}

void TestCommon::writeFailureNamesFile()
{
    TempWorkspace workspace;
    workspace.writeFile(u"plain"_s, "x");
    // "plain" is a file, so the folder for a.mnu cannot be made; the error must name the path and
    // no file may appear.
    const QString path = workspace.path(u"plain/a.mnu"_s); // a file stands where a folder must
    const QString error = writeTextLines(path, {u"new"_s});
    QVERIFY(error.contains(path));
    QVERIFY(!QFile::exists(path));

    // Folders missing on the way, here new and new/folder, are made by the writer.
    const QString deeper = workspace.path(u"new/folder/b.mnu"_s);
    QCOMPARE(writeTextLines(deeper, {u"b"_s}), QString());
    QCOMPARE(workspace.readFile(u"new/folder/b.mnu"_s), "b\r\n"_ba);
}

// Windows-1251 has a byte for few characters beyond the Cyrillic ones; any other one would be
// written as a stand-in byte, and what the file then holds is no longer what was edited.
void TestCommon::charactersWithoutACodeAreNotWritten()
{
    TempWorkspace workspace;
    const QString path = workspace.writeFile(u"a.mnu"_s, "old\r\n");
    const QString error = writeTextLines(path, {u"Игры ✓|i|FILE|x"_s, u"€ 😀 ✓|i|FILE|y"_s});
    // The error ends with the characters that have no byte, each once: ✓ stands in both lines but
    // is listed once, and € is not listed since it has a byte.
    QVERIFY(error.contains(path));
    QVERIFY2(error.endsWith(u"✓ 😀"_s), qPrintable(error));
    // A rejected write leaves the file's old content untouched.
    QCOMPARE(workspace.readFile(u"a.mnu"_s), "old\r\n"_ba);

    QCOMPARE(writeTextLines(path, {u"Игры € №|i|FILE|x"_s}), QString());
    QCOMPARE(workspace.readFile(u"a.mnu"_s), "\xc8\xe3\xf0\xfb \x88 \xb9|i|FILE|x\r\n"_ba);
}

void TestCommon::readFailureNamesFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << u"missing"_s;
    QTest::newRow("folder") << u"folder"_s;
    // The row name states the reader must not wait on a FIFO with no writer.
    QTest::newRow("pipe, which would keep the reader waiting") << u"pipe"_s;
}

void TestCommon::readFailureNamesFile()
{
    QFETCH(QString, kind);
    TempWorkspace workspace;
    const QString path = workspace.path(u"main.mnu"_s);
    // "missing" makes nothing; "folder" puts a folder at the file's path; "pipe" makes a FIFO with
    // mode 0600 through POSIX mkfifo.
    if (kind == u"folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const TextReadResult read = readTextLines(path);
    // On failure the result carries an error naming the path and no lines.
    QVERIFY(!read.ok());
    QVERIFY(read.error.contains(path));
    QVERIFY(read.lines.isEmpty());
}

void TestCommon::findFilesMatchesMasksIgnoringCase()
{
    TempWorkspace workspace;
    // A hidden file, an upper-case extension, another extension and a folder whose name matches
    // the mask.
    workspace.writeFile(u"mnu/main.mnu"_s, {});
    workspace.writeFile(u"mnu/GAMES.MNU"_s, {});
    workspace.writeFile(u"mnu/.hidden.mnu"_s, {});
    workspace.writeFile(u"mnu/notes.txt"_s, {});
    workspace.makeFolder(u"mnu/folder.mnu"_s);

    QStringList found = findFiles(workspace.path(u"mnu"_s), u"*.mnu"_s);
    found.sort();
    // Hidden files are found, case is ignored and folders are left out; the list is sorted first
    // since order is not part of the check.
    QCOMPARE(found, (QStringList{u".hidden.mnu"_s, u"GAMES.MNU"_s, u"main.mnu"_s}));

    // Masks are separated by ';' and match regardless of case: the three mnu files plus notes.txt
    // make 4.
    QCOMPARE(findFiles(workspace.path(u"mnu"_s), u"*.txt;*.MNU"_s).size(), 4);
    // fileMatches takes a path whose last part is a mask; it is false when nothing matches or the
    // folder does not exist.
    QVERIFY(fileMatches(workspace.path(u"mnu/*.txt"_s)));
    QVERIFY(!fileMatches(workspace.path(u"mnu/*.eps"_s)));
    QVERIFY(!fileMatches(workspace.path(u"nowhere/*.mnu"_s)));
}

void TestCommon::joinPathTurnsBackslashes()
{
    // Backslashes become slashes, and the second part's leading separator is not doubled.
    QCOMPARE(joinPath(u"/opt/tavu"_s, u"\\Data\\sMenu"_s), u"/opt/tavu/Data/sMenu"_s);
    QCOMPARE(fileNamePart(u"/a/b/main.mnu"_s), u"main.mnu"_s);
    QCOMPARE(folderPart(u"/a/b/main.mnu"_s), u"/a/b"_s);
    // Only the last dot of the file name counts, kept with the dot and its case; a dot in a folder
    // name does not, so "/a.b/c" has none.
    QCOMPARE(extensionPart(u"/a.b/c.d.MNU"_s), u".MNU"_s);
    QCOMPARE(extensionPart(u"/a.b/c"_s), QString());
}

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
