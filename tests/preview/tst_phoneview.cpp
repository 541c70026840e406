/*
 * Tests the editor's phone view window. Each test builds a fresh editor on a copy of the sample
 * workspace, opens the view through its action, then checks what the canvas shows, its zoom, keys,
 * tooltips, saving, accessible names and kept preferences. The expected pixels come from pictures
 * drawn by the separate tavu-render program from a second copy of the sample made once for the
 * run. Those pictures are cached by their whole argument list, so rows that ask for the same
 * options run the program once. firstMismatch compares a grab of the canvas with such a picture,
 * taking each phone pixel as a square of zoom times device pixel ratio.
 */
#include "app/programfolder.h"
#include "common/linelist.h"
#include "common/programsettings.h"
#include "common/textfile.h"
#include "preview/phonecanvas.h"
#include "preview/phonepictures.h"
#include "preview/phoneview.h"
#include "preview/previewcommands.h"
#include "support/editorfixture.h"
#include "support/programrun.h"
#include "support/tempworkspace.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QHelpEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;

// Lets data rows and QFETCH carry a ScriptedPrompts::Kind in savingProblems.
Q_DECLARE_METATYPE(ScriptedPrompts::Kind)

namespace {

// The sample's Data folder, copied by seedWorkspace into the editor's workspace and into m_sample.
const QString sampleData = QStringLiteral(TAVU_SAMPLE) + u"/Data"_s;

// The first pixel of shown, from origin on, that is not the pixel of phone it lies over when
// each phone pixel is a square of factor x factor; empty when every one is.
QString firstMismatch(const QImage& shown, QPoint origin, const QImage& phone, int factor)
{
    // Checked first so that pixel() below never reads outside the grab. For example, 240x320 at a
    // factor of 3 needs 720x960 pixels from the origin on. The failure text takes the place of a
    // pixel position.
    if (origin.x() + phone.width() * factor > shown.width() ||
        origin.y() + phone.height() * factor > shown.height())
        return u"the picture is too small"_s;
    for (int y = 0; y < phone.height() * factor; ++y) {
        for (int x = 0; x < phone.width() * factor; ++x) {
            // Integer division maps each shown pixel back to its phone pixel: with a factor of 3,
            // shown x 0 to 2 all compare with phone x 0, and 3 to 5 with phone x 1.
            if (shown.pixel(origin + QPoint(x, y)) != phone.pixel(x / factor, y / factor))
                return u"pixel (%1, %2)"_s.arg(x).arg(y);
        }
    }
    return QString();
}

QString sizeText(QSize size)
{
    // Writes a size as the size box lists it and as tavu-render's --size option takes it, for
    // example 240x320.
    return QString::number(size.width()) + u'x' + QString::number(size.height());
}

} // namespace

// The phone view, with the sample workspace: what it shows is compared with what tavu-render
// draws of the same menu.
class TestPhoneView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void zoomEnlargesEachPhonePixel_data();
    void zoomEnlargesEachPhonePixel();
    void allScreensFollowThePreview_data();
    void allScreensFollowThePreview();
    void phoneKeysMoveTheOneCursor_data();
    void phoneKeysMoveTheOneCursor();
    void hoverNamesTheLineAndDoubleClickSelectsIt();
    void savesWhatItShows_data();
    void savesWhatItShows();
    void savingProblems_data();
    void savingProblems();
    void zoomByKeysWheelAndScreenReader_data();
    void zoomByKeysWheelAndScreenReader();
    void controlsHaveAccessibleNames();
    void fitsTheWindow();
    void keepsItsPlaceInThePreferences();
    void idleViewPaintsNothing();

private:
    // Valid only between init and cleanup, which make and drop the fixture.
    EditorFixture& editor() const { return *m_editor; }
    PhoneView* view() const { return editor().find<PhoneView>("PhoneView"); }
    PhoneCanvas* canvas() const { return view()->canvas(); }
    // What the canvas shows, in device pixels.
    QImage shown() const;
    // tavu-render's picture of the sample with these options, as the editor starts.
    QImage rendered(const QStringList& options, const QString& menuFolder = QString());
    void chooseSize(QSize size);
    void showAllScreens(int zoom);
    QPoint pointOfItem(int item) const;

    // A copy of the sample that tavu-render draws, as the editor's copy is.
    TempWorkspace m_sample;
    // Kept for the whole run, since the test object outlives each test, so a later row with the
    // same arguments reuses the picture instead of running tavu-render again.
    QHash<QStringList, QImage> m_rendered;
    // Made anew in init and destroyed in cleanup, so no test sees another's editor, workspace or
    // prompts.
    std::unique_ptr<EditorFixture> m_editor;
};

void TestPhoneView::initTestCase()
{
    // A failed copy fails initTestCase, and then no test runs.
    QVERIFY(seedWorkspace(sampleData, m_sample.root()));
}

void TestPhoneView::init()
{
    m_editor = std::make_unique<EditorFixture>();
    QVERIFY(seedWorkspace(sampleData, editor().workspace.root()));
    editor().start();
    // The view is opened through the same action a user triggers; the two checks make sure it
    // shows and has a picture before any test looks at it.
    editor().trigger("PhoneViewAction");
    QVERIFY(view()->isVisible());
    QVERIFY(!canvas()->picture().isNull());
}

void TestPhoneView::cleanup()
{
    m_editor.reset();
}

QImage TestPhoneView::shown() const
{
    // The grab is in device pixels. Converting to RGB32 and setting a ratio of 1 makes pixel(x, y)
    // address device pixels, in the same format as the rendered pictures.
    QImage image = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QImage TestPhoneView::rendered(const QStringList& options, const QString& menuFolder)
{
    // An empty folder means the sample's own menu; a test passes another folder to draw an edited
    // copy.
    const QString folder = menuFolder.isEmpty() ? m_sample.path(u"Data/sMenu"_s) : menuFolder;
    const QStringList arguments =
        options + QStringList{u"--program-dir"_s, m_sample.root(), folder};
    // The key holds every option, the program folder and the menu folder, so any difference in
    // options gets its own picture.
    auto found = m_rendered.constFind(arguments);
    if (found != m_rendered.cend())
        return *found;
    TempWorkspace output;
    const QString picture = output.path(u"out.png"_s);
    const ProgramRun render =
        runToEnd(QStringLiteral(TAVU_RENDER), arguments + QStringList{picture}, output.root());
    if (render.exitCode != 0)
        qWarning("tavu-render: %s", qPrintable(render.errors));
    // Loaded here, before output goes out of scope and its folder with it.
    const QImage image = QImage(picture).convertToFormat(QImage::Format_RGB32);
    m_rendered.insert(arguments, image);
    return image;
}

// As the user chooses a size in the preview options.
void TestPhoneView::chooseSize(QSize size)
{
    auto* sizeBox = editor().find<QComboBox>("SizeBox");
    sizeBox->setCurrentIndex(sizeBox->findText(sizeText(size)));
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
    // emitted here to reach the preview as a user's choice would.
    Q_EMIT sizeBox->activated(sizeBox->currentIndex());
}

void TestPhoneView::showAllScreens(int zoom)
{
    // click() toggles the box, so this shows all screens only on a fresh view, where it starts
    // unchecked.
    view()->allScreensBox()->click();
    view()->zoomBox()->setValue(zoom);
}

// The middle of an item's text on the view showing one screen.
QPoint TestPhoneView::pointOfItem(int item) const
{
    const auto* preview = editor().find<PreviewCommands>("PreviewCommands");
    for (const PreviewElement& element : preview->scene().elements) {
        if (element.kind == PreviewElement::Kind::Label && element.item == item)
            return element.box.center() * canvas()->zoom();
    }
    // element.box is in phone pixels, which is why the zoom scales it into canvas coordinates;
    // (-1, -1) comes back when no label has that item.
    return QPoint(-1, -1);
}

void TestPhoneView::zoomEnlargesEachPhonePixel_data()
{
    // The sizes must be entries of the size box, as chooseSize finds them by their text; 8 is the
    // box's largest zoom.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("zoom");
    QTest::newRow("130x130 at 3x") << QSize(130, 130) << 3;
    QTest::newRow("132x176 at 3x") << QSize(132, 176) << 3;
    QTest::newRow("240x320 at 1x") << QSize(240, 320) << 1;
    QTest::newRow("240x320 at 3x") << QSize(240, 320) << 3;
    QTest::newRow("240x320 at 8x") << QSize(240, 320) << 8;
}

// ctest runs this at twice the pixel density too: each phone pixel is then a square of twice
// as many device pixels.
void TestPhoneView::zoomEnlargesEachPhonePixel()
{
    QFETCH(QSize, size);
    QFETCH(int, zoom);
    chooseSize(size);
    view()->zoomBox()->setValue(zoom);
    // The canvas widget is sized in logical pixels: 240x320 at 3x gives 720x960.
    QCOMPARE(canvas()->size(), size * zoom);
    const qreal ratio = canvas()->devicePixelRatioF();
    const QString mismatch = firstMismatch(
        shown(), QPoint(0, 0), rendered({u"--size"_s, sizeText(size)}), qRound(zoom * ratio));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPhoneView::allScreensFollowThePreview_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("as the editor starts") << QString() << QStringList();
    QTest::newRow("numbering") << u"numbering"_s << QStringList{u"--digits"_s};
    QTest::newRow("the start button left out")
        << u"start button"_s << QStringList{u"--no-start-button"_s};
    QTest::newRow("the cursor on the last item")
        << u"cursor"_s << QStringList{u"--cursor"_s, u"7"_s};
    // No option here: the change is to menu.cfg, which tavu-render reads from a copy that the test
    // writes.
    QTest::newRow("an unsaved line of menu.cfg") << u"menu.cfg"_s << QStringList();
}

void TestPhoneView::allScreensFollowThePreview()
{
    QFETCH(QString, change);
    QFETCH(QStringList, options);
    showAllScreens(2);
    // Painted before the change, the view then repaints only the parts that changed.
    shown();
    QString menuFolder;
    // Declared outside the branches because rendered reads its copy of the menu during the loop
    // below.
    TempWorkspace edited;
    if (change == u"numbering"_s) {
        editor().find<QCheckBox>("NumberingBox")->click();
    } else if (change == u"start button"_s) {
        editor().find<QCheckBox>("StartButtonBox")->click();
    } else if (change == u"cursor"_s) {
        // End moves the cursor to the last of the sample's eight items, as the row's --cursor 7
        // does.
        QTest::keyClick(canvas(), Qt::Key_End);
    } else if (change == u"menu.cfg"_s) {
        // The item texts turn red in the editor only; tavu-render reads a copy saved with it.
        auto* cfg = editor().find<LineList>("CfgLines");
        const int row = int(cfg->lines().indexOf(u"ItemColor :64FFFFFF"_s));
        QVERIFY(row >= 0);
        cfg->replaceLine(row, u"ItemColor :640000FF"_s);
        // The refresh button redraws from the lines held in the editor, which are not written to
        // disk.
        editor().find<QPushButton>("RefreshButton")->click();
        // A fresh copy of the sample with the edited menu.cfg gives tavu-render the same colour
        // that the editor shows.
        QVERIFY(seedWorkspace(sampleData, edited.root()));
        menuFolder = edited.path(u"Data/sMenu"_s);
        QVERIFY(writeTextLines(menuFolder + u"/data/menu.cfg"_s, cfg->lines()).isEmpty());
    }
    const QImage picture = shown();
    // Each place is one screen size's rectangle in phone pixels inside the side-by-side picture.
    const QList<QRect> places = sideBySidePlaces(phoneScreenSizes());
    // Zoom 2, as showAllScreens set it, times the device pixel ratio, rounded.
    const int factor = qRound(2 * canvas()->devicePixelRatioF());
    for (qsizetype index = 0; index < places.size(); ++index) {
        const QRect& place = places.at(index);
        const QImage phone =
            rendered(options + QStringList{u"--size"_s, sizeText(place.size())}, menuFolder);
        // The place's corner is moved into device pixels of the grab, so each screen is compared
        // where it lies.
        const QString mismatch = firstMismatch(picture, place.topLeft() * factor, phone, factor);
        QVERIFY2(mismatch.isEmpty(), qPrintable(sizeText(place.size()) + u": "_s + mismatch));
    }
}

void TestPhoneView::phoneKeysMoveTheOneCursor_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // The sample's main menu has eight items.
    QTest::newRow("up from the first wraps to the last") << 0 << int(Qt::Key_Up) << 7;
    QTest::newRow("down from the last wraps to the first") << 7 << int(Qt::Key_Down) << 0;
    QTest::newRow("down") << 2 << int(Qt::Key_Down) << 3;
    QTest::newRow("up") << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("home") << 5 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 2 << int(Qt::Key_End) << 7;
}

void TestPhoneView::phoneKeysMoveTheOneCursor()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    // The stored cursor is set first, and the refresh redraws with it there, so the key starts
    // from a known item.
    editor().state.setPreviewCursor(quint8(from));
    editor().find<QPushButton>("RefreshButton")->click();
    // The key goes to the canvas, which must move the cursor that the main window's preview also
    // uses.
    QTest::keyClick(canvas(), Qt::Key(key));
    QCOMPARE(int(editor().state.previewCursor()), to);
    // The preview on the main window and the view show the same selected item.
    const auto* preview = editor().find<PreviewCommands>("PreviewCommands");
    QCOMPARE(int(preview->scene().cursor), to);
    // The view shows the very picture that the main preview drew, not a second render of its own.
    QCOMPARE(canvas()->picture(), preview->image());
}

void TestPhoneView::hoverNamesTheLineAndDoubleClickSelectsIt()
{
    view()->zoomBox()->setValue(2);
    // Over the wallpaper, no item is named.
    const QPoint wallpaper(4, 4);
    // A ToolTip help event is sent directly, so the hint is asked for at once rather than after a
    // hover delay.
    QHelpEvent nothing(QEvent::ToolTip, wallpaper, canvas()->mapToGlobal(wallpaper));
    QApplication::sendEvent(canvas(), &nothing);
    QVERIFY(!QToolTip::isVisible());

    // Item 2 is the third line of main.mnu, so the hint below numbers it from 1.
    const QPoint item = pointOfItem(2);
    QHelpEvent hover(QEvent::ToolTip, item, canvas()->mapToGlobal(item));
    QApplication::sendEvent(canvas(), &hover);
    QVERIFY(QToolTip::isVisible());
    QTextDocument hint;
    // The tooltip text may be rich text; reading it through a QTextDocument compares only its
    // plain words.
    hint.setHtml(QToolTip::text());
    QCOMPARE(hint.toPlainText(), u"Строка 3: Заметки|icons\\notes.png|FILE|0:\\Misc\\notes.txt"_s);

    // A double click on an item opens main.mnu on the menu editor page with that item's row
    // selected.
    QTest::mouseDClick(canvas(), Qt::LeftButton, {}, item);
    QCOMPARE(editor().find<QTabWidget>("Pages")->currentWidget(),
             editor().find<QWidget>("MenuEditorPage"));
    QCOMPARE(editor().state.menuPath(), editor().state.menuFolderPath(u"\\mnu\\main.mnu"_s));
    QCOMPARE(editor().find<LineList>("ItemList")->selectedRow(), 2);
}

void TestPhoneView::savesWhatItShows_data()
{
    QTest::addColumn<bool>("allScreens");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QStringList>("options");
    // The options ask tavu-render for the same zoom and choice of screens, so its picture can be
    // compared with the saved file.
    QTest::newRow("one screen at 2x") << false << 2 << QStringList{u"--zoom"_s, u"2"_s};
    QTest::newRow("all screens at 3x")
        << true << 3 << QStringList{u"--zoom"_s, u"3"_s, u"--all-sizes"_s};
}

// The picture saved is what the view shows, at the phone's pixel density whatever the screen's,
// and what tavu-render draws with the same zoom.
void TestPhoneView::savesWhatItShows()
{
    QFETCH(bool, allScreens);
    QFETCH(int, zoom);
    QFETCH(QStringList, options);
    if (allScreens)
        showAllScreens(zoom);
    else
        view()->zoomBox()->setValue(zoom);
    const QString path = editor().workspace.path(u"shared.png"_s);
    // Scripts the answer of the save dialog that the button opens.
    editor().prompts.chooseNextFile(path);
    view()->saveButton()->click();

    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    // Logical pixels: at ratio 2 the saved file is still half the size of the grab.
    QCOMPARE(saved.size(), canvas()->size());
    QCOMPARE(saved, enlarged(canvas()->picture(), zoom).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(saved, rendered(options));
    // Only at ratio 1 are the saved file and the grab the same pixel for pixel.
    if (canvas()->devicePixelRatioF() == 1)
        QCOMPARE(saved, shown());
    QCOMPARE(editor().prompts.count(ScriptedPrompts::Kind::Error), 0);
}

void TestPhoneView::savingProblems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("written");
    QTest::addColumn<ScriptedPrompts::Kind>("asked");
    // asked is the kind of the last prompt shown; written, when it is not empty, names the file
    // that must then exist.
    QTest::newRow("a folder that does not exist")
        << u"missing/shared.png"_s << false << QString() << ScriptedPrompts::Kind::Error;
    QTest::newRow("an existing file is kept when the answer is no")
        << u"shared.png"_s << true << QString() << ScriptedPrompts::Kind::Question;
    QTest::newRow("a name without an extension gets .png")
        << u"shared"_s << false << u"shared.png"_s << ScriptedPrompts::Kind::SaveFile;
}

void TestPhoneView::savingProblems()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QFETCH(QString, written);
    QFETCH(ScriptedPrompts::Kind, asked);
    TempWorkspace& files = editor().workspace;
    // Known contents, so the check below can tell whether the save replaced the file.
    if (existing)
        files.writeFile(name, "kept");
    editor().prompts.chooseNextFile(files.path(name));
    view()->saveButton()->click();

    const QList<ScriptedPrompts::Shown> shown = editor().prompts.shown();
    // Only the last prompt counts, as a save may pass through several.
    QCOMPARE(shown.constLast().kind, asked);
    if (asked == ScriptedPrompts::Kind::Error) {
        // The error must name the path in the platform's own separators.
        QVERIFY2(shown.constLast().text.contains(QDir::toNativeSeparators(files.path(name))),
                 qPrintable(shown.constLast().text));
        QVERIFY(!files.exists(name));
    }
    if (existing)
        QCOMPARE(files.readFile(name), QByteArray("kept"));
    if (!written.isEmpty())
        QCOMPARE(QImage(files.path(written)).size(), canvas()->size());
}

void TestPhoneView::zoomByKeysWheelAndScreenReader_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // 8 and 1 are the zoom box's limits: keys that would pass them leave the value unchanged.
    QTest::newRow("Ctrl+plus") << u"Ctrl+plus"_s << 2 << 3;
    QTest::newRow("Ctrl+plus at the largest") << u"Ctrl+plus"_s << 8 << 8;
    QTest::newRow("Ctrl+minus") << u"Ctrl+minus"_s << 2 << 1;
    QTest::newRow("Ctrl+minus at the smallest") << u"Ctrl+minus"_s << 1 << 1;
    QTest::newRow("the zoom box's arrow key") << u"Up in the zoom box"_s << 4 << 5;
    QTest::newRow("Ctrl+wheel forward") << u"Ctrl+wheel"_s << 2 << 3;
    QTest::newRow("wheel without Ctrl scrolls") << u"wheel"_s << 2 << 2;
    QTest::newRow("a screen reader sets the value") << u"screen reader"_s << 2 << 6;
}

void TestPhoneView::zoomByKeysWheelAndScreenReader()
{
    QFETCH(QString, how);
    QFETCH(int, from);
    QFETCH(int, to);
    view()->zoomBox()->setValue(from);
    // Shortcuts reach the view only while its window is active; QTRY waits for the window system
    // to activate it.
    view()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), view());
    if (how == u"Ctrl+plus"_s) {
        QTest::keyClick(canvas(), Qt::Key_Plus, Qt::ControlModifier);
    } else if (how == u"Ctrl+minus"_s) {
        QTest::keyClick(canvas(), Qt::Key_Minus, Qt::ControlModifier);
    } else if (how == u"Up in the zoom box"_s) {
        QTest::keyClick(view()->zoomBox(), Qt::Key_Up);
    } else if (how.endsWith(u"wheel"_s)) {
        QWidget* viewport = view()->scrollArea()->viewport();
        const QPointF at = viewport->rect().center();
        // An angle delta of 120 is one notch of the wheel forward; the pixel delta stays empty, as
        // from a mouse.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          how.startsWith(u"Ctrl"_s) ? Qt::ControlModifier : Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Sent to the viewport, where the scroll area receives wheel events.
        QApplication::sendEvent(viewport, &wheel);
    } else {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(view()->zoomBox());
        QVERIFY(box && box->valueInterface());
        // Sets the value the way a screen reader does, without keys or clicks.
        box->valueInterface()->setCurrentValue(to);
    }
    QCOMPARE(view()->zoomBox()->value(), to);
    QCOMPARE(view()->zoomBox()->text(), QString::number(to) + u'x');
    // The canvas resizes to the picture times the zoom, whichever way the zoom changed.
    QCOMPARE(canvas()->size(), canvas()->picture().size() * to);
}

void TestPhoneView::controlsHaveAccessibleNames()
{
    const QList<QWidget*> controls = {view()->zoomBox(),
                                      view()->fitButton(),
                                      view()->allScreensBox(),
                                      view()->saveButton(),
                                      canvas(),
                                      editor().find<QWidget>("PhoneViewButton")};
    for (QWidget* control : controls) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        // The failure message names the control that lacks a name.
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
}

// Ctrl+0 and the button beside the zoom (pressed here by a screen reader) choose the largest
// zoom at which the picture shows whole.
void TestPhoneView::fitsTheWindow()
{
    // A known window size fixes the room that fitting uses; processEvents lets the layout apply it
    // first.
    view()->resize(900, 800);
    QApplication::processEvents();
    // Both ways start from zoom 1, so a larger value shows that the fit took place.
    for (const bool byKey : {false, true}) {
        view()->zoomBox()->setValue(1);
        if (byKey) {
            view()->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), view());
            QTest::keyClick(canvas(), Qt::Key_0, Qt::ControlModifier);
        } else {
            QAccessibleInterface* fit = QAccessible::queryAccessibleInterface(view()->fitButton());
            fit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        // A screen reader's press clicks the button a moment later, as a key does.
        QTRY_VERIFY(view()->zoomBox()->value() > 1);
        // maximumViewportSize is the room inside the scroll area with no scroll bars shown.
        const QSize room = view()->scrollArea()->maximumViewportSize();
        const QSize picture = canvas()->picture().size();
        const int zoom = view()->zoomBox()->value();
        // The chosen zoom fits and one more does not. For example, a 240x320 picture in 880x760
        // fits at 2 (480x640), while 3 needs 960 rows.
        QVERIFY(picture.width() * zoom <= room.width() && picture.height() * zoom <= room.height());
        QVERIFY(picture.width() * (zoom + 1) > room.width() ||
                picture.height() * (zoom + 1) > room.height());
    }
}

// Where the view was, how large, its zoom and its choice of screens are kept in the program's
// preferences file, not in the settings record, and the next run opens it so.
void TestPhoneView::keepsItsPlaceInThePreferences()
{
    showAllScreens(4);
    view()->resize(640, 480);
    // Closing the view writes its place, size, zoom and choice of screens.
    view()->close();
    const QString preferences = programSettingsPath(editor().workspace.root());
    QVERIFY(QFile::exists(preferences));
    // The settings record must stay untouched; only the preferences file holds these.
    QVERIFY(!editor().workspace.exists(u"Data/settings.stg"_s));

    EditorFixture next;
    QVERIFY(seedWorkspace(sampleData, next.workspace.root()));
    // The second editor starts with nothing but the first one's preferences.
    QVERIFY(QFile::copy(preferences, programSettingsPath(next.workspace.root())));
    next.start();
    next.trigger("PhoneViewAction");
    auto* reopened = next.find<PhoneView>("PhoneView");
    QCOMPARE(reopened->size(), QSize(640, 480));
    QCOMPARE(reopened->zoomBox()->value(), 4);
    QVERIFY(reopened->allScreensBox()->isChecked());
    // Wider than 502, the sum of three screen widths, which shows that the reopened picture holds
    // all the screens side by side.
    QVERIFY(reopened->canvas()->picture().width() > 130 + 132 + 240);
}

// Nothing changes, nothing is painted: the view has no timer of its own.
void TestPhoneView::idleViewPaintsNothing()
{
    class PaintCounter : public QObject
    {
    public:
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // A paint event adds 1, and any other event adds 0.
            paints += event->type() == QEvent::Paint;
            // Returning false lets every event still reach the canvas.
            return false;
        }
    } counter;
    showAllScreens(2);
    // Paints already pending are handled before the filter starts counting.
    QApplication::processEvents();
    canvas()->installEventFilter(&counter);
    // qWait handles events for 300 ms, so any paint driven by a timer would be counted.
    QTest::qWait(300);
    QCOMPARE(counter.paints, 0);
}

QTEST_MAIN(TestPhoneView)
#include "tst_phoneview.moc"
