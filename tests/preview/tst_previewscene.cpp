/*
 * Qt Test cases that write pictures and menu files into a temporary workspace, build a preview
 * scene from configuration lines with buildPreviewScene, and check the scene's boxes, colours, end
 * state and error text, often also the pixels that paintPreview draws from it. SceneWorkspace ties
 * these steps together: setMenu writes main.mnu, picture writes an image under the menu's images
 * folder, and render returns the scene along with every report the builder made. Most tests share
 * m_workspace, whose pictures initTestCase writes once. Tests that add or change files, or that
 * pass a PictureCache from render to render, use their own workspace. On Linux, inotify watches
 * record which files a render opens, so the tests can show whether a picture was read again.
 */
#include "common/textfile.h"
#include "preview/picturecache.h"
#include "preview/scenebuilder.h"
#include "preview/scenepainter.h"
#include "support/tempworkspace.h"
#include "testpictures.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QTest>

#include <functional>
#include <limits>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

// Registers the end state so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(PreviewScene::End)

namespace {

// Folder below the temporary root that holds the menu's pictures; picture() and the tests join
// file names onto it.
const QString images = u"Data/sMenu/data/images/"_s;
const QColor backgroundGreen(0, 255, 0);
const QColor iconRed(255, 0, 0);
const QColor startBlue(0, 0, 200);

// Pairs a built scene with the messages the builder's report callback received, in the order they
// arrived.
struct Rendered
{
    PreviewScene scene;
    QStringList reports;
};

// A workspace whose ProgramDir is the temporary root and whose menu folder is Data/sMenu.
class SceneWorkspace
{
public:
    TempWorkspace files;
    // The pictures kept from render to render, as the editor keeps them; none by default.
    PictureCache* pictures = nullptr;

    // joinTextLines turns the lines into main.mnu's text; an empty list writes an empty menu,
    // which leaves the scene with no items.
    void setMenu(const QStringList& lines)
    {
        files.writeFile(u"Data/sMenu/mnu/main.mnu"_s, joinTextLines(lines));
    }
    // The name may include a subfolder, as icons/net.png does in initTestCase.
    QString picture(const QString& name, QSize size, const QColor& colour)
    {
        return writePicture(files, images + name, size, colour);
    }
    // Builds one scene with ProgramDir at the temporary root and the menu folder at Data/sMenu.
    // Stage carries state left by an earlier render, and cursor is the selected item before any
    // clamping. The pictures pointer, null unless a test sets it, is handed to the builder so a
    // cache can span renders.
    Rendered render(const QStringList& cfg, const PreviewSettings& settings = {}, quint8 cursor = 0,
                    PreviewStage stage = {})
    {
        Rendered rendered;
        PreviewInput input{files.root(), files.path(u"Data/sMenu"_s), cfg, settings};
        // The lambda captures rendered by reference, so every report lands in the object returned
        // below.
        rendered.scene = buildPreviewScene(
            input, std::move(stage), cursor, [&](const QString& m) { rendered.reports.append(m); },
            pictures);
        return rendered;
    }
};

// Returns pointers into scene.elements in their stored order; they stay valid only while that
// scene lives unchanged.
QList<const PreviewElement*> elementsOf(const PreviewScene& scene, PreviewElement::Kind kind)
{
    QList<const PreviewElement*> found;
    for (const PreviewElement& element : scene.elements) {
        if (element.kind == kind)
            found.append(&element);
    }
    return found;
}

// The items that got any element, from the first to the last.
QList<int> itemsWithElements(const PreviewScene& scene)
{
    // Elements run from the last item down to item 0, so prepending each newly seen item gives
    // ascending order: elements of items 299, 299, 298 give {298, 299}.
    QList<int> items;
    for (const PreviewElement& element : scene.elements) {
        if (!items.contains(element.item))
            items.prepend(element.item);
    }
    return items;
}

// A menu of count identical lines, each an item with no icon; hostileNumbers uses it for tens of
// thousands of items.
QStringList menuOf(int count)
{
    return QStringList(count, u"Item|||"_s);
}

// Both ends are included: itemRange(281, 299) gives 19 items.
QList<int> itemRange(int first, int last)
{
    QList<int> items;
    for (int item = first; item <= last; ++item)
        items.append(item);
    return items;
}

// The Qt warnings printed while it lives.
class WarningLog
{
public:
    // Only one log may live at a time, because the static handler reaches it through s_log. The
    // constructor sets s_log, and the destructor clears it after putting the earlier handler back.
    WarningLog()
    {
        s_log = this;
        m_previous = qInstallMessageHandler(&WarningLog::take);
    }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        s_log = nullptr;
    }
    QStringList warnings;

private:
    // Keeps warnings, critical and fatal messages; debug and info output is dropped, not passed on
    // to the earlier handler.
    static void take(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_log->warnings.append(message);
    }
    static inline WarningLog* s_log = nullptr;
    QtMessageHandler m_previous;
};

#ifdef Q_OS_LINUX
// The names of the files opened in a folder while it is watched.
class OpenedFiles
{
public:
    // A non-blocking inotify instance watching the folder for opens, so names() can drain the
    // queued events without waiting.
    explicit OpenedFiles(const QString& folder) : m_watch(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(m_watch, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles() { close(m_watch); }

    // Reads until read() returns no more data. Each event is a fixed header followed by len bytes
    // of name, so the walk steps past both. A file opened twice is listed twice.
    QStringList names() const
    {
        QStringList names;
        // Aligned for inotify_event so each header can be read in place from the buffer.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // An event with len 0 concerns the watched folder itself and has no name;
                // directory events are left out so that only files are listed.
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    names.append(QFile::decodeName(event->name));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int m_watch;
};
#endif

// Something done to the workspace's files between two renders.
using FileChange = std::function<void(SceneWorkspace&)>;

// Returns the item's first label, or null when the item got no label, for example because it lies
// off the screen.
const PreviewElement* labelOf(const PreviewScene& scene, int item)
{
    for (const PreviewElement* label : elementsOf(scene, PreviewElement::Kind::Label)) {
        if (label->item == item)
            return label;
    }
    return nullptr;
}

} // namespace

// Lets a lambda that changes files be a QTest data column in changedPicturesAreReadAgain.
Q_DECLARE_METATYPE(FileChange)

class TestPreviewScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void itemPlacement_data();
    void itemPlacement();
    void backgroundGeometry_data();
    void backgroundGeometry();
    void startButton_data();
    void startButton();
    void textColours_data();
    void textColours();
    void labelsIconsAndCursor();
    void fonts_data();
    void fonts();
    void wallpaperChoice_data();
    void wallpaperChoice();
    void earlyEndsAndFailures_data();
    void earlyEndsAndFailures();
    void failureKeepsWhatWasDrawn();
    void paintedLayers();
    void outline();
    void hostileNumbers_data();
    void hostileNumbers();
    void onlyElementsOnTheScreenAreMade_data();
    void onlyElementsOnTheScreenAreMade();
    void iconsAreDecodedOnceAndCut();
    void longTextsAreCutAtTheScreen_data();
    void longTextsAreCutAtTheScreen();
    void picturesStayInsideTheMenuFolder_data();
    void picturesStayInsideTheMenuFolder();
    void picturesAreOpenedOnlyWithAKnownExtension();
    void aPipeNamedLikeAPictureIsNoPicture();
    void keptPicturesAreNotReadAgain();
    void changedPicturesAreReadAgain_data();
    void changedPicturesAreReadAgain();
    void onlyWhatTheLastRenderUsedIsKept();
    void rendersOfOneLookShareIt();

private:
    // Shared by the tests that need only the pictures written in initTestCase; each of them writes
    // its own menu first, because setMenu replaces main.mnu.
    SceneWorkspace m_workspace;
};

// Writes the same 30 x 20 item picture as PNG, BMP, a mixed-case .Png and JPEG to see which of
// them step the items. cur.png is 30 high to space labels apart. The .gpf and .GPF text files
// reach the phone-picture stop and the reader failure.
void TestPreviewScene::initTestCase()
{
    m_workspace.picture(u"bg150.png"_s, {40, 150}, backgroundGreen);
    m_workspace.picture(u"item20.png"_s, {30, 20}, Qt::gray);
    m_workspace.picture(u"item20.bmp"_s, {30, 20}, Qt::gray);
    m_workspace.picture(u"step.Png"_s, {30, 20}, Qt::gray);
    m_workspace.picture(u"item.jpg"_s, {30, 20}, Qt::gray);
    m_workspace.picture(u"calls.png"_s, {24, 24}, iconRed);
    m_workspace.picture(u"icons/net.png"_s, {16, 16}, Qt::cyan);
    m_workspace.picture(u"cur.png"_s, {200, 30}, Qt::white);
    m_workspace.picture(u"start.png"_s, {300, 30}, startBlue);
    m_workspace.files.writeFile(images + u"bg.gpf"_s, "GPF picture");
    m_workspace.files.writeFile(images + u"bg.GPF"_s, "GPF picture");
    // A file named .png whose bytes cannot be decoded, used by the failure rows.
    m_workspace.files.writeFile(images + u"broken.png"_s, "\x89PNG\r\n\x1a\n broken");
}

void TestPreviewScene::itemPlacement_data()
{
    QTest::addColumn<QStringList>("cfg");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QList<int>>("tops"); // of the labels of items 0, 1, ...
    QTest::addColumn<int>("clampedCursor");

    const QStringList three = {u"A|||"_s, u"B|||"_s, u"C|||"_s};
    // The background starts 105 high at top 168, so the base line is 168 + 105 - 19 = 254.
    QTest::newRow("empty main.mnu: no item, cursor 255")
        << QStringList{u"ItemImg :item20.png"_s} << QStringList() << 0 << QList<int>() << 255;
    QTest::newRow("no ItemImg: all on the base line")
        << QStringList{u"X0 :0"_s} << three << 0 << QList<int>{254, 254, 254} << 0;
    // Item i's top is the base line less 20 for each item after it: with three items, item 0 is at
    // 254 - 2 × 20 = 214.
    QTest::newRow("ItemImg 20 high steps the items")
        << QStringList{u"ItemImg :item20.png"_s} << three << 1 << QList<int>{214, 234, 254} << 1;
    QTest::newRow("ItemImg BMP steps the items as a PNG does")
        << QStringList{u"ItemImg :item20.bmp"_s} << three << 1 << QList<int>{214, 234, 254} << 1;
    QTest::newRow("ItemImg extension in any letter case")
        << QStringList{u"ItemImg :step.Png"_s} << three << 2 << QList<int>{214, 234, 254} << 2;
    QTest::newRow("ItemImg JPEG does not step")
        << QStringList{u"ItemImg :item.jpg"_s} << three << 0 << QList<int>{254, 254, 254} << 0;
    QTest::newRow("missing ItemImg does not step")
        << QStringList{u"ItemImg :none.png"_s} << three << 0 << QList<int>{254, 254, 254} << 0;
    // Y0 70 puts the 150-high background's top at 320 - 70 - 150 = 100, so the base line is 100 +
    // 150 - 19 - 5 = 226.
    QTest::newRow("base line 226: background top 100, height 150, ItemYofsMain 5")
        << QStringList{u"MainBGimg :bg150.png"_s, u"Y0 :70"_s, u"ItemYofsMain :5"_s}
        << QStringList{u"A|||"_s} << 0 << QList<int>{226} << 0;
    // No cfg lines, so all five items lie on 254, and the cursor is clamped to the last item.
    QTest::newRow("cursor 7 of five items becomes 4")
        << QStringList() << QStringList{u"1|||"_s, u"2|||"_s, u"3|||"_s, u"4|||"_s, u"5|||"_s} << 7
        << QList<int>{254, 254, 254, 254, 254} << 4;
}

void TestPreviewScene::itemPlacement()
{
    QFETCH(QStringList, cfg);
    QFETCH(QStringList, menu);
    QFETCH(int, cursor);
    QFETCH(QList<int>, tops);
    QFETCH(int, clampedCursor);

    m_workspace.setMenu(menu);
    // SelItemColor 640000FF skips its first pair and reads blue 00, green 00, red FF. Only the
    // clamped cursor's label turns red, and the others keep black.
    cfg.append(u"SelItemColor :640000FF"_s);
    const PreviewScene scene = m_workspace.render(cfg, {}, quint8(cursor)).scene;
    QCOMPARE(scene.end, PreviewScene::End::Completed);
    QCOMPARE(scene.stage.mainMenuLines, menu);
    QCOMPARE(int(scene.cursor), clampedCursor);
    // Indexed by item. Every item gets a label here, so the loop fills each entry.
    QList<int> labelTops(menu.size());
    for (const PreviewElement* label : elementsOf(scene, PreviewElement::Kind::Label))
        labelTops[label->item] = label->box.top();
    QCOMPARE(labelTops, tops);
    // With no items, the base line still follows from the default 105-high box at 168: 254.
    QCOMPARE(scene.baseLine, tops.isEmpty() ? 254 : tops.last());
    // The last item comes first, so the first item lies on top of all.
    if (!menu.isEmpty()) {
        QCOMPARE(scene.elements.first().item, menu.size() - 1);
        QCOMPARE(scene.elements.last().item, 0);
    }
    for (const PreviewElement* label : elementsOf(scene, PreviewElement::Kind::Label))
        QCOMPARE(label->colour, label->item == clampedCursor ? QColor(Qt::red) : QColor(Qt::black));
}

void TestPreviewScene::backgroundGeometry_data()
{
    QTest::addColumn<QStringList>("cfg");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("hasPicture");

    // The box used when no key moves or resizes the background: 105 square at (8, 168).
    const QRect start(8, 168, 105, 105);
    QTest::newRow("no key keeps the start box") << QStringList() << start << false;
    // Y0 counts up from the screen's bottom edge: 320 - 10 - 150 = 160 for the 150-high picture.
    QTest::newRow("Y0 10 after MainBGimg: top 320 - 10 - 150")
        << QStringList{u"MainBGimg :bg150.png"_s, u"Y0 :10"_s} << QRect(8, 160, 40, 150) << true;
    // Y0 is applied with the height known at that line, 320 - 10 - 105 = 205. The picture read
    // afterwards keeps that top but takes its own 40 x 150 size.
    QTest::newRow("Y0 before MainBGimg uses the height before")
        << QStringList{u"Y0 :10"_s, u"MainBGimg :bg150.png"_s} << QRect(8, 205, 40, 150) << true;
    QTest::newRow("X0 moves it") << QStringList{u"X0 :20"_s} << QRect(20, 168, 105, 105) << false;
    QTest::newRow("empty X0 and Y0 do nothing")
        << QStringList{u"X0 :"_s, u"Y0 :"_s} << start << false;
    QTest::newRow("phone path is cut at the drive's colon")
        << QStringList{u"MainBGimg :4:\\ZBin\\smenu\\data\\images\\bg150.png"_s} << start << false;
    // Only the part after the last backslash is looked up, so pics\bg150.png finds bg150.png in
    // the images folder.
    QTest::newRow("file name part of a value with folders")
        << QStringList{u"MainBGimg :pics\\bg150.png"_s} << QRect(8, 168, 40, 150) << true;
    QTest::newRow("missing file leaves it")
        << QStringList{u"MainBGimg :none.png"_s} << start << false;
    QTest::newRow("key matched case-sensitively")
        << QStringList{u"mainbgimg :bg150.png"_s} << start << false;
}

void TestPreviewScene::backgroundGeometry()
{
    QFETCH(QStringList, cfg);
    QFETCH(QRect, box);
    QFETCH(bool, hasPicture);

    // An empty menu, so only the stage boxes are built.
    m_workspace.setMenu({});
    const PreviewScene scene = m_workspace.render(cfg).scene;
    QCOMPARE(scene.end, PreviewScene::End::Completed);
    QCOMPARE(scene.stage.background.box, box);
    QCOMPARE(!scene.stage.background.picture.isNull(), hasPicture);
}

void TestPreviewScene::startButton_data()
{
    QTest::addColumn<QStringList>("cfg");
    QTest::addColumn<bool>("hadPicture");
    QTest::addColumn<QRect>("box");

    // The 30-high picture sits at 320 - 30 = 290, and its box is cut to 234 of the picture's 300
    // pixels.
    QTest::newRow("picture on the bottom edge, 234 wide")
        << QStringList{u"StartButtonImg :start.png"_s} << false << QRect(0, 290, 234, 30);
    QTest::newRow("missing file hides the button")
        << QStringList{u"StartButtonImg :none.png"_s} << true << QRect(0, 290, 234, 0);
    QTest::newRow("empty value hides the button")
        << QStringList{u"StartButtonImg :"_s} << true << QRect(0, 290, 234, 0);
    QTest::newRow("no line leaves it as it was")
        << QStringList{u"X0 :8"_s} << true << QRect(0, 290, 234, 30);
}

void TestPreviewScene::startButton()
{
    QFETCH(QStringList, cfg);
    QFETCH(bool, hadPicture);
    QFETCH(QRect, box);

    m_workspace.setMenu({});
    // Rows that need a button already shown carry in an earlier render's stage. The second render
    // then shows whether a new line replaces, hides or keeps the button.
    PreviewStage stage;
    if (hadPicture)
        stage = m_workspace.render({u"StartButtonImg :start.png"_s}).scene.stage;
    const PreviewScene scene = m_workspace.render(cfg, {}, 0, stage).scene;
    QCOMPARE(scene.stage.startButton.box, box);
    const QImage painted = paintPreview(scene, {240, 320});
    // Every blue pixel in the bottom strip comes from the button, so the count equals the box's
    // area; a hidden button of height 0 leaves none.
    QCOMPARE(countPixels(painted, {0, 290, 240, 30}, startBlue), box.width() * box.height());
}

void TestPreviewScene::textColours_data()
{
    QTest::addColumn<QStringList>("cfg");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("reports");

    QTest::newRow("64FF0000 is pure blue")
        << QStringList{u"ItemColor :64FF0000"_s} << false << QColor(Qt::blue) << 0;
    QTest::newRow("00000000 is black")
        << QStringList{u"ItemColor :00000000"_s} << false << QColor(Qt::black) << 0;
    QTest::newRow("empty value leaves black")
        << QStringList{u"ItemColor :"_s} << false << QColor(Qt::black) << 0;
    // The first pair is skipped, then blue ff, green 80, red 40, giving QColor(0x40, 0x80, 0xFF).
    QTest::newRow("pairs are blue, green, red; small letters read")
        << QStringList{u"ItemColor :00ff8040"_s} << false << QColor(0x40, 0x80, 0xFF) << 0;
    // 64FF gives blue FF, while green and red are missing and read 0.
    QTest::newRow("short value: missing pairs read 0")
        << QStringList{u"ItemColor :64FF"_s} << false << QColor(Qt::blue) << 0;
    QTest::newRow("the last line wins")
        << QStringList{u"ItemColor :64FF0000"_s, u"ItemColor :0000FF00"_s} << false
        << QColor(Qt::green) << 0;
    // Two reports are expected for this value, yet the last pair FF is still read as red.
    QTest::newRow("bad digits are reported and read 0, the alpha pair is not read")
        << QStringList{u"ItemColor :ZZGG00FF"_s} << false << QColor(Qt::red) << 2;
    QTest::newRow("the selected item takes SelItemColor")
        << QStringList{u"ItemColor :64FF0000"_s, u"SelItemColor :640000FF"_s} << true
        << QColor(Qt::red) << 0;
}

void TestPreviewScene::textColours()
{
    QFETCH(QStringList, cfg);
    QFETCH(bool, selected);
    QFETCH(QColor, colour);
    QFETCH(int, reports);

    // Two items, so that item 0 is selected by cursor 0 and item 1 is not.
    m_workspace.setMenu({u"WWWW|||"_s, u"WWWW|||"_s});
    PreviewSettings settings;
    settings.background = Qt::white;
    settings.outline = false;
    // A 20-point font makes each label big enough that more than 10 pixels of its colour fall
    // inside its box.
    settings.fontPoints = 20;
    cfg.append(u"ItemImg :cur.png"_s); // items 30 apart, so the labels do not overlap
    const Rendered rendered = m_workspace.render(cfg, settings);
    QCOMPARE(rendered.reports.size(), reports);
    // Every report must begin with the builder's fixed prefix for a HEX value it cannot convert.
    for (const QString& report : rendered.reports)
        QVERIFY(report.startsWith(u"Не могу преобразовать HEX-значение: "_s));

    // Cursor 0 selects item 0, so an unselected row looks at item 1.
    const PreviewElement* label = labelOf(rendered.scene, selected ? 0 : 1);
    QVERIFY(label);
    QCOMPARE(label->colour, colour);
    const QImage painted = paintPreview(rendered.scene, settings.screen);
    QVERIFY(countPixels(painted, label->box, colour) > 10);
}

void TestPreviewScene::labelsIconsAndCursor()
{
    // The second field is the icon: a file in images, one in a subfolder written with backslashes,
    // a colour-like value and a phone drive path.
    m_workspace.setMenu({u"Calls|calls.png|CALL|123"_s, u"Net|icons\\net.png|FOLDER|0:\\"_s,
                         u"Games|#3AF|FOLDER|0:\\Games"_s, u"Phone|0:\\ZBin\\a.png|FILE|x"_s});
    PreviewSettings settings;
    // digits numbers the labels from 1 in menu order, as the texts compared below show.
    settings.digits = true;
    const QStringList cfg = {u"X0 :10"_s, u"ItemXofsMain :4"_s, u"ItemTextXofs :30"_s,
                             u"ItemImg :item20.png"_s, u"MainCursorImg :cur.png"_s};
    const PreviewScene scene = m_workspace.render(cfg, settings, 1).scene;
    QCOMPARE(scene.end, PreviewScene::End::Completed);

    QStringList texts;
    // Labels are stored last item first, so prepending restores menu order.
    for (const PreviewElement* label : elementsOf(scene, PreviewElement::Kind::Label)) {
        texts.prepend(label->text);
        // Every label starts at X0 + ItemXofsMain + ItemTextXofs = 10 + 4 + 30 = 44.
        QCOMPARE(label->box.left(), 10 + 4 + 30);
    }
    QCOMPARE(texts, (QStringList{u"1.Calls"_s, u"2.Net"_s, u"3.Games"_s, u"4.Phone"_s}));

    // Only files below data\images draw icons: not a firmware number, not a phone path.
    const auto icons = elementsOf(scene, PreviewElement::Kind::Icon);
    QCOMPARE(icons.size(), 2);
    QCOMPARE(icons[0]->item, 1);
    // Item 1 of four, 20 apart, has its top at 254 - 2 × 20 = 214. Its icon starts two lower, at x
    // = X0 + ItemXofsMain = 14, and its box is 105 square whatever the size of the 16 x 16
    // picture.
    QCOMPARE(icons[0]->box, QRect(14, 254 - 40 + 2, 105, 105));
    QCOMPARE(icons[1]->item, 0);
    QCOMPARE(icons[1]->box, QRect(14, 254 - 60 + 2, 105, 105));
    QCOMPARE(icons[1]->picture.pixelColor(0, 0), iconRed);

    // The cursor lies under the selected item's icon and label, as wide as the background.
    const auto cursors = elementsOf(scene, PreviewElement::Kind::Cursor);
    QCOMPARE(cursors.size(), 1);
    QCOMPARE(cursors[0]->box, QRect(10, 254 - 40, 105, 105));
    // Finds the cursor's index in scene.elements by pointer difference, so the next stored element
    // can be checked.
    const qsizetype cursorAt = cursors[0] - scene.elements.constData();
    QCOMPARE(scene.elements[cursorAt + 1].kind, PreviewElement::Kind::Icon);
    QCOMPARE(scene.elements[cursorAt + 1].item, 1);

    // A cursor picture as a phone picture, or missing, draws no cursor.
    for (const QString& value : {u"bg.gpf"_s, u"none.png"_s}) {
        // Only the cursor line is given here, so the absence of a cursor depends on that line
        // alone.
        const QStringList other = {u"MainCursorImg :"_s + value};
        QVERIFY(
            elementsOf(m_workspace.render(other, settings, 1).scene, PreviewElement::Kind::Cursor)
                .isEmpty());
    }
}

void TestPreviewScene::fonts_data()
{
    QTest::addColumn<QString>("fontName");
    // A value of -1 stands for an empty size box and is passed as no value at all.
    QTest::addColumn<int>("points"); // -1: the size box is empty
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");

    // Without a chosen font the label takes Times New Roman. The expected pixel sizes are 13 for
    // 10 points, 27 for 20 points and 11 with no size.
    QTest::newRow("no font chosen") << QString() << 10 << u"Times New Roman"_s << 13;
    QTest::newRow("chosen font") << u"DejaVu Sans"_s << 20 << u"DejaVu Sans"_s << 27;
    QTest::newRow("empty size box: default size") << QString() << -1 << u"Times New Roman"_s << 11;
}

void TestPreviewScene::fonts()
{
    QFETCH(QString, fontName);
    QFETCH(int, points);
    QFETCH(QString, family);
    QFETCH(int, pixels);

    m_workspace.setMenu({u"Item|||"_s});
    PreviewSettings settings;
    settings.fontName = fontName;
    // An empty optional stands for the empty size box; any other value is passed as points.
    settings.fontPoints = points < 0 ? std::nullopt : std::optional<int>(points);
    const PreviewScene scene = m_workspace.render({}, settings).scene;
    const PreviewElement* label = labelOf(scene, 0);
    QVERIFY(label);
    QCOMPARE(label->font.family(), family);
    QCOMPARE(label->font.pixelSize(), pixels);
    // A font that is not installed gives way to an installed serif one.
    QVERIFY(!QFontInfo(label->font).family().isEmpty());
    // The label's box is exactly one line of text high in the chosen font.
    QCOMPARE(label->box.height(), QFontMetrics(label->font).height());
}

void TestPreviewScene::wallpaperChoice_data()
{
    QTest::addColumn<QStringList>("fixed"); // files in ProgramDir/Data
    QTest::addColumn<bool>("chosen");       // a chosen wallpaper file exists
    QTest::addColumn<bool>("wallpaper");    // the wallpaper option
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<bool>("filled");

    const QColor yellow(Qt::yellow);
    // Among files in ProgramDir/Data the BMP wins over the JPEG and the PNG over the JPEG; any of
    // them wins over the chosen wallpaper.
    QTest::newRow("jpg and bmp: the bmp is shown, not the chosen file")
        << QStringList{u"wallpaper.jpg"_s, u"wallpaper.bmp"_s} << true << true << QColor(Qt::blue)
        << false;
    QTest::newRow("png and jpg: the png") << QStringList{u"wallpaper.png"_s, u"wallpaper.jpg"_s}
                                          << false << true << QColor(Qt::darkGreen) << false;
    QTest::newRow("see-through png: black below it")
        << QStringList{u"wallpaper.png"_s} << false << true << QColor(Qt::black) << false;
    QTest::newRow("only the chosen file")
        << QStringList() << true << true << QColor(Qt::magenta) << false;
    // With nothing to show, the scene is marked filled with background, and these rows expect the
    // default settings' background colour to paint yellow.
    QTest::newRow("chosen file gone: background colour")
        << QStringList() << false << true << yellow << true;
    QTest::newRow("background chosen: colour despite files")
        << QStringList{u"wallpaper.bmp"_s} << true << false << yellow << true;
}

void TestPreviewScene::wallpaperChoice()
{
    QFETCH(QStringList, fixed);
    QFETCH(bool, chosen);
    QFETCH(bool, wallpaper);
    QFETCH(QColor, shown);
    QFETCH(bool, filled);

    // A fresh workspace for each row, so wallpaper files written by one row do not remain for the
    // next.
    SceneWorkspace workspace;
    workspace.setMenu({});
    // Each fixed file gets its own colour, so the painted pixel tells which one was shown. The PNG
    // is see-through only in the row that expects black.
    const QHash<QString, QColor> colours = {
        {u"wallpaper.jpg"_s, QColor(Qt::red)},
        {u"wallpaper.png"_s, shown == Qt::black ? QColor(Qt::transparent) : QColor(Qt::darkGreen)},
        {u"wallpaper.bmp"_s, QColor(Qt::blue)}};
    for (const QString& name : fixed)
        writePicture(workspace.files, u"Data/"_s + name, {24, 32}, colours.value(name));
    PreviewSettings settings;
    settings.wallpaper = wallpaper;
    // Every row sets the chosen path; the chosen column only decides whether a file exists there.
    settings.chosenWallpaper = workspace.files.path(u"elsewhere/mine.png"_s);
    if (chosen)
        writePicture(workspace.files, u"elsewhere/mine.png"_s, {10, 10}, Qt::magenta);

    // A wallpaper left by an earlier render is replaced.
    PreviewStage stage;
    // Filled white, so a wallpaper left over from an earlier render would show as white pixels.
    stage.wallpaper = QImage(4, 4, QImage::Format_RGB32);
    stage.wallpaper.fill(Qt::white);
    const PreviewScene scene = workspace.render({}, settings, 0, stage).scene;
    QCOMPARE(scene.filledWithBackground, filled);
    const QImage painted = paintPreview(scene, settings.screen);
    // The picture is stretched over the whole screen.
    QCOMPARE(painted.pixelColor(0, 0), shown);
    QCOMPARE(painted.pixelColor(239, 319), shown);
}

void TestPreviewScene::earlyEndsAndFailures_data()
{
    QTest::addColumn<QStringList>("cfg");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<PreviewScene::End>("end");
    QTest::addColumn<QStringList>("errorNames");

    const auto stop = PreviewScene::End::AtPhonePicture;
    const auto failed = PreviewScene::End::Failed;
    // The earlier MainBGimg line loads a picture first, so the row checks that reaching the phone
    // picture empties it.
    QTest::newRow("bg.gpf: background emptied, no item")
        << QStringList{u"MainBGimg :bg150.png"_s, u"MainBGimg :bg.gpf"_s} << QString() << stop
        << QStringList();
    QTest::newRow("start button .gpf")
        << QStringList{u"StartButtonImg :bg.gpf"_s} << QString() << stop << QStringList();
    // The upper-case .GPF goes to the picture reader, which fails; the error must name both the
    // file and the extension.
    QTest::newRow("bg.GPF: the picture reader fails")
        << QStringList{u"MainBGimg :bg.GPF"_s} << QString() << failed
        << QStringList{u"bg.GPF"_s, u"(.GPF)"_s};
    QTest::newRow("damaged picture") << QStringList{u"ItemImg :broken.png"_s} << QString() << failed
                                     << QStringList{u"broken.png"_s};
    QTest::newRow("damaged icon") << QStringList() << u"broken.png"_s << failed
                                  << QStringList{u"broken.png"_s};
    QTest::newRow("icon with .GPF")
        << QStringList() << u"bg.GPF"_s << failed << QStringList{u"bg.GPF"_s};
    QTest::newRow("icon with .gpf is skipped")
        << QStringList() << u"bg.gpf"_s << PreviewScene::End::Completed << QStringList();
    // Each coordinate key given a non-integer value fails the render, and the error quotes the
    // value.
    for (const char* key : {"X0", "Y0", "ItemXofsMain", "ItemYofsMain", "ItemTextXofs"}) {
        QTest::newRow(key) << QStringList{QString::fromLatin1(key) + u" :1.5"_s} << QString()
                           << failed << QStringList{u"\"1.5\""_s};
    }
}

void TestPreviewScene::earlyEndsAndFailures()
{
    QFETCH(QStringList, cfg);
    QFETCH(QString, icon);
    QFETCH(PreviewScene::End, end);
    QFETCH(QStringList, errorNames);

    // An empty icon column gives a menu line whose icon field is empty.
    m_workspace.setMenu({u"A|"_s + icon + u"|CALL|1"_s});
    PreviewStage stage;
    // A start-button picture is already present, so the StartButtonImg row can show it emptied.
    stage.startButton.picture = QImage(10, 10, QImage::Format_RGB32);
    // Cursor 3 with a one-item menu: a render that reaches the items clamps it to 0.
    const PreviewScene scene = m_workspace.render(cfg, {}, 3, stage).scene;
    QCOMPARE(scene.end, end);
    for (const QString& name : errorNames)
        QVERIFY2(scene.error.contains(name), qPrintable(scene.error));
    if (end != PreviewScene::End::Completed) {
        QVERIFY(scene.elements.isEmpty());
        // The cursor is clamped only by a render that gets to the items.
        QCOMPARE(int(scene.cursor), icon.isEmpty() ? 3 : 0);
    }
    if (end == PreviewScene::End::AtPhonePicture) {
        // The first cfg line's key tells which box the phone picture emptied.
        const PictureBox& emptied =
            cfg.first().startsWith(u"Start"_s) ? scene.stage.startButton : scene.stage.background;
        QVERIFY(emptied.picture.isNull());
    }
}

void TestPreviewScene::failureKeepsWhatWasDrawn()
{
    // The second item's icon cannot be read: the last item is drawn, the first is not.
    m_workspace.setMenu({u"One|calls.png|||"_s, u"Two|broken.png|||"_s, u"Three|calls.png|||"_s});
    PreviewSettings settings;
    settings.background = Qt::white;
    PreviewStage stage;
    // A black fill left by an earlier render; the check below shows that the failed render still
    // replaced it with settings.background.
    stage.fill = Qt::black;
    const PreviewScene scene =
        m_workspace.render({u"MainBGimg :bg150.png"_s}, settings, 0, stage).scene;
    QCOMPARE(scene.end, PreviewScene::End::Failed);
    QCOMPARE(scene.stage.fill, QColor(Qt::white));
    QVERIFY(!scene.stage.background.picture.isNull());
    // Only item 2, the first drawn, has its label and icon as two elements. Item 1 stopped the
    // render before adding any element, and item 0 was never reached.
    QCOMPARE(scene.elements.size(), 2);
    QCOMPARE(scene.elements[0].item, 2);
    QCOMPARE(scene.elements[1].item, 2);
    // Cursor 0 is within the three items, so it comes back unchanged.
    QCOMPARE(scene.cursor, quint8(0));
}

void TestPreviewScene::paintedLayers()
{
    // A fresh workspace, because first.png, second.png and bg.png are written only for this test.
    SceneWorkspace workspace;
    workspace.setMenu({u"First|first.png|||"_s, u"Second|second.png|||"_s});
    workspace.picture(u"first.png"_s, {20, 20}, Qt::red);
    workspace.picture(u"second.png"_s, {200, 200}, Qt::blue);
    workspace.picture(u"bg.png"_s, {60, 60}, backgroundGreen);
    // A start button without alpha leaves out the colour of its bottom-left pixel.
    QImage button(240, 20, QImage::Format_RGB32);
    button.fill(Qt::white);
    button.setPixelColor(0, 19, startBlue);
    // A second pixel in the key colour inside the button, checked below at (200, 305) as
    // see-through.
    button.setPixelColor(200, 5, startBlue);
    button.save(workspace.files.path(images + u"start.bmp"_s));

    PreviewSettings settings;
    settings.background = Qt::yellow;
    // With Y0 100, the 60-high background's top is 320 - 100 - 60 = 160. ItemTextXofs 150 moves
    // the labels well right of where the pixel checks look.
    const QStringList cfg = {u"MainBGimg :bg.png"_s, u"X0 :0"_s, u"Y0 :100"_s,
                             u"ItemTextXofs :150"_s, u"StartButtonImg :start.bmp"_s};
    const PreviewScene scene = workspace.render(cfg, settings).scene;
    QCOMPARE(scene.end, PreviewScene::End::Completed);
    const QImage painted = paintPreview(scene, settings.screen);
    QCOMPARE(painted.size(), QSize(240, 320));

    // Both icons lie at the same place; the first item's lies on top.
    const QPoint icon = elementsOf(scene, PreviewElement::Kind::Icon).last()->box.topLeft();
    QCOMPARE(painted.pixelColor(icon + QPoint(5, 5)), QColor(Qt::red));
    // An icon is cut at 105 x 105 pixels.
    QCOMPARE(painted.pixelColor(icon + QPoint(104, 104)), QColor(Qt::blue));
    // Past the 105-pixel cut, the screen shows settings.background.
    QCOMPARE(painted.pixelColor(icon + QPoint(105, 60)), QColor(Qt::yellow));
    // The base line is 160 + 60 - 19 = 201 and the icon starts at 203, so 105 below it is y 308,
    // inside the 20-high button that begins at y 300.
    QCOMPARE(painted.pixelColor(icon + QPoint(60, 105)), QColor(Qt::white));
    // The menu background lies under the items.
    QCOMPARE(painted.pixelColor(59, 319 - 100 - 59), backgroundGreen);
    // The start button is cut at 234 pixels and its key colour shows what lies below.
    QCOMPARE(painted.pixelColor(100, 310), QColor(Qt::white));
    // x 237 lies past the 234-pixel cut of the 240-wide button picture.
    QCOMPARE(painted.pixelColor(237, 310), QColor(Qt::yellow));
    QCOMPARE(painted.pixelColor(200, 305), QColor(Qt::yellow));

    // A copy with only the button turned off: the same spot now shows the background colour.
    PreviewScene hidden = scene;
    hidden.stage.startButtonShown = false;
    QCOMPARE(paintPreview(hidden, settings.screen).pixelColor(100, 310), QColor(Qt::yellow));
}

void TestPreviewScene::outline()
{
    m_workspace.setMenu({u"WWWW|||"_s});
    PreviewSettings settings;
    settings.background = Qt::white;
    settings.fontPoints = 20;
    // The only item is the selected one.
    const QStringList cfg = {u"SelItemColor :640000FF"_s, u"SelItemBorder :64FF0000"_s};
    for (const bool outline : {true, false}) {
        settings.outline = outline;
        const PreviewScene scene = m_workspace.render(cfg, settings).scene;
        const PreviewElement* label = labelOf(scene, 0);
        QVERIFY(label);
        const QImage painted = paintPreview(scene, settings.screen);
        // A margin of two pixels left and above and three right and below, enough to hold the
        // shadow.
        const QRect around = label->box.adjusted(-2, -2, 3, 3);
        QVERIFY(countPixels(painted, around, Qt::red) > 10);
        // The shadow reaches past the text's right and bottom edges, not past its left one.
        int shadow = 0;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                const QColor pixel = painted.pixelColor(x, y);
                // Blue beating both red and green by more than 40 marks a shadow pixel rather than
                // anti-aliased red text on white.
                if (pixel.blue() > pixel.red() + 40 && pixel.blue() > pixel.green() + 40) {
                    ++shadow;
                    QVERIFY(x >= label->box.left());
                }
            }
        }
        QCOMPARE(shadow > 0, outline);
    }
}

void TestPreviewScene::hostileNumbers_data()
{
    QTest::addColumn<QStringList>("cfg");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QRect>("background");
    QTest::addColumn<QList<int>>("itemsShown");

    // Worked out in 32 bits, each of these wraps around, some of them back onto the screen.
    constexpr int most = std::numeric_limits<int>::max();
    const QRect start(8, 168, 105, 105);
    const QStringList one = {u"A|calls.png||"_s};
    // The expected top is INT_MAX - 105, so the 105-high box still fits in int.
    QTest::newRow("Y0 -2147483648: the background far below")
        << QStringList{u"Y0 :-2147483648"_s} << one << QRect(8, most - 105, 105, 105)
        << QList<int>();
    QTest::newRow("ItemYofsMain -2147483648: the items far below")
        << QStringList{u"ItemYofsMain :-2147483648"_s} << one << start << QList<int>();
    QTest::newRow("X0 2147483647: the background far right")
        << QStringList{u"X0 :2147483647"_s} << one << QRect(most - 105, 168, 105, 105)
        << QList<int>();
    QTest::newRow("ItemXofsMain 2147483647")
        << QStringList{u"ItemXofsMain :2147483647"_s} << one << start << QList<int>();
    QTest::newRow("ItemXofsMain and ItemTextXofs 2147483647, wrapping to x 6")
        << QStringList{u"ItemXofsMain :2147483647"_s, u"ItemTextXofs :2147483647"_s} << one << start
        << QList<int>();
    QTest::newRow("ItemXofsMain and ItemTextXofs 2147483000, a long name")
        << QStringList{u"ItemXofsMain :2147483000"_s, u"ItemTextXofs :2147483000"_s}
        << QStringList{QString(400, u'W') + u"|||"_s} << start << QList<int>();
    // Item 0's top would be 254 - 109999 × 20000, far outside int range; only the last item, on
    // the base line, may appear.
    QTest::newRow("110000 items 20000 apart") << QStringList{u"ItemImg :tall20000.png"_s}
                                              << menuOf(110000) << start << QList<int>{109999};
    // 65536 × 65536 is 2^32, which in 32 bits wraps to 0 and would put item 0 on the base line
    // with item 65536; only item 65536 may appear.
    QTest::newRow("65537 items 65536 apart: the first wraps onto the last")
        << QStringList{u"ItemImg :tall65536.png"_s} << menuOf(65537) << start << QList<int>{65536};
}

void TestPreviewScene::hostileNumbers()
{
    QFETCH(QStringList, cfg);
    QFETCH(QStringList, menu);
    QFETCH(QRect, background);
    QFETCH(QList<int>, itemsShown);

    // A fresh workspace for each row; calls.png and the tall item pictures are written here.
    SceneWorkspace workspace;
    workspace.setMenu(menu);
    workspace.picture(u"calls.png"_s, {24, 24}, iconRed);
    workspace.picture(u"tall20000.png"_s, {1, 20000}, Qt::gray);
    workspace.picture(u"tall65536.png"_s, {1, 65536}, Qt::gray);
    PreviewSettings settings;
    settings.background = Qt::white;
    const PreviewScene scene = workspace.render(cfg, settings, 255).scene;
    QCOMPARE(scene.end, PreviewScene::End::Completed);
    QCOMPARE(scene.stage.background.box, background);
    QCOMPARE(itemsWithElements(scene), itemsShown);
    const QImage painted = paintPreview(scene, settings.screen);
    if (itemsShown.isEmpty())
        QCOMPARE(countPixels(painted, painted.rect(), Qt::white), 240 * 320);
}

void TestPreviewScene::onlyElementsOnTheScreenAreMade_data()
{
    QTest::addColumn<QStringList>("cfg");
    // In the first row, item 281's top is 254 - 18 × 20 = -106, so its icon just reaches row 0.
    // Item 280's top, at -126, leaves its icon above the screen.
    QTest::addColumn<QList<int>>("itemsShown");

    // 300 items 20 apart, the last one's top on the base line 254; an icon reaches 106 below
    // its item's top, a label the height of its text and its shadow.
    QTest::newRow("items above the screen are left out")
        << QStringList{u"ItemImg :item20.png"_s} << itemRange(281, 299);
    // With X0 -200 every icon ends left of the screen. The labels start at -200 + 190 = -10, so
    // only items low enough for their labels to reach into the screen are made.
    QTest::newRow("icons left of the screen, labels reaching into it")
        << QStringList{u"ItemImg :item20.png"_s, u"X0 :-200"_s, u"ItemTextXofs :190"_s}
        << itemRange(286, 299);
    QTest::newRow("all right of the screen")
        << QStringList{u"ItemImg :item20.png"_s, u"X0 :240"_s} << QList<int>();
    QTest::newRow("all below the screen")
        << QStringList{u"ItemImg :item20.png"_s, u"Y0 :-10000"_s} << QList<int>();
}

void TestPreviewScene::onlyElementsOnTheScreenAreMade()
{
    QFETCH(QStringList, cfg);
    QFETCH(QList<int>, itemsShown);

    QStringList menu;
    for (int item = 0; item < 300; ++item)
        menu.append(u"Item %1|calls.png||"_s.arg(item));
    m_workspace.setMenu(menu);
    const PreviewScene scene = m_workspace.render(cfg, {}, 0).scene;
    QCOMPARE(scene.end, PreviewScene::End::Completed);
    QCOMPARE(itemsWithElements(scene), itemsShown);
    for (const PreviewElement& element : scene.elements) {
        // Each box is widened two pixels right and below, the reach of a label's shadow, before
        // the screen test.
        const QRect reach = element.box.adjusted(0, 0, 2, 2);
        QVERIFY(reach.intersects(QRect(0, 0, 240, 320)));
    }

    // An icon that cannot be read stops the render wherever its item lies, as on the screen.
    menu.first() = u"Item 0|broken.png||"_s;
    // The broken icon belongs to item 0, which lies off the screen in every row, yet the render
    // must still fail.
    m_workspace.setMenu(menu);
    const PreviewScene failed = m_workspace.render(cfg, {}, 0).scene;
    QCOMPARE(failed.end, PreviewScene::End::Failed);
    QVERIFY2(failed.error.contains(u"broken.png"_s), qPrintable(failed.error));
}

void TestPreviewScene::iconsAreDecodedOnceAndCut()
{
    // All items on the base line, so every icon is on the screen.
    SceneWorkspace workspace;
    // A 1000-square picture, so a cut to 105 × 105 shows up in the icon sizes.
    workspace.picture(u"big.png"_s, {1000, 1000}, iconRed);
    QStringList menu = QStringList(100, u"Item|big.png||"_s);
    // A relative path that leads back to the same file, which must still share the one decoded
    // picture.
    menu[50] = u"Item|..\\images\\big.png||"_s;
    workspace.setMenu(menu);
    const PreviewScene scene = workspace.render({}).scene;
    const auto icons = elementsOf(scene, PreviewElement::Kind::Icon);
    QCOMPARE(icons.size(), 100);
    for (const PreviewElement* icon : icons) {
        QCOMPARE(icon->picture.size(), QSize(105, 105));
        // Equal cacheKeys show that all icons share one QImage rather than one decode per item.
        QCOMPARE(icon->picture.cacheKey(), icons.first()->picture.cacheKey());
    }
    const QImage painted = paintPreview(scene, {240, 320});
    // (100, 50) lies inside the 105 cut, so the red picture is painted there.
    QCOMPARE(painted.pixelColor(icons.first()->box.topLeft() + QPoint(100, 50)), iconRed);
}

void TestPreviewScene::longTextsAreCutAtTheScreen_data()
{
    QTest::addColumn<QStringList>("cfg");
    QTest::addColumn<int>("cutLength"); // a length at which the name draws the same picture

    // Starting on the screen, the first 120 characters already cover its width, while from -4000
    // it takes 1000. Starting right of the screen, no character shows, so an empty name paints the
    // same.
    QTest::newRow("starting on the screen") << QStringList() << 120;
    QTest::newRow("starting far left") << QStringList{u"ItemTextXofs :-4000"_s} << 1000;
    QTest::newRow("starting right of the screen") << QStringList{u"ItemTextXofs :300"_s} << 0;
}

void TestPreviewScene::longTextsAreCutAtTheScreen()
{
    QFETCH(QStringList, cfg);
    QFETCH(int, cutLength);

    // A name of 100,000 characters, outlined: a shadow of its whole width would take some
    // 40 MB; what the screen shows needs a few hundred kilobytes.
    PreviewSettings settings;
    settings.background = Qt::white;
    settings.fontPoints = 20;
    cfg += {u"ItemColor :640000FF"_s, u"ItemBorder :64FF0000"_s};
    QString name;
    // The name is built from counting numbers with letters and spaces between them until it
    // reaches 100,000 characters.
    for (int i = 0; name.size() < 100000; ++i)
        name += QString::number(i) + u"Wj "_s;
    m_workspace.setMenu({name + u"|||"_s});
    const PreviewScene scene = m_workspace.render(cfg, settings, 1).scene;
    QCOMPARE(scene.end, PreviewScene::End::Completed);
    const PreviewElement* label = labelOf(scene, 0);
    // A label is made only when some of the text lands on the screen.
    QCOMPARE(label != nullptr, cutLength > 0);

    m_workspace.setMenu({name.left(cutLength) + u"|||"_s});
    const PreviewScene cut = m_workspace.render(cfg, settings, 1).scene;
    // The full name and its prefix paint identical images, so the part cut off never reached the
    // screen.
    QCOMPARE(paintPreview(scene, settings.screen), paintPreview(cut, settings.screen));
    if (label) {
        QVERIFY(name.startsWith(label->text));
        // The label's box is bounded as well, so the cut applies to the element and not only to
        // the painting.
        QVERIFY2(label->box.right() < 1000, qPrintable(QString::number(label->box.right())));
    }
}

void TestPreviewScene::picturesStayInsideTheMenuFolder_data()
{
    QTest::addColumn<QStringList>("cfg");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QColor>("drawn"); // the colour of the picture drawn, or none

    const QColor none;
    // The menu folder is Data/sMenu below the workspace, its pictures in Data/sMenu/data/images;
    // a magenta picture outside.png lies outside it, in the workspace and in Data.
    for (const char* outside :
         {"../../../../outside.png", "..\\..\\..\\..\\outside.png", "../../../outside.png"}) {
        // From the images folder, three levels up reach Data and four levels up reach the
        // workspace root; both slash kinds are tried.
        const QString value = QString::fromLatin1(outside);
        QTest::newRow(qPrintable(u"MainBGimg "_s + value))
            << QStringList{u"MainBGimg :"_s + value, u"Y0 :0"_s} << QString() << none;
        QTest::newRow(qPrintable(u"StartButtonImg "_s + value))
            << QStringList{u"StartButtonImg :"_s + value} << QString() << none;
        QTest::newRow(qPrintable(u"ItemImg "_s + value))
            << QStringList{u"ItemImg :"_s + value} << QString() << none;
        QTest::newRow(qPrintable(u"MainCursorImg "_s + value))
            << QStringList{u"MainCursorImg :"_s + value} << QString() << none;
        QTest::newRow(qPrintable(u"icon "_s + value)) << QStringList() << value << none;
    }
    // link.png is a symbolic link in images that points to the root's outside.png.
    QTest::newRow("icon through a link leading out") << QStringList() << u"link.png"_s << none;
    QTest::newRow("no cursor line opens nothing") << QStringList() << QString() << none;
    QTest::newRow("an icon in a subfolder")
        << QStringList() << u"icons\\net.png"_s << QColor(Qt::cyan);
    // From images, ..\inside.png names Data/sMenu/data/inside.png, which is still inside the menu
    // folder.
    QTest::newRow("an icon elsewhere in the menu folder")
        << QStringList() << u"..\\inside.png"_s << QColor(Qt::darkCyan);
    QTest::newRow("a background value with folders: its file name part")
        << QStringList{u"MainBGimg :pics/bg150.png"_s, u"Y0 :0"_s} << QString() << backgroundGreen;
}

void TestPreviewScene::picturesStayInsideTheMenuFolder()
{
    QFETCH(QStringList, cfg);
    QFETCH(QString, icon);
    QFETCH(QColor, drawn);

    SceneWorkspace workspace;
    const QColor outsideColour(Qt::magenta);
    workspace.picture(u"bg150.png"_s, {40, 150}, backgroundGreen);
    workspace.picture(u"icons/net.png"_s, {16, 16}, Qt::cyan);
    writePicture(workspace.files, u"Data/sMenu/data/inside.png"_s, {20, 20}, Qt::darkCyan);
    writePicture(workspace.files, u"outside.png"_s, {200, 200}, outsideColour);
    writePicture(workspace.files, u"Data/outside.png"_s, {200, 200}, outsideColour);
    QFile::link(workspace.files.path(u"outside.png"_s),
                workspace.files.path(images + u"link.png"_s));
    workspace.setMenu({u"Item|"_s + icon + u"||"_s});

    PreviewSettings settings;
    settings.background = Qt::white;
    // Created before the render, so any Qt warning raised while reading pictures is recorded.
    WarningLog log;
#ifdef Q_OS_LINUX
    // Both watches start before the render, so any open at the root or in Data shows up as a name.
    const OpenedFiles openedAtRoot(workspace.files.root());
    const OpenedFiles openedInData(workspace.files.path(u"Data"_s));
#endif
    const PreviewScene scene = workspace.render(cfg, settings).scene;
    QCOMPARE(scene.end, PreviewScene::End::Completed);
#ifdef Q_OS_LINUX
    QCOMPARE(openedAtRoot.names(), QStringList());
    QCOMPARE(openedInData.names(), QStringList());
#endif
    QCOMPARE(log.warnings, QStringList());
    // No ItemImg value here may reach a picture that steps the items, including the ones that
    // point outside.
    QCOMPARE(scene.itemStep, 0);
    const QImage painted = paintPreview(scene, settings.screen);
    QCOMPARE(countPixels(painted, painted.rect(), outsideColour), 0);
    if (drawn.isValid())
        QVERIFY(countPixels(painted, painted.rect(), drawn) > 0);
}

void TestPreviewScene::picturesAreOpenedOnlyWithAKnownExtension()
{
    // A file that is no picture by its name is not opened; naming it still fails the render.
    m_workspace.files.writeFile(images + u"notes.txt"_s, "text");
    m_workspace.setMenu({u"Item|notes.txt||"_s});
#ifdef Q_OS_LINUX
    const OpenedFiles opened(m_workspace.files.path(images));
#endif
    const PreviewScene scene = m_workspace.render({}).scene;
    QCOMPARE(scene.end, PreviewScene::End::Failed);
    QVERIFY2(scene.error.contains(u"notes.txt"_s), qPrintable(scene.error));
#ifdef Q_OS_LINUX
    QCOMPARE(opened.names(), QStringList());
#endif
}

// Opening a pipe for reading waits for a writer: the render would never end.
void TestPreviewScene::aPipeNamedLikeAPictureIsNoPicture()
{
#ifdef Q_OS_LINUX
    SceneWorkspace workspace;
    workspace.files.makeFolder(images);
    const QByteArray pipe = QFile::encodeName(workspace.files.path(images + u"pipe.png"_s));
    // mkfifo returns 0 on success; the pipe is named like a PNG and placed in the images folder.
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
    workspace.setMenu({u"Calls|pipe.png||"_s});
    PictureCache cache;
    // The same menu is rendered without and with a cache, so both ways of reading pictures must
    // finish.
    for (PictureCache* pictures : {static_cast<PictureCache*>(nullptr), &cache}) {
        workspace.pictures = pictures;
        const PreviewScene scene = workspace.render({}).scene;
        QCOMPARE(scene.end, PreviewScene::End::Completed);
        // The pipe gives no icon, and the render still completes.
        QVERIFY(std::none_of(scene.elements.begin(), scene.elements.end(),
                             [](const PreviewElement& element) {
                                 return element.kind == PreviewElement::Kind::Icon;
                             }));
    }
#else
    QSKIP("pipes are made this way on Linux only");
#endif
}

void TestPreviewScene::keptPicturesAreNotReadAgain()
{
    SceneWorkspace workspace;
    PictureCache cache;
    workspace.pictures = &cache;
    workspace.picture(u"bg.png"_s, {40, 150}, backgroundGreen);
    workspace.picture(u"a.png"_s, {24, 24}, iconRed);
    workspace.picture(u"b.bmp"_s, {24, 24}, Qt::cyan);
    workspace.setMenu({u"A|a.png||"_s, u"B|b.bmp||"_s});
    const QStringList cfg = {u"MainBGimg :bg.png"_s};
    const PreviewScene first = workspace.render(cfg).scene;
#ifdef Q_OS_LINUX
    // The watch starts after the first render, so only opens made by the second render count.
    const OpenedFiles opened(workspace.files.path(images));
#endif
    const PreviewScene second = workspace.render(cfg).scene;
#ifdef Q_OS_LINUX
    QCOMPARE(opened.names(), QStringList());
#endif
    QCOMPARE(second.elements.size(), first.elements.size());
    for (qsizetype i = 0; i < first.elements.size(); ++i)
        QCOMPARE(second.elements[i].picture.cacheKey(), first.elements[i].picture.cacheKey());
    QCOMPARE(second.stage.background.picture.cacheKey(), first.stage.background.picture.cacheKey());
}

void TestPreviewScene::changedPicturesAreReadAgain_data()
{
    QTest::addColumn<FileChange>("change");
    QTest::addColumn<QSize>("size"); // of the icon drawn after the change; none: no icon
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("fails");
    // Same name but a new size, so the file's size shows the change.
    QTest::newRow("another size") << FileChange([](SceneWorkspace& w) {
        w.picture(u"a.bmp"_s, {20, 10}, iconRed);
    }) << QSize(20, 10) << iconRed << false;
    // Rewritten with the same byte count and a modification time two seconds past the old one, so
    // only the time tells that the file changed.
    QTest::newRow("as many bytes, a later time") << FileChange([](SceneWorkspace& w) {
        const QString path = w.files.path(images + u"a.bmp"_s);
        const qint64 size = QFileInfo(path).size();
        const QDateTime time = QFileInfo(path).lastModified();
        w.picture(u"a.bmp"_s, {24, 24}, Qt::cyan);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time.addSecs(2), QFileDevice::FileModificationTime));
        QCOMPARE(file.size(), size);
    }) << QSize(24, 24) << QColor(Qt::cyan) << false;
    // A removed file gives no icon, but the render still completes.
    QTest::newRow("removed") << FileChange([](SceneWorkspace& w) {
        QVERIFY(QFile::remove(w.files.path(images + u"a.bmp"_s)));
    }) << QSize() << QColor() << false;
    // Bytes that cannot be read as a BMP fail the render, and the error names the file.
    QTest::newRow("damaged") << FileChange([](SceneWorkspace& w) {
        w.files.writeFile(images + u"a.bmp"_s, "BM damaged");
    }) << QSize() << QColor() << true;
}

void TestPreviewScene::changedPicturesAreReadAgain()
{
    QFETCH(FileChange, change);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    QFETCH(bool, fails);
    SceneWorkspace workspace;
    PictureCache cache;
    workspace.pictures = &cache;
    workspace.picture(u"a.bmp"_s, {24, 24}, iconRed);
    workspace.setMenu({u"A|a.bmp||"_s});
    // The first render reads a.bmp into the cache before the change.
    QCOMPARE(elementsOf(workspace.render({}).scene, PreviewElement::Kind::Icon).size(), 1);

    change(workspace);
    const PreviewScene scene = workspace.render({}).scene;
    QCOMPARE(scene.end, fails ? PreviewScene::End::Failed : PreviewScene::End::Completed);
    if (fails)
        QVERIFY2(scene.error.contains(u"a.bmp"_s), qPrintable(scene.error));
    const auto icons = elementsOf(scene, PreviewElement::Kind::Icon);
    QCOMPARE(icons.size(), size.isValid() ? 1 : 0);
    if (size.isValid()) {
        QCOMPARE(icons.first()->picture.size(), size);
        QCOMPARE(icons.first()->picture.pixelColor(0, 0), colour);
    }
}

void TestPreviewScene::onlyWhatTheLastRenderUsedIsKept()
{
    SceneWorkspace workspace;
    PictureCache cache;
    workspace.pictures = &cache;
    workspace.picture(u"a.png"_s, {24, 24}, iconRed);
    workspace.picture(u"b.png"_s, {24, 24}, Qt::cyan);
    // Larger than a kept picture may be: read again by every render.
    workspace.picture(u"huge.png"_s, {2100, 2100}, backgroundGreen);
    // 2100 × 2100 × 4 = 17,640,000 bytes, which is more than keptBytes, so the cache does not hold
    // this picture.
    QVERIFY(qsizetype(2100) * 2100 * 4 > PictureCache::keptBytes);
    workspace.setMenu({u"A|a.png||"_s, u"B|b.png||"_s});
    const QStringList cfg = {u"MainBGimg :huge.png"_s};
    QCOMPARE(workspace.render(cfg).scene.stage.background.picture.size(), QSize(2100, 2100));
    // Only a.png and b.png are kept; the huge background is not.
    QCOMPARE(cache.count(), 2);

    workspace.setMenu({u"A|a.png||"_s});
#ifdef Q_OS_LINUX
    const OpenedFiles opened(workspace.files.path(images));
#endif
    QCOMPARE(workspace.render(cfg).scene.end, PreviewScene::End::Completed);
    // b.png was not used by this render, so it is dropped and only a.png is left.
    QCOMPARE(cache.count(), 1);
#ifdef Q_OS_LINUX
    // Only huge.png is opened: a.png comes from the cache, and b.png is no longer named.
    QCOMPARE(opened.names(), QStringList{u"huge.png"_s});
#endif
}

// The preview and the phone view's other screen sizes are drawn in one look at the files: they
// show the same pictures, and a picture changed meanwhile shows at the next look.
void TestPreviewScene::rendersOfOneLookShareIt()
{
    SceneWorkspace workspace;
    PictureCache cache;
    workspace.pictures = &cache;
    workspace.picture(u"a.bmp"_s, {24, 24}, iconRed);
    workspace.setMenu({u"A|a.bmp||"_s});
    // Renders the one-item menu at the given screen size and returns its icon picture, or a null
    // image unless there is exactly one icon.
    const auto iconOf = [&workspace](QSize screen) {
        PreviewSettings settings;
        settings.screen = screen;
        // The menu sits on the screen's bottom edge, on every screen.
        const PreviewScene scene = workspace.render({u"Y0 :0"_s}, settings).scene;
        const auto icons = elementsOf(scene, PreviewElement::Kind::Icon);
        return icons.size() == 1 ? icons.first()->picture : QImage();
    };
    // beginLook and endLook come in pairs, and the look ends only at the outermost endLook, as the
    // icon staying the same after the first endLook shows.
    cache.beginLook();
    const QImage first = iconOf({240, 320});
    // The file changes to a cyan 20 x 10 picture inside the look, so renders still within the look
    // must not pick it up.
    workspace.picture(u"a.bmp"_s, {20, 10}, Qt::cyan);
    // A look begun within the look (a render while a message waits) is part of it.
    cache.beginLook();
    QCOMPARE(iconOf({130, 130}).cacheKey(), first.cacheKey());
    cache.endLook();
    // After one endLook of two, the look is still open and the old picture is still returned.
    QCOMPARE(iconOf({132, 176}).cacheKey(), first.cacheKey());
    cache.endLook();
    // Reading the same file for three screen sizes left a single kept picture.
    QCOMPARE(cache.count(), 1);

    // Outside any look, the changed file is read again.
    const QImage changed = iconOf({240, 320});
    QCOMPARE(changed.size(), QSize(20, 10));
    QCOMPARE(changed.pixelColor(0, 0), QColor(Qt::cyan));
}

// Generates main() to run every slot of TestPreviewScene.
QTEST_MAIN(TestPreviewScene)
#include "tst_previewscene.moc"
