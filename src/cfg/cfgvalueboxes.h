#pragma once

#include "cfg/keycatalogue.h"

#include <QWidget>

class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class RoundedPanel;

// The four value editors under the list of menu.cfg lines, sharing one place, at most one shown:
// the text box, the number box, the colour box (four sliders, the colour text, the swatch and the
// colour dialog button) and the image box (the file name, the chooser button and the picture with
// its size). The values they show and what their changes do are CfgValueCommands'.
//
// The colour box keeps its slider labels and its swatch in step with the sliders, whoever moves
// them.
class CfgValueBoxes : public QWidget
{
    Q_OBJECT

public:
    explicit CfgValueBoxes(QWidget* parent = nullptr);

    // Shows the box of a kind of key and hides the others.
    void showBoxFor(KeyKind kind);
    void hideBoxes();
    // The box shown, or null.
    QGroupBox* shownBox() const;
    // The height the place of the boxes needs for the tallest of them.
    int tallestBoxHeight() const;

    QLineEdit* textEdit() const { return m_textEdit; }
    QSpinBox* numberEdit() const { return m_numberEdit; }
    // The text field of the number box: it reports every change of the text, an empty text
    // included, where the box itself reports only changes of its number.
    QLineEdit* numberText() const;

    // The sliders in the order red, green, blue, alpha.
    QSlider* redSlider() const { return m_sliders[0]; }
    QSlider* greenSlider() const { return m_sliders[1]; }
    QSlider* blueSlider() const { return m_sliders[2]; }
    QSlider* alphaSlider() const { return m_sliders[3]; }
    QList<QSlider*> sliders() const { return {m_sliders, m_sliders + 4}; }
    QLineEdit* colourText() const { return m_colourText; }
    RoundedPanel* swatch() const { return m_swatch; }
    QPushButton* colourButton() const { return m_colourButton; }

    QLineEdit* pictureNameField() const { return m_pictureName; }
    QPushButton* browsePictureButton() const { return m_browsePicture; }
    // The picture area: the panel and the picture in it, both opening the chooser when clicked.
    QWidget* pictureArea() const { return m_pictureArea; }
    QLabel* picture() const { return m_picture; }
    // Shows a picture, fitted into the area, with its size under the file name.
    void showPicture(const QImage& picture);
    // The picture area shows nothing; the size stays hidden.
    void showNoPicture();
    // The picture is hidden altogether, and its size too.
    void hidePicture();
    void hidePictureSize();

Q_SIGNALS:
    // A click on the swatch, which chooses the colour as the colour button does.
    void swatchClicked();
    // A click on the picture area.
    void pictureAreaClicked();
    void colourTextDoubleClicked();
    void pictureNameDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* buildTextBox();
    QGroupBox* buildNumberBox();
    QGroupBox* buildColourBox();
    QGroupBox* buildImageBox();
    // The four value boxes, which lie in one place.
    QList<QGroupBox*> boxes() const;
    // The swatch shows the colour of the red, green and blue sliders.
    void showSwatchColour();

    QGroupBox* m_textBox;
    QGroupBox* m_numberBox;
    QGroupBox* m_colourBox;
    QGroupBox* m_imageBox;
    QLineEdit* m_textEdit = nullptr;
    QSpinBox* m_numberEdit = nullptr;
    QSlider* m_sliders[4] = {};
    QLineEdit* m_colourText = nullptr;
    RoundedPanel* m_swatch = nullptr;
    QPushButton* m_colourButton = nullptr;
    QLineEdit* m_pictureName = nullptr;
    QPushButton* m_browsePicture = nullptr;
    QWidget* m_pictureArea = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_pictureSize = nullptr;
};
