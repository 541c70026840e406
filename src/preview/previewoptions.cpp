/*
 * Builds the preview options box with fixed geometry and turns the user's changes into
 * redrawRequested, while changes made by code stay silent. m_settingQuietly is the flag that
 * separates the two: chooseWallpaper raises it for the length of its change, and
 * optionChangedByUser and the auto-update handler check it. settings() reads the widgets into what
 * a render needs for a given screen size. saved() and applySaved() carry the choices to and from
 * stored preferences. Clicks on the colour swatch reach the program through the event filter,
 * because the swatch is not a button.
 */
#include "previewoptions.h"

#include "common/roundedpanel.h"
#include "common/screenreader.h"
#include "common/translate.h"
#include "phonepictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Sets the object name from a Latin-1 C string and returns the same widget, so creating and naming
// a widget fit in one expression.
template <typename Widget> Widget* named(Widget* widget, const char* objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// A radio button that tells whether a click is choosing it: a click on a button not yet chosen
// both checks it and reports the click, and that is one change, not two.
class ChoiceButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;
    bool isBeingClicked() const { return m_clicking; }

protected:
    void nextCheckState() override
    {
        // m_clicking is true only during the base call, which is where a click checks the button
        // and emits toggled. The toggled handler below therefore sees isBeingClicked and leaves
        // the redraw to clicked.
        const QScopedValueRollback clicking(m_clicking, true);
        QRadioButton::nextCheckState();
    }

private:
    bool m_clicking = false;
};

} // namespace

PreviewOptions::PreviewOptions(QWidget* parent)
    : QGroupBox(translate("Опции предпросмотра"), parent)
{
    setObjectName(QStringLiteral("PreviewOptions"));
    // The box's size is fixed, and every child below is placed at absolute coordinates inside it.
    setFixedSize(256, 166);

    auto* fontLabel = new QLabel(translate("Шрифт:"), this);
    fontLabel->setGeometry(6, 20, 48, 22);
    m_font = named(new QFontComboBox(this), "FontBox");
    // Until a font is chosen the items are drawn in Times New Roman, and the box says so; where
    // that font is not installed, its hint names the one drawn in its place.
    m_font->setCurrentIndex(-1);
    m_font->setEditText(QString::fromLatin1(defaultItemFont));
    // QFontInfo gives the family the system actually matched, which differs from the requested
    // name when that font is missing.
    const QString drawnFamily = QFontInfo(QFont(m_font->currentText())).family();
    if (drawnFamily != m_font->currentText())
        m_font->setToolTip(translate("Шрифт Times New Roman не установлен, пункты рисуются "
                                     "шрифтом ") +
                           drawnFamily);
    m_font->setGeometry(56, 20, 140, 22);
    fontLabel->setBuddy(m_font);
    m_font->setAccessibleName(fontLabel->text());
    m_fontSize = named(new QSpinBox(this), "FontSizeBox");
    m_fontSize->setRange(5, 20);
    m_fontSize->setValue(10);
    // This is the text the first draw used; sizeChanged compares against it to skip signals that
    // change nothing.
    m_sizeTextDrawn = m_fontSize->cleanText();
    m_fontSize->setGeometry(200, 20, 50, 22);
    m_fontSize->setAccessibleName(translate("Размер шрифта"));

    m_size = named(new QComboBox(this), "SizeBox");
    for (const QSize size : phoneScreenSizes())
        m_size->addItem(screenSizeText(size));
    // The last screen size is chosen at start; screenSize() falls back to it as well.
    m_size->setCurrentIndex(int(phoneScreenSizes().size()) - 1);
    m_size->setGeometry(6, 46, 84, 22);
    m_size->setAccessibleName(translate("Размер экрана"));
    labelDropDownForScreenReaders(m_size);
    // The ChoiceButton pointer is kept so the connections below can ask it isBeingClicked.
    auto* background = named(new ChoiceButton(this), "BackgroundChoice");
    m_background = background;
    m_background->setAccessibleName(translate("Фон"));
    m_background->setGeometry(96, 48, 18, 18);
    m_changeBackground =
        named(new QPushButton(translate("Фон..."), this), "ChangeBackgroundButton");
    m_changeBackground->setGeometry(116, 46, 70, 22);
    m_swatch = named(new RoundedPanel(this), "BackgroundSwatch");
    m_swatch->setFillColour(Qt::yellow);
    m_swatch->setGeometry(192, 46, 58, 22);
    m_swatch->setAccessibleName(translate("Цвет фона"));
    // Without this filter the swatch's clicks would never reach eventFilter.
    m_swatch->installEventFilter(this);

    m_refresh = named(new QPushButton(translate("Обновить"), this), "RefreshButton");
    m_refresh->setGeometry(6, 72, 84, 22);
    auto* wallpaper = named(new ChoiceButton(this), "WallpaperChoice");
    m_wallpaper = wallpaper;
    m_wallpaper->setAccessibleName(translate("Обои"));
    m_wallpaper->setGeometry(96, 74, 18, 18);
    m_changeWallpaper = named(new QPushButton(translate("Обои..."), this), "ChangeWallpaperButton");
    m_changeWallpaper->setGeometry(116, 72, 70, 22);
    m_phoneView = named(new QPushButton(translate("Телефон"), this), "PhoneViewButton");
    m_phoneView->setToolTip(translate("Предпросмотр в отдельном окне: увеличение, все экраны, "
                                      "картинка в файл (F6)"));
    m_phoneView->setGeometry(192, 72, 58, 22);
    m_wallpaperPath = named(new QLabel(this), "WallpaperPath");
    // The hidden label only stores the chosen wallpaper path for setChosenWallpaper,
    // chosenWallpaper and settings.
    m_wallpaperPath->hide();

    m_digits = named(new QCheckBox(translate("Нумерация"), this), "NumberingBox");
    m_startButton = named(new QCheckBox(translate("Кнопка \"Пуск\""), this), "StartButtonBox");
    m_startButton->setChecked(true);
    m_outline = named(new QCheckBox(translate("Обводка"), this), "OutlineBox");
    m_outline->setChecked(true);
    m_autoUpdate = named(new QCheckBox(translate("Автообновление"), this), "AutoUpdateBox");
    m_autoUpdate->setChecked(true);
    // The four boxes stack 17 pixels apart, with tops at 97, 114, 131 and 148.
    int top = 97;
    for (QCheckBox* box : {m_digits, m_startButton, m_outline, m_autoUpdate}) {
        box->setGeometry(6, top, 160, 17);
        top += 17;
    }

    m_cursorUp = named(new QToolButton(this), "CursorUpButton");
    m_cursorUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_cursorUp->setToolTip(translate("Курсор вверх"));
    m_cursorUp->setAccessibleName(m_cursorUp->toolTip());
    m_cursorUp->setGeometry(224, 108, 26, 24);
    m_cursorDown = named(new QToolButton(this), "CursorDownButton");
    m_cursorDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_cursorDown->setToolTip(translate("Курсор вниз"));
    m_cursorDown->setAccessibleName(m_cursorDown->toolTip());
    m_cursorDown->setGeometry(224, 134, 26, 24);

    // Changing the font, its size, the background or wallpaper choice, the numbering, the
    // outline or the start button only redraws.
    connect(m_font, &QFontComboBox::currentFontChanged, this, &PreviewOptions::optionChangedByUser);
    // Every change of the size box's text counts, an empty or unfinished one too, typed or
    // stepped (its arrows, the keys and a screen reader set the value without telling the text's
    // change); a typed number tells both, and redraws once.
    const auto sizeChanged = [this] {
        const QString text = m_fontSize->cleanText();
        // Example: typing 12 emits textChanged and then valueChanged; the first records "12" and
        // redraws, the second finds the same text and returns.
        if (text == m_sizeTextDrawn)
            return;
        m_sizeTextDrawn = text;
        optionChangedByUser();
    };
    // The spin box's own line edit reports every text change, including text that is not yet a
    // valid value.
    connect(m_fontSize->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, sizeChanged);
    connect(m_fontSize, &QSpinBox::valueChanged, this, sizeChanged);
    // A check box changes with every click, key or accessible toggle.
    for (QCheckBox* box : {m_digits, m_outline, m_startButton})
        connect(box, &QCheckBox::toggled, this, &PreviewOptions::optionChangedByUser);
    // Auto-update does not request a redraw directly; PreviewCommands refreshes only when it is
    // now on.
    connect(m_autoUpdate, &QCheckBox::toggled, this, [this] {
        if (!m_settingQuietly)
            Q_EMIT autoUpdateSwitched();
    });
    // A radio button redraws when clicked, even when it was chosen already, and when chosen
    // without a click (the accessible toggle).
    for (ChoiceButton* choice : {background, wallpaper}) {
        // clicked is not emitted by setChecked, so a change made by code never takes this path.
        connect(choice, &QRadioButton::clicked, this, &PreviewOptions::redrawRequested);
        connect(choice, &QRadioButton::toggled, this, [this, choice](bool chosen) {
            // The button being unchecked also emits toggled with false, and that is ignored, so
            // one switch gives one redraw.
            if (chosen && !choice->isBeingClicked())
                optionChangedByUser();
        });
    }
    connect(m_refresh, &QPushButton::clicked, this, &PreviewOptions::redrawRequested);
}

void PreviewOptions::optionChangedByUser()
{
    // While code sets an option quietly, user-change handlers emit nothing.
    if (!m_settingQuietly)
        Q_EMIT redrawRequested();
}

void PreviewOptions::setBackgroundColour(const QColor& colour)
{
    m_swatch->setFillColour(colour);
}

void PreviewOptions::setChosenWallpaper(const QString& path)
{
    m_wallpaperPath->setText(path);
}

QString PreviewOptions::chosenWallpaper() const
{
    return m_wallpaperPath->text();
}

void PreviewOptions::chooseWallpaper(bool wallpaper)
{
    // The rollback restores the flag when the function returns, so later user changes redraw
    // again.
    const QScopedValueRollback quietly(m_settingQuietly, true);
    (wallpaper ? m_wallpaper : m_background)->setChecked(true);
}

QSize PreviewOptions::screenSize() const
{
    // value falls back to the last size when the index is -1 or out of range.
    return phoneScreenSizes().value(m_size->currentIndex(), phoneScreenSizes().constLast());
}

bool PreviewOptions::startButtonShown() const
{
    return m_startButton->isChecked();
}

bool PreviewOptions::autoUpdate() const
{
    return m_autoUpdate->isChecked();
}

PreviewSettings PreviewOptions::settings(QSize screen) const
{
    PreviewSettings settings;
    settings.screen = screen;
    settings.wallpaper = m_wallpaper->isChecked();
    settings.background = m_swatch->fillColour();
    settings.chosenWallpaper = m_wallpaperPath->text();
    if (m_font->currentIndex() >= 0)
        settings.fontName = m_font->currentText();
    // An empty size box leaves the texts at their default size; a text that is no number
    // counts as the smallest size.
    const QString sizeText = m_fontSize->cleanText();
    if (sizeText.isEmpty()) {
        settings.fontPoints.reset();
    } else {
        bool ok = false;
        const int points = sizeText.toInt(&ok);
        // A number is passed on as typed; this code does not clamp it to 5..20, so a partly typed
        // 3 gives 3 points.
        settings.fontPoints = ok ? points : m_fontSize->minimum();
    }
    settings.digits = m_digits->isChecked();
    settings.outline = m_outline->isChecked();
    return settings;
}

SavedPreviewOptions PreviewOptions::saved() const
{
    SavedPreviewOptions options;
    // An index of -1 can be saved; applySaved ignores it.
    options.sizeIndex = m_size->currentIndex();
    options.wallpaper = m_wallpaper->isChecked();
    options.digits = m_digits->isChecked();
    options.startButton = m_startButton->isChecked();
    options.outline = m_outline->isChecked();
    options.background = m_swatch->fillColour();
    return options;
}

void PreviewOptions::applySaved(const SavedPreviewOptions& options)
{
    m_swatch->setFillColour(options.background);
    // A saved index outside the box's range keeps the current size.
    if (options.sizeIndex >= 0 && options.sizeIndex < m_size->count())
        m_size->setCurrentIndex(options.sizeIndex);
    const std::pair<QAbstractButton*, bool> choices[] = {
        {m_digits, options.digits},
        {m_startButton, options.startButton},
        {m_outline, options.outline},
        {options.wallpaper ? m_wallpaper : m_background, true}};
    for (const auto& [button, checked] : choices) {
        // Buttons already in the saved state are skipped, so only real changes request a redraw.
        if (button->isChecked() == checked)
            continue;
        button->setChecked(checked);
        Q_EMIT redrawRequested();
    }
}

bool PreviewOptions::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the swatch counts as a click; it is consumed, and all other
    // events go to the base filter.
    if (watched == m_swatch && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Q_EMIT backgroundSwatchClicked();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}
