// The lines of menu.cfg, as any file brings them: the splitter into key and value, the reader of
// hexadecimal digits and colours, and the key catalogue's look-ups.

#include "cfg/cfgline.h"
#include "cfg/keycatalogue.h"
#include "common/textfile.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

// Nothing to set up for these checks; returns 0 as libFuzzer expects.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input is read as a text file, so the checks see the lines the reader yields.
    const QStringList lines =
        splitTextLines(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Every report of a bad digit must carry a message; an empty one aborts the run.
    const HexReport report = [](const QString& message) {
        fuzzCheck(!message.isEmpty(), "a bad digit is reported with a message");
    };
    for (const QString& line : lines) {
        const CfgLine split = splitCfgLine(line);
        // Splitting must keep the key at the start of the line and drop the colon from both parts.
        fuzzCheck(line.startsWith(split.key) && !split.key.contains(u':') &&
                      !split.value.contains(u':'),
                  "the key begins the line; neither key nor value holds a colon");
        readHex(split.value, report);
        const CfgColour colour = readCfgColour(split.value, report);
        // Whatever the value holds, each of the four colour parts must lie in 0 to 255.
        for (const int part : {colour.alpha, colour.blue, colour.green, colour.red})
            fuzzCheck(part >= 0 && part <= 255, "a colour's parts are bytes");
        if (const CfgKey* key = findKey(line))
            fuzzCheck(line.startsWith(QString::fromLatin1(key->name)),
                      "a key found begins the line");
        // These are called only so every line passes through them; their results are not checked.
        isCommentLine(line);
        describeLine(line);
    }
    return 0;
}
