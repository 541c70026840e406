#include "scenebuilder.h"

#include "cfg/keycatalogue.h"
#include "common/menufolderfiles.h"
#include "common/paths.h"
#include "common/strings1251.h"
#include "common/textfile.h"
#include "common/translate.h"
#include "menu/menuline.h"
#include "picturecache.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The applet's own picture format, which the preview cannot show; only this exact spelling
// is recognised as such.
const QString phonePictureExtension = u".gpf"_s;
// The size of an item text when the size box is empty.
constexpr int labelDefaultPoints = 8;
// The screen is drawn at 96 pixels an inch, as on the PC the menus are made on.
constexpr int screenDpi = 96;
constexpr int pointsPerInch = 72;
// A picture element the renderer makes is this wide and high unless a width is given.
constexpr int elementSide = 105;
// The bottom item's top lies this far above the menu background's bottom edge.
constexpr int baseLineLift = 19;
// Icons sit this far below their item's top.
constexpr int iconDrop = 2;
// A text running past the screen's right edge keeps this many more letters, so that the last
// letters on the screen are shaped as in the whole text.
constexpr int lettersPastTheEdge = 8;
// No line of a menu file (at most 65535 bytes) is drawn wider than this, and the text engine
// measures widths only up to some 33 million pixels: a label that starts further left of the
// screen's right edge is taken to show nothing.
constexpr qint64 widestText = 1 << 23;

// Positions are worked out in 64 bits: from values of 32 bits they cannot overflow there.
// A box keeps its start where an int can hold its start plus its extent, which only moves boxes
// that lie some two billion pixels off the screen.
int boxStart(qint64 start, int extent = 0)
{
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    return int(std::clamp(start, lowest, highest - std::max(extent, 0)));
}

QRect boxAt(qint64 left, qint64 top, QSize size)
{
    return QRect(boxStart(left, size.width()), boxStart(top, size.height()), size.width(),
                 size.height());
}

// Whether the span from start, length pixels long, meets 0 to size.
bool meetsScreen(qint64 start, qint64 length, int size)
{
    return start < size && start + length > 0;
}

// A start-button picture is drawn transparent: a bitmap leaves out the colour of its bottom-left
// pixel, other pictures show through their alpha channel.
QImage transparentPicture(const QString& path, const QImage& picture)
{
    if (upperCase1251(extensionPart(path)) != u".BMP"_s || picture.hasAlphaChannel())
        return picture;
    QImage transparent = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.pixel(0, transparent.height() - 1);
    for (int y = 0; y < transparent.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(transparent.scanLine(y));
        for (int x = 0; x < transparent.width(); ++x) {
            if (row[x] == key)
                row[x] = 0;
        }
    }
    return transparent;
}

QFont itemFont(const PreviewSettings& settings)
{
    QFont font(settings.fontName.isEmpty() ? QString::fromLatin1(defaultItemFont)
                                           : settings.fontName);
    font.setStyleHint(QFont::Serif);
    const int points = settings.fontPoints.value_or(labelDefaultPoints);
    // Rounded as the PC rounds a point size to pixels; a text is at least one pixel high.
    font.setPixelSize(std::max(1, (points * screenDpi + pointsPerInch / 2) / pointsPerInch));
    return font;
}

MenuFolderFiles& lookedAtFiles(PictureCache* pictures, const QString& menuFolder,
                               MenuFolderFiles& own)
{
    MenuFolderFiles* looked = pictures ? pictures->lookFiles(menuFolder) : nullptr;
    return looked ? *looked : own;
}

class SceneBuilder
{
public:
    SceneBuilder(const PreviewInput& input, PreviewStage stage, quint8 cursor,
                 const HexReport& report, PictureCache* pictures)
        : m_input(input), m_settings(input.settings), m_report(report),
          m_pictures(pictures ? *pictures : m_ownPictures), m_ownMenuFiles(input.menuFolder),
          m_menuFiles(lookedAtFiles(pictures, input.menuFolder, m_ownMenuFiles))
    {
        m_scene.stage = std::move(stage);
        m_scene.cursor = cursor;
    }

    PreviewScene build()
    {
        m_pictures.beginRender();
        if (showWallpaper() && loadMainMenu() && scanCfgLines())
            placeItems();
        m_pictures.endRender();
        return std::move(m_scene);
    }

private:
    // The picture file a value names below data\images; none (an empty path) when the name
    // leads out of the menu folder. What was learnt of the file here serves its reading too.
    QFileInfo imageFile(const QString& backslashName)
    {
        return m_menuFiles.fileBelow(u"\\data\\images\\"_s + backslashName);
    }

    bool fail(const QString& error)
    {
        m_scene.end = PreviewScene::End::Failed;
        m_scene.error = error;
        return false;
    }

    bool stopAtPhonePicture()
    {
        m_scene.end = PreviewScene::End::AtPhonePicture;
        return false;
    }

    // A picture, cut to the top-left part a box of the size cut shows when one is given. The
    // cache reads each file once a render, under whatever spelling of its path.
    PictureRead load(const QFileInfo& file, QSize cut = QSize())
    {
        PictureRead read = m_pictures.read(file, cut);
        if (read.result != PictureRead::Result::Missing)
            m_scene.picturesRead.append(file.filePath());
        return read;
    }

    // Reads a picture into picture when its file exists. False when it exists but cannot be
    // read: the render has failed.
    bool read(const QFileInfo& file, QImage& picture, bool& present)
    {
        PictureRead result = load(file);
        present = result.result == PictureRead::Result::Read;
        if (result.result == PictureRead::Result::Failed)
            return fail(result.error);
        if (present)
            picture = std::move(result.picture);
        return true;
    }

    // The phone's own pictures cannot be shown; one that exists ends the render.
    bool isPhonePicture(const QString& path) const
    {
        return extensionPart(path) == phonePictureExtension;
    }

    bool readNumber(const QString& value, int& number)
    {
        bool ok = false;
        const int parsed = value.toInt(&ok, 10);
        if (!ok)
            return fail(translate("\"%1\" не является целым числом").arg(value));
        number = parsed;
        return true;
    }

    // The colour of a value AABBGGRR; the alpha pair is not read, the preview draws every
    // colour opaque.
    QColor colourOf(const QString& value) const
    {
        const int blue = readHex(value.mid(2, 2), m_report);
        const int green = readHex(value.mid(4, 2), m_report);
        const int red = readHex(value.mid(6, 2), m_report);
        return QColor(red, green, blue);
    }

    // Each fixed wallpaper present is read, jpg first and bmp last, and the last one read is
    // shown; without any, the chosen file. Otherwise the screen takes the background colour.
    bool showWallpaper()
    {
        PreviewStage& stage = m_scene.stage;
        if (m_settings.wallpaper) {
            bool shown = false;
            bool present = false;
            for (const QString& path : fixedWallpaperPaths(m_input.programDir)) {
                if (!read(QFileInfo(path), stage.wallpaper, present))
                    return false;
                shown = shown || present;
            }
            if (!shown && !m_settings.chosenWallpaper.isEmpty() &&
                !read(QFileInfo(m_settings.chosenWallpaper), stage.wallpaper, shown))
                return false;
            if (shown)
                return true;
        }
        stage.wallpaper = QImage();
        stage.fill = m_settings.background;
        m_scene.filledWithBackground = true;
        return true;
    }

    bool loadMainMenu()
    {
        const QString path = joinPath(m_input.menuFolder, u"\\mnu\\main.mnu"_s);
        if (!fileExists(path))
            return true;
        TextReadResult read = readTextLines(path);
        if (!read.ok())
            return fail(read.error);
        m_scene.stage.mainMenuLines = std::move(read.lines);
        return true;
    }

    bool scanCfgLines()
    {
        for (const QString& line : m_input.cfgLines) {
            if (!applyLine(line))
                return false;
        }
        const QRect& box = background().box;
        m_scene.baseLine =
            boxStart(qint64(box.top()) + box.height() - m_itemOffsetY - baseLineLift);
        return true;
    }

    PictureBox& background() { return m_scene.stage.background; }

    // Every key the line starts with acts, in this order; a later line with the same key acts
    // again, so the last one wins.
    bool applyLine(const QString& line)
    {
        const QString value = splitCfgLine(line).value;
        // The file name part of the value: on the phone folders are separated by "\", here
        // "/" separates them too.
        const qsizetype nameStart = std::max(value.lastIndexOf(u'\\'), value.lastIndexOf(u'/')) + 1;
        const auto picture = [&] { return imageFile(value.sliced(nameStart)); };
        const auto is = [&line](const char* key) {
            return startsWith(QString::fromLatin1(key), line);
        };
        if (is(CfgKeys::MainBGimg) && !setBackground(picture()))
            return false;
        if (is(CfgKeys::ItemImg) && !measureItem(picture()))
            return false;
        if (is(CfgKeys::StartButtonImg) && !setStartButton(picture()))
            return false;
        if (is(CfgKeys::MainCursorImg))
            m_cursorFile = imageFile(value);
        if (value.isEmpty())
            return true;
        if (is(CfgKeys::ItemColor))
            m_itemColour = colourOf(value);
        if (is(CfgKeys::ItemBorder))
            m_itemBorder = colourOf(value);
        if (is(CfgKeys::SelItemColor))
            m_selectedColour = colourOf(value);
        if (is(CfgKeys::SelItemBorder))
            m_selectedBorder = colourOf(value);
        QRect& box = background().box;
        int number = 0;
        if (is(CfgKeys::X0)) {
            if (!readNumber(value, number))
                return false;
            box = boxAt(number, box.top(), box.size());
        }
        if (is(CfgKeys::Y0)) {
            if (!readNumber(value, number))
                return false;
            const qint64 top = qint64(m_settings.screen.height()) - number - box.height();
            box = boxAt(box.left(), top, box.size());
        }
        if (is(CfgKeys::ItemXofsMain) && !readNumber(value, m_itemOffsetX))
            return false;
        if (is(CfgKeys::ItemYofsMain) && !readNumber(value, m_itemOffsetY))
            return false;
        if (is(CfgKeys::ItemTextXofs) && !readNumber(value, m_textOffsetX))
            return false;
        return true;
    }

    bool setBackground(const QFileInfo& file)
    {
        PictureBox& element = background();
        if (isPhonePicture(file.filePath())) {
            if (!file.isFile())
                return true;
            element.picture = QImage();
            return stopAtPhonePicture();
        }
        bool present = false;
        if (!read(file, element.picture, present))
            return false;
        if (present)
            element.box = boxAt(element.box.left(), element.box.top(), element.picture.size());
        return true;
    }

    bool measureItem(const QFileInfo& file)
    {
        const QString extension = upperCase1251(extensionPart(file.filePath()));
        if (extension != u".PNG"_s && extension != u".BMP"_s)
            return true;
        QImage picture;
        bool present = false;
        if (!read(file, picture, present))
            return false;
        if (present)
            m_scene.itemStep = picture.height();
        return true;
    }

    bool setStartButton(const QFileInfo& file)
    {
        PictureBox& element = m_scene.stage.startButton;
        element.box.setHeight(0);
        if (isPhonePicture(file.filePath())) {
            if (!file.isFile())
                return true;
            element.picture = QImage();
            return stopAtPhonePicture();
        }
        QImage picture;
        bool present = false;
        if (!read(file, picture, present))
            return false;
        if (present) {
            element.picture = transparentPicture(file.filePath(), picture);
            const int height = element.picture.height();
            element.box =
                QRect(0, m_settings.screen.height() - height, element.box.width(), height);
        }
        return true;
    }

    // An item's icon, looked up once a render however many items show it, and cut to the icon
    // box: nothing of it past the box is ever seen.
    const PictureRead& icon(const QString& field)
    {
        auto found = m_icons.constFind(field);
        if (found == m_icons.cend()) {
            const QFileInfo file = imageFile(field);
            found = m_icons.insert(field, isPhonePicture(file.filePath())
                                              ? PictureRead()
                                              : load(file, {elementSide, elementSide}));
        }
        return *found;
    }

    // The cursor picture, cut to the cursor's box.
    PictureRead cursor(QSize box)
    {
        if (isPhonePicture(m_cursorFile.filePath()))
            return {};
        return load(m_cursorFile, box);
    }

    // Adds an item's picture element when its picture exists and the element reaches the
    // screen. A picture that cannot be read fails the render wherever its item lies.
    bool addPicture(PreviewElement::Kind kind, int item, const PictureRead& read, qint64 left,
                    qint64 top, QSize size)
    {
        if (read.result == PictureRead::Result::Failed)
            return fail(read.error);
        const QSize screen = m_settings.screen;
        if (read.result == PictureRead::Result::Missing ||
            !meetsScreen(left, size.width(), screen.width()) ||
            !meetsScreen(top, size.height(), screen.height()))
            return true;
        PreviewElement element;
        element.kind = kind;
        element.item = item;
        element.box = boxAt(left, top, size);
        element.picture = read.picture;
        m_scene.elements.append(std::move(element));
        return true;
    }

    // The part of a label's text that can reach the screen, and its width. A text that runs
    // past the screen's right edge is cut a little beyond it; what the screen shows of it stays
    // as it is. None when the text starts too far left to be measured.
    static std::optional<std::pair<QString, int>>
    shownText(const QString& text, qint64 left, const QFontMetrics& metrics, int screenWidth)
    {
        // A letter overhangs its place by less than a line's height.
        const qint64 needed = screenWidth - left + metrics.height() + labelShadowReach;
        if (needed > widestText)
            return std::nullopt;
        const auto width = [&](qsizetype length) {
            return metrics.horizontalAdvance(text.left(length));
        };
        // The shortest start of the text that reaches that far: found by doubling, then halving.
        qsizetype shorter = 0;
        qsizetype reaching = std::min<qsizetype>(text.size(), lettersPastTheEdge);
        while (reaching < text.size() && width(reaching) < needed) {
            shorter = reaching;
            reaching = std::min(text.size(), reaching * 2);
        }
        if (reaching == text.size())
            return std::pair{text, width(reaching)};
        while (reaching - shorter > 1) {
            const qsizetype middle = shorter + (reaching - shorter) / 2;
            if (width(middle) < needed)
                shorter = middle;
            else
                reaching = middle;
        }
        const QString shown = text.left(reaching + lettersPastTheEdge);
        return std::pair{shown, metrics.horizontalAdvance(shown)};
    }

    // The last item lies on the base line and each earlier one an item step higher; the first
    // item is drawn last, so it lies on top. Elements that reach no part of the screen are not
    // made.
    void placeItems()
    {
        const QStringList& lines = m_scene.stage.mainMenuLines;
        const qsizetype count = lines.size();
        m_icons.reserve(count);
        if (int(m_scene.cursor) > count - 1)
            m_scene.cursor = quint8(count - 1);

        const QFont font = itemFont(m_settings);
        const QFontMetrics metrics(font);
        const QSize screen = m_settings.screen;
        const QRect& backgroundBox = background().box;
        const qint64 iconLeft = qint64(backgroundBox.left()) + m_itemOffsetX;
        const qint64 labelLeft = iconLeft + m_textOffsetX;
        const int labelHeight = metrics.height();
        for (qsizetype k = count - 1; k >= 0; --k) {
            const qint64 top = m_scene.baseLine - (count - 1 - k) * qint64(m_scene.itemStep);
            const MenuItem item = splitMenuLine(lines.at(k));
            const bool selected = k == qsizetype(m_scene.cursor);
            const QSize cursorBox(backgroundBox.width(), elementSide);
            if (selected && !addPicture(PreviewElement::Kind::Cursor, int(k), cursor(cursorBox),
                                        backgroundBox.left(), top, cursorBox))
                return;
            if (!addPicture(PreviewElement::Kind::Icon, int(k), icon(item.icon), iconLeft,
                            top + iconDrop, {elementSide, elementSide}))
                return;
            // A label is measured only when it can reach the screen at all.
            if (!meetsScreen(top, labelHeight + labelShadowReach, screen.height()) ||
                labelLeft >= screen.width())
                continue;
            const QString text =
                m_settings.digits ? QString::number(k + 1) + u'.' + item.name : item.name;
            auto shown = shownText(text, labelLeft, metrics, screen.width());
            if (!shown || labelLeft + shown->second + labelShadowReach <= 0)
                continue;
            PreviewElement label;
            label.item = int(k);
            label.text = std::move(shown->first);
            label.box = boxAt(labelLeft, top, {shown->second, labelHeight});
            label.font = font;
            label.colour = selected ? m_selectedColour : m_itemColour;
            label.border = selected ? m_selectedBorder : m_itemBorder;
            label.outline = m_settings.outline;
            m_scene.elements.append(std::move(label));
        }
    }

    const PreviewInput& m_input;
    const PreviewSettings& m_settings;
    const HexReport& m_report;
    // The pictures read: kept from render to render by the caller's cache, or for this render.
    PictureCache m_ownPictures;
    PictureCache& m_pictures;
    // The menu folder as an absolute path, and with its links resolved once a picture needs it;
    // no picture is read from outside it. The look's when the render is part of one.
    MenuFolderFiles m_ownMenuFiles;
    MenuFolderFiles& m_menuFiles;
    PreviewScene m_scene;
    QColor m_itemColour = Qt::black;
    QColor m_itemBorder = Qt::black;
    QColor m_selectedColour = Qt::black;
    QColor m_selectedBorder = Qt::black;
    int m_itemOffsetX = 0;
    int m_itemOffsetY = 0;
    int m_textOffsetX = 0;
    // No file without a MainCursorImg line, or when its value leads out of the menu folder.
    QFileInfo m_cursorFile;
    // The icon of each icon field in this render.
    QHash<QString, PictureRead> m_icons;
};

} // namespace

QStringList fixedWallpaperPaths(const QString& programDir)
{
    if (programDir.isEmpty())
        return {};
    return {joinPath(programDir, u"\\Data\\wallpaper.jpg"_s),
            joinPath(programDir, u"\\Data\\wallpaper.png"_s),
            joinPath(programDir, u"\\Data\\wallpaper.bmp"_s)};
}

PreviewScene buildPreviewScene(const PreviewInput& input, PreviewStage stage, quint8 cursor,
                               const HexReport& report, PictureCache* pictures)
{
    return SceneBuilder(input, std::move(stage), cursor, report, pictures).build();
}
