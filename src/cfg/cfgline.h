#pragma once

#include <QString>

#include <functional>
#include <optional>

// One line of menu.cfg: the key is the text before the first ':', the value the text between the
// first and the second ':' (or the end of the line). Text from a second ':' on belongs to no
// field. Nothing is trimmed: "Price :" has the key "Price " and an empty value.
struct CfgLine
{
    QString key;
    QString value;
};

CfgLine splitCfgLine(const QString& line);

// Called with the message for each character that is not a hexadecimal digit.
using HexReport = std::function<void(const QString& message)>;

// Reads hexadecimal digits in either letter case into a 32-bit number. Each other character
// counts as 0 and is reported, with the whole text in capitals, and reading goes on.
qint32 readHex(const QString& text, const HexReport& report);

// A colour value of menu.cfg: four pairs AABBGGRR, alpha 0 to 100 (64 hex). Missing pairs of a
// short value read as 0; digits past the eighth are ignored.
struct CfgColour
{
    int alpha = 0;
    int blue = 0;
    int green = 0;
    int red = 0;
};

CfgColour readCfgColour(const QString& value, const HexReport& report);

// The line an editor writes for a value: the key part as it stood before the first ':', then
// ':' and the value. Text that followed a second ':' is not carried over.
QString joinCfgLine(const QString& key, const QString& value);

// A colour component as at least two capital hexadecimal digits: 0 is "00", 100 is "64".
QString hexPair(int component);

// The colour editor's text of a colour: AABBGGRR, each pair two capital hexadecimal digits.
QString cfgColourText(const CfgColour& colour);

// The value a colour editor writes for its text: an all-zero colour is written as the empty
// value, which reads the same.
QString cfgColourValue(const QString& colourText);

// What a slider of the colour editor shows for its position: "128 / 80".
QString sliderPositionText(int position);

// The number of a number value as the number editor reads it: an empty value is 0; otherwise a
// decimal integer with optional leading blanks and sign. None for any other text, or a number
// that does not fit 32 bits.
std::optional<int> readCfgNumber(const QString& value);
