/*
 * Checks the configuration text rules that need no window: splitting a "key :value" line, reading
 * hexadecimal with each bad character reported through a callback, reading and writing colours as
 * hex pairs in alpha, blue, green, red order, the slider's position text, strict decimal numbers,
 * and finding a line's key in the catalogue. Messages are collected by the lambdas passed in, so
 * each row can state the exact reports expected. QTEST_APPLESS_MAIN runs these without creating an
 * application object.
 */
#include "cfg/cfgline.h"
#include "cfg/keycatalogue.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCfgCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitCfgLine_data();
    void splitCfgLine();
    void readHex_data();
    void readHex();
    void readColour_data();
    void readColour();
    void writtenColour_data();
    void writtenColour();
    void sliderPositionText_data();
    void sliderPositionText();
    void numberValue_data();
    void numberValue();
    void keyRecognition_data();
    void keyRecognition();
    void noKeyNameStartsAnother();
    void defaultLinesAreKnownKeysAndComments();
};

void TestCfgCore::splitCfgLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The line splits at its first colon: the key keeps everything before it, trailing blank
    // included, and the value runs up to the next colon or the end.
    QTest::newRow("trailing blank stays in the key") << u"Price :"_s << u"Price "_s << QString();
    QTest::newRow("second colon ends the value")
        << u"Copiright :(c) 2009: all"_s << u"Copiright "_s << u"(c) 2009"_s;
    QTest::newRow("no colon") << u"X0"_s << u"X0"_s << QString();
    QTest::newRow("empty key") << u":7"_s << QString() << u"7"_s;
    QTest::newRow("number") << u"X0 :0"_s << u"X0 "_s << u"0"_s;
    // A phone path after the key loses everything from its drive colon on, so "4:\..." leaves only
    // "4" as the value.
    QTest::newRow("phone path cut at drive")
        << u"MainBGimg :4:\\ZBin\\bg.png"_s << u"MainBGimg "_s << u"4"_s;
    QTest::newRow("empty line") << QString() << QString() << QString();
}

void TestCfgCore::splitCfgLine()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const CfgLine split = ::splitCfgLine(line);
    QCOMPARE(split.key, key);
    QCOMPARE(split.value, value);
}

void TestCfgCore::readHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("messages");
    // Each message is this prefix followed by the whole text in capitals, not only the bad
    // character.
    const QString prefix = u"Не могу преобразовать HEX-значение: "_s;
    QTest::newRow("small letters") << u"1f"_s << 31 << QStringList();
    // 0x64 is 100, the highest alpha value, as also seen in the slider's text.
    QTest::newRow("alpha maximum") << u"64"_s << 100 << QStringList();
    QTest::newRow("empty") << QString() << 0 << QStringList();
    // A bad character counts as 0 and is reported, so "G1" reads 0 * 16 + 1 = 1 with one message.
    QTest::newRow("one bad character") << u"G1"_s << 1 << QStringList{prefix + u"G1"_s};
    // Each bad character gives its own message, so "zz" reports "ZZ" twice and reads 0.
    QTest::newRow("two bad characters")
        << u"zz"_s << 0 << QStringList{prefix + u"ZZ"_s, prefix + u"ZZ"_s};
    // Digits are shifted into 32 bits, so the ninth digit pushes the leading 1 out: 0x123456789
    // becomes 0x23456789.
    QTest::newRow("bits shifted out are lost") << u"123456789"_s << 0x23456789 << QStringList();
}

void TestCfgCore::readHex()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QStringList, messages);
    QStringList reported;
    QCOMPARE(::readHex(text, [&](const QString& message) { reported.append(message); }), result);
    QCOMPARE(reported, messages);
}

void TestCfgCore::readColour_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("abgr");
    QTest::addColumn<QStringList>("messages");
    // The value holds hex pairs alpha, blue, green, red; 64 FF 00 00 reads alpha 100 and blue 255.
    // A missing pair reads 0, and in the bad-pair row "z" counts as 0, so "zf" gives blue 15.
    QTest::newRow("opaque blue") << u"64FF0000"_s << QList<int>{100, 255, 0, 0} << QStringList();
    QTest::newRow("short value") << u"FFFFFF"_s << QList<int>{255, 255, 255, 0} << QStringList();
    QTest::newRow("empty") << QString() << QList<int>{0, 0, 0, 0} << QStringList();
    QTest::newRow("digits past the eighth ignored")
        << u"0102030405"_s << QList<int>{1, 2, 3, 4} << QStringList();
    // A bad character is reported with its pair, not the whole value.
    QTest::newRow("bad character in the blue pair")
        << u"64zf0000"_s << QList<int>{100, 15, 0, 0}
        << QStringList{u"Не могу преобразовать HEX-значение: ZF"_s};
}

void TestCfgCore::readColour()
{
    QFETCH(QString, value);
    QFETCH(QList<int>, abgr);
    QFETCH(QStringList, messages);
    QStringList reported;
    const CfgColour colour =
        readCfgColour(value, [&](const QString& message) { reported.append(message); });
    // Components are listed in the same alpha, blue, green, red order as the data column.
    QCOMPARE((QList<int>{colour.alpha, colour.blue, colour.green, colour.red}), abgr);
    QCOMPARE(reported, messages);
}

void TestCfgCore::writtenColour_data()
{
    QTest::addColumn<QList<int>>("abgr");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("blue") << QList<int>{100, 255, 0, 0} << u"64FF0000"_s << u"64FF0000"_s;
    // Each component is written as two capital hex digits: 50, 0, 10, 15 become 32, 00, 0A, 0F.
    QTest::newRow("one digit components")
        << QList<int>{50, 0, 10, 15} << u"32000A0F"_s << u"32000A0F"_s;
    // cfgColourValue turns the all-zero text into an empty value, which reads back as all zero
    // again.
    QTest::newRow("all zero is the empty value")
        << QList<int>{0, 0, 0, 0} << u"00000000"_s << QString();
    // Opaque black has alpha 100, so its text is not all zero and is kept as written.
    QTest::newRow("black but opaque") << QList<int>{100, 0, 0, 0} << u"64000000"_s << u"64000000"_s;
}

void TestCfgCore::writtenColour()
{
    QFETCH(QList<int>, abgr);
    QFETCH(QString, text);
    QFETCH(QString, value);
    // The braces fill the colour in its member order, which has to be alpha, blue, green, red for
    // the read-back comparison below to hold.
    const QString written = cfgColourText({abgr[0], abgr[1], abgr[2], abgr[3]});
    QCOMPARE(written, text);
    QCOMPARE(cfgColourValue(written), value);
    // What is written reads back as the same colour.
    const CfgColour read = readCfgColour(value, {});
    QCOMPARE((QList<int>{read.alpha, read.blue, read.green, read.red}), abgr);
}

void TestCfgCore::sliderPositionText_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // The text is the position in decimal, " / ", then at least two capital hex digits: 9 gives
    // "09", 128 gives "80".
    QTest::newRow("zero") << 0 << u"0 / 00"_s;
    QTest::newRow("one digit") << 9 << u"9 / 09"_s;
    QTest::newRow("alpha maximum") << 100 << u"100 / 64"_s;
    QTest::newRow("middle") << 128 << u"128 / 80"_s;
    QTest::newRow("maximum") << 255 << u"255 / FF"_s;
}

void TestCfgCore::sliderPositionText()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(::sliderPositionText(position), text);
}

void TestCfgCore::numberValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("number");
    // An empty value counts as the number 0, while a lone blank or a lone sign is not a number.
    QTest::newRow("empty reads 0") << QString() << true << 0;
    QTest::newRow("zero") << u"0"_s << true << 0;
    // No range is applied, so 500 passes even where the editing box would not allow it.
    QTest::newRow("past the box's range") << u"500"_s << true << 500;
    QTest::newRow("leading blanks") << u"  7"_s << true << 7;
    QTest::newRow("minus") << u"-5"_s << true << -5;
    QTest::newRow("plus") << u"+5"_s << true << 5;
    QTest::newRow("leading zeros") << u"007"_s << true << 7;
    QTest::newRow("largest") << u"2147483647"_s << true << 2147483647;
    // One past the largest int overflows and gives no number rather than a wrapped one.
    QTest::newRow("too large") << u"2147483648"_s << false << 0;
    // Leading blanks are allowed but a trailing one is not, and neither is a hex prefix or a
    // fraction.
    QTest::newRow("trailing blank") << u"7 "_s << false << 0;
    QTest::newRow("letters") << u"abc"_s << false << 0;
    QTest::newRow("blank only") << u" "_s << false << 0;
    QTest::newRow("sign only") << u"-"_s << false << 0;
    QTest::newRow("hexadecimal") << u"0x1F"_s << false << 0;
    QTest::newRow("fraction") << u"1.5"_s << false << 0;
}

void TestCfgCore::numberValue()
{
    QFETCH(QString, value);
    QFETCH(bool, isNumber);
    QFETCH(int, number);
    const std::optional<int> read = readCfgNumber(value);
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*read, number);
}

void TestCfgCore::keyRecognition_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("description");
    QTest::newRow("with blank") << u"X0 :5"_s << u"X0"_s << u"Смещение меню по Х слева"_s;
    QTest::newRow("without blank") << u"X0:5"_s << u"X0"_s << u"Смещение меню по Х слева"_s;
    // A catalogue name only has to start the line, at column 0 and in the same case, so "X0abc"
    // still finds X0.
    QTest::newRow("run-on") << u"X0abc"_s << u"X0"_s << u"Смещение меню по Х слева"_s;
    QTest::newRow("leading blank") << u" X0 :5"_s << QString() << QString();
    QTest::newRow("small letters") << u"x0 :5"_s << QString() << QString();
    QTest::newRow("empty key") << u":7"_s << QString() << QString();
    // Both spellings are catalogue entries with the same description.
    QTest::newRow("old spelling") << u"Copiright :a"_s << u"Copiright"_s << u"Авторские права"_s;
    QTest::newRow("new spelling") << u"Copyright :a"_s << u"Copyright"_s << u"Авторские права"_s;
    // A line starting with ";" has no key yet still gets a description.
    QTest::newRow("comment") << u";data here"_s << QString() << u"Комментарий"_s;
    QTest::newRow("item colour") << u"ItemColor :FF000000"_s << u"ItemColor"_s << u"Цвет текста"_s;
}

void TestCfgCore::keyRecognition()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QFETCH(QString, description);
    const CfgKey* found = findKey(line);
    QCOMPARE(found ? QString::fromLatin1(found->name) : QString(), key);
    QCOMPARE(describeLine(line), description);
}

void TestCfgCore::noKeyNameStartsAnother()
{
    // Because a key is found by the line starting with its name, one name starting another would
    // let a line match the wrong key; every ordered pair of distinct entries is checked.
    for (const CfgKey& a : keyCatalogue()) {
        for (const CfgKey& b : keyCatalogue()) {
            if (&a != &b)
                QVERIFY2(!QString::fromLatin1(b.name).startsWith(QString::fromLatin1(a.name)),
                         b.name);
        }
    }
}

void TestCfgCore::defaultLinesAreKnownKeysAndComments()
{
    const QStringList lines = defaultCfgLines();
    // 30 lines, two of them comments, the same lines as the default file written in the file
    // tests.
    QCOMPARE(lines.size(), 30);
    QCOMPARE(lines.first(), u";this is simple menu config"_s);
    QCOMPARE(lines.last(), u"ItemTextXofs :0"_s);
    for (const QString& line : lines)
        QVERIFY2(findKey(line) || isCommentLine(line), qPrintable(line));
}

// No application object is created, since nothing here uses widgets or an event loop.
QTEST_APPLESS_MAIN(TestCfgCore)
#include "tst_cfgcore.moc"
