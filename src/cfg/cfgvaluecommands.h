#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class AppState;
class CfgEditorPage;
class CfgValueBoxes;
class FileChooser;
class Prompts;

// The value editors of menu.cfg: selecting a line shows its description and the box of its
// key's kind filled with its value; every change made in the box is written back into
// the selected line at once, as one undoable step, and the preview is asked to redraw as the
// kind of value says. A double click on a line (or Enter on it) goes one step further: the
// colour dialog, the picture chooser, or the focus into the text or number box.
class CfgValueCommands : public QObject
{
    Q_OBJECT

public:
    CfgValueCommands(AppState& state, Prompts& prompts, CfgEditorPage& page,
                     QObject* parent = nullptr);

    // The picture chooser is a dialog made after the main window.
    void setChooser(FileChooser& chooser);

    // Shows the selected line's description and value box.
    void showChosenLine();
    void editChosenLine();
    // Selects a line (counted from 0), gives the list the focus and shows the line's value.
    void showLine(int row);
    // Hides the boxes and clears the description, after the lines were replaced as a whole.
    void resetEditorArea();

    // The colour dialog: the chosen red, green and blue go through the sliders in that order.
    void chooseColour();
    // The picture chooser on the menu folder's data\images: the chosen name becomes the value.
    void choosePicture();

    // The four apply operations: the selected line becomes its key part, ':' and the box's value.
    void applyColour();
    void applyNumber();
    void applyText();
    void applyPictureName();

Q_SIGNALS:
    // A picture was chosen: the preview is to be drawn again whatever auto-update says.
    void previewRefreshRequested();
    // A colour, number or picture name was applied: the preview is to be drawn again while
    // auto-update is on.
    void autoUpdateRefreshRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How an applied value (and its undoing) redraws the preview.
    enum class Redraw
    {
        Never,
        WhenAutoUpdating,
        Always
    };

    void textEdited();
    // The number box reports its number's changes (keys, arrows, wheel) and its text's
    // (typing, an emptied box); a change that reaches the line twice is applied once.
    void numberEdited();
    void pictureNameEdited();
    // A slider moved: the others' twin handlers differ only in the slider they name.
    void sliderMoved();

    void showColour(const QString& value);
    // Writes the selected line as one step of the history; applies of the same kind on the
    // same line merge into one step (a slider drag, typing) until the merging is ended.
    void writeValue(const QString& value, int mergeKey, Redraw redraw);
    void requestRedraw(Redraw redraw);
    // The picture a value names, below the menu folder's data\images.
    QString picturePath(const QString& value) const;
    enum class WhenMissing
    {
        HidePicture,
        ShowNothing
    };
    // Shows a PNG or BMP picture (by its exact extension) with its size; any other existing
    // file shows nothing. False when the picture could not be read, after the report.
    bool previewPicture(const QString& path, WhenMissing whenMissing);
    // An undo or a redo restored a line: the box follows it, and the preview redraws as the
    // step's apply did.
    void restoreStep(int redraw);

    AppState& m_state;
    Prompts& m_prompts;
    CfgEditorPage& m_page;
    CfgValueBoxes& m_boxes;
    FileChooser* m_chooser = nullptr;
    // Raised while showChosenLine fills the boxes, whose changes then write nothing.
    bool m_filling = false;
    // Raised while the colour dialog's choice moves the sliders, which then make one step.
    bool m_settingBars = false;
    // A key, a page click or the wheel tells its action before it moves a slider.
    bool m_barActionTold = false;
    // The key part of the selected line, blank and all, that every apply writes back.
    QString m_key;
    // The colour dialog opens with the colour last chosen in it.
    QColor m_dialogColour = Qt::black;
};
