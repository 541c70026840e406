/*
 * Checks the sample workspace kept in the source tree. Each text file found under Data must be
 * Windows-1251 with CRLF line ends. Each menu line must point at something the sample holds. Each
 * picture that menu.cfg names must be on disk. The render tool must draw the sample at three
 * screen sizes. The editor must open a seeded copy without a prompt. The data functions turn each
 * file or menu line into its own row, so a failure names what broke.
 */
#include "app/programfolder.h"
#include "cfg/cfgline.h"
#include "cfg/keycatalogue.h"
#include "common/linelist.h"
#include "common/paths.h"
#include "common/strings1251.h"
#include "common/textfile.h"
#include "menu/menuline.h"
#include "support/editorfixture.h"
#include "support/programrun.h"

#include <QComboBox>
#include <QDirIterator>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// The sample's ProgramDir and its Data folder, in the source tree.
const QString sampleRoot = QStringLiteral(TAVU_SAMPLE);
const QString sampleData = sampleRoot + u"/Data"_s;

QString samplePath(const QString& backslashTail)
{
    // The tails used in this file start with a backslash, as in \sMenu\mnu.
    return joinPath(sampleData, backslashTail);
}

QStringList sampleFiles(const QString& folder, const QStringList& masks)
{
    QStringList files;
    // Hidden files are included and subfolders are searched, so every matching file under the
    // folder is checked.
    QDirIterator found(folder, masks, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext())
        files.append(found.next());
    // Sorting keeps row order and row names the same from run to run, whatever order the file
    // system lists them in.
    files.sort();
    return files;
}

QStringList linesOf(const QString& path)
{
    const TextReadResult read = readTextLines(path);
    // A helper returning a list cannot use QVERIFY, so an unreadable file stops the whole run.
    if (!read.ok())
        qFatal("%s", qPrintable(read.error));
    return read.lines;
}

// One half of every line of some list files, split at the first separator.
QStringList listColumn(const QStringList& files, QChar separator, bool head)
{
    QStringList column;
    for (const QString& file : files) {
        for (const QString& line : linesOf(file)) {
            const auto [before, after] = splitAtChar(line, separator);
            column.append(head ? before : after);
        }
    }
    return column;
}

// The local folder of a phone path such as 4:\Music, in the sample's drive mirrors.
QString mirrorPath(const QString& phonePath)
{
    // For 4:\Music, left(1) gives the drive "4" and sliced(2) gives \Music, which is joined below
    // Data/fs/4.
    return joinPath(sampleData + u"/fs/"_s + phonePath.left(1), phonePath.sliced(2));
}

} // namespace

// The sample workspace a first run starts with: its files are written as the phone and the
// editor expect them, every item and picture it names is there, and both the editor and
// tavu-render show it without a complaint.
class TestSample : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textFilesAreWindows1251WithCrLf_data();
    void textFilesAreWindows1251WithCrLf();
    void menuItemsPointAtWhatTheSampleHolds_data();
    void menuItemsPointAtWhatTheSampleHolds();
    void cfgPicturesArePresent();
    void rendersAtEverySize_data();
    void rendersAtEverySize();
    void editorShowsTheSampleAtOnce();
};

void TestSample::textFilesAreWindows1251WithCrLf_data()
{
    QTest::addColumn<QString>("path");
    const QStringList textFiles =
        sampleFiles(sampleData, {u"*.mnu"_s, u"*.cfg"_s, u"*.txt"_s, u"*.eps"_s, u"*.shc"_s,
                                 u"*.buf"_s, u"*.m3u"_s});
    // A wrong root would give no rows, and no rows would pass trivially.
    QVERIFY(textFiles.size() >= 10);
    for (const QString& path : textFiles)
        QTest::newRow(qPrintable(QDir(sampleData).relativeFilePath(path))) << path;
}

void TestSample::textFilesAreWindows1251WithCrLf()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // The last line must end with CRLF too.
    QVERIFY(bytes.endsWith("\r\n"));
    QByteArray withoutLineEnds = bytes;
    // Dropping every CRLF pair leaves behind any lone CR or LF, which the next check catches.
    withoutLineEnds.replace("\r\n", "");
    QVERIFY2(!withoutLineEnds.contains('\r') && !withoutLineEnds.contains('\n'),
             "a line ends with a lone CR or LF");
    QVERIFY(!bytes.contains('\0'));
    // Russian text in Windows-1251 is never valid UTF-8; a file saved as UTF-8 would be.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decode is run only so that hasError reports whether the bytes were valid UTF-8.
        const QString decoded = utf8(bytes);
        QVERIFY2(utf8.hasError(), "the file is UTF-8, not Windows-1251");
    }
}

void TestSample::menuItemsPointAtWhatTheSampleHolds_data()
{
    QTest::addColumn<QString>("line");
    for (const QString& menu : sampleFiles(samplePath(u"\\sMenu\\mnu"_s), {u"*.mnu"_s})) {
        for (const QString& line : linesOf(menu)) {
            // Rows are named by menu file and item name, e.g. "main.mnu: Music".
            const QString row = fileNamePart(menu) + u": "_s + splitMenuLine(line).name;
            QTest::newRow(row.toUtf8().constData()) << line;
        }
    }
}

void TestSample::menuItemsPointAtWhatTheSampleHolds()
{
    QFETCH(QString, line);
    const MenuItem item = splitMenuLine(line);
    const QString& parameter = item.parameter;
    QVERIFY(!item.name.isEmpty());

    // An icon such as #1A2 names a firmware picture rather than a file, so it is not looked up in
    // images.
    static const QRegularExpression firmwarePicture(u"^#[0-9A-F]+$"_s);
    if (!firmwarePicture.match(item.icon).hasMatch())
        QVERIFY2(fileExists(samplePath(u"\\sMenu\\data\\images\\"_s + item.icon)),
                 qPrintable(item.icon));

    if (item.type == u"SUBMENU"_s) {
        QVERIFY(!isForbiddenSubmenu(item));
        QVERIFY2(fileExists(samplePath(u"\\sMenu\\mnu\\"_s + parameter)), qPrintable(parameter));
    } else if (item.type == u"FOLDER"_s) {
        QVERIFY2(folderExists(mirrorPath(parameter)), qPrintable(parameter));
    } else if (item.type == u"FILE"_s) {
        QVERIFY2(fileExists(mirrorPath(parameter)), qPrintable(parameter));
    } else if (item.type == u"CALL"_s) {
        // A CALL parameter counts up to its first '|'. That part must appear as the value after
        // '=' on some line of an .eps file.
        const QStringList addresses =
            listColumn(sampleFiles(samplePath(u"\\eps"_s), {u"*.eps"_s}), u'=', false);
        QVERIFY2(addresses.contains(splitAtChar(parameter, u'|').first), qPrintable(parameter));
    } else if (item.type == u"ENTRY"_s) {
        const QStringList names =
            listColumn({samplePath(u"\\sMenu\\entrypoints.txt"_s)}, u' ', false);
        QVERIFY2(names.contains(parameter), qPrintable(parameter));
    } else if (item.type == u"SHORTCUT"_s) {
        // A SHORTCUT parameter must be the key before '=' in one of the two shortcut files.
        const QStringList names =
            listColumn({samplePath(u"\\shortcuts_sg.shc"_s), samplePath(u"\\shortcuts_nsg.shc"_s)},
                       u'=', true);
        QVERIFY2(names.contains(parameter), qPrintable(parameter));
    } else if (item.type == u"ROOTMENU"_s) {
        // A ROOTMENU line has no target to look up. Instead, splitting it and joining it again
        // must give back the line unchanged.
        QCOMPARE(line, joinMenuLine(item));
    } else {
        // Any other type passes only if it is one of these four; an unknown type fails with its
        // name.
        static const QStringList typedByHand = {u"KEYSEND"_s, u"FILES"_s, u"LIB"_s, u"JAPP"_s};
        QVERIFY2(typedByHand.contains(item.type), qPrintable(item.type));
    }
}

void TestSample::cfgPicturesArePresent()
{
    int pictures = 0;
    for (const QString& line : linesOf(samplePath(u"\\sMenu\\data\\menu.cfg"_s))) {
        const CfgKey* key = findKey(line);
        const QString value = splitCfgLine(line).value;
        // Lines with no known key, a key of another kind, or an empty value are not pictures to
        // check.
        if (!key || key->kind != KeyKind::Image || value.isEmpty())
            continue;
        QVERIFY2(fileExists(samplePath(u"\\sMenu\\data\\images\\"_s + value)), qPrintable(line));
        ++pictures;
    }
    // Requiring at least four pictures keeps an empty or misread menu.cfg from passing.
    QVERIFY(pictures >= 4);
}

void TestSample::rendersAtEverySize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("130x130") << u"130x130"_s << QSize(130, 130);
    QTest::newRow("132x176") << u"132x176"_s << QSize(132, 176);
    QTest::newRow("240x320") << u"240x320"_s << QSize(240, 320);
}

void TestSample::rendersAtEverySize()
{
    QFETCH(QString, size);
    QFETCH(QSize, pixels);
    TempWorkspace output;
    const QString picture = output.path(u"preview.png"_s);
    // The sample's sMenu folder is rendered to a PNG in a temporary workspace.
    const ProgramRun render = runToEnd(
        QStringLiteral(TAVU_RENDER),
        {u"--size"_s, size, u"--program-dir"_s, sampleRoot, samplePath(u"\\sMenu"_s), picture},
        output.root());
    QVERIFY2(render.exitCode == 0, qPrintable(render.errors));
    // The PNG must have exactly the pixel size of the screen size asked for.
    QCOMPARE(QImage(picture).size(), pixels);
}

void TestSample::editorShowsTheSampleAtOnce()
{
    EditorFixture editor;
    // The workspace must be seeded before start, because the editor shows what it finds there when
    // it starts.
    QVERIFY(seedWorkspace(sampleData, editor.workspace.root()));
    editor.start();

    QVERIFY(editor.find<QWidget>("PhoneScreen")->isVisible());
    QVERIFY(editor.find<QRadioButton>("WallpaperChoice")->isChecked());
    // Each pane must show its file's lines exactly as read from disk.
    QCOMPARE(editor.find<LineList>("CfgLines")->lines(),
             linesOf(editor.menuFolderFile(u"data/menu.cfg"_s)));
    QCOMPARE(editor.find<LineList>("BufferList")->lines(),
             linesOf(editor.workspace.path(u"Data/Buffer.buf"_s)));

    QComboBox* quickOpen = editor.find<QComboBox>("QuickOpenList");
    QCOMPARE(quickOpen->itemText(0), u"main.mnu"_s);
    QCOMPARE(quickOpen->itemText(1), u"tools.mnu"_s);
    quickOpen->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the user's choice is imitated by emitting it
    // here.
    Q_EMIT quickOpen->activated(0);
    QCOMPARE(editor.find<LineList>("ItemList")->lines(),
             linesOf(editor.menuFolderFile(u"mnu/main.mnu"_s)));
    // The whole run, including the quick open, must show no prompt.
    QVERIFY(editor.prompts.shown().isEmpty());
}

QTEST_MAIN(TestSample)
#include "tst_sample.moc"
