#include "strings1251.h"

namespace {
constexpr char16_t cyrillicSmallA = u'а';
constexpr char16_t cyrillicSmallYa = u'я';
constexpr int cyrillicCaseDistance = u'а' - u'А';
} // namespace

QString upperCase1251(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        const char16_t code = c.unicode();
        if (code >= u'a' && code <= u'z')
            c = QChar(code - (u'a' - u'A'));
        else if (code >= cyrillicSmallA && code <= cyrillicSmallYa)
            c = QChar(code - cyrillicCaseDistance);
    }
    return upper;
}

bool startsWith(const QString& prefix, const QString& text)
{
    // QString::startsWith gives false for an empty prefix on a null text; here every text begins
    // with the empty prefix.
    return text.size() >= prefix.size() && QStringView(text).first(prefix.size()) == prefix;
}

std::pair<QString, QString> splitAtChar(const QString& text, QChar c)
{
    const qsizetype at = text.indexOf(c);
    if (at < 0)
        return {text, QString()};
    return {text.left(at), text.mid(at + 1)};
}
