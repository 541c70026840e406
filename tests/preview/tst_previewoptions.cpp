/*
 * Tests the preview options beside the main preview, each test with an editor of its own. prepare
 * gives each editor a small main.mnu and menu.cfg, plus a solid blue start-button picture 20
 * pixels high, so the colour at a pixel shows which layer covers it. The screen is yellow when no
 * wallpaper is in use, as the first render shows. Redraws are counted through the prompts: a
 * menu.cfg colour with a digit that is not hexadecimal makes each render report one message.
 * addWays gives several tests three rows, so each check runs for a click, the space key and a
 * screen reader's toggle.
 */
#include "common/linelist.h"
#include "common/roundedpanel.h"
#include "common/textfile.h"
#include "preview/previewcommands.h"
#include "preview/previewoptions.h"
#include "support/editorfixture.h"
#include "testpictures.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A blue that no other layer uses, so a pixel of it lies on the start button.
const QColor startBlue(0, 0, 200);

// A workspace with main.mnu, menu.cfg and a start-button picture 20 pixels high.
void prepare(EditorFixture& editor, const QStringList& menu,
             const QStringList& cfg = {u"StartButtonImg :start.png"_s})
{
    editor.writeMenuFolderFile(u"mnu/main.mnu"_s, joinTextLines(menu));
    editor.writeMenuFolderFile(u"data/menu.cfg"_s, joinTextLines(cfg));
    // At 234x20 on a 240x320 screen, pixel (100, 310) lies on the button and (10, 295) above it.
    writePicture(editor.workspace, u"Data/sMenu/data/images/start.png"_s, {234, 20}, startBlue);
}

PreviewCommands* previewOf(const EditorFixture& editor)
{
    return editor.find<PreviewCommands>("PreviewCommands");
}

// Returns null when no label has the item; the tests dereference the result, so the item must
// exist.
const PreviewElement* labelOf(const PreviewScene& scene, int item)
{
    for (const PreviewElement& element : scene.elements) {
        if (element.kind == PreviewElement::Kind::Label && element.item == item)
            return &element;
    }
    return nullptr;
}

// Clicks a check box on its box, as a user does.
void clickCheckBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// The ways a user changes a check box or chooses a radio button.
enum class Way
{
    Click,
    SpaceKey,
    // The "toggle" action of the accessibility interface, as a screen reader works a box.
    AccessibleToggle
};

void change(QAbstractButton* button, Way way)
{
    switch (way) {
    case Way::Click:
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        break;
    case Way::SpaceKey:
        QTest::keyClick(button, Qt::Key_Space);
        break;
    // The braces scope the local declared in this case.
    case Way::AccessibleToggle: {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible && accessible->actionInterface());
        // The toggle action must be offered, or the screen reader's way could not work the box.
        QVERIFY(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
}

} // namespace

// Lets data rows and QFETCH carry a Way.
Q_DECLARE_METATYPE(Way)

namespace {

// One row for each way, shared by autoUpdate and optionsRedraw.
void addWays()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("click") << Way::Click;
    QTest::newRow("space key") << Way::SpaceKey;
    QTest::newRow("accessible toggle") << Way::AccessibleToggle;
}

} // namespace

class TestPreviewOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRenderShowsTheScreen();
    void screenSizes_data();
    void screenSizes();
    void cursorButtonsWrap();
    void cursorButtonsWithoutItems();
    void startButtonHiddenAtOnce();
    void autoUpdate_data();
    void autoUpdate();
    void backgroundColour();
    void wallpaper_data();
    void wallpaper();
    void optionsRedraw_data();
    void optionsRedraw();
    void programChoicesDoNotRedraw();
    void renderErrorsAreShown();
    void damagedWallpaperIsReportedOnceAtStart();
    void onlyACompletedRenderShowsTheScreen();
    void sharpAtHighPixelDensity();
};

void TestPreviewOptions::firstRenderShowsTheScreen()
{
    EditorFixture editor;
    prepare(editor, {u"Calls|||"_s});
    editor.start();
    QWidget* screen = editor.find<QWidget>("PhoneScreen");
    QVERIFY(screen->isVisible());
    // 240x320 is the size chosen as the editor starts, placed at (8, 11) in its frame.
    QCOMPARE(screen->geometry(), QRect(8, 11, 240, 320));
    const QImage& image = previewOf(editor)->image();
    QCOMPARE(image.size(), QSize(240, 320));
    // Yellow at the corner is the background colour; (100, 310) lies on the start button.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(100, 310), startBlue);
    QVERIFY(editor.find<QRadioButton>("BackgroundChoice")->isChecked());
    // A start with valid files shows no prompt at all.
    QVERIFY(editor.prompts.shown().isEmpty());
}

void TestPreviewOptions::screenSizes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QRect>("geometry");
    // Home chooses the first entry and Up steps back from the last, 240x320. Smaller screens are
    // centred on the 240x320 place: 130x130 at x 63 has its middle at 63 + 65 = 128, as 8 + 120
    // is.
    QTest::newRow("130x130") << int(Qt::Key_Home) << QRect(63, 106, 130, 130);
    QTest::newRow("132x176") << int(Qt::Key_Up) << QRect(62, 83, 132, 176);
}

void TestPreviewOptions::screenSizes()
{
    QFETCH(int, key);
    QFETCH(QRect, geometry);

    EditorFixture editor;
    prepare(editor, {u"Calls|||"_s});
    editor.start();
    auto* sizeBox = editor.find<QComboBox>("SizeBox");
    QTest::keyClick(sizeBox, Qt::Key(key));
    QCOMPARE(editor.find<QWidget>("PhoneScreen")->geometry(), geometry);
    // Redrawn at the new size: the start button lies on the new bottom edge.
    const QImage& image = previewOf(editor)->image();
    QCOMPARE(image.size(), geometry.size());
    // With the button 20 pixels high on the bottom edge, five rows up is on it and 25 rows up is
    // above it.
    QCOMPARE(image.pixelColor(10, geometry.height() - 5), startBlue);
    QCOMPARE(image.pixelColor(10, geometry.height() - 25), QColor(Qt::yellow));

    // End chooses the last entry, 240x320, again.
    QTest::keyClick(sizeBox, Qt::Key_End);
    QCOMPARE(editor.find<QWidget>("PhoneScreen")->geometry(), QRect(8, 11, 240, 320));
}

void TestPreviewOptions::cursorButtonsWrap()
{
    EditorFixture editor;
    prepare(editor, {u"A|||"_s, u"B|||"_s, u"C|||"_s},
            {u"ItemColor :00000000"_s, u"SelItemColor :640000FF"_s});
    editor.start();
    auto* up = editor.find<QToolButton>("CursorUpButton");
    auto* down = editor.find<QToolButton>("CursorDownButton");
    // Selected labels are those drawn red: the test expects SelItemColor 640000FF to draw red,
    // while the others take ItemColor 00000000, which draws black.
    const auto selected = [&] {
        QList<int> items;
        for (const PreviewElement& element : previewOf(editor)->scene().elements) {
            if (element.kind == PreviewElement::Kind::Label && element.colour == Qt::red)
                items.append(element.item);
        }
        return items;
    };
    QCOMPARE(selected(), QList<int>{0});

    // Up from the first of three items wraps to the last, item 2.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(editor.state.previewCursor(), quint8(2));
    QCOMPARE(selected(), QList<int>{2});
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(editor.state.previewCursor(), quint8(1));
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(editor.state.previewCursor(), quint8(0));
    QCOMPARE(selected(), QList<int>{0});
}

void TestPreviewOptions::cursorButtonsWithoutItems()
{
    // Without main.mnu nothing is drawn, so the cursor keeps what the buttons set.
    EditorFixture editor;
    editor.start();
    QTest::mouseClick(editor.find<QToolButton>("CursorUpButton"), Qt::LeftButton);
    // The cursor is a quint8: up from 0 leaves 255, and down from 255 then gives 0.
    QCOMPARE(editor.state.previewCursor(), quint8(255));
    QTest::mouseClick(editor.find<QToolButton>("CursorDownButton"), Qt::LeftButton);
    QCOMPARE(editor.state.previewCursor(), quint8(0));

    // An empty main.mnu is drawn: the render clamps the cursor to 255.
    prepare(editor, {});
    QTest::mouseClick(editor.find<QToolButton>("CursorDownButton"), Qt::LeftButton);
    QCOMPARE(editor.state.previewCursor(), quint8(255));
    // With no items, the scene has no elements.
    QVERIFY(previewOf(editor)->scene().elements.isEmpty());
}

void TestPreviewOptions::startButtonHiddenAtOnce()
{
    EditorFixture editor;
    prepare(editor, {u"Calls|||"_s});
    editor.start();
    // With main.mnu gone, a change seen below cannot come from reading the menu again.
    QVERIFY(QFile::remove(editor.menuFolderFile(u"mnu/main.mnu"_s)));

    auto* showButton = editor.find<QCheckBox>("StartButtonBox");
    clickCheckBox(showButton);
    QVERIFY(!showButton->isChecked());
    QCOMPARE(previewOf(editor)->image().pixelColor(100, 310), QColor(Qt::yellow));
    clickCheckBox(showButton);
    QCOMPARE(previewOf(editor)->image().pixelColor(100, 310), startBlue);
}

void TestPreviewOptions::autoUpdate_data()
{
    addWays();
}

void TestPreviewOptions::autoUpdate()
{
    QFETCH(Way, way);
    EditorFixture editor;
    prepare(editor, {u"Calls|||"_s}, {u"SelItemColor :640000FF"_s});
    editor.start();
    PreviewCommands* preview = previewOf(editor);
    const auto colour = [&] { return labelOf(preview->scene(), 0)->colour; };
    // The cursor starts on item 0, so its label takes SelItemColor.
    QCOMPARE(colour(), QColor(Qt::red));

    auto* autoUpdateBox = editor.find<QCheckBox>("AutoUpdateBox");
    change(autoUpdateBox, way);
    QVERIFY(!autoUpdateBox->isChecked());
    // The line is replaced in the editor only; while the box is unchecked, refreshWhenAutoUpdating
    // leaves the picture as it was.
    editor.find<LineList>("CfgLines")->replaceLine(0, u"SelItemColor :64FF0000"_s);
    preview->refreshWhenAutoUpdating();
    QCOMPARE(colour(), QColor(Qt::red));

    change(autoUpdateBox, way);
    // Checking the box again redraws at once with the line that was waiting, 64FF0000, which the
    // test expects to draw blue.
    QCOMPARE(colour(), QColor(Qt::blue));
    editor.find<LineList>("CfgLines")->replaceLine(0, u"SelItemColor :6400FF00"_s);
    preview->refreshWhenAutoUpdating();
    QCOMPARE(colour(), QColor(Qt::green));

    // Unchecking does not redraw; the refresh button always does.
    editor.find<LineList>("CfgLines")->replaceLine(0, u"SelItemColor :00000000"_s);
    change(autoUpdateBox, way);
    QCOMPARE(colour(), QColor(Qt::green));
    QTest::mouseClick(editor.find<QPushButton>("RefreshButton"), Qt::LeftButton);
    // The refresh redraws even with auto update off, so the 00000000 line now shows as black.
    QCOMPARE(colour(), QColor(Qt::black));
}

void TestPreviewOptions::backgroundColour()
{
    EditorFixture editor;
    prepare(editor, {u"Calls|||"_s});
    // A wallpaper.png in Data makes the wallpaper the choice as the editor starts.
    writePicture(editor.workspace, u"Data/wallpaper.png"_s, {24, 32}, Qt::darkGreen);
    editor.start();
    PreviewCommands* preview = previewOf(editor);
    auto* background = editor.find<QRadioButton>("BackgroundChoice");
    QVERIFY(editor.find<QRadioButton>("WallpaperChoice")->isChecked());
    QCOMPARE(preview->image().pixelColor(0, 0), QColor(Qt::darkGreen));

    editor.prompts.chooseNextColour(Qt::cyan);
    QTest::mouseClick(editor.find<QPushButton>("ChangeBackgroundButton"), Qt::LeftButton);
    QVERIFY(background->isChecked());
    QCOMPARE(editor.find<RoundedPanel>("BackgroundSwatch")->fillColour(), QColor(Qt::cyan));
    QCOMPARE(preview->image().pixelColor(0, 0), QColor(Qt::cyan));

    // A click on the swatch opens the same dialog; cancelling changes nothing.
    editor.find<PreviewOptions>("PreviewOptions")->chooseWallpaper(true);
    QTest::mouseClick(editor.find<RoundedPanel>("BackgroundSwatch"), Qt::LeftButton);
    // One colour dialog for the button and one for the swatch.
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Colour), 2);
    QVERIFY(!background->isChecked());
    QCOMPARE(preview->image().pixelColor(0, 0), QColor(Qt::cyan));
}

void TestPreviewOptions::wallpaper_data()
{
    // fixedWallpaper adds Data/wallpaper.png, which the preview shows in place of the chosen file.
    QTest::addColumn<bool>("fixedWallpaper");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("chosen file shown") << false << QColor(Qt::magenta);
    QTest::newRow("the fixed file wins") << true << QColor(Qt::darkGreen);
}

void TestPreviewOptions::wallpaper()
{
    QFETCH(bool, fixedWallpaper);
    QFETCH(QColor, shown);

    EditorFixture editor;
    prepare(editor, {u"Calls|||"_s});
    if (fixedWallpaper)
        writePicture(editor.workspace, u"Data/wallpaper.png"_s, {24, 32}, Qt::darkGreen);
    const QString chosen =
        writePicture(editor.workspace, u"pictures/mine.jpg"_s, {24, 32}, Qt::magenta);
    editor.start();
    auto* changeWallpaper = editor.find<QPushButton>("ChangeWallpaperButton");
    auto* wallpaperChoice = editor.find<QRadioButton>("WallpaperChoice");
    auto* backgroundChoice = editor.find<QRadioButton>("BackgroundChoice");
    PreviewCommands* preview = previewOf(editor);

    // Cancelled: nothing changes.
    backgroundChoice->setChecked(true);
    QTest::mouseClick(changeWallpaper, Qt::LeftButton);
    QVERIFY(backgroundChoice->isChecked());
    // Each file dialog is recorded with its title and filter, which must be exactly these.
    QCOMPARE(editor.prompts.fileDialogs().size(), 1);
    const FileDialogSpec& spec = editor.prompts.fileDialogs().first();
    QCOMPARE(spec.title, u"Открыть обои..."_s);
    QCOMPARE(spec.filter, u"PNG,JPG,BMP (*.png *.jpg *.jpeg *.bmp);;PNG (*.png);;"
                          u"JPG (*.jpg *.jpeg);;BMP (*.bmp)"_s);

    editor.prompts.chooseNextFile(chosen);
    QTest::mouseClick(changeWallpaper, Qt::LeftButton);
    QCOMPARE(editor.find<QLabel>("WallpaperPath")->text(), chosen);
    QVERIFY(wallpaperChoice->isChecked());
    const QColor centre = preview->image().pixelColor(120, 160);
    // Each channel may be off by up to 8, because the chosen file is a JPEG and its pixels can
    // shift on saving; (120, 160) is the middle of the 240x320 screen.
    QVERIFY2(qAbs(centre.red() - shown.red()) < 8 && qAbs(centre.green() - shown.green()) < 8 &&
                 qAbs(centre.blue() - shown.blue()) < 8,
             qPrintable(centre.name()));

    // Once the wallpapers are gone the screen takes the background colour.
    QFile::remove(chosen);
    QFile::remove(editor.workspace.path(u"Data/wallpaper.png"_s));
    QTest::mouseClick(editor.find<QPushButton>("RefreshButton"), Qt::LeftButton);
    // A render that finds no wallpaper switches the choice to the background.
    QVERIFY(backgroundChoice->isChecked());
    QCOMPARE(preview->image().pixelColor(120, 160), QColor(Qt::yellow));
}

void TestPreviewOptions::optionsRedraw_data()
{
    addWays();
}

void TestPreviewOptions::optionsRedraw()
{
    QFETCH(Way, way);
    EditorFixture editor;
    // Two items, so the label checked is item 1, "Games".
    prepare(editor, {u"Calls|||"_s, u"Games|||"_s});
    writePicture(editor.workspace, u"Data/wallpaper.png"_s, {24, 32}, Qt::darkGreen);
    editor.start();
    PreviewCommands* preview = previewOf(editor);
    const auto label = [&] { return labelOf(preview->scene(), 1); };
    const auto corner = [&] { return preview->image().pixelColor(0, 0); };
    QCOMPARE(label()->text, u"Games"_s);
    QVERIFY(label()->outline);
    QCOMPARE(corner(), QColor(Qt::darkGreen));

    // Every way of changing a box or choosing a radio button redraws, once.
    change(editor.find<QCheckBox>("NumberingBox"), way);
    // Numbering puts the item's position, counted from 1, in front of its text.
    QCOMPARE(label()->text, u"2.Games"_s);
    change(editor.find<QCheckBox>("OutlineBox"), way);
    QVERIFY(!label()->outline);
    change(editor.find<QCheckBox>("StartButtonBox"), way);
    // With the start button off, its pixel shows the wallpaper beneath.
    QCOMPARE(preview->image().pixelColor(100, 310), QColor(Qt::darkGreen));
    change(editor.find<QRadioButton>("BackgroundChoice"), way);
    QCOMPARE(corner(), QColor(Qt::yellow));
    change(editor.find<QRadioButton>("WallpaperChoice"), way);
    QCOMPARE(corner(), QColor(Qt::darkGreen));
    QVERIFY(editor.prompts.shown().isEmpty());

    auto* font = editor.find<QFontComboBox>("FontBox");
    // Until a font is chosen the box names the one the items are drawn with.
    QCOMPARE(font->currentText(), u"Times New Roman"_s);
    QCOMPARE(label()->font.family(), u"Times New Roman"_s);
    // The choice takes effect on the next drawing with no further step.
    font->setCurrentIndex(font->findText(u"DejaVu Sans"_s));
    QCOMPARE(label()->font.family(), u"DejaVu Sans"_s);

    // The spin box's own line edit, so the size is typed as a user types it.
    QLineEdit* sizeText = editor.find<QSpinBox>("FontSizeBox")->findChild<QLineEdit*>();
    sizeText->selectAll();
    // The selection is replaced, so the box holds 20 and not a longer number.
    QTest::keyClicks(sizeText, u"20"_s);
    QCOMPARE(label()->font.pixelSize(), 27);
    sizeText->clear();
    // An emptied box still gives the label a size, 11, rather than none.
    QCOMPARE(label()->font.pixelSize(), 11);
}

void TestPreviewOptions::programChoicesDoNotRedraw()
{
    // A colour digit that is no hexadecimal digit is reported by every render, so the reports
    // count the renders.
    EditorFixture editor;
    prepare(editor, {u"Calls|||"_s}, {u"ItemColor :64FG0000"_s});
    writePicture(editor.workspace, u"Data/wallpaper.png"_s, {24, 32}, Qt::darkGreen);
    editor.start();
    QVERIFY(editor.find<QRadioButton>("WallpaperChoice")->isChecked());
    // One message means the start drew once.
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Message), 1);

    // A render that finds no wallpaper chooses the background itself, without another render.
    QFile::remove(editor.workspace.path(u"Data/wallpaper.png"_s));
    QTest::mouseClick(editor.find<QPushButton>("RefreshButton"), Qt::LeftButton);
    QVERIFY(editor.find<QRadioButton>("BackgroundChoice")->isChecked());
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Message), 2);

    // Clicking the radio button that is already chosen redraws too.
    QTest::mouseClick(editor.find<QRadioButton>("BackgroundChoice"), Qt::LeftButton, {},
                      QPoint(8, 8));
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Message), 3);
    // Choosing the other one, by a click or by the accessible toggle, redraws once.
    QTest::mouseClick(editor.find<QRadioButton>("WallpaperChoice"), Qt::LeftButton, {},
                      QPoint(8, 8));
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Message), 4);
    // WallpaperChoice is already chosen here, yet the toggle still renders once more.
    change(editor.find<QRadioButton>("WallpaperChoice"), Way::AccessibleToggle);
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Message), 5);
}

void TestPreviewOptions::renderErrorsAreShown()
{
    EditorFixture editor;
    prepare(editor, {u"Calls|||"_s}, {u"ItemColor :64GG0000"_s, u"X0 :abc"_s});
    editor.start();
    // Start-up draws the preview once, so each problem is reported once.
    const auto messages = editor.prompts.shownOf(ScriptedPrompts::Kind::Message);
    // The first message is about the hex digits; the bad X0 value is reported as an error that
    // quotes it.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.first().text, u"Не могу преобразовать HEX-значение: GG"_s);
    const auto errors = editor.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().text.contains(u"\"abc\""_s), qPrintable(errors.first().text));
    // A render that reports an error ends marked as failed.
    QCOMPARE(previewOf(editor)->scene().end, PreviewScene::End::Failed);

    // Cleared so that the counts below come only from the refresh.
    editor.prompts.clear();
    editor.find<LineList>("CfgLines")->replaceLine(1, u"X0 :0"_s);
    QTest::mouseClick(editor.find<QPushButton>("RefreshButton"), Qt::LeftButton);
    QCOMPARE(previewOf(editor)->scene().end, PreviewScene::End::Completed);
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 0);
}

void TestPreviewOptions::damagedWallpaperIsReportedOnceAtStart()
{
    EditorFixture editor;
    prepare(editor, {u"Calls|||"_s});
    // A wallpaper file that cannot be read as a picture.
    editor.workspace.writeFile(u"Data/wallpaper.jpg"_s, "not a picture");
    editor.start();
    const auto errors = editor.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().text.contains(u"wallpaper.jpg"_s));
    // The unreadable file still counts as a wallpaper, so the choice is not switched to the
    // background.
    QVERIFY(editor.find<QRadioButton>("WallpaperChoice")->isChecked());
}

void TestPreviewOptions::onlyACompletedRenderShowsTheScreen()
{
    EditorFixture editor;
    editor.start();
    QWidget* screen = editor.find<QWidget>("PhoneScreen");
    QVERIFY(!screen->isVisible());

    prepare(editor, {u"Calls|||"_s});
    // With this picture file, the render stops at the phone picture without completing.
    editor.writeMenuFolderFile(u"data/images/bg.gpf"_s, "GPF");
    auto* cfg = editor.find<LineList>("CfgLines");
    auto* refresh = editor.find<QPushButton>("RefreshButton");
    cfg->setLines({u"MainBGimg :bg.gpf"_s});
    QTest::mouseClick(refresh, Qt::LeftButton);
    // Such a render is no failure: it shows no error, yet the screen stays hidden.
    QCOMPARE(previewOf(editor)->scene().end, PreviewScene::End::AtPhonePicture);
    QVERIFY(!screen->isVisible());
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 0);

    // A bad value fails the render with one error, and the screen stays hidden.
    cfg->setLines({u"Y0 :x"_s});
    QTest::mouseClick(refresh, Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 1);

    cfg->setLines({u"Y0 :0"_s});
    QTest::mouseClick(refresh, Qt::LeftButton);
    // Only the completed render makes the screen visible.
    QVERIFY(screen->isVisible());
}

void TestPreviewOptions::sharpAtHighPixelDensity()
{
    // A background of one-pixel stripes: each phone pixel is to stay a sharp block on a screen
    // of any pixel density (ctest runs this at QT_SCALE_FACTOR=2 too).
    EditorFixture editor;
    // A pattern in which neighbouring pixels always differ, so any smoothing when scaling would
    // show up as mixed colours.
    QImage stripes(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixelColor(x, y, (x + y) % 2 ? Qt::black : Qt::white);
    }
    prepare(editor, {u"Calls|||"_s}, {u"MainBGimg :stripes.png"_s, u"X0 :3"_s});
    stripes.save(editor.menuFolderFile(u"data/images/stripes.png"_s));
    editor.start();

    QWidget* screen = editor.find<QWidget>("PhoneScreen");
    // The pixel ratio of the screen this widget shows on, 1 or 2 under ctest.
    const qreal ratio = screen->devicePixelRatio();
    QImage grabbed = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    grabbed.setDevicePixelRatio(1);
    const QImage painted = previewOf(editor)->image().convertToFormat(QImage::Format_RGB32);
    // FastTransformation copies each pixel into a ratio-by-ratio block, so the grab must equal
    // that enlargement exactly.
    QCOMPARE(grabbed,
             painted.scaled(painted.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QTEST_MAIN(TestPreviewOptions)
#include "tst_previewoptions.moc"
