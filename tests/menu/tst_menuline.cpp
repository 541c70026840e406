/*
 * Checks the functions that split a menu line into four fields and join them back, and the test
 * for a forbidden submenu, plus a round trip through the text-file line helpers. Splitting takes
 * the first three |-separated fields and keeps the rest as the parameter, folding runs of
 * separators inside it and dropping a trailing one. Joining puts the fields back, leaves out the
 * parameter only for ROOTMENU in capitals, and turns line breaks inside fields into spaces. No
 * application object is needed, so QTEST_APPLESS_MAIN runs the tests.
 */
#include "common/textfile.h"
#include "menu/menuline.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestMenuLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void split_data();
    void split();
    void join_data();
    void join();
    void lineEndsInFieldsKeepTheItemOnOneLine_data();
    void lineEndsInFieldsKeepTheItemOnOneLine();
    void plainLinesSurviveSplitAndJoin_data();
    void plainLinesSurviveSplitAndJoin();
    void forbiddenSubmenu_data();
    void forbiddenSubmenu();
};

void TestMenuLine::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("parameter");

    QTest::newRow("submenu") << u"Игры|icons\\games.png|SUBMENU|games.mnu"_s << u"Игры"_s
                             << u"icons\\games.png"_s << u"SUBMENU"_s << u"games.mnu"_s;
    QTest::newRow("rootmenu without parameter")
        << u"Назад|#3AF|ROOTMENU"_s << u"Назад"_s << u"#3AF"_s << u"ROOTMENU"_s << QString();
    // Only the first three separators split; the rest stay whole inside the parameter.
    QTest::newRow("inner separators survive")
        << u"n|i|CALL|A|B|C"_s << u"n"_s << u"i"_s << u"CALL"_s << u"A|B|C"_s;
    QTest::newRow("call with arguments")
        << u"x|y|CALL|AB000000|#1AC|Sstring|Wwidestring"_s << u"x"_s << u"y"_s << u"CALL"_s
        << u"AB000000|#1AC|Sstring|Wwidestring"_s;
    // Empty fields inside the parameter vanish, so A||B gives A|B.
    QTest::newRow("run becomes one")
        << u"n|i|CALL|A||B"_s << u"n"_s << u"i"_s << u"CALL"_s << u"A|B"_s;
    QTest::newRow("trailing separator dropped")
        << u"n|i|CALL|A|"_s << u"n"_s << u"i"_s << u"CALL"_s << u"A"_s;
    // A parameter made only of separators becomes empty.
    QTest::newRow("only separators")
        << u"n|i|CALL||"_s << u"n"_s << u"i"_s << u"CALL"_s << QString();
    // A run right after the type still leaves one | at the start of the parameter, so ||A gives
    // |A.
    QTest::newRow("leading separator kept once")
        << u"n|i|CALL||A"_s << u"n"_s << u"i"_s << u"CALL"_s << u"|A"_s;
    QTest::newRow("lib with run and trailing")
        << u"a|b|LIB|123|#1AC||Sstr|"_s << u"a"_s << u"b"_s << u"LIB"_s << u"123|#1AC|Sstr"_s;
    // An empty icon still counts as a field; runs are folded only inside the parameter.
    QTest::newRow("empty icon stays in place")
        << u"n||FILE|x"_s << u"n"_s << QString() << u"FILE"_s << u"x"_s;
    // Fields that are missing come back empty.
    QTest::newRow("no separator") << u"abc"_s << u"abc"_s << QString() << QString() << QString();
    QTest::newRow("two fields") << u"a|b"_s << u"a"_s << u"b"_s << QString() << QString();
    QTest::newRow("empty line") << QString() << QString() << QString() << QString() << QString();
    // Spaces are not trimmed from any field, and the type keeps its letter case.
    QTest::newRow("nothing trimmed, case kept")
        << u" a | b |folder| p "_s << u" a "_s << u" b "_s << u"folder"_s << u" p "_s;
}

void TestMenuLine::split()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QFETCH(QString, type);
    QFETCH(QString, parameter);
    // MenuItem is compared field by field in the order name, icon, type, parameter.
    QCOMPARE(splitMenuLine(line), (MenuItem{name, icon, type, parameter}));
}

void TestMenuLine::join_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("line");
    QTest::newRow("four fields") << u"SUBMENU"_s << u"games.mnu"_s << u"n|i|SUBMENU|games.mnu"_s;
    QTest::newRow("rootmenu drops its parameter") << u"ROOTMENU"_s << u"z"_s << u"n|i|ROOTMENU"_s;
    // The parameter is dropped only when the type is exactly ROOTMENU in capitals.
    QTest::newRow("rootmenu only in capitals") << u"RootMenu"_s << u"z"_s << u"n|i|RootMenu|z"_s;
    // An empty parameter still gets its separator, so the line ends in |.
    QTest::newRow("empty parameter keeps its separator")
        << u"FILES"_s << QString() << u"n|i|FILES|"_s;
}

void TestMenuLine::join()
{
    QFETCH(QString, type);
    QFETCH(QString, parameter);
    QFETCH(QString, line);
    QCOMPARE(joinMenuLine({u"n"_s, u"i"_s, type, parameter}), line);
}

// A text pasted into a field may end in a line break; written as it stands, it would split the
// item in two when the file is read back.
void TestMenuLine::lineEndsInFieldsKeepTheItemOnOneLine_data()
{
    QTest::addColumn<MenuItem>("item");
    QTest::addColumn<QString>("line");
    QTest::newRow("name copied with its line end")
        << MenuItem{u"Игры\n"_s, u"i"_s, u"FILE"_s, u"p"_s} << u"Игры |i|FILE|p"_s;
    // A CR LF pair becomes one space, not two, so "A\r\nB" gives "A B".
    QTest::newRow("CR LF inside the parameter")
        << MenuItem{u"n"_s, u"i"_s, u"CALL"_s, u"A\r\nB"_s} << u"n|i|CALL|A B"_s;
    QTest::newRow("lone CR in the icon, lone LF in the type")
        << MenuItem{u"n"_s, u"a\rb"_s, u"FI\nLE"_s, u"p"_s} << u"n|a b|FI LE|p"_s;
    // The leading and trailing CR LF each become one space, and ROOTMENU still drops its "x"
    // parameter.
    QTest::newRow("rootmenu name") << MenuItem{u"\r\nНазад\r\n"_s, u"#3AF"_s, u"ROOTMENU"_s, u"x"_s}
                                   << u" Назад |#3AF|ROOTMENU"_s;
}

void TestMenuLine::lineEndsInFieldsKeepTheItemOnOneLine()
{
    QFETCH(MenuItem, item);
    QFETCH(QString, line);
    const QString joined = joinMenuLine(item);
    QCOMPARE(joined, line);
    // Writing the joined line and reading it back must give exactly one line, so no line break is
    // left in it.
    QCOMPARE(splitTextLines(joinTextLines({joined})), QStringList{line});
}

void TestMenuLine::plainLinesSurviveSplitAndJoin_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("submenu") << u"Игры|icons\\games.png|SUBMENU|games.mnu"_s;
    QTest::newRow("rootmenu") << u"Назад|#3AF|ROOTMENU"_s;
    QTest::newRow("call with arguments") << u"x|y|CALL|AB000000|#1AC|Sstring|Wwidestring"_s;
    // Empty name, icon and parameter survive, because joining writes their separators back.
    QTest::newRow("empty fields") << u"||FILE|"_s;
}

void TestMenuLine::plainLinesSurviveSplitAndJoin()
{
    QFETCH(QString, line);
    QCOMPARE(joinMenuLine(splitMenuLine(line)), line);
}

void TestMenuLine::forbiddenSubmenu_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<bool>("forbidden");
    // Only the type SUBMENU in capitals with a parameter of exactly main.mnu, in any letter case,
    // is forbidden; a trailing blank or a folder part makes it allowed.
    QTest::newRow("main.mnu") << u"SUBMENU"_s << u"main.mnu"_s << true;
    QTest::newRow("other case") << u"SUBMENU"_s << u"Main.MNU"_s << true;
    QTest::newRow("trailing blank") << u"SUBMENU"_s << u"main.mnu "_s << false;
    QTest::newRow("with folder") << u"SUBMENU"_s << u"mnu\\main.mnu"_s << false;
    QTest::newRow("other file") << u"SUBMENU"_s << u"games.mnu"_s << false;
    QTest::newRow("other type") << u"FILE"_s << u"main.mnu"_s << false;
    QTest::newRow("type in small letters") << u"submenu"_s << u"main.mnu"_s << false;
}

void TestMenuLine::forbiddenSubmenu()
{
    QFETCH(QString, type);
    QFETCH(QString, parameter);
    QFETCH(bool, forbidden);
    QCOMPARE(isForbiddenSubmenu({u"n"_s, u"i"_s, type, parameter}), forbidden);
}

QTEST_APPLESS_MAIN(TestMenuLine)
#include "tst_menuline.moc"
