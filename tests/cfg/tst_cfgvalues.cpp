/*
 * Drives the editor's configuration page through its widgets and checks how each kind of menu.cfg
 * line is shown and edited: colours through four sliders, a swatch and a colour dialog, numbers
 * through a spin box, text through a line edit, and picture names through a name field, a picture
 * preview and a file chooser. Each test builds a ValueEditor, which writes a menu folder with
 * menu.cfg and sample pictures, starts the editor and opens the page. The test then selects rows
 * and works the controls, reading back the line texts, widget states and recorded prompts.
 * Data-driven tests pass their actions as Command functions.
 */
#include "common/linelist.h"
#include "common/roundedpanel.h"
#include "common/textfile.h"
#include "preview/previewcommands.h"
#include "preview/testpictures.h"
#include "support/editorfixture.h"
#include "support/listclicks.h"
#include "support/typing.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The text ahead of each hex report; the bad digit pair follows it, so the counter line's report
// is this text plus "FX".
const QString hexMessage = u"Не могу преобразовать HEX-значение: "_s;
// Every render reports the bad digit of this line once, so the reports count the renders.
const QString renderCounterLine = u"SelItemBorder :64FX0000"_s;
// shownBox joins the visible box names in this order, and controlsHaveNames walks the same four
// group boxes.
const char* const boxNames[] = {"TextBox", "NumberBox", "ColourBox", "ImageBox"};

// The editor on its configuration page, its menu.cfg holding the given lines (counted from 0)
// and the render counter, with pictures in data\images: bg.png (240 x 60), back.png (100 x 50),
// up.PNG, a phone picture and a damaged PNG.
struct ValueEditor : EditorFixture
{
    // The given lines become rows 0 onward and the counter line comes after them, so a test that
    // passes one line finds it at row 0 and the counter line at row 1.
    explicit ValueEditor(const QStringList& cfgLines)
    {
        // Two menu items with CRLF line ends give the preview something to draw;
        // slidersWriteTheLine expects the unselected item, index 1, in the new colour.
        writeMenuFolderFile(u"mnu/main.mnu"_s, "Calls|||\r\nGames|||\r\n");
        // The counter line goes last so it never shifts the row numbers the tests select.
        writeMenuFolderFile(u"data/menu.cfg"_s,
                            joinTextLines(cfgLines + QStringList{renderCounterLine}));
        // writePicture takes a path relative to the workspace, while writeMenuFolderFile takes one
        // relative to the menu folder; the chooser listing in choosingAPicture expects both sets
        // of files in one folder.
        const QString images = u"Data/sMenu/data/images/"_s;
        writePicture(workspace, images + u"bg.png"_s, {240, 60}, Qt::blue);
        writePicture(workspace, images + u"back.png"_s, {100, 50}, Qt::green);
        // The capital extension is kept on purpose; pictureOfAnImageLine expects this picture to
        // be shown, but with no size and no resolution label.
        writePicture(workspace, images + u"up.PNG"_s, {10, 10}, Qt::red);
        // Both files hold plain text rather than picture data; the tests expect bad.png to raise
        // one error and phone.gpf none.
        writeMenuFolderFile(u"data/images/phone.gpf"_s, "phone picture");
        writeMenuFolderFile(u"data/images/bad.png"_s, "no picture");
        // A picture in a subfolder, which a line reaches as icons\star.png but the chooser does
        // not list.
        writePicture(workspace, images + u"icons/star.png"_s, {8, 8}, Qt::red);
        start();
        // Hidden tab pages make their widgets report isVisible() as false, so shownBox and
        // changedMark only work once this page is current.
        find<QTabWidget>("Pages")->setCurrentWidget(find<QWidget>("CfgEditorPage"));
    }

    LineList* cfg() const { return find<LineList>("CfgLines"); }
    // Reads the row straight from the list, so an edit shows up here as soon as the widget handles
    // the key or click.
    QString line(int row) const { return cfg()->line(row); }
    // Clicks the row as a user would, so the editor's selection handling runs and fills the
    // matching box.
    void select(int row) const { clickRow(cfg(), row); }
    // Counts the shown messages whose text is exactly the counter line's report; since each render
    // reports it once, the count is the number of renders since start or the last prompts.clear().
    // After start alone it is 1.
    int renders() const
    {
        int count = 0;
        // Only Message prompts are scanned, so Error prompts such as a damaged picture's never
        // change the count.
        for (const ScriptedPrompts::Shown& shown : prompts.shownOf(ScriptedPrompts::Kind::Message))
            count += shown.text == hexMessage + u"FX"_s ? 1 : 0;
        return count;
    }
    // Collects Message and Error prompts in the order they were shown, leaving out the counter
    // report, so colour parsing reports can be compared as a list.
    QStringList otherMessages() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Shown& shown : prompts.shown()) {
            const bool message = shown.kind == ScriptedPrompts::Kind::Message ||
                                 shown.kind == ScriptedPrompts::Kind::Error;
            if (message && shown.text != hexMessage + u"FX"_s)
                texts.append(shown.text);
        }
        return texts;
    }
    // The names of all visible boxes run together; an empty result means no box is shown, and a
    // match with one name also proves the other three are hidden.
    QString shownBox() const
    {
        QString shown;
        for (const char* name : boxNames) {
            if (find<QGroupBox>(name)->isVisible())
                shown += QString::fromLatin1(name);
        }
        return shown;
    }
    QString description() const { return find<QLabel>("KeyDescription")->text(); }
    QSlider* bar(const char* name) const { return find<QSlider>(name); }
    // Returned in red, green, blue, alpha order, which is the reverse of the pair order in the
    // line's value.
    QList<int> sliders() const
    {
        return {bar("RedSlider")->value(), bar("GreenSlider")->value(), bar("BlueSlider")->value(),
                bar("AlphaSlider")->value()};
    }
    // Each label reads "decimal / hex", for example "128 / 80".
    QStringList sliderLabels() const
    {
        return {find<QLabel>("RedLabel")->text(), find<QLabel>("GreenLabel")->text(),
                find<QLabel>("BlueLabel")->text(), find<QLabel>("AlphaLabel")->text()};
    }
    QColor swatch() const { return find<RoundedPanel>("ColourSwatch")->fillColour(); }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QSpinBox* numberBox() const { return find<QSpinBox>("NumberField"); }
    // The spin box's displayed text, which can differ from the line: a line holding 500 shows 320.
    QString numberText() const { return numberBox()->text(); }
    QLabel* picture() const { return find<QLabel>("Picture"); }
    QLabel* resolution() const { return find<QLabel>("PictureSize"); }
    // Visible while the configuration has changes that are not yet saved.
    bool changedMark() const { return find<QLabel>("CfgChangedMark")->isVisible(); }
    // Clicks only when the state differs, so asking for the current state leaves the box alone;
    // the click lands 8 pixels in, at mid-height.
    void setAutoUpdate(bool on) const
    {
        auto* box = find<QCheckBox>("AutoUpdateBox");
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    void press(const char* name) const
    {
        // Accepts any QAbstractButton, so it works for both tool buttons and push buttons.
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
    }
    // A slider dragged by its handle through the positions and let go.
    void drag(const char* name, const QList<int>& positions) const
    {
        // With the slider held down, each setSliderPosition emits sliderMoved and, under QSlider's
        // default tracking, valueChanged; releasing it emits sliderReleased. The tests expect the
        // whole drag to count as one undo step.
        QSlider* slider = bar(name);
        slider->setSliderDown(true);
        for (int position : positions)
            slider->setSliderPosition(position);
        slider->setSliderDown(false);
    }
    // Replaces the number box's text by typing, as a user does after selecting it all.
    void typeNumber(const QString& text) const
    {
        // Selecting all first makes typed digits replace the old number; for empty text, a
        // Backspace deletes the selection instead.
        numberBox()->setFocus();
        numberBox()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(numberBox(), Qt::Key_Backspace);
        else
            QTest::keyClicks(numberBox(), text);
    }
    // The next chooser shows its files to the test and picks one (none: cancelled).
    void chooseNext(const QString& file)
    {
        // The handler runs when the next dialog opens: it records the title and the listed files,
        // then double-clicks the named file. With an empty name it picks nothing, which the tests
        // treat as a cancel.
        prompts.runNextDialog([this, file](QDialog& chooser) {
            chooserTitle = chooser.windowTitle();
            auto* files = chooser.findChild<LineList*>(u"FileList"_s);
            chooserFiles = files->lines();
            if (!file.isEmpty())
                doubleClickRow(files, int(files->lines().indexOf(file)));
        });
    }
    // Filled in by the chooseNext handler and read once the dialog has closed.
    QString chooserTitle;
    QStringList chooserFiles;
};

using Command = std::function<void(ValueEditor&)>;

} // namespace

// Registers the std::function type so QTest::addColumn<Command> and QFETCH can carry actions in
// data rows.
Q_DECLARE_METATYPE(Command)

class TestCfgValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot supplies rows to the slot of the same name, and QTest runs that slot once
    // per row.
    void selectingChangesNothing_data();
    void selectingChangesNothing();
    void colourLineSetsTheSliders_data();
    void colourLineSetsTheSliders();
    void slidersWriteTheLine();
    void colourDialogMovesTheSliders_data();
    void colourDialogMovesTheSliders();
    void numberBox();
    void numberThatIsNoInteger();
    void typingRewritesTheLine_data();
    void typingRewritesTheLine();
    void pictureOfAnImageLine_data();
    void pictureOfAnImageLine();
    void typedPictureName();
    void choosingAPicture_data();
    void choosingAPicture();
    void autoUpdateDecidesTheRedraw_data();
    void autoUpdateDecidesTheRedraw();
    void undoAndRedoRestoreTheLine_data();
    void undoAndRedoRestoreTheLine();
    void sliderDragIsOneStep();
    void sliderDraggedBackLeavesNoStep_data();
    void sliderDraggedBackLeavesNoStep();
    void doubleClickGoesFurther_data();
    void doubleClickGoesFurther();
    void replacingTheLinesHidesTheBoxes_data();
    void replacingTheLinesHidesTheBoxes();
    void controlsHaveNames();
};

void TestCfgValues::selectingChangesNothing_data()
{
    // The expected description and box are empty when the line has no known key; a comment has a
    // description but no box.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("box");
    QTest::newRow("colour") << u"ItemColor :64FF0000"_s << u"Цвет текста"_s << u"ColourBox"_s;
    // A value beyond the number box's range still selects the number box.
    QTest::newRow("number past the range")
        << u"X0 :500"_s << u"Смещение меню по Х слева"_s << u"NumberBox"_s;
    // The key is recognised with no blank before the colon.
    QTest::newRow("text without blank") << u"Name:x"_s << u"Название"_s << u"TextBox"_s;
    QTest::newRow("second spelling of the copyright")
        << u"Copyright :c"_s << u"Авторские права"_s << u"TextBox"_s;
    QTest::newRow("image") << u"MainBGimg :bg.png"_s << u"Фон главного меню"_s << u"ImageBox"_s;
    QTest::newRow("alpha past the range")
        << u"SelItemColor :FFFFFF"_s << u"Цвет текста выделенного элемента"_s << u"ColourBox"_s;
    QTest::newRow("comment") << u";data here"_s << u"Комментарий"_s << QString();
    QTest::newRow("unknown key") << u"Wallpaper :w.png"_s << QString() << QString();
    // A leading blank makes the key unknown, so there is neither a description nor a box.
    QTest::newRow("key after a blank") << u" X0 :5"_s << QString() << QString();
}

void TestCfgValues::selectingChangesNothing()
{
    QFETCH(QString, line);
    QFETCH(QString, description);
    QFETCH(QString, box);
    // The row under test is row 1; row 0 gives a text line to switch to afterwards.
    ValueEditor editor({u"Name :n"_s, line});
    editor.select(1);
    QCOMPARE(editor.description(), description);
    QCOMPARE(editor.shownBox(), box);
    QCOMPARE(editor.line(1), line);
    // Selecting alone must not mark the file changed, add an undo step or trigger a render; the
    // single render counted is the one from start.
    QVERIFY(!editor.state.cfgChanged());
    QVERIFY(!editor.changedMark());
    QVERIFY(!editor.find<QToolButton>("UndoCfgButton")->isEnabled());
    QCOMPARE(editor.renders(), 1);

    // Another line replaces the box and the description.
    editor.select(0);
    QCOMPARE(editor.shownBox(), u"TextBox"_s);
    QCOMPARE(editor.description(), u"Название"_s);
    QCOMPARE(editor.line(1), line);
}

void TestCfgValues::colourLineSetsTheSliders_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("rgba");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QColor>("swatch");
    QTest::addColumn<QStringList>("messages");
    // Pairs read alpha, blue, green, red: 64 is alpha 100, FF is blue 255, and green and red are
    // 0. Each label shows the decimal value and its hex form.
    QTest::newRow("pure blue") << u"64FF0000"_s << QList<int>{0, 0, 255, 100}
                               << QStringList{u"0 / 00"_s, u"0 / 00"_s, u"255 / FF"_s,
                                              u"100 / 64"_s}
                               << QColor(0, 0, 255) << QStringList();
    // An empty value reads as all zeros, and the swatch is black.
    QTest::newRow("empty") << QString() << QList<int>{0, 0, 0, 0}
                           << QStringList{u"0 / 00"_s, u"0 / 00"_s, u"0 / 00"_s, u"0 / 00"_s}
                           << QColor(Qt::black) << QStringList();
    // FF in the alpha pair is 255, clamped to 100; the next two pairs set blue and green to 255,
    // and the missing fourth pair leaves red at 0.
    QTest::newRow("short, alpha clamped")
        << u"FFFFFF"_s << QList<int>{0, 255, 255, 100}
        << QStringList{u"0 / 00"_s, u"255 / FF"_s, u"255 / FF"_s, u"100 / 64"_s}
        << QColor(0, 255, 255) << QStringList();
    // Lower-case digits are accepted: 1e is alpha 30, 80 is blue 128, 40 is green 64 and 20 is red
    // 32. The trailing ff, past the eighth digit, is ignored.
    QTest::newRow("small letters, digits past the eighth")
        << u"1e804020ff"_s << QList<int>{32, 64, 128, 30}
        << QStringList{u"32 / 20"_s, u"64 / 40"_s, u"128 / 80"_s, u"30 / 1E"_s}
        << QColor(32, 64, 128) << QStringList();
    // Blue comes out as 240, hex F0, as if the bad G were 0, and red ZZ as 0. The expected reports
    // are ZZ twice, then FG.
    QTest::newRow("bad digits, each reported")
        << u"64FG00ZZ"_s << QList<int>{0, 0, 240, 100}
        << QStringList{u"0 / 00"_s, u"0 / 00"_s, u"240 / F0"_s, u"100 / 64"_s} << QColor(0, 0, 240)
        << QStringList{hexMessage + u"ZZ"_s, hexMessage + u"ZZ"_s, hexMessage + u"FG"_s};
}

void TestCfgValues::colourLineSetsTheSliders()
{
    QFETCH(QString, value);
    QFETCH(QList<int>, rgba);
    QFETCH(QStringList, labels);
    QFETCH(QColor, swatch);
    QFETCH(QStringList, messages);
    // With one line given, the colour line is row 0.
    ValueEditor editor({u"SmItemColor :"_s + value});
    editor.select(0);
    QCOMPARE(editor.sliders(), rgba);
    QCOMPARE(editor.sliderLabels(), labels);
    // The swatch ignores alpha: the expected colours are opaque.
    QCOMPARE(editor.swatch(), swatch);
    // The text field shows the value exactly as written, not a normalised form.
    QCOMPARE(editor.edit("ColourText")->text(), value);
    QCOMPARE(editor.otherMessages(), messages);
    // The line keeps its text until a slider or the dialog rewrites it.
    QCOMPARE(editor.line(0), u"SmItemColor :"_s + value);
    QVERIFY(!editor.state.cfgChanged());
}

void TestCfgValues::slidersWriteTheLine()
{
    ValueEditor editor({u"ItemColor :64FF0000"_s, u"Name :"_s});
    editor.select(0);
    QCOMPARE(editor.description(), u"Цвет текста"_s);
    QCOMPARE(editor.sliders(), (QList<int>{0, 0, 255, 100}));
    QCOMPARE(editor.sliderLabels(),
             (QStringList{u"0 / 00"_s, u"0 / 00"_s, u"255 / FF"_s, u"100 / 64"_s}));
    QCOMPARE(editor.swatch(), QColor(Qt::blue));
    QVERIFY(!editor.changedMark());

    // Red is the fourth pair, so 128 becomes 80 there: 64FF0000 turns into 64FF0080.
    editor.drag("RedSlider", {128});
    QCOMPARE(editor.line(0), u"ItemColor :64FF0080"_s);
    QCOMPARE(editor.find<QLabel>("RedLabel")->text(), u"128 / 80"_s);
    QCOMPARE(editor.swatch(), QColor(128, 0, 255));
    QVERIFY(editor.changedMark());
    // With auto-update on, the preview draws the item that is not selected in the new colour.
    const PreviewScene& scene = editor.find<PreviewCommands>("PreviewCommands")->scene();
    // With auto-update left on, the drag has already redrawn the preview, whose first element is
    // expected to be the label of item 1.
    QCOMPARE(scene.elements.first().kind, PreviewElement::Kind::Label);
    QCOMPARE(scene.elements.first().item, 1);
    QCOMPARE(scene.elements.first().colour, QColor(128, 0, 255));

    // Once every slider is at zero, the value in the line is emptied, while the text field still
    // shows eight zeros.
    for (const char* name : {"RedSlider", "GreenSlider", "BlueSlider", "AlphaSlider"})
        editor.drag(name, {0});
    QCOMPARE(editor.line(0), u"ItemColor :"_s);
    QCOMPARE(editor.edit("ColourText")->text(), u"00000000"_s);

    // Selecting another row and coming back reads the empty value afresh as zeros.
    editor.select(1);
    editor.select(0);
    QCOMPARE(editor.sliders(), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(editor.swatch(), QColor(Qt::black));
    QCOMPARE(editor.line(0), u"ItemColor :"_s);
}

void TestCfgValues::colourDialogMovesTheSliders_data()
{
    QTest::addColumn<Command>("open");
    // Four ways of opening the same colour dialog; each row must produce the same result.
    QTest::newRow("colour button") << Command([](ValueEditor& e) { e.press("ColourButton"); });
    QTest::newRow("swatch") << Command(
        [](ValueEditor& e) { QTest::mouseClick(e.find<QWidget>("ColourSwatch"), Qt::LeftButton); });
    QTest::newRow("double click on the colour text") << Command(
        [](ValueEditor& e) { QTest::mouseDClick(e.edit("ColourText"), Qt::LeftButton); });
    QTest::newRow("double click on the line")
        << Command([](ValueEditor& e) { doubleClickRow(e.cfg(), 0); });
}

void TestCfgValues::colourDialogMovesTheSliders()
{
    QFETCH(Command, open);
    ValueEditor editor({u"ItemColor :64FF0000"_s});
    editor.select(0);
    // Alpha 50 is hex 32, so the line becomes 32FF0000 before the dialog opens.
    editor.drag("AlphaSlider", {50});
    QCOMPARE(editor.line(0), u"ItemColor :32FF0000"_s);
    QStringList passedThrough;
    // Records the line after every change signal, to show the steps the dialog's colour passes
    // through.
    connect(editor.cfg(), &LineList::linesChanged, editor.cfg(),
            [&] { passedThrough.append(editor.line(0)); });

    // The scripted dialog returns red; the second open has no scripted colour and is cancelled.
    editor.prompts.chooseNextColour(Qt::red);
    open(editor);
    // Red, green and blue move in that order; green stands at 0 already.
    QCOMPARE(passedThrough, (QStringList{u"ItemColor :32FF00FF"_s, u"ItemColor :320000FF"_s}));
    QCOMPARE(editor.sliders(), (QList<int>{255, 0, 0, 50}));
    QCOMPARE(editor.swatch(), QColor(Qt::red));
    QCOMPARE(editor.edit("ColourText")->text(), u"320000FF"_s);

    // The dialog opened with black, then with the colour last chosen in it; a cancel changes
    // nothing.
    open(editor);
    const QList<ScriptedPrompts::Shown> dialogs =
        editor.prompts.shownOf(ScriptedPrompts::Kind::Colour);
    QCOMPARE(dialogs.size(), 2);
    // The dialog's starting colour is recorded as its #AARRGGBB name: black at the first open,
    // then the red chosen before, not the swatch colour.
    QCOMPARE(dialogs[0].text, u"#ff000000"_s);
    QCOMPARE(dialogs[1].text, u"#ffff0000"_s);
    QCOMPARE(editor.line(0), u"ItemColor :320000FF"_s);

    // The whole choice is one step.
    editor.press("UndoCfgButton");
    QCOMPARE(editor.line(0), u"ItemColor :32FF0000"_s);
    QCOMPARE(editor.sliders(), (QList<int>{0, 0, 255, 50}));
}

void TestCfgValues::numberBox()
{
    ValueEditor editor({u"X0 :500"_s});
    editor.select(0);
    // 500 is past the box's range, so the box shows 320 while the line keeps 500 until the box is
    // edited.
    QCOMPARE(editor.numberText(), u"320"_s);
    QCOMPARE(editor.line(0), u"X0 :500"_s);

    editor.typeNumber(u"7"_s);
    QCOMPARE(editor.line(0), u"X0 :7"_s);
    QVERIFY(editor.changedMark());

    // An emptied box shows 0 at once, selected, so the next digit replaces it.
    editor.typeNumber(QString());
    QCOMPARE(editor.numberText(), u"0"_s);
    QCOMPARE(editor.line(0), u"X0 :0"_s);
    QTest::keyClicks(editor.numberBox(), u"5"_s);
    QCOMPARE(editor.line(0), u"X0 :5"_s);

    // The arrow keys step the number.
    QTest::keyClick(editor.numberBox(), Qt::Key_Up);
    QCOMPARE(editor.line(0), u"X0 :6"_s);
    QTest::keyClick(editor.numberBox(), Qt::Key_Down);
    QTest::keyClick(editor.numberBox(), Qt::Key_Down);
    QCOMPARE(editor.line(0), u"X0 :4"_s);

    // Enter applies without leaving the box.
    QTest::keyClick(editor.numberBox(), Qt::Key_Return);
    QCOMPARE(editor.line(0), u"X0 :4"_s);
    QVERIFY(editor.numberBox()->hasFocus());
    QVERIFY(editor.otherMessages().isEmpty());
}

void TestCfgValues::numberThatIsNoInteger()
{
    // 1.5 is not an integer, so selecting the line raises one error.
    ValueEditor editor({u"ItemXofsSub :1.5"_s});
    editor.select(0);
    QCOMPARE(editor.prompts.shownOf(ScriptedPrompts::Kind::Error).size(), 1);
    QCOMPARE(editor.prompts.shownOf(ScriptedPrompts::Kind::Error).first().text,
             u"\"1.5\" не является целым числом"_s);
    QCOMPARE(editor.shownBox(), u"NumberBox"_s);
    // The box falls back to 0, but the line keeps 1.5 and is not marked changed.
    QCOMPARE(editor.numberText(), u"0"_s);
    QCOMPARE(editor.line(0), u"ItemXofsSub :1.5"_s);
    QVERIFY(!editor.state.cfgChanged());

    // The box stays usable: editing it rewrites the line, even with the 0 it shows.
    editor.typeNumber(u"0"_s);
    QCOMPARE(editor.line(0), u"ItemXofsSub :0"_s);
    editor.typeNumber(u"12"_s);
    QCOMPARE(editor.line(0), u"ItemXofsSub :12"_s);
}

void TestCfgValues::typingRewritesTheLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("afterEachKey");
    QTest::newRow("empty value") << u"Name :"_s << QString() << u"abc"_s
                                 << QStringList{u"Name :a"_s, u"Name :ab"_s, u"Name :abc"_s};
    // The box shows only the text between the first and second colon; typing writes the key part
    // plus the box text, so ": all" is lost.
    QTest::newRow("text after a second colon is dropped")
        << u"Copiright :(c) 2009: all"_s << u"(c) 2009"_s << u"!"_s
        << QStringList{u"Copiright :(c) 2009!"_s};
    // The key part is written back as it was, with no blank added before the colon.
    QTest::newRow("key part kept as it stood")
        << u"Name:x"_s << u"x"_s << u"y"_s << QStringList{u"Name:xy"_s};
    QTest::newRow("Cyrillic") << u"Price :"_s << QString() << u"Даром"_s
                              << QStringList{u"Price :Д"_s, u"Price :Да"_s, u"Price :Дар"_s,
                                             u"Price :Даро"_s, u"Price :Даром"_s};
    // The typed colon is refused, so the first key leaves the line as it was and only b is
    // appended.
    QTest::newRow("a colon would end the value: refused")
        << u"Name :a"_s << u"a"_s << u":b"_s << QStringList{u"Name :a"_s, u"Name :ab"_s};
}

void TestCfgValues::typingRewritesTheLine()
{
    QFETCH(QString, line);
    QFETCH(QString, boxText);
    QFETCH(QString, typed);
    QFETCH(QStringList, afterEachKey);
    ValueEditor editor({line});
    editor.select(0);
    QLineEdit* box = editor.edit("TextField");
    QCOMPARE(box->text(), boxText);
    box->setFocus();
    QStringList lines;
    for (const QChar key : typed) {
        // Each character is typed separately, so the line can be read after every key.
        typeText(box, QString(key));
        lines.append(editor.line(0));
    }
    QCOMPARE(lines, afterEachKey);
    // Text edits never render: the count stays at the start's single render.
    QCOMPARE(editor.renders(), 1);
}

void TestCfgValues::pictureOfAnImageLine_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("pictureShown");
    // An empty size means no pixmap and no resolution label.
    QTest::addColumn<QSize>("pictureSize"); // the picture's own size; none: an empty picture
    QTest::addColumn<int>("errors");
    QTest::newRow("png") << u"bg.png"_s << true << QSize(240, 60) << 0;
    QTest::newRow("small png") << u"back.png"_s << true << QSize(100, 50) << 0;
    // Shown, but with no size, so the expected pixmap is empty.
    QTest::newRow("capital extension") << u"up.PNG"_s << true << QSize() << 0;
    QTest::newRow("phone picture") << u"phone.gpf"_s << true << QSize() << 0;
    // A backslash path reaches into the subfolder of data/images.
    QTest::newRow("in a folder below") << u"icons\\star.png"_s << true << QSize(8, 8) << 0;
    // A missing file hides the picture, with no error raised.
    QTest::newRow("missing") << u"none.png"_s << false << QSize() << 0;
    QTest::newRow("empty value") << QString() << false << QSize() << 0;
    // A damaged file shows an empty picture and raises one error.
    QTest::newRow("damaged") << u"bad.png"_s << true << QSize() << 1;
}

void TestCfgValues::pictureOfAnImageLine()
{
    QFETCH(QString, value);
    QFETCH(bool, pictureShown);
    QFETCH(QSize, pictureSize);
    QFETCH(int, errors);
    ValueEditor editor({u"ItemTopImg :"_s + value, u"Name :"_s});
    editor.select(0);
    QCOMPARE(editor.edit("PictureNameField")->text(), value);
    QCOMPARE(editor.picture()->isVisible(), pictureShown);
    // A picture is shown whole: at its own size when it fits, else scaled down.
    const QSize area = editor.picture()->size();
    const QSize shown =
        pictureSize.isEmpty() ? QSize(0, 0)
        : pictureSize.width() <= area.width() && pictureSize.height() <= area.height()
            ? pictureSize
            : pictureSize.scaled(area, Qt::KeepAspectRatio);
    QCOMPARE(editor.picture()->pixmap().size(), shown);
    QCOMPARE(editor.resolution()->isVisible(), !pictureSize.isEmpty());
    // The resolution label reads width x height, for example "240x60".
    if (!pictureSize.isEmpty())
        QCOMPARE(editor.resolution()->text(), QString::number(pictureSize.width()) + u'x' +
                                                  QString::number(pictureSize.height()));
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), errors);
    QCOMPARE(editor.line(0), u"ItemTopImg :"_s + value);

    // Whatever the picture, the boxes go on working.
    editor.select(1);
    typeText(editor.edit("TextField"), u"x"_s);
    QCOMPARE(editor.line(1), u"Name :x"_s);
}

void TestCfgValues::typedPictureName()
{
    ValueEditor editor({u"MainBGimg :"_s});
    editor.setAutoUpdate(false);
    editor.select(0);
    QLineEdit* name = editor.edit("PictureNameField");
    name->setFocus();
    // The partial name bg.pn matches no file, yet the line is written with each key.
    typeText(name, u"bg.pn"_s);
    QCOMPARE(editor.line(0), u"MainBGimg :bg.pn"_s);
    // A name that names no file shows an empty picture.
    QVERIFY(editor.picture()->isVisible());
    QVERIFY(editor.picture()->pixmap().isNull());
    QVERIFY(!editor.resolution()->isVisible());
    // The last letter completes bg.png, and the picture and its size appear.
    typeText(name, u"g"_s);
    QCOMPARE(editor.line(0), u"MainBGimg :bg.png"_s);
    QCOMPARE(editor.resolution()->text(), u"240x60"_s);
    QVERIFY(editor.resolution()->isVisible());
    QVERIFY(!editor.picture()->pixmap().isNull());

    // A picture that cannot be read is reported; the line is written all the same.
    name->selectAll();
    typeText(name, u"bad.png"_s);
    QCOMPARE(editor.line(0), u"MainBGimg :bad.png"_s);
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Error), 1);
    QVERIFY(editor.picture()->pixmap().isNull());
    QVERIFY(!editor.resolution()->isVisible());
}

void TestCfgValues::choosingAPicture_data()
{
    // Five ways of opening the picture chooser; each row must produce the same result.
    QTest::addColumn<Command>("open");
    QTest::newRow("double click on the line")
        << Command([](ValueEditor& e) { doubleClickRow(e.cfg(), 0); });
    QTest::newRow("Enter on the line")
        << Command([](ValueEditor& e) { QTest::keyClick(e.cfg(), Qt::Key_Return); });
    QTest::newRow("browse button")
        << Command([](ValueEditor& e) { e.press("BrowsePictureButton"); });
    QTest::newRow("double click on the name") << Command(
        [](ValueEditor& e) { QTest::mouseDClick(e.edit("PictureNameField"), Qt::LeftButton); });
    QTest::newRow("click on the picture area") << Command([](ValueEditor& e) {
        QTest::mouseClick(e.find<QWidget>("PictureArea"), Qt::LeftButton, {}, QPoint(3, 3));
    });
}

void TestCfgValues::choosingAPicture()
{
    QFETCH(Command, open);
    ValueEditor editor({u"MainBGimg :"_s});
    editor.setAutoUpdate(false);
    editor.select(0);

    // The first chooser is cancelled: the line stays empty and nothing renders beyond the start.
    editor.chooseNext(QString());
    open(editor);
    QCOMPARE(editor.chooserTitle, u"Выбор изображения"_s);
    // Only files directly in data/images are listed; icons/star.png in the subfolder is absent.
    QCOMPARE(editor.chooserFiles,
             (QStringList{u"back.png"_s, u"bad.png"_s, u"bg.png"_s, u"phone.gpf"_s, u"up.PNG"_s}));
    QCOMPARE(editor.line(0), u"MainBGimg :"_s);
    QCOMPARE(editor.renders(), 1);

    editor.chooseNext(u"back.png"_s);
    open(editor);
    QCOMPARE(editor.line(0), u"MainBGimg :back.png"_s);
    QCOMPARE(editor.edit("PictureNameField")->text(), u"back.png"_s);
    QCOMPARE(editor.resolution()->text(), u"100x50"_s);
    QVERIFY(editor.changedMark());
    // The preview is drawn with the new background, auto-update or not.
    QCOMPARE(editor.renders(), 2);
    const PreviewScene& scene = editor.find<PreviewCommands>("PreviewCommands")->scene();
    // The preview's background takes back.png's 100x50 size.
    QCOMPARE(scene.stage.background.box.size(), QSize(100, 50));
    QVERIFY(editor.otherMessages().isEmpty());

    // A chosen picture that cannot be read is reported and leaves the line as it was.
    editor.press("CfgSaveButton");
    QVERIFY(!editor.changedMark());
    // Clearing the prompts resets renders(), so a 0 afterwards means no render since then.
    editor.prompts.clear();
    editor.chooseNext(u"bad.png"_s);
    open(editor);
    QCOMPARE(editor.line(0), u"MainBGimg :back.png"_s);
    QVERIFY(!editor.changedMark());
    QCOMPARE(editor.renders(), 0);
    // The chooser's own preview reports it too.
    const QList<ScriptedPrompts::Shown> errors =
        editor.prompts.shownOf(ScriptedPrompts::Kind::Error);
    QVERIFY(!errors.isEmpty());
    QVERIFY(errors.last().text.contains(u"bad.png"_s));
}

void TestCfgValues::autoUpdateDecidesTheRedraw_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Command>("apply");
    QTest::addColumn<bool>("autoUpdate");
    QTest::addColumn<int>("renders");
    // The Right key moves green up by one, which is enough to change the line.
    const Command slider = [](ValueEditor& e) {
        QTest::keyClick(e.bar("GreenSlider"), Qt::Key_Right);
    };
    const Command number = [](ValueEditor& e) { e.typeNumber(u"9"_s); };
    const Command text = [](ValueEditor& e) { typeText(e.edit("TextField"), u"z"_s); };
    const Command image = [](ValueEditor& e) { typeText(e.edit("PictureNameField"), u"x"_s); };
    const Command chosen = [](ValueEditor& e) {
        e.chooseNext(u"bg.png"_s);
        e.press("BrowsePictureButton");
    };
    const QString colourLine = u"ItemBorder :64FF0000"_s;
    QTest::newRow("colour, auto-update on") << colourLine << slider << true << 1;
    QTest::newRow("colour, auto-update off") << colourLine << slider << false << 0;
    QTest::newRow("number, on") << u"Y0 :1"_s << number << true << 1;
    QTest::newRow("number, off") << u"Y0 :1"_s << number << false << 0;
    QTest::newRow("picture name, on") << u"ItemImg :"_s << image << true << 1;
    QTest::newRow("picture name, off") << u"ItemImg :"_s << image << false << 0;
    // Text edits do not render even with auto-update on.
    QTest::newRow("text, on") << u"Price :"_s << text << true << 0;
    // A chosen picture renders whether auto-update is on or off.
    QTest::newRow("chosen picture, off") << u"ItemImg :"_s << chosen << false << 1;
    QTest::newRow("chosen picture, on") << u"ItemImg :"_s << chosen << true << 1;
}

void TestCfgValues::autoUpdateDecidesTheRedraw()
{
    QFETCH(QString, line);
    QFETCH(Command, apply);
    QFETCH(bool, autoUpdate);
    QFETCH(int, renders);
    ValueEditor editor({line});
    editor.setAutoUpdate(autoUpdate);
    editor.select(0);
    // Taken after selecting, so only renders caused by the action and its undo are counted.
    const int before = editor.renders();
    apply(editor);
    QVERIFY(editor.line(0) != line);
    QCOMPARE(editor.renders() - before, renders);
    // Undoing the step redraws as the apply did.
    editor.press("UndoCfgButton");
    QCOMPARE(editor.line(0), line);
    // Undo renders just as the action did, giving twice the action's count in all.
    QCOMPARE(editor.renders() - before, 2 * renders);
}

void TestCfgValues::undoAndRedoRestoreTheLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Command>("apply");
    QTest::addColumn<QString>("after");
    // The name of the field to check after undo and redo; it is empty when no field is checked.
    QTest::addColumn<QByteArray>("valueEdit");
    QTest::addColumn<QString>("shownBefore");
    // Red goes from 00 to 01 with the key, in the fourth pair.
    QTest::newRow("slider key") << u"SmItemBorder :64FF0000"_s << Command([](ValueEditor& e) {
        QTest::keyClick(e.bar("RedSlider"), Qt::Key_Right);
    }) << u"SmItemBorder :64FF0001"_s
                                << "ColourText"_ba << u"64FF0000"_s;
    // abc is not an integer, so the number row checks no field.
    QTest::newRow("typed number") << u"ItemXofsSub :abc"_s
                                  << Command([](ValueEditor& e) { e.typeNumber(u"42"_s); })
                                  << u"ItemXofsSub :42"_s << QByteArray() << QString();
    // The box shows "(c)", and typing " me" writes "(c) me", dropping ": x"; three keys make a
    // single undo step.
    QTest::newRow("typed text, one step for the typing")
        << u"Copiright :(c): x"_s
        << Command([](ValueEditor& e) { typeText(e.edit("TextField"), u" me"_s); })
        << u"Copiright :(c) me"_s << "TextField"_ba << u"(c)"_s;
    QTest::newRow("chosen picture") << u"SubCursorImg :old.png"_s << Command([](ValueEditor& e) {
        e.chooseNext(u"up.PNG"_s);
        e.press("BrowsePictureButton");
    }) << u"SubCursorImg :up.PNG"_s << "PictureNameField"_ba
                                    << u"old.png"_s;
}

void TestCfgValues::undoAndRedoRestoreTheLine()
{
    QFETCH(QString, line);
    QFETCH(Command, apply);
    QFETCH(QString, after);
    QFETCH(QByteArray, valueEdit);
    QFETCH(QString, shownBefore);
    ValueEditor editor({u"Name :"_s, line});
    editor.select(1);
    apply(editor);
    QCOMPARE(editor.line(1), after);
    QVERIFY(editor.changedMark());

    // Another row is selected before undo, so the test can see undo select the restored row again.
    editor.select(0);
    editor.press("UndoCfgButton");
    // Only the first two rows are compared, which leaves out the counter line.
    QCOMPARE(editor.cfg()->lines().mid(0, 2), (QStringList{u"Name :"_s, line}));
    QVERIFY(!editor.changedMark());
    QVERIFY(!editor.find<QToolButton>("UndoCfgButton")->isEnabled());
    // The restored line is selected and its box shows what it holds.
    QCOMPARE(editor.cfg()->selectedRow(), 1);
    if (!valueEdit.isEmpty())
        QCOMPARE(editor.edit(valueEdit.constData())->text(), shownBefore);

    editor.press("RedoCfgButton");
    QCOMPARE(editor.line(1), after);
    QVERIFY(editor.changedMark());
    if (!valueEdit.isEmpty())
        QCOMPARE(editor.edit(valueEdit.constData())->text(), after.section(u':', 1));
}

void TestCfgValues::sliderDragIsOneStep()
{
    ValueEditor editor({u"ItemColor :64FF0000"_s});
    editor.select(0);
    // The in-between positions leave no trace: only the final 128, hex 80 in the green pair,
    // reaches the undo history.
    editor.drag("GreenSlider", {10, 60, 200, 128});
    QCOMPARE(editor.line(0), u"ItemColor :64FF8000"_s);
    editor.drag("GreenSlider", {20});
    QCOMPARE(editor.line(0), u"ItemColor :64FF1400"_s);

    editor.press("UndoCfgButton");
    // The first undo returns to the end of the first drag, not to any of its in-between positions.
    QCOMPARE(editor.line(0), u"ItemColor :64FF8000"_s);
    QCOMPARE(editor.sliders(), (QList<int>{0, 128, 255, 100}));
    editor.press("UndoCfgButton");
    QCOMPARE(editor.line(0), u"ItemColor :64FF0000"_s);
    QVERIFY(!editor.find<QToolButton>("UndoCfgButton")->isEnabled());

    // Each key press is a step of its own.
    QTest::keyClick(editor.bar("BlueSlider"), Qt::Key_Left);
    QTest::keyClick(editor.bar("BlueSlider"), Qt::Key_Left);
    QCOMPARE(editor.line(0), u"ItemColor :64FD0000"_s);
    editor.press("UndoCfgButton");
    QCOMPARE(editor.line(0), u"ItemColor :64FE0000"_s);
}

void TestCfgValues::sliderDraggedBackLeavesNoStep_data()
{
    QTest::addColumn<QByteArray>("slider");
    QTest::addColumn<QList<int>>("positions");
    // Red goes out and back to its starting 0.
    QTest::newRow("red there and back") << "RedSlider"_ba << QList<int>{40, 200, 0};
    // Alpha 30 and then 100, which is the line's starting 64 in hex.
    QTest::newRow("alpha there and back") << "AlphaSlider"_ba << QList<int>{30, 100};
}

// A drag that ends where it started leaves the line as it was and nothing to undo.
void TestCfgValues::sliderDraggedBackLeavesNoStep()
{
    QFETCH(QByteArray, slider);
    QFETCH(QList<int>, positions);
    ValueEditor editor({u"ItemColor :64FF0000"_s});
    editor.select(0);
    editor.drag(slider.constData(), positions);
    QCOMPARE(editor.line(0), u"ItemColor :64FF0000"_s);
    QVERIFY(!editor.find<QToolButton>("UndoCfgButton")->isEnabled());
    QVERIFY(!editor.find<QToolButton>("RedoCfgButton")->isEnabled());
}

void TestCfgValues::doubleClickGoesFurther_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QByteArray>("focused");
    QTest::addColumn<int>("colourDialogs");
    // The focused column names the widget expected to hold focus afterwards; colourDialogs is how
    // many colour dialogs should open.
    QTest::newRow("text") << u"Price :1"_s << false << "TextField"_ba << 0;
    QTest::newRow("text, Enter") << u"Price :1"_s << true << "TextField"_ba << 0;
    QTest::newRow("number") << u"Y0 :3"_s << false << "NumberField"_ba << 0;
    QTest::newRow("number, Enter") << u"Y0 :3"_s << true << "NumberField"_ba << 0;
    // A colour line opens the colour dialog once, and focus stays on the list.
    QTest::newRow("colour") << u"ItemColor :"_s << false << "CfgLines"_ba << 1;
    QTest::newRow("comment") << u";data here"_s << false << "CfgLines"_ba << 0;
    QTest::newRow("comment, Enter") << u";data here"_s << true << "CfgLines"_ba << 0;
    QTest::newRow("unknown key") << u"Wallpaper :w.png"_s << false << "CfgLines"_ba << 0;
}

void TestCfgValues::doubleClickGoesFurther()
{
    QFETCH(QString, line);
    QFETCH(bool, byEnter);
    QFETCH(QByteArray, focused);
    QFETCH(int, colourDialogs);
    ValueEditor editor({line});
    editor.select(0);
    if (byEnter)
        QTest::keyClick(editor.cfg(), Qt::Key_Return);
    else
        doubleClickRow(editor.cfg(), 0);
    // Text and number lines move the focus into their field; other lines leave it on the list.
    QVERIFY(editor.find<QWidget>(focused.constData())->hasFocus());
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Colour), colourDialogs);
    // No dialog of any other kind is expected, such as a file chooser.
    QCOMPARE(editor.prompts.count(ScriptedPrompts::Kind::Dialog), 0);
    QCOMPARE(editor.line(0), line);
    QVERIFY(!editor.state.cfgChanged());
}

void TestCfgValues::replacingTheLinesHidesTheBoxes_data()
{
    QTest::addColumn<Command>("replace");
    QTest::newRow("open") << Command([](ValueEditor& e) {
        // A scripted file choice opens a different menu.cfg holding a single line.
        e.prompts.chooseNextFile(e.workspace.writeFile(u"other/menu.cfg"_s, "X0 :1\r\n"));
        e.press("CfgOpenButton");
    });
    QTest::newRow("reload") << Command([](ValueEditor& e) { e.press("CfgReloadButton"); });
    QTest::newRow("reload of a file that is gone") << Command([](ValueEditor& e) {
        // Reloading after the file has been removed must still clear the boxes.
        QFile::remove(e.menuFolderFile(u"data/menu.cfg"_s));
        e.press("CfgReloadButton");
    });
    QTest::newRow("another menu folder") << Command([](ValueEditor& e) {
        // Switching to a newly made folder, which holds no menu.cfg.
        e.prompts.chooseNextFolder(e.workspace.makeFolder(u"otherMenu"_s));
        e.press("BrowseMenuFolderButton");
    });
}

void TestCfgValues::replacingTheLinesHidesTheBoxes()
{
    QFETCH(Command, replace);
    ValueEditor editor({u"ItemColor :64FF0000"_s});
    editor.select(0);
    QCOMPARE(editor.shownBox(), u"ColourBox"_s);
    replace(editor);
    // After replacing the lines, no box may remain visible and the description must be empty.
    QCOMPARE(editor.shownBox(), QString());
    QCOMPARE(editor.description(), QString());
}

void TestCfgValues::controlsHaveNames()
{
    // No lines are given; the four boxes are searched even though none is shown.
    ValueEditor editor({});
    for (const char* name : boxNames) {
        for (QWidget* control : editor.find<QGroupBox>(name)->findChildren<QWidget*>()) {
            // The text field inside the number box is the box itself to a screen reader.
            if ((control->focusPolicy() == Qt::NoFocus && !qobject_cast<QSlider*>(control)) ||
                qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
                continue;
            // Every remaining control needs an accessible name; on failure, the message gives the
            // control's object name.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
        }
    }
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(TestCfgValues)
#include "tst_cfgvalues.moc"
