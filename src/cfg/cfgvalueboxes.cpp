/*
 * Builds the four value editors of the menu.cfg page, all in the same grid cell, and switches
 * which one is shown. Each box is a group box built by its own build method, which stores the
 * inner widgets in members for the accessors. Mouse events of the swatch, the colour text, the
 * file name field and the picture area are caught in eventFilter and turned into signals. The
 * sliders drive their labels and the swatch directly, so those stay right however a value is set.
 * Reading and writing the values is done elsewhere through the accessors.
 */
#include "cfgvalueboxes.h"

#include "cfg/cfgline.h"
#include "common/linelist.h"
#include "common/readonlyfield.h"
#include "common/roundedpanel.h"
#include "common/translate.h"
#include "links/picturefile.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Pixel size of the fixed-pitch font for the number field, the slider labels and the colour text.
constexpr int valueFontPixels = 13;
constexpr int numberMaximum = 320;
// Red, green and blue run 0 to 255; alpha only to 100, so its slider stops at 64 in hex.
constexpr int componentMaximum = 255;
constexpr int alphaMaximum = 100;
constexpr QSize swatchSize(72, 40);
constexpr QSize pictureAreaSize(176, 112);

QGroupBox* valueBox(const char* objectName, const char* caption, QWidget* parent)
{
    auto* box = new QGroupBox(translate(caption), parent);
    box->setObjectName(QString::fromLatin1(objectName));
    // Every box starts hidden, so shownBox returns null until showBoxFor is called.
    box->hide();
    return box;
}

// A value of menu.cfg ends at a ':', so a text or file name typed with one would lose its end
// when the file is read again: the boxes do not take it.
void refuseColons(QLineEdit* edit)
{
    // The validator is parented to the edit, so it is deleted with it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[^:]*"_s), edit));
}

// A spin box that lets its owner see the text field inside it.
class NumberBox : public QSpinBox
{
public:
    using QSpinBox::lineEdit;
    using QSpinBox::QSpinBox;
};

bool isLeftClick(QEvent* event)
{
    // Acts on the release, not the press, as a button does.
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

CfgValueBoxes::CfgValueBoxes(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ValueBoxes"_s);
    m_textBox = buildTextBox();
    m_numberBox = buildNumberBox();
    m_colourBox = buildColourBox();
    m_imageBox = buildImageBox();

    // All four lie in one place; only the shown one takes room.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // All four boxes share cell 0,0; hidden ones take no room, and the top alignment keeps a short
    // box from being stretched.
    for (QGroupBox* box : boxes())
        layout->addWidget(box, 0, 0, Qt::AlignTop);
    // A fixed vertical policy keeps the page from stretching the area beyond the shown box's
    // height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QGroupBox* CfgValueBoxes::buildTextBox()
{
    QGroupBox* box = valueBox("TextBox", "Строка", this);
    m_textEdit = new QLineEdit(box);
    m_textEdit->setObjectName(u"TextField"_s);
    m_textEdit->setAccessibleName(box->title());
    // A text value has no length limit.
    m_textEdit->setMaxLength(std::numeric_limits<int>::max());
    refuseColons(m_textEdit);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(m_textEdit);
    return box;
}

QGroupBox* CfgValueBoxes::buildNumberBox()
{
    QGroupBox* box = valueBox("NumberBox", "Значение", this);
    m_numberEdit = new NumberBox(box);
    m_numberEdit->setObjectName(u"NumberField"_s);
    m_numberEdit->setAccessibleName(box->title());
    // Values outside 0 to 320 are clamped by the spin box.
    m_numberEdit->setRange(0, numberMaximum);
    m_numberEdit->setValue(0);
    m_numberEdit->setFont(fixedPitchFont(valueFontPixels));
    m_numberEdit->setMinimumWidth(96);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(m_numberEdit);
    layout->addStretch();
    return box;
}

QGroupBox* CfgValueBoxes::buildColourBox()
{
    QGroupBox* box = valueBox("ColourBox", "Цвет", this);
    struct Bar
    {
        const char* name;
        const char* labelName;
        const char* caption;
        int maximum;
    };
    const Bar bars[] = {
        {"RedSlider", "RedLabel", "Красный (R):", componentMaximum},
        {"GreenSlider", "GreenLabel", "Зеленый (G):", componentMaximum},
        {"BlueSlider", "BlueLabel", "Синий (B):", componentMaximum},
        {"AlphaSlider", "AlphaLabel", "Прозрачность (A):", alphaMaximum},
    };
    auto* layout = new QGridLayout(box);
    const QFont valueFont = fixedPitchFont(valueFontPixels);
    // The row order is the order of m_sliders, which the red, green, blue and alpha accessors
    // index.
    for (int row = 0; row < 4; ++row) {
        const Bar& bar = bars[row];
        auto* caption = new QLabel(translate(bar.caption), box);
        auto* slider = new QSlider(Qt::Horizontal, box);
        slider->setObjectName(QString::fromLatin1(bar.name));
        slider->setAccessibleName(caption->text());
        slider->setRange(0, bar.maximum);
        // The alpha slider steps by 10 of 100 per page; the colour sliders by 16 of 255.
        slider->setPageStep(bar.maximum == alphaMaximum ? 10 : 16);
        // Each slider starts at its maximum, and the label is set to match because setValue runs
        // before its connection exists.
        slider->setValue(bar.maximum);
        caption->setBuddy(slider);
        auto* label = new QLabel(sliderPositionText(bar.maximum), box);
        label->setObjectName(QString::fromLatin1(bar.labelName));
        label->setFont(valueFont);
        // Sized for the widest text a slider can show, so the label does not resize as the slider
        // moves.
        label->setMinimumWidth(QFontMetrics(valueFont).horizontalAdvance(u"255 / FF"_s));
        // The label reads the slider's position however it is moved.
        connect(slider, &QSlider::valueChanged, label,
                [label](int position) { label->setText(sliderPositionText(position)); });
        // The swatch shows only red, green and blue, so moving alpha redraws it without a visible
        // change.
        connect(slider, &QSlider::valueChanged, this, &CfgValueBoxes::showSwatchColour);
        layout->addWidget(caption, row, 0);
        layout->addWidget(slider, row, 1);
        layout->addWidget(label, row, 2);
        m_sliders[row] = slider;
    }

    m_swatch = new RoundedPanel(box);
    m_swatch->setObjectName(u"ColourSwatch"_s);
    m_swatch->setAccessibleName(translate("Образец цвета"));
    m_swatch->setBorder(Qt::gray, 1);
    m_swatch->setFixedSize(swatchSize);
    m_swatch->installEventFilter(this);
    // Called once here because the sliders were set before this connection was made.
    showSwatchColour();

    m_colourText = new QLineEdit(u"FFFFFFFF"_s, box);
    m_colourText->setObjectName(u"ColourText"_s);
    m_colourText->setAccessibleName(translate("Значение цвета (AABBGGRR)"));
    // The colour text cannot be typed into; the event filter turns a double click on it into
    // colourTextDoubleClicked.
    makeReadOnly(m_colourText);
    m_colourText->setFont(valueFont);
    m_colourText->setFixedWidth(swatchSize.width() + 24);
    m_colourText->installEventFilter(this);

    m_colourButton = new QPushButton(translate("Палитра..."), box);
    m_colourButton->setObjectName(u"ColourButton"_s);

    auto* colourColumn = new QVBoxLayout;
    colourColumn->addWidget(m_swatch, 0, Qt::AlignHCenter);
    colourColumn->addWidget(m_colourText);
    colourColumn->addWidget(m_colourButton);
    colourColumn->addStretch();
    // The swatch column spans all four slider rows in column 3.
    layout->addLayout(colourColumn, 0, 3, 4, 1);
    layout->setColumnStretch(1, 1);
    return box;
}

QGroupBox* CfgValueBoxes::buildImageBox()
{
    QGroupBox* box = valueBox("ImageBox", "Изображение", this);
    m_pictureName = new QLineEdit(box);
    m_pictureName->setObjectName(u"PictureNameField"_s);
    m_pictureName->setAccessibleName(translate("Файл изображения"));
    m_pictureName->setMaxLength(std::numeric_limits<int>::max());
    refuseColons(m_pictureName);
    m_pictureName->installEventFilter(this);
    m_browsePicture = new QPushButton(translate("Обзор..."), box);
    m_browsePicture->setObjectName(u"BrowsePictureButton"_s);
    m_pictureSize = new QLabel(box);
    m_pictureSize->setObjectName(u"PictureSize"_s);
    // The size label stays hidden until showPicture has a picture to measure.
    m_pictureSize->hide();

    auto* area = new QFrame(box);
    area->setObjectName(u"PictureArea"_s);
    area->setFrameShape(QFrame::StyledPanel);
    area->setFrameShadow(QFrame::Sunken);
    area->setFixedSize(pictureAreaSize);
    area->setCursor(Qt::PointingHandCursor);
    area->setToolTip(translate("Выбрать изображение"));
    // The picture label fills most of the frame and receives clicks on its own, so both are
    // filtered to reach the same signal.
    area->installEventFilter(this);
    m_pictureArea = area;
    m_picture = new QLabel(area);
    m_picture->setObjectName(u"Picture"_s);
    m_picture->setAccessibleName(translate("Предпросмотр изображения"));
    m_picture->setAlignment(Qt::AlignCenter);
    // Eight pixels smaller than the frame, leaving room for its border around the picture.
    m_picture->setFixedSize(pictureAreaSize - QSize(8, 8));
    m_picture->installEventFilter(this);
    auto* areaLayout = new QHBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->addWidget(m_picture, 0, Qt::AlignCenter);

    auto* layout = new QGridLayout(box);
    layout->addWidget(m_pictureName, 0, 0);
    layout->addWidget(m_browsePicture, 0, 1);
    layout->addWidget(m_pictureSize, 1, 0, 1, 2);
    // The stretch row below keeps the file name and size at the top next to the taller picture
    // area.
    layout->setRowStretch(2, 1);
    layout->addWidget(area, 0, 2, 3, 1);
    layout->setColumnStretch(0, 1);
    return box;
}

QList<QGroupBox*> CfgValueBoxes::boxes() const
{
    return {m_textBox, m_numberBox, m_colourBox, m_imageBox};
}

void CfgValueBoxes::showBoxFor(KeyKind kind)
{
    QGroupBox* shown = nullptr;
    // A kind not listed leaves shown null, and the loop below then hides every box.
    switch (kind) {
    case KeyKind::Text:
        shown = m_textBox;
        break;
    case KeyKind::Number:
        shown = m_numberBox;
        break;
    case KeyKind::Colour:
        shown = m_colourBox;
        break;
    case KeyKind::Image:
        shown = m_imageBox;
        break;
    }
    for (QGroupBox* box : boxes())
        box->setVisible(box == shown);
}

void CfgValueBoxes::hideBoxes()
{
    for (QGroupBox* box : boxes())
        box->hide();
}

QGroupBox* CfgValueBoxes::shownBox() const
{
    for (QGroupBox* box : boxes()) {
        // isHidden reads the box's own state, so this works even while the page itself is not
        // shown, when isVisible would be false for all.
        if (!box->isHidden())
            return box;
    }
    return nullptr;
}

QLineEdit* CfgValueBoxes::numberText() const
{
    // The cast holds because buildNumberBox created m_numberEdit as a NumberBox.
    return static_cast<NumberBox*>(m_numberEdit)->lineEdit();
}

int CfgValueBoxes::tallestBoxHeight() const
{
    int tallest = 0;
    // Hidden boxes still give a size hint, so the place can be sized before any box is shown.
    for (const QGroupBox* box : boxes())
        tallest = std::max(tallest, box->sizeHint().height());
    return tallest;
}

void CfgValueBoxes::showSwatchColour()
{
    m_swatch->setFillColour(
        QColor(redSlider()->value(), greenSlider()->value(), blueSlider()->value()));
}

void CfgValueBoxes::showPicture(const QImage& picture)
{
    // The pixmap is made for the label's fixed size, not the picture's own.
    m_picture->setPixmap(pixmapWithin(picture, m_picture->size()));
    m_picture->show();
    m_pictureSize->setText(QString::number(picture.width()) + u'x' +
                           QString::number(picture.height()));
    m_pictureSize->show();
}

void CfgValueBoxes::showNoPicture()
{
    // An empty pixmap clears the area but keeps the label shown; the size label is left as it is.
    m_picture->setPixmap(QPixmap());
    m_picture->show();
}

void CfgValueBoxes::hidePicture()
{
    m_picture->hide();
}

void CfgValueBoxes::hidePictureSize()
{
    m_pictureSize->hide();
}

bool CfgValueBoxes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_swatch && isLeftClick(event)) {
        Q_EMIT swatchClicked();
        // Returning true consumes the click so the watched widget does not handle it as well.
        return true;
    }
    if ((watched == m_pictureArea || watched == m_picture) && isLeftClick(event)) {
        Q_EMIT pictureAreaClicked();
        return true;
    }
    // Double clicks are checked separately because isLeftClick accepts only button releases.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_colourText) {
            Q_EMIT colourTextDoubleClicked();
            return true;
        }
        if (watched == m_pictureName) {
            Q_EMIT pictureNameDoubleClicked();
            return true;
        }
    }
    // Every other event goes on to the watched widget as usual.
    return QWidget::eventFilter(watched, event);
}
