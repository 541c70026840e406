// The preview with a picture of any bytes, in every place a picture is shown: as the icon of 100
// items, the menu background, the item picture, the start button, the cursor or the wallpaper.
// The input is
//
//   byte 0   bits 0-2 the file's extension, bits 3-5 the picture's place, bit 6 the screen size
//   then     the bytes of the picture file.

#include "fuzzsupport.h"
#include "fuzzworkspace.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

constexpr int itemCount = 100;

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
    static const QString extensions[] = {u".png"_s, u".bmp"_s, u".jpg"_s, u".jpeg"_s,
                                         u".PNG"_s, u".gpf"_s, u".GPF"_s, u".txt"_s};
    const QString name = u"fuzz"_s + extensions[options & 7];
    const FuzzWorkspace& workspace = FuzzWorkspace::instance();
    for (const QString& old : QDir(workspace.imagesFolder()).entryList({u"fuzz.*"_s}))
        QFile::remove(workspace.imagesFolder() + old);
    QFile file(workspace.imagesFolder() + name);
    fuzzCheck(file.open(QIODevice::WriteOnly) && file.write(bytes.toByteArray()) == bytes.size(),
              "the picture is written");
    file.close();

    QStringList cfg = {u"MainBGimg :bg.png"_s,
                       u"ItemImg :item.png"_s,
                       u"StartButtonImg :start.bmp"_s,
                       u"MainCursorImg :cursor.png"_s,
                       u"X0 :20"_s,
                       u"Y0 :40"_s,
                       u"ItemXofsMain :6"_s,
                       u"ItemYofsMain :8"_s,
                       u"ItemTextXofs :24"_s};
    QString icon = u"icon.png"_s;
    PreviewSettings settings;
    settings.screen = screenSizeOf(options >> 6 & 1);
    switch (options >> 3 & 7) {
    case 0:
        icon = name;
        break;
    case 1:
        cfg.append(u"MainBGimg :"_s + name);
        break;
    case 2:
        cfg.append(u"ItemImg :"_s + name);
        break;
    case 3:
        cfg.append(u"StartButtonImg :"_s + name);
        break;
    case 4:
        cfg.append(u"MainCursorImg :"_s + name);
        break;
    default:
        settings.wallpaper = true;
        settings.chosenWallpaper = workspace.imagesFolder() + name;
        break;
    }
    workspace.writeMenu(QStringList(itemCount, u"Item|"_s + icon + u"|CALL|1"_s));
    workspace.render(cfg, settings, 0);
    return 0;
}
