#include "check/workspacecheck.h"
#include "common/textfile.h"
#include "preview/testpictures.h"
#include "support/tempworkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using Severity = Finding::Severity;

// A workspace in which every kind of item and key is used correctly.
struct CleanWorkspace
{
    // This is the program folder given to the check. The menu folder is Data/sMenu below it, and
    // phone drive 0 is mirrored at Data/fs/0, where the FILE item's player.elf is written.
    TempWorkspace root; // ProgramDir
    // Holds one item of each link type, written as the check accepts it. Tests append a line here,
    // so the appended line's number equals the list's size.
    QStringList main = {
        u"Файлы|icons\\f.png|FOLDER|0:\\ZBin"_s,
        u"Плеер|icons\\p.gpf|FILE|0:\\ZBin\\player.elf"_s,
        u"Звонок|#3AF|CALL|AB000000|#1AC|Sstring|Wwide"_s,
        u"Клавиши|#1|KEYSEND|L1 +"_s,
        u"Снимок|#2|SHORTCUT|ScreenShot"_s,
        u"Игры|#3|SUBMENU|games.mnu"_s,
        u"Радио|#4|ENTRY|OpenRadio"_s,
        u"Проводник|#5|FILES|"_s,
        u"Функция|#6|LIB|123|#1AC|Sstr"_s,
        u"Ява|#7|JAPP|"_s,
    };
    // The SUBMENU item in main opens this file, so no submenu is missing and games.mnu is not
    // reported as a menu nothing opens.
    QStringList games = {u"Назад|#1|ROOTMENU"_s};
    // The leading comment line must pass unreported. Each key is given once, so a key appended
    // later is a duplicate only when a test means it to be.
    QStringList cfg = {
        u";this is simple menu config"_s,
        u"Name :Меню"_s,
        u"MainBGimg :bg.png"_s,
        u"ItemImg :item.png"_s,
        u"ItemColor :64FFFFFF"_s,
        u"X0 :0"_s,
        u"Y0 :20"_s,
    };

    CleanWorkspace()
    {
        // Real 8x8 pictures for the cfg images and the FOLDER item's icon, so none of them is
        // reported missing or unreadable.
        for (const char* picture : {"bg.png", "item.png", "cur.png", "icons/f.png"})
            writePicture(root, u"Data/sMenu/data/images/"_s + QLatin1String(picture), {8, 8},
                         Qt::red);
        // The content is not a picture, yet the clean workspace expects no finding for this .gpf
        // icon.
        root.writeFile(u"Data/sMenu/data/images/icons/p.gpf"_s, "phone picture");
        // Lists the name OpenRadio, which the ENTRY item in main refers to.
        root.writeFile(u"Data/sMenu/entrypoints.txt"_s, "A0A1B2C3 OpenRadio\r\n");
        // The mirrored file behind the FILE item's 0:\ZBin\player.elf.
        root.writeFile(u"Data/fs/0/ZBin/player.elf"_s, "elf");
    }
    QString menuFolder() const { return root.path(u"Data/sMenu"_s); }
    // Findings name their files with native separators, so expected paths are built the same way.
    QString file(const QString& relative) const
    {
        return QDir::toNativeSeparators(root.path(u"Data/sMenu/"_s + relative));
    }
    // Writes all three lists on each call, so any edits made to main, games or cfg after
    // construction are what gets checked. open maps a file path to lines that replace that file's
    // contents on disk.
    QList<Finding> check(const QHash<QString, QStringList>& open = {})
    {
        root.writeFile(u"Data/sMenu/mnu/main.mnu"_s, joinTextLines(main));
        root.writeFile(u"Data/sMenu/mnu/games.mnu"_s, joinTextLines(games));
        root.writeFile(u"Data/sMenu/data/menu.cfg"_s, joinTextLines(cfg));
        // The fields are the menu folder, the program folder and the open documents, in that
        // order.
        return checkWorkspace({menuFolder(), root.root(), open});
    }
};

// Prints one finding per line as file:line: message, used as the failure text.
QString describe(const QList<Finding>& findings)
{
    QStringList lines;
    for (const Finding& finding : findings)
        lines.append(u"%1:%2: %3"_s.arg(finding.file).arg(finding.line).arg(finding.message));
    return lines.join(u'\n');
}

// Fails unless the findings are this one alone; its message need only contain the expected one.
// An expected finding without a message stands for none at all.
void expectOnly(const QList<Finding>& findings, const Finding& expected)
{
    if (expected.message.isEmpty()) {
        QVERIFY2(findings.isEmpty(), qPrintable(describe(findings)));
        return;
    }
    // The size is checked first, so first() below is reached only when there is exactly one
    // finding.
    QVERIFY2(findings.size() == 1, qPrintable(describe(findings)));
    QCOMPARE(findings.first().file, expected.file);
    QCOMPARE(findings.first().line, expected.line);
    QCOMPARE(findings.first().severity, expected.severity);
    // Only part of the message must match, so rows give its telling part, such as a suggested key.
    QVERIFY2(findings.first().message.contains(expected.message),
             qPrintable(findings.first().message));
}

} // namespace

// Each slot builds its own CleanWorkspace, so no two tests share files.
class TestWorkspaceCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanWorkspaceHasNoFindings();
    void sampleWorkspaceHasNoFindings();
    void cfgLines_data();
    void cfgLines();
    void keyGivenTwiceNamesTheLineThatWins();
    void menuLines_data();
    void menuLines();
    void menuFilesAsAWhole();
    void mainMenuAndSubmenus_data();
    void mainMenuAndSubmenus();
    void cfgFileItself_data();
    void cfgFileItself();
    void openDocumentsStandInForTheFiles();
    void checkEndsWhenAskedToStop();
};

// Every expectOnly row depends on this baseline: a finding here would show up as an extra finding
// in all of them.
void TestWorkspaceCheck::cleanWorkspaceHasNoFindings()
{
    CleanWorkspace workspace;
    const QList<Finding> findings = workspace.check();
    QVERIFY2(findings.isEmpty(), qPrintable(describe(findings)));
}

// The sample's sMenu folder is the menu folder, and the parent of TAVU_SAMPLE_DATA is the program
// folder.
void TestWorkspaceCheck::sampleWorkspaceHasNoFindings()
{
    const QString sample = QStringLiteral(TAVU_SAMPLE_DATA);
    const QList<Finding> findings =
        checkWorkspace({sample + u"/sMenu"_s, QFileInfo(sample).path(), {}});
    QVERIFY2(findings.isEmpty(), qPrintable(describe(findings)));
}

// Each row appends one line to menu.cfg. In the colour rows the first two hex digits are the
// transparency, which may be at most 64: 64FFFFFF passes and 65000000 is warned. Offsets from 0 to
// 320 pass, while 321 and -4 are off screen.
void TestWorkspaceCheck::cfgLines_data()
{
    QTest::addColumn<QString>("line");
    // A picture written below data/images for the line; "bad:" writes a file that is no picture,
    // "pipe:" a pipe, which would keep a reader waiting.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Severity>("severity");
    QTest::addColumn<QString>("message");
    QTest::newRow("typo in a key") << u"ItemColour :64FFFFFF"_s << QString() << Severity::Warning
                                   << u"может быть, ItemColor?"_s;
    // Y1 differs from Y0 by one letter, which is enough for a suggestion even for a two-letter
    // key.
    QTest::newRow("typo in a short key")
        << u"Y1 :5"_s << QString() << Severity::Warning << u"может быть, Y0?"_s;
    // SmItmBrdr lacks three letters of SmItemBorder (e, o, e) and still gets a suggestion.
    // StrtBtnImg lacks four letters of StartButtonImg (a, u, t, o) and is only called unknown.
    QTest::newRow("typo at the most letters a key may be off")
        << u"SmItmBrdr :64FFFFFF"_s << QString() << Severity::Warning
        << u"может быть, SmItemBorder?"_s;
    QTest::newRow("one letter more than a key may be off")
        << u"StrtBtnImg :s.png"_s << QString() << Severity::Warning
        << u"Неизвестный ключ \"StrtBtnImg\""_s;
    // Six letters put in front of a known key still yield a suggestion; seven do not.
    QTest::newRow("key longer than the key it means")
        << u"xxxxxxSubCursorImg :a.png"_s << QString() << Severity::Warning
        << u"может быть, SubCursorImg?"_s;
    QTest::newRow("key a letter too long to mean one")
        << u"xxxxxxxSubCursorImg :a.png"_s << QString() << Severity::Warning
        << u"Неизвестный ключ \"xxxxxxxSubCursorImg\""_s;
    // The unknown 5000-letter key is quoted only as its first 40 letters plus an ellipsis.
    QTest::newRow("key far longer than every known key")
        << QString(5000, u'x') + u" :1"_s << QString() << Severity::Warning
        << u"Неизвестный ключ \""_s + QString(40, u'x') + u"…\""_s;
    // The key is a known one, but a blank before it is reported.
    QTest::newRow("key after a blank")
        << u" X0 :5"_s << QString() << Severity::Warning << u"строка должна начинаться с него"_s;
    QTest::newRow("bad colour digit")
        << u"ItemBorder :64FFFFGG"_s << QString() << Severity::Error << u"цифры: GG"_s;
    QTest::newRow("short colour") << u"ItemBorder :640000"_s << QString() << Severity::Warning
                                  << u"из 6 цифр"_s;
    QTest::newRow("alpha over 64")
        << u"SelItemColor :65000000"_s << QString() << Severity::Warning << u"Прозрачность 65"_s;
    QTest::newRow("offset no number")
        << u"ItemXofsMain :1.5"_s << QString() << Severity::Error << u"не является целым"_s;
    // Rows with an empty message expect no finding, so 0 and 320 are both inside the allowed
    // range.
    QTest::newRow("offset 0") << u"ItemXofsMain :0"_s << QString() << Severity::Warning
                              << QString();
    QTest::newRow("offset 320") << u"ItemYofsMain :320"_s << QString() << Severity::Warning
                                << QString();
    QTest::newRow("offset off screen")
        << u"ItemTextXofs :321"_s << QString() << Severity::Warning << u"вне экрана"_s;
    QTest::newRow("negative offset")
        << u"ItemXofsSub :-4"_s << QString() << Severity::Warning << u"вне экрана"_s;
    QTest::newRow("missing picture")
        << u"ItemTopImg :top.png"_s << QString() << Severity::Warning << u"Нет рисунка"_s;
    // A .gpf file named as a cfg picture is an error, because the preview would stop on it.
    QTest::newRow("phone picture background")
        << u"StartButtonImg :start.gpf"_s << u"bad:start.gpf"_s << Severity::Error
        << u"остановит предпросмотр"_s;
    QTest::newRow("damaged picture") << u"MainCursorImg :start.png"_s << u"bad:start.png"_s
                                     << Severity::Error << u"не прочитать"_s;
    // Opening the pipe would block, so the check must report it without reading it.
    QTest::newRow("pipe named like a picture")
        << u"MainCursorImg :start.png"_s << u"pipe:start.png"_s << Severity::Error
        << u"не прочитать: это не обычный файл"_s;
    // The extension is matched as written in upper case: the preview cannot show .GPF files.
    QTest::newRow("extension the preview cannot show")
        << u"MainCursorImg :cur.GPF"_s << u"bad:cur.GPF"_s << Severity::Error
        << u"не показывает файлы .GPF"_s;
    // From data/images, three steps up lead to Data/outside.png. The picture is written there, so
    // it exists, and the only finding is that it lies outside the menu folder.
    QTest::newRow("picture outside the menu folder")
        << u"MainCursorImg :..\\..\\..\\outside.png"_s << u"../../../outside.png"_s
        << Severity::Warning << u"вне папки меню"_s;
}

// Writes the picture the row asks for, appends the line, and expects the single finding on
// menu.cfg's last line; lines count from 1, so that number equals cfg's size.
void TestWorkspaceCheck::cfgLines()
{
    QFETCH(QString, line);
    QFETCH(QString, picture);
    QFETCH(Severity, severity);
    QFETCH(QString, message);
    CleanWorkspace workspace;
    if (picture.startsWith(u"bad:"_s))
        workspace.root.writeFile(u"Data/sMenu/data/images/"_s + picture.sliced(4), "junk");
    else if (picture.startsWith(u"pipe:"_s)) {
        // Writing an empty file first creates the folders and returns the full path. The file is
        // removed before mkfifo, because mkfifo fails when the name already exists.
        const QString pipe =
            workspace.root.writeFile(u"Data/sMenu/data/images/"_s + picture.sliced(5), {});
        QVERIFY(QFile::remove(pipe));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    } else if (!picture.isEmpty())
        writePicture(workspace.root, u"Data/sMenu/data/images/"_s + picture, {4, 4}, Qt::blue);
    workspace.cfg.append(line);
    expectOnly(workspace.check(),
               {workspace.file(u"data/menu.cfg"_s), int(workspace.cfg.size()), severity, message});
}

// ItemColor is appended a second time. The one finding sits on the first ItemColor line and names
// the last line as the one that wins.
void TestWorkspaceCheck::keyGivenTwiceNamesTheLineThatWins()
{
    CleanWorkspace workspace;
    workspace.cfg.append(u"ItemColor :64000000"_s);
    const QList<Finding> findings = workspace.check();
    QCOMPARE(findings.size(), 1);
    // indexOf counts from 0 and finding lines count from 1.
    QCOMPARE(findings.first().line, int(workspace.cfg.indexOf(u"ItemColor :64FFFFFF"_s)) + 1);
    QVERIFY(findings.first().message.contains(u"строке %1"_s.arg(workspace.cfg.size())));
}

// Item lines have the form name|icon|type|parameter; CALL and LIB take arguments after the
// address. Each row appends one line to main.mnu, and an empty message means no finding is
// expected.
void TestWorkspaceCheck::menuLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Severity>("severity");
    QTest::addColumn<QString>("message");
    QTest::newRow("submenu missing")
        << u"x|#1|SUBMENU|nope.mnu"_s << Severity::Error << u"Нет подменю \"nope.mnu\""_s;
    QTest::newRow("submenu main.mnu")
        << u"x|#1|SUBMENU|Main.MNU"_s << Severity::Error << u"main.mnu недопустим"_s;
    QTest::newRow("too few fields") << u"x|#1"_s << Severity::Error << u"меньше трёх"_s;
    QTest::newRow("no parameter field") << u"x|#1|FILE"_s << Severity::Error << u"меньше трёх"_s;
    QTest::newRow("unknown type") << u"x|#1|folder|0:\\ZBin"_s << Severity::Error
                                  << u"Неизвестный тип ссылки \"folder\""_s;
    QTest::newRow("rootmenu with a parameter")
        << u"x|#1|ROOTMENU|z"_s << Severity::Warning << u"нет параметра"_s;
    QTest::newRow("call address") << u"x|#1|CALL|XYZ|#1"_s << Severity::Error
                                  << u"\"XYZ\" не шестнадцатеричный адрес"_s;
    // Four arguments pass for both CALL and LIB, and a fifth is an error.
    QTest::newRow("four call arguments")
        << u"x|#1|CALL|A0|#1|S2|W3|#4"_s << Severity::Error << QString();
    QTest::newRow("four lib arguments")
        << u"x|#1|LIB|1F|#1|#2|#3|#4"_s << Severity::Error << QString();
    QTest::newRow("five lib arguments")
        << u"x|#1|LIB|1F|#1|#2|#3|#4|Sx"_s << Severity::Error << u"5 аргументов"_s;
    QTest::newRow("five call arguments")
        << u"x|#1|CALL|A0|#1|#2|#3|#4|#5"_s << Severity::Error << u"5 аргументов"_s;
    // Arguments follow the forms in the clean lines, a leading #, S or W, and # must be followed
    // by hex digits only.
    QTest::newRow("lib argument form")
        << u"x|#1|LIB|123|Q1"_s << Severity::Error << u"аргумент \"Q1\""_s;
    QTest::newRow("lib hex argument")
        << u"x|#1|LIB|123|#1G"_s << Severity::Error << u"аргумент \"#1G\""_s;
    QTest::newRow("entry name unknown")
        << u"x|#1|ENTRY|CloseRadio"_s << Severity::Error << u"нет в entrypoints.txt"_s;
    // Phone paths begin with a drive digit. 0:\Misc has no mirrored folder, and 1:\boot.ini has no
    // mirrored file.
    QTest::newRow("folder not mirrored")
        << u"x|#1|FOLDER|0:\\Misc"_s << Severity::Warning << u"Папки \"0:\\Misc\""_s;
    QTest::newRow("file not mirrored")
        << u"x|#1|FILE|1:\\boot.ini"_s << Severity::Warning << u"Файла \"1:\\boot.ini\""_s;
    // Text after a blank is taken as the file's arguments, so the path still resolves to the
    // mirrored player.elf.
    QTest::newRow("file followed by its arguments")
        << u"x|#1|FILE|0:\\ZBin\\player.elf -x 1"_s << Severity::Warning << QString();
    // A phone path that leads out of its drive's mirror is never looked up: a menu file is not to
    // find out which files exist elsewhere on this computer.
    const QString upAndUp = QString(u"..\\"_s).repeated(30);
    QTest::newRow("folder leading out of the drive")
        << u"x|#1|FOLDER|0:\\"_s + upAndUp + u"tmp"_s << Severity::Error
        << u"ведёт за пределы диска телефона"_s;
    QTest::newRow("file leading out of the drive")
        << u"x|#1|FILE|0:\\ZBin\\"_s + upAndUp + u"etc\\passwd"_s << Severity::Error
        << u"ведёт за пределы диска телефона"_s;
    // Reaching drive 0 through drive 1's root also counts as leaving the drive.
    QTest::newRow("file leading into another drive")
        << u"x|#1|FILE|1:\\..\\0\\ZBin\\player.elf"_s << Severity::Error
        << u"ведёт за пределы диска телефона"_s;
    QTest::newRow("file with arguments leading out")
        << u"x|#1|FILE|0:\\..\\..\\..\\fs\\0\\ZBin\\player.elf x"_s << Severity::Error
        << u"ведёт за пределы диска телефона"_s;
    // Going up and back down inside the drive ends at the mirrored ZBin, so no finding is
    // expected.
    QTest::newRow("folder going up and back down")
        << u"x|#1|FOLDER|0:\\ZBin\\..\\ZBin"_s << Severity::Warning << QString();
    QTest::newRow("drive root") << u"x|#1|FOLDER|0:\\"_s << Severity::Warning << QString();
    QTest::newRow("not a phone path")
        << u"x|#1|FOLDER|ZBin\\smenu"_s << Severity::Warning << u"не путь на телефоне"_s;
    QTest::newRow("icon missing") << u"x|icons\\gone.png|FILES|"_s << Severity::Warning
                                  << u"Нет рисунка"_s;
    // An icon outside the menu folder is only a warning, unlike a phone path that leaves its
    // drive.
    QTest::newRow("icon leading out of the menu folder")
        << u"x|..\\..\\..\\..\\..\\etc\\passwd|FILES|"_s << Severity::Warning
        << u"лежит вне папки меню"_s;
    // G is not a hex digit.
    QTest::newRow("icon number") << u"x|#3AG|FILES|"_s << Severity::Warning
                                 << u"Номер иконки \"#3AG\""_s;
    // Names are counted in characters: 30 Cyrillic letters pass, 31 are warned, and the count is
    // shown.
    QTest::newRow("name of 30 characters")
        << QString(30, u'н') + u"|#1|FILES|"_s << Severity::Warning << QString();
    QTest::newRow("name of 31 characters") << QString(31, u'н') + u"|#1|FILES|"_s
                                           << Severity::Warning << u"длиннее 30 символов (31)"_s;
    QTest::newRow("long name") << u"Очень-длинное-название-пункта-меню-40симв|#1|FILES|"_s
                               << Severity::Warning << u"длиннее 30 символов (41)"_s;
}

// The appended line is main.mnu's last, so its number equals main's size.
void TestWorkspaceCheck::menuLines()
{
    QFETCH(QString, line);
    QFETCH(Severity, severity);
    QFETCH(QString, message);
    CleanWorkspace workspace;
    workspace.main.append(line);
    expectOnly(workspace.check(),
               {workspace.file(u"mnu/main.mnu"_s), int(workspace.main.size()), severity, message});
}

void TestWorkspaceCheck::menuFilesAsAWhole()
{
    CleanWorkspace workspace;
    // A submenu named in other letter case is found, as on the phone.
    workspace.main.append(u"Ещё|#1|SUBMENU|GAMES.MNU"_s);
    // No item opens orphan.mnu, which is reported as a warning.
    workspace.root.writeFile(u"Data/sMenu/mnu/orphan.mnu"_s, "x|#1|ROOTMENU\r\n");
    // Filling main to 257 items exceeds the 256 allowed. That finding is about the whole file, so
    // its line is 0.
    while (workspace.main.size() < 257)
        workspace.main.append(u"Ява|#7|JAPP|"_s);
    QList<Finding> findings = workspace.check();
    // The GAMES.MNU item adds no finding. The two findings are the item count and the orphan, in
    // that order.
    QVERIFY2(findings.size() == 2, qPrintable(describe(findings)));
    QCOMPARE(findings.at(0).file, workspace.file(u"mnu/main.mnu"_s));
    QCOMPARE(findings.at(0).line, 0);
    QVERIFY(findings.at(0).message.contains(u"257"_s));
    QCOMPARE(findings.at(1).file, workspace.file(u"mnu/orphan.mnu"_s));
    QCOMPARE(findings.at(1).severity, Severity::Warning);

    // Without entrypoints.txt every ENTRY item fails.
    QFile::remove(workspace.root.path(u"Data/sMenu/entrypoints.txt"_s));
    QFile::remove(workspace.root.path(u"Data/sMenu/mnu/orphan.mnu"_s));
    // A fresh CleanWorkspace's list brings main back to its clean items.
    workspace.main = CleanWorkspace().main;
    findings = workspace.check();
    QVERIFY2(findings.size() == 1, qPrintable(describe(findings)));
    // The clean main has a single ENTRY item, so exactly one finding is expected.
    QVERIFY(findings.at(0).message.contains(u"Нет файла entrypoints.txt"_s));
    QFile::remove(workspace.root.path(u"Data/sMenu/mnu/main.mnu"_s));
    // checkWorkspace is called directly, because check() would write main.mnu again.
    findings = checkWorkspace({workspace.menuFolder(), workspace.root.root(), {}});
    QVERIFY(!findings.isEmpty());
    QCOMPARE(findings.first().severity, Severity::Error);
    QVERIFY(findings.first().message.contains(u"main.mnu"_s));
}

void TestWorkspaceCheck::mainMenuAndSubmenus_data()
{
    // The findings column holds file:line:text, split on ':', so none of its texts may contain a
    // colon.
    QTest::addColumn<int>("mainItems"); // main.mnu is filled up to this many items
    QTest::addColumn<QStringList>("mainAdded");
    QTest::addColumn<QStringList>("menus");    // further menu files: a name, then its item lines
    QTest::addColumn<QStringList>("findings"); // file name, line, a part of the message
    QTest::newRow("main menu of 256 items")
        << 256 << QStringList() << QStringList() << QStringList();
    QTest::newRow("main menu of 257 items")
        << 257 << QStringList() << QStringList() << QStringList{u"main.mnu:0:257"_s};
    // The phone ignores letter case in file names: whatever a submenu with capitals opens is
    // reached too.
    QTest::newRow("submenu reached from a menu file with capitals")
        << 0 << QStringList{u"Сервис|#1|SUBMENU|Tools.mnu"_s}
        << QStringList{u"Tools.mnu"_s, u"Ещё|#1|SUBMENU|more.mnu"_s, u"more.mnu"_s,
                       u"Назад|#1|ROOTMENU"_s}
        << QStringList();
    QTest::newRow("menu that nothing opens")
        << 0 << QStringList() << QStringList{u"Tools.mnu"_s, u"Назад|#1|ROOTMENU"_s}
        << QStringList{u"Tools.mnu:0:не открывается"_s};
}

// An entry in menus without '|' starts a new file name, and the lines after it go into that file.
// Findings must match in the listed order.
void TestWorkspaceCheck::mainMenuAndSubmenus()
{
    QFETCH(int, mainItems);
    QFETCH(QStringList, mainAdded);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, findings);
    CleanWorkspace workspace;
    workspace.main.append(mainAdded);
    // Items are added only until main reaches mainItems, so a row with 0 adds none.
    while (workspace.main.size() < mainItems)
        workspace.main.append(u"Ява|#7|JAPP|"_s);
    QMap<QString, QStringList> menuLines;
    QString menu;
    for (const QString& text : std::as_const(menus)) {
        if (!text.contains(u'|'))
            menu = text;
        else
            menuLines[menu].append(text);
    }
    for (auto it = menuLines.cbegin(); it != menuLines.cend(); ++it)
        workspace.root.writeFile(u"Data/sMenu/mnu/"_s + it.key(), joinTextLines(it.value()));
    const QList<Finding> found = workspace.check();
    QVERIFY2(found.size() == findings.size(), qPrintable(describe(found)));
    for (qsizetype i = 0; i < found.size(); ++i) {
        const QStringList expected = findings.at(i).split(u':');
        QCOMPARE(found.at(i).file, workspace.file(u"mnu/"_s + expected.at(0)));
        QCOMPARE(found.at(i).line, expected.at(1).toInt());
        QVERIFY2(found.at(i).message.contains(expected.at(2)), qPrintable(describe(found)));
    }
}

void TestWorkspaceCheck::cfgFileItself_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Severity>("severity");
    QTest::addColumn<QString>("message");
    // A missing menu.cfg is only a warning; a pipe or a folder in its place is an error.
    QTest::newRow("missing") << u"missing"_s << Severity::Warning << u"Нет файла menu.cfg"_s;
    // A pipe would keep a reader waiting: it is said what it is, as for a menu file.
    QTest::newRow("pipe") << u"pipe"_s << Severity::Error << u"это не обычный файл"_s;
    QTest::newRow("folder") << u"folder"_s << Severity::Error << u"Не удаётся открыть файл"_s;
}

// check() writes menu.cfg first so it can be removed and replaced. checkWorkspace then runs
// directly, so the file is not written back.
void TestWorkspaceCheck::cfgFileItself()
{
    QFETCH(QString, kind);
    QFETCH(Severity, severity);
    QFETCH(QString, message);
    CleanWorkspace workspace;
    workspace.check();
    const QString cfg = workspace.root.path(u"Data/sMenu/data/menu.cfg"_s);
    QVERIFY(QFile::remove(cfg));
    if (kind == u"pipe"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(cfg).constData(), 0600), 0);
    else if (kind == u"folder"_s)
        QVERIFY(QDir().mkpath(cfg));
    expectOnly(checkWorkspace({workspace.menuFolder(), workspace.root.root(), {}}),
               {workspace.file(u"data/menu.cfg"_s), 0, severity, message});
}

void TestWorkspaceCheck::openDocumentsStandInForTheFiles()
{
    CleanWorkspace workspace;
    const QStringList editedMain = workspace.main;
    workspace.main.append(u"x|#1|SUBMENU|nope.mnu"_s);
    const QString main = workspace.root.path(u"Data/sMenu/mnu/main.mnu"_s);
    const QString cfg = workspace.root.path(u"Data/sMenu/data/menu.cfg"_s);
    const QList<Finding> findings =
        workspace.check({{main, editedMain}, {cfg, {u"X0 :1"_s, u"Y0 :x"_s}}});
    QVERIFY2(findings.size() == 1, qPrintable(describe(findings)));
    QCOMPARE(findings.first().file, workspace.file(u"data/menu.cfg"_s));
    QCOMPARE(findings.first().line, 2);
}

// A check replaced by a newer one is asked to stop: it ends early rather than reading on.
void TestWorkspaceCheck::checkEndsWhenAskedToStop()
{
    // A hundred unknown keys give a hundred warnings when nothing asks the check to stop, so there
    // is work left to cut short.
    CleanWorkspace workspace;
    for (int unknown = 0; unknown < 100; ++unknown)
        workspace.cfg.append(u"UnknownKey%1 :1"_s.arg(unknown));
    QCOMPARE(workspace.check().size(), 100);

    // The callback counts its calls and asks to stop from the eleventh call on.
    int asked = 0;
    const QList<Finding> findings = checkWorkspace(
        {workspace.menuFolder(), workspace.root.root(), {}}, [&asked] { return ++asked > 10; });
    // At most 10 findings and 12 calls are allowed, so the check may ask only once more after the
    // first stop request.
    QVERIFY2(findings.size() <= 10, qPrintable(describe(findings)));
    QVERIFY(asked <= 12);
}

QTEST_MAIN(TestWorkspaceCheck)
#include "tst_workspacecheck.moc"
