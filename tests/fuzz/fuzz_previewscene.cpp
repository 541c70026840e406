// The preview from the lines of menu.cfg and main.mnu, as any folder brings them, over a menu
// folder with pictures of every kind (fuzzworkspace.h). The input is
//
//   byte 0       options: bits 0-1 the screen size, 2 numbering, 3 outline, 4 the start button,
//                5 a wallpaper (a picture of the menu folder), 6 an empty font size box
//   byte 1       the preview cursor
//   bytes 2-3    how many times the lines of main.mnu repeat (little-endian; 0 is once)
//   bytes 4-7    the length the first item's name is repeated to (little-endian; 0 leaves it)
//   then         the lines of menu.cfg, a byte 0, and the lines of main.mnu.
//
// The repeats let a small input stand for a huge menu.

#include "common/textfile.h"
#include "fuzzsupport.h"
#include "fuzzworkspace.h"
#include "menu/menuline.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Inputs stay quick to draw within these bounds: items all on the base line are all drawn.
constexpr qsizetype mostLines = 1000;
constexpr qsizetype longestName = 2 * 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const quint32 options = takeNumber(bytes, 1);
    const quint32 cursor = takeNumber(bytes, 1);
    const qsizetype repeats = std::max<qsizetype>(takeNumber(bytes, 2), 1);
    const qsizetype nameLength = std::min<qsizetype>(takeNumber(bytes, 4), longestName);
    const qsizetype split = bytes.indexOf('\0');
    const QStringList cfg = splitTextLines(split < 0 ? bytes : bytes.first(split));
    const QStringList lines = split < 0 ? QStringList() : splitTextLines(bytes.sliced(split + 1));

    QStringList menu;
    for (qsizetype i = 0; i < repeats && menu.size() + lines.size() <= mostLines; ++i)
        menu += lines;
    if (!menu.isEmpty() && nameLength > 0) {
        MenuItem first = splitMenuLine(menu.first());
        if (!first.name.isEmpty()) {
            QString name = first.name.repeated(nameLength / first.name.size() + 1);
            name.truncate(nameLength);
            first.name = name;
            menu.first() = joinMenuLine(first);
        }
    }
    const FuzzWorkspace& workspace = FuzzWorkspace::instance();
    workspace.writeMenu(menu);

    PreviewSettings settings;
    settings.screen = screenSizeOf(options & 3);
    settings.digits = options & 4;
    settings.outline = options & 8;
    settings.wallpaper = options & 32;
    settings.chosenWallpaper = workspace.imagesFolder() + u"big.jpg"_s;
    if (options & 64)
        settings.fontPoints.reset();
    workspace.render(cfg, settings, quint8(cursor), options & 16);
    return 0;
}
