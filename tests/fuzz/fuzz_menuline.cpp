// The lines of a menu file, as any file brings them, through the line codec: splitting a line
// into name, icon, type and parameter, and joining the fields back.

#include "common/strings1251.h"
#include "common/textfile.h"
#include "fuzzsupport.h"
#include "menu/menuline.h"

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines =
        splitTextLines(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& line : lines) {
        const MenuItem item = splitMenuLine(line);
        fuzzCheck(!item.name.contains(u'|') && !item.icon.contains(u'|') &&
                      !item.type.contains(u'|'),
                  "name, icon and type hold no separator");
        fuzzCheck(!item.parameter.contains(u"||"_s) && !item.parameter.endsWith(u'|'),
                  "a parameter holds no run of separators and none at its end");
        // Joined and split again, the fields come back; a ROOTMENU item loses its parameter.
        const MenuItem again = splitMenuLine(joinMenuLine(item));
        MenuItem expected = item;
        if (item.type == u"ROOTMENU"_s)
            expected.parameter.clear();
        fuzzCheck(again == expected, "joining and splitting gives the fields back");
        fuzzCheck(upperCase1251(line).size() == line.size(), "capitals keep the length");
        isForbiddenSubmenu(item);
        isMainMenuName(item.parameter);
    }
    return 0;
}
