#include "menuline.h"

#include "common/strings1251.h"

namespace {
const QString rootMenuType = QStringLiteral("ROOTMENU");
const QString mainMenuUpper = QStringLiteral("MAIN.MNU");

// A field holds one line of text, but a text pasted into it may carry line ends; written as they
// stand they would split the item in two when the file is read back. Each becomes a blank.
QString withinOneLine(const QString& field)
{
    if (!field.contains(u'\r') && !field.contains(u'\n'))
        return field;
    QString flat = field;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    flat.replace(u'\r', u' ');
    flat.replace(u'\n', u' ');
    return flat;
}
} // namespace

MenuItem splitMenuLine(const QString& line)
{
    MenuItem item;
    QString* fields[] = {&item.name, &item.icon, &item.type};
    int field = 1;
    bool separatorPending = false;
    for (const QChar c : line) {
        if (c == u'|') {
            ++field;
            separatorPending = true;
            continue;
        }
        if (field <= 3) {
            fields[field - 1]->append(c);
        } else {
            // Inside the parameter a run of separators is kept as one, and only when more text
            // follows it.
            if (field >= 5 && separatorPending)
                item.parameter.append(u'|');
            item.parameter.append(c);
        }
        separatorPending = false;
    }
    return item;
}

QString joinMenuLine(const MenuItem& item)
{
    const QChar bar = u'|';
    QString line =
        withinOneLine(item.name) + bar + withinOneLine(item.icon) + bar + withinOneLine(item.type);
    if (item.type != rootMenuType)
        line += bar + withinOneLine(item.parameter);
    return line;
}

bool isForbiddenSubmenu(const MenuItem& item)
{
    return item.type == QStringLiteral("SUBMENU") && isMainMenuName(item.parameter);
}

bool isMainMenuName(const QString& fileName)
{
    return upperCase1251(fileName) == mainMenuUpper;
}
