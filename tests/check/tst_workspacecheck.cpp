#include "check/workspacecheck.h"
#include "common/textfile.h"
#include "preview/testpictures.h"
#include "support/tempworkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using Severity = Finding::Severity;

// A workspace in which every kind of item and key is used correctly.
struct CleanWorkspace
{
    TempWorkspace root; // ProgramDir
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
    QStringList games = {u"Назад|#1|ROOTMENU"_s};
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
        for (const char* picture : {"bg.png", "item.png", "cur.png", "icons/f.png"})
            writePicture(root, u"Data/sMenu/data/images/"_s + QLatin1String(picture), {8, 8},
                         Qt::red);
        root.writeFile(u"Data/sMenu/data/images/icons/p.gpf"_s, "phone picture");
        root.writeFile(u"Data/sMenu/entrypoints.txt"_s, "A0A1B2C3 OpenRadio\r\n");
        root.writeFile(u"Data/fs/0/ZBin/player.elf"_s, "elf");
    }
    QString menuFolder() const { return root.path(u"Data/sMenu"_s); }
    QString file(const QString& relative) const
    {
        return QDir::toNativeSeparators(root.path(u"Data/sMenu/"_s + relative));
    }
    QList<Finding> check(const QHash<QString, QStringList>& open = {})
    {
        root.writeFile(u"Data/sMenu/mnu/main.mnu"_s, joinTextLines(main));
        root.writeFile(u"Data/sMenu/mnu/games.mnu"_s, joinTextLines(games));
        root.writeFile(u"Data/sMenu/data/menu.cfg"_s, joinTextLines(cfg));
        return checkWorkspace({menuFolder(), root.root(), open});
    }
};

QString describe(const QList<Finding>& findings)
{
    QStringList lines;
    for (const Finding& finding : findings)
        lines.append(u"%1:%2: %3"_s.arg(finding.file).arg(finding.line).arg(finding.message));
    return lines.join(u'\n');
}

// Fails unless the findings are this one alone; its message need only contain the expected one.
void expectOnly(const QList<Finding>& findings, const Finding& expected)
{
    QVERIFY2(findings.size() == 1, qPrintable(describe(findings)));
    QCOMPARE(findings.first().file, expected.file);
    QCOMPARE(findings.first().line, expected.line);
    QCOMPARE(findings.first().severity, expected.severity);
    QVERIFY2(findings.first().message.contains(expected.message),
             qPrintable(findings.first().message));
}

} // namespace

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
    void openDocumentsStandInForTheFiles();
};

void TestWorkspaceCheck::cleanWorkspaceHasNoFindings()
{
    CleanWorkspace workspace;
    const QList<Finding> findings = workspace.check();
    QVERIFY2(findings.isEmpty(), qPrintable(describe(findings)));
}

void TestWorkspaceCheck::sampleWorkspaceHasNoFindings()
{
    const QString sample = QStringLiteral(TAVU_SAMPLE_DATA);
    const QList<Finding> findings =
        checkWorkspace({sample + u"/sMenu"_s, QFileInfo(sample).path(), {}});
    QVERIFY2(findings.isEmpty(), qPrintable(describe(findings)));
}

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
    QTest::newRow("offset off screen")
        << u"ItemTextXofs :321"_s << QString() << Severity::Warning << u"вне экрана"_s;
    QTest::newRow("negative offset")
        << u"ItemXofsSub :-4"_s << QString() << Severity::Warning << u"вне экрана"_s;
    QTest::newRow("missing picture")
        << u"ItemTopImg :top.png"_s << QString() << Severity::Warning << u"Нет рисунка"_s;
    QTest::newRow("phone picture background")
        << u"StartButtonImg :start.gpf"_s << u"bad:start.gpf"_s << Severity::Error
        << u"остановит предпросмотр"_s;
    QTest::newRow("damaged picture") << u"MainCursorImg :start.png"_s << u"bad:start.png"_s
                                     << Severity::Error << u"не прочитать"_s;
    QTest::newRow("pipe named like a picture")
        << u"MainCursorImg :start.png"_s << u"pipe:start.png"_s << Severity::Error
        << u"не прочитать: это не обычный файл"_s;
    QTest::newRow("extension the preview cannot show")
        << u"MainCursorImg :cur.GPF"_s << u"bad:cur.GPF"_s << Severity::Error
        << u"не показывает файлы .GPF"_s;
    QTest::newRow("picture outside the menu folder")
        << u"MainCursorImg :..\\..\\..\\outside.png"_s << u"../../../outside.png"_s
        << Severity::Warning << u"вне папки меню"_s;
}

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

void TestWorkspaceCheck::keyGivenTwiceNamesTheLineThatWins()
{
    CleanWorkspace workspace;
    workspace.cfg.append(u"ItemColor :64000000"_s);
    const QList<Finding> findings = workspace.check();
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().line, int(workspace.cfg.indexOf(u"ItemColor :64FFFFFF"_s)) + 1);
    QVERIFY(findings.first().message.contains(u"строке %1"_s.arg(workspace.cfg.size())));
}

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
    QTest::newRow("five call arguments")
        << u"x|#1|CALL|A0|#1|#2|#3|#4|#5"_s << Severity::Error << u"5 аргументов"_s;
    QTest::newRow("lib argument form")
        << u"x|#1|LIB|123|Q1"_s << Severity::Error << u"аргумент \"Q1\""_s;
    QTest::newRow("lib hex argument")
        << u"x|#1|LIB|123|#1G"_s << Severity::Error << u"аргумент \"#1G\""_s;
    QTest::newRow("entry name unknown")
        << u"x|#1|ENTRY|CloseRadio"_s << Severity::Error << u"нет в entrypoints.txt"_s;
    QTest::newRow("folder not mirrored")
        << u"x|#1|FOLDER|0:\\Misc"_s << Severity::Warning << u"Папки \"0:\\Misc\""_s;
    QTest::newRow("file not mirrored")
        << u"x|#1|FILE|1:\\boot.ini"_s << Severity::Warning << u"Файла \"1:\\boot.ini\""_s;
    QTest::newRow("not a phone path")
        << u"x|#1|FOLDER|ZBin\\smenu"_s << Severity::Warning << u"не путь на телефоне"_s;
    QTest::newRow("icon missing") << u"x|icons\\gone.png|FILES|"_s << Severity::Warning
                                  << u"Нет рисунка"_s;
    QTest::newRow("icon number") << u"x|#3AG|FILES|"_s << Severity::Warning
                                 << u"Номер иконки \"#3AG\""_s;
    QTest::newRow("long name") << u"Очень-длинное-название-пункта-меню-40симв|#1|FILES|"_s
                               << Severity::Warning << u"длиннее 30 символов (41)"_s;
}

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
    workspace.root.writeFile(u"Data/sMenu/mnu/orphan.mnu"_s, "x|#1|ROOTMENU\r\n");
    while (workspace.main.size() < 257)
        workspace.main.append(u"Ява|#7|JAPP|"_s);
    QList<Finding> findings = workspace.check();
    QVERIFY2(findings.size() == 2, qPrintable(describe(findings)));
    QCOMPARE(findings.at(0).file, workspace.file(u"mnu/main.mnu"_s));
    QCOMPARE(findings.at(0).line, 0);
    QVERIFY(findings.at(0).message.contains(u"257"_s));
    QCOMPARE(findings.at(1).file, workspace.file(u"mnu/orphan.mnu"_s));
    QCOMPARE(findings.at(1).severity, Severity::Warning);

    // Without entrypoints.txt every ENTRY item fails.
    QFile::remove(workspace.root.path(u"Data/sMenu/entrypoints.txt"_s));
    QFile::remove(workspace.root.path(u"Data/sMenu/mnu/orphan.mnu"_s));
    workspace.main = CleanWorkspace().main;
    findings = workspace.check();
    QVERIFY2(findings.size() == 1, qPrintable(describe(findings)));
    QVERIFY(findings.at(0).message.contains(u"Нет файла entrypoints.txt"_s));
    QFile::remove(workspace.root.path(u"Data/sMenu/mnu/main.mnu"_s));
    findings = checkWorkspace({workspace.menuFolder(), workspace.root.root(), {}});
    QVERIFY(!findings.isEmpty());
    QCOMPARE(findings.first().severity, Severity::Error);
    QVERIFY(findings.first().message.contains(u"main.mnu"_s));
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

QTEST_MAIN(TestWorkspaceCheck)
#include "tst_workspacecheck.moc"
