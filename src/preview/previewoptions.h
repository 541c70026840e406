#pragma once

#include "preview/previewscene.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class RoundedPanel;

// The options the settings file keeps between runs.
struct SavedPreviewOptions
{
    int sizeIndex = 2; // the item of the size box: 130x130, 132x176, 240x320
    bool wallpaper = false;
    bool digits = false;
    bool startButton = true;
    bool outline = true;
    QColor background = Qt::yellow;
};

// The preview options: screen size, font, background colour or wallpaper, numbering,
// outline, start button, cursor movement, refresh and auto-update. A change of an option that
// only alters the drawing asks for a redraw; the commands with more to do (size, cursor,
// colour, wallpaper, auto-update) are PreviewCommands'.
//
// Every way a user changes an option counts alike: a click, a key, or the "toggle" action of
// the accessibility interface (which toggles a box without a click). The options the program
// sets itself (a render choosing the background, the start-up choice, the saved settings) are
// set through this class's setters, which ask for nothing.
class PreviewOptions : public QGroupBox
{
    Q_OBJECT

public:
    explicit PreviewOptions(QWidget* parent = nullptr);

    QComboBox* sizeBox() const { return m_size; }
    QToolButton* cursorUpButton() const { return m_cursorUp; }
    QToolButton* cursorDownButton() const { return m_cursorDown; }
    QPushButton* changeBackgroundButton() const { return m_changeBackground; }
    QPushButton* changeWallpaperButton() const { return m_changeWallpaper; }
    // Opens the phone view.
    QPushButton* phoneViewButton() const { return m_phoneView; }

    void setBackgroundColour(const QColor& colour);
    // The wallpaper file the user chose.
    void setChosenWallpaper(const QString& path);
    QString chosenWallpaper() const;
    // Checks the wallpaper or the background choice as the program decides it, without the
    // redraw a user's click asks for.
    void chooseWallpaper(bool wallpaper);

    // The size the size box names: its text split at the first "x" into width and height.
    QSize screenSize() const;
    bool startButtonShown() const;
    bool autoUpdate() const;
    // The options as the renderer reads them, for a screen of the given size.
    PreviewSettings settings(QSize screen) const;

    SavedPreviewOptions saved() const;
    // Restores saved options as if the user had set them: a check box or radio button whose
    // state changes asks for a redraw, as its click does; the colour and the size change
    // without one (the size box still sizes the screen). A size index outside the box is
    // ignored.
    void applySaved(const SavedPreviewOptions& options);

Q_SIGNALS:
    // A user changed an option that only changes the drawing, or pressed the refresh button.
    void redrawRequested();
    // A user switched auto-update on or off.
    void autoUpdateSwitched();
    // The background colour swatch was clicked: it chooses the colour as "Фон..." does.
    void backgroundSwatchClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks for a redraw unless the program is setting the options.
    void optionChangedByUser();

    // Set while the program sets options, so that they ask for nothing.
    bool m_settingQuietly = false;
    QFontComboBox* m_font;
    QSpinBox* m_fontSize;
    // The size box's text the last redraw it asked for was made with.
    QString m_sizeTextDrawn;
    QComboBox* m_size;
    QRadioButton* m_background;
    RoundedPanel* m_swatch;
    QPushButton* m_changeBackground;
    QPushButton* m_refresh;
    QRadioButton* m_wallpaper;
    QPushButton* m_changeWallpaper;
    QPushButton* m_phoneView;
    QLabel* m_wallpaperPath;
    QCheckBox* m_digits;
    QCheckBox* m_startButton;
    QCheckBox* m_outline;
    QCheckBox* m_autoUpdate;
    QToolButton* m_cursorUp;
    QToolButton* m_cursorDown;
};
