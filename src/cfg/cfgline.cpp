/*
 * Splits menu.cfg lines into key and value, joins them back, and converts the value forms the
 * editors use: hexadecimal colours, the slider labels and decimal numbers. Each colour pair goes
 * through readHex, so every bad character is sent to the same report callback. A colour is written
 * as alpha, blue, green, red pairs and read back the same way.
 */
#include "cfgline.h"

#include "common/translate.h"

#include <algorithm>

CfgLine splitCfgLine(const QString& line)
{
    // A line with no ':' is all key. For "Price:12:x" the key is "Price" and the value "12"; for
    // "a::" the value is empty.
    const qsizetype first = line.indexOf(u':');
    if (first < 0)
        return {line, QString()};
    const qsizetype second = line.indexOf(u':', first + 1);
    const qsizetype valueEnd = second < 0 ? line.size() : second;
    return {line.left(first), line.sliced(first + 1, valueEnd - first - 1)};
}

qint32 readHex(const QString& text, const HexReport& report)
{
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    // Each digit shifts the earlier ones up four bits, so with more than eight digits only the
    // last eight remain. An empty text gives 0.
    quint32 result = 0;
    for (const QChar c : upper) {
        result <<= 4;
        if (c >= u'0' && c <= u'9') {
            result += c.unicode() - u'0';
        } else if (c >= u'A' && c <= u'F') {
            result += c.unicode() - u'A' + 10;
        } else if (report) {
            report(translate("Не могу преобразовать HEX-значение: ") + upper);
        }
    }
    return qint32(result);
}

CfgColour readCfgColour(const QString& value, const HexReport& report)
{
    // A pair past the end of a short value is an empty text, which readHex reads as 0. "64FF0000"
    // gives alpha 100, blue 255, green 0, red 0.
    const auto pair = [&](int index) { return readHex(value.mid(index * 2, 2), report); };
    return {pair(0), pair(1), pair(2), pair(3)};
}

QString joinCfgLine(const QString& key, const QString& value)
{
    return key + u':' + value;
}

QString hexPair(int component)
{
    // Only pads, never cuts: 5 gives "05" and 300 gives "12C".
    return QString::number(component, 16).toUpper().rightJustified(2, u'0');
}

QString cfgColourText(const CfgColour& colour)
{
    // Alpha 100 with red 255 gives "640000FF".
    return hexPair(colour.alpha) + hexPair(colour.blue) + hexPair(colour.green) +
           hexPair(colour.red);
}

QString cfgColourValue(const QString& colourText)
{
    return colourText == u"00000000" ? QString() : colourText;
}

QString sliderPositionText(int position)
{
    return QString::number(position) + u" / " + hexPair(position);
}

std::optional<int> readCfgNumber(const QString& value)
{
    if (value.isEmpty())
        return 0;
    qsizetype start = 0;
    // Only leading blanks are skipped: "  -5" reads as -5, but "5 " is refused by the digit check
    // below.
    while (start < value.size() && value.at(start).isSpace())
        ++start;
    QStringView number = QStringView(value).sliced(start);
    const QStringView digits =
        number.startsWith(u'-') || number.startsWith(u'+') ? number.sliced(1) : number;
    // A lone sign leaves no digits and is refused.
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool fits = false;
    const int parsed = number.toInt(&fits, 10);
    // "3000000000" has only digits but does not fit an int, so toInt reports failure here.
    if (!fits)
        return std::nullopt;
    return parsed;
}
