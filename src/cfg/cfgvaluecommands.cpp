/*
 * Edits the value of the selected menu.cfg line through the box that matches its key's kind: text,
 * number, colour sliders with a dialog, or picture name with a chooser. showChosenLine fills the
 * boxes while m_filling is raised, so that filling writes nothing. Each later change goes through
 * an apply method into writeValue, which records one history step that replaces the selected line
 * and then asks for a redraw. Steps of one MergeKey kind merge until endMerging is called, and the
 * sliders, Enter and the dialogs decide where a step ends. restoreStep refills the boxes after an
 * undo or redo.
 */
#include "cfgvaluecommands.h"

#include "cfg/cfgline.h"
#include "cfg/keycatalogue.h"
#include "cfgeditorpage.h"
#include "cfgvalueboxes.h"
#include "common/appstate.h"
#include "common/documenthistory.h"
#include "common/linelist.h"
#include "common/menufolderfiles.h"
#include "common/paths.h"
#include "common/translate.h"
#include "links/filechooser.h"
#include "links/picturefile.h"
#include "platform/prompts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// Consecutive applies of one kind on one line merge into one undo step.
enum MergeKey
{
    // The kinds start at 1, so the 0 that choosePicture passes matches none of them.
    ColourMerge = 1,
    NumberMerge,
    TextMerge,
    ImageMerge,
};

// True only for a key press of Return or of the keypad's Enter; every other event, releases
// included, gives false.
bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CfgValueCommands::CfgValueCommands(AppState& state, Prompts& prompts, CfgEditorPage& page,
                                   QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_page(page), m_boxes(*page.valueBoxes())
{
    setObjectName(u"CfgValueCommands"_s);
    LineList* lines = page.cfgList();
    connect(lines, &LineList::userSelected, this, &CfgValueCommands::showChosenLine);
    connect(lines, &LineList::doubleClicked, this, &CfgValueCommands::editChosenLine);
    // The list and the three boxes get this object's eventFilter, which turns Enter into an apply
    // or, on the list, into editChosenLine.
    lines->installEventFilter(this);

    connect(m_boxes.textEdit(), &QLineEdit::textChanged, this, &CfgValueCommands::textEdited);
    m_boxes.textEdit()->installEventFilter(this);
    // The spin box's text and numberText both report to numberEdited, so one typed digit can
    // arrive twice; numberEdited drops the report that finds the line already written.
    connect(m_boxes.numberEdit(), &QSpinBox::textChanged, this, &CfgValueCommands::numberEdited);
    connect(m_boxes.numberText(), &QLineEdit::textChanged, this, &CfgValueCommands::numberEdited);
    m_boxes.numberEdit()->installEventFilter(this);
    connect(m_boxes.pictureNameField(), &QLineEdit::textChanged, this,
            &CfgValueCommands::pictureNameEdited);
    m_boxes.pictureNameField()->installEventFilter(this);

    DocumentHistory& history = page.history();
    for (QSlider* bar : m_boxes.sliders()) {
        // A drag (or a turn of the wheel) is one step; each key press or page click is a step
        // of its own. A slider moved with neither (a screen reader setting its value) moves as
        // a key moves it: a step of its own.
        connect(bar, &QSlider::valueChanged, this, [this, bar, &history] {
            // told is read and cleared on every value change, so an action's note covers only the
            // change that follows it.
            const bool told = m_barActionTold;
            m_barActionTold = false;
            // A key press first raises actionTriggered, which ends merging and sets told, so its
            // write merges only with what follows until the next action. A value set with no
            // action, no drag, no dialog and no filling is shut off by endMerging on both sides.
            const bool ownStep = !told && !bar->isSliderDown() && !m_settingBars && !m_filling;
            if (ownStep)
                history.endMerging();
            sliderMoved();
            if (ownStep)
                history.endMerging();
        });
        // Releasing the handle closes the drag's merged step, so the next drag starts a new one.
        connect(bar, &QSlider::sliderReleased, &history, &DocumentHistory::endMerging);
        connect(bar, &QSlider::actionTriggered, this, [this, &history](int action) {
            m_barActionTold = true;
            // SliderMove, raised by a drag or by the wheel, leaves merging on; page and step
            // actions each begin a new step.
            if (action != QAbstractSlider::SliderMove)
                history.endMerging();
        });
    }
    connect(m_boxes.colourButton(), &QPushButton::clicked, this, &CfgValueCommands::chooseColour);
    connect(&m_boxes, &CfgValueBoxes::swatchClicked, this, &CfgValueCommands::chooseColour);
    connect(&m_boxes, &CfgValueBoxes::colourTextDoubleClicked, this,
            &CfgValueCommands::chooseColour);
    connect(m_boxes.browsePictureButton(), &QPushButton::clicked, this,
            &CfgValueCommands::choosePicture);
    connect(&m_boxes, &CfgValueBoxes::pictureAreaClicked, this, &CfgValueCommands::choosePicture);
    connect(&m_boxes, &CfgValueBoxes::pictureNameDoubleClicked, this,
            &CfgValueCommands::choosePicture);

    // Each undo or redo refills the boxes from the restored line.
    connect(&history, &DocumentHistory::stepApplied, this, &CfgValueCommands::restoreStep);
}

void CfgValueCommands::setChooser(FileChooser& chooser)
{
    m_chooser = &chooser;
}

void CfgValueCommands::showChosenLine()
{
    // Ending the merge first keeps the next edit on this line out of the previous line's step.
    m_page.history().endMerging();
    // Filling the boxes raises their change events at once; none of them may write.
    const QScopedValueRollback filling(m_filling, true);
    m_page.descriptionLabel()->clear();
    // With no selection, a comment or an unknown key, the early returns below leave the boxes
    // hidden and the colour text empty.
    m_boxes.hideBoxes();
    m_boxes.colourText()->clear();
    const LineList* lines = m_page.cfgList();
    const int row = lines->selectedRow();
    if (row < 0)
        return;
    const QString line = lines->line(row);
    m_page.descriptionLabel()->setText(describeLine(line));
    const CfgLine split = splitCfgLine(line);
    // m_key keeps the key part as split, so each write keeps the line's own spacing before the
    // ':'.
    m_key = split.key;
    const CfgKey* key = findKey(line);
    if (!key)
        return;
    m_boxes.showBoxFor(key->kind);
    switch (key->kind) {
    case KeyKind::Text:
        m_boxes.textEdit()->setText(split.value);
        break;
    case KeyKind::Colour:
        showColour(split.value);
        break;
    case KeyKind::Image:
        m_boxes.hidePictureSize();
        m_boxes.pictureNameField()->setText(split.value);
        // When showing a line, a missing picture file only hides the preview and reports nothing.
        previewPicture(picturePath(split.value), WhenMissing::HidePicture);
        break;
    case KeyKind::Number: {
        const std::optional<int> number = readCfgNumber(split.value);
        // A value that is no number shows 0; the box stays usable, and editing it rewrites the
        // line.
        m_boxes.numberEdit()->setValue(number.value_or(0));
        if (!number)
            m_prompts.error(translate("\"%1\" не является целым числом").arg(split.value));
        break;
    }
    }
}

// The sliders take the pairs of the value as they are read, red first; the box clamps each to
// its range. The colour text shows the value as it stands.
void CfgValueCommands::showColour(const QString& value)
{
    // The value is read in pairs of characters: 0–1 feed alpha, 2–3 blue, 4–5 green and 6–7 red,
    // so the sliders are set red first.
    m_boxes.colourText()->setText(value);
    const auto pair = [&](int index) {
        return readHex(value.mid(index * 2, 2), messagesTo(m_prompts));
    };
    m_boxes.redSlider()->setValue(pair(3));
    m_boxes.greenSlider()->setValue(pair(2));
    m_boxes.blueSlider()->setValue(pair(1));
    m_boxes.alphaSlider()->setValue(pair(0));
}

void CfgValueCommands::editChosenLine()
{
    const LineList* lines = m_page.cfgList();
    const int row = lines->selectedRow();
    // A row below 0 stops the check before any line is read.
    const CfgKey* key = row < 0 ? nullptr : findKey(lines->line(row));
    if (!key)
        return;
    switch (key->kind) {
    case KeyKind::Text:
        m_boxes.textEdit()->setFocus();
        break;
    case KeyKind::Colour:
        chooseColour();
        break;
    case KeyKind::Image:
        choosePicture();
        break;
    case KeyKind::Number:
        m_boxes.numberEdit()->setFocus();
        break;
    }
}

void CfgValueCommands::showLine(int row)
{
    LineList* lines = m_page.cfgList();
    // A row outside the list is ignored and leaves the selection and the boxes as they were.
    if (row < 0 || row >= lines->count())
        return;
    lines->selectRow(row);
    lines->setFocus();
    showChosenLine();
}

void CfgValueCommands::resetEditorArea()
{
    m_page.history().endMerging();
    m_page.descriptionLabel()->clear();
    // Unlike showChosenLine, this leaves m_key and the boxes' contents untouched and only hides
    // them.
    m_boxes.hideBoxes();
}

void CfgValueCommands::textEdited()
{
    if (!m_filling)
        applyText();
}

void CfgValueCommands::numberEdited()
{
    QSpinBox* box = m_boxes.numberEdit();
    // An emptied box shows 0 at once, selected, so that the next digit replaces it.
    if (box->text().isEmpty()) {
        box->setValue(0);
        box->selectAll();
    }
    if (m_filling)
        return;
    const LineList* lines = m_page.cfgList();
    const int row = lines->selectedRow();
    // With the key part "X0 " and the text "5", the joined line is "X0 :5"; a second report of
    // that same text finds the line already equal and writes nothing.
    if (row >= 0 && lines->line(row) == joinCfgLine(m_key, box->text()))
        return;
    applyNumber();
}

void CfgValueCommands::pictureNameEdited()
{
    if (!m_filling)
        applyPictureName();
}

void CfgValueCommands::sliderMoved()
{
    if (m_filling)
        return;
    // The colour text is built in the order alpha, blue, green, red, the same order showColour
    // reads.
    m_boxes.colourText()->setText(
        cfgColourText({m_boxes.alphaSlider()->value(), m_boxes.blueSlider()->value(),
                       m_boxes.greenSlider()->value(), m_boxes.redSlider()->value()}));
    applyColour();
}

void CfgValueCommands::chooseColour()
{
    // The dialog opens on the colour last chosen in it, which is black the first time, not on the
    // line's colour.
    QColor chosen = m_dialogColour;
    if (!m_prompts.chooseColor(chosen))
        return;
    m_dialogColour = chosen;
    // The line passes through the colours between, as each slider moves; the alpha stays. The
    // whole choice is one step.
    DocumentHistory& history = m_page.history();
    history.endMerging();
    {
        // Each setValue raises valueChanged, which writes through sliderMoved; m_settingBars stops
        // each write from being its own step. With endMerging on both sides, the three writes
        // become one step. For pure red chosen over black, the line passes through red changed,
        // then green, then blue.
        const QScopedValueRollback setting(m_settingBars, true);
        m_boxes.redSlider()->setValue(chosen.red());
        m_boxes.greenSlider()->setValue(chosen.green());
        m_boxes.blueSlider()->setValue(chosen.blue());
    }
    // The text takes the chosen channels and the alpha slider's value, then applyColour writes it
    // into the same step.
    m_boxes.colourText()->setText(cfgColourText(
        {m_boxes.alphaSlider()->value(), chosen.blue(), chosen.green(), chosen.red()}));
    applyColour();
    history.endMerging();
}

void CfgValueCommands::choosePicture()
{
    // A missing chooser, a failed setUp, a cancelled dialog or an empty name each stop the method
    // before anything changes.
    if (!m_chooser || !m_chooser->setUp(ChooserUse::CfgImage) ||
        m_prompts.exec(*m_chooser) != QDialog::Accepted || m_chooser->chosenName().isEmpty())
        return;
    m_boxes.hidePictureSize();
    {
        // The name is applied below, as the choice it is, not as typing.
        const QScopedValueRollback filling(m_filling, true);
        // m_filling keeps pictureNameEdited from writing the name as a typed ImageMerge step.
        m_boxes.pictureNameField()->setText(m_chooser->chosenName());
    }
    // A chosen picture that cannot be read is reported and not written into the line.
    if (!previewPicture(m_chooser->chosenPath(), WhenMissing::ShowNothing))
        return;
    // Merge key 0 belongs to no MergeKey kind, and Redraw::Always redraws the preview even with
    // auto-update off.
    writeValue(m_boxes.pictureNameField()->text(), 0, Redraw::Always);
    requestRedraw(Redraw::Always);
}

void CfgValueCommands::applyColour()
{
    // cfgColourValue turns the shown colour text into the value stored in the line.
    writeValue(cfgColourValue(m_boxes.colourText()->text()), ColourMerge, Redraw::WhenAutoUpdating);
    requestRedraw(Redraw::WhenAutoUpdating);
}

void CfgValueCommands::applyNumber()
{
    writeValue(m_boxes.numberEdit()->text(), NumberMerge, Redraw::WhenAutoUpdating);
    requestRedraw(Redraw::WhenAutoUpdating);
}

void CfgValueCommands::applyText()
{
    // A text value never asks for a redraw, neither when applied nor when undone.
    writeValue(m_boxes.textEdit()->text(), TextMerge, Redraw::Never);
}

void CfgValueCommands::applyPictureName()
{
    // The name is written even when it names no file. A redraw is asked for unless previewPicture
    // found the file unreadable.
    m_boxes.hidePictureSize();
    const QString name = m_boxes.pictureNameField()->text();
    writeValue(name, ImageMerge, Redraw::WhenAutoUpdating);
    if (previewPicture(picturePath(name), WhenMissing::ShowNothing))
        requestRedraw(Redraw::WhenAutoUpdating);
}

void CfgValueCommands::writeValue(const QString& value, int mergeKey, Redraw redraw)
{
    LineList* lines = m_page.cfgList();
    const int row = lines->selectedRow();
    // With no selected row nothing is written, and cfgChanged is left as it was.
    if (row < 0)
        return;
    // The redraw mode goes into the step as an int, the same type that stepApplied hands back to
    // restoreStep.
    m_page.history().record(
        translate("Изменение значения"),
        [&] { lines->replaceLine(row, joinCfgLine(m_key, value)); }, mergeKey, int(redraw));
    m_state.setCfgChanged(true);
}

void CfgValueCommands::requestRedraw(Redraw redraw)
{
    // Redraw::Never emits neither signal.
    if (redraw == Redraw::Always)
        Q_EMIT previewRefreshRequested();
    else if (redraw == Redraw::WhenAutoUpdating)
        Q_EMIT autoUpdateRefreshRequested();
}

void CfgValueCommands::restoreStep(int redraw)
{
    // showChosenLine refills the boxes under m_filling, so the refill itself writes nothing new.
    showChosenLine();
    requestRedraw(Redraw(redraw));
}

// A value that leads out of the menu folder names no picture: nothing outside is read.
QString CfgValueCommands::picturePath(const QString& value) const
{
    return MenuFolderFiles(m_state.menuFolder())
        .fileBelow(u"\\data\\images\\"_s + value)
        .filePath();
}

bool CfgValueCommands::previewPicture(const QString& path, WhenMissing whenMissing)
{
    // A missing file is not an error: the preview is hidden or blanked and the result is still
    // true.
    if (!fileExists(path)) {
        if (whenMissing == WhenMissing::HidePicture)
            m_boxes.hidePicture();
        else
            m_boxes.showNoPicture();
        return true;
    }
    // Only these exact spellings are previewed; "bg.PNG" or a phone picture shows nothing.
    const QString extension = extensionPart(path);
    if (extension != u".png"_s && extension != u".bmp"_s) {
        m_boxes.showNoPicture();
        return true;
    }
    // Only an existing .png or .bmp file reaches here. A null image gives false, and choosePicture
    // then leaves the line alone.
    const QImage picture = readPictureOrReport(path, m_prompts);
    if (picture.isNull()) {
        m_boxes.showNoPicture();
        return false;
    }
    m_boxes.showPicture(picture);
    return true;
}

bool CfgValueCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is consumed (true) on all four watched widgets, so none of them gets it.
    if (isEnter(event)) {
        // Enter confirms what was typed: the next key starts a new undo step.
        if (watched == m_boxes.textEdit()) {
            applyText();
            m_page.history().endMerging();
            return true;
        }
        if (watched == m_boxes.numberEdit()) {
            applyNumber();
            m_page.history().endMerging();
            return true;
        }
        if (watched == m_boxes.pictureNameField()) {
            applyPictureName();
            m_page.history().endMerging();
            return true;
        }
        // Enter on the list does what a double click does.
        if (watched == m_page.cfgList()) {
            editChosenLine();
            return true;
        }
    }
    // Every other event goes on unchanged.
    return QObject::eventFilter(watched, event);
}
