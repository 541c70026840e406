#pragma once

#include "common/filewatch.h"
#include "preview/picturecache.h"
#include "preview/previewscene.h"

#include <QImage>
#include <QObject>

class AppState;
class LineList;
class PreviewOptions;
class PreviewScreen;
class Prompts;

// Draws the preview and handles its options: it keeps what one render leaves for the next,
// renders the main menu from main.mnu and the lines of menu.cfg as the options say, and runs the
// option commands (screen size, cursor, background colour, wallpaper, auto-update).
class PreviewCommands : public QObject
{
    Q_OBJECT

public:
    PreviewCommands(AppState& state, Prompts& prompts, PreviewOptions& options,
                    PreviewScreen& screen, const LineList& cfgLines, QObject* parent = nullptr);

    const PreviewScene& scene() const { return m_scene; }
    // The picture the screen shows.
    const QImage& image() const { return m_image; }
    // Whether the screen shows a picture: not before the first completed render, nor in a menu
    // folder without menu.cfg.
    bool screenShown() const;
    // The same menu drawn for a phone of another screen size, with the options, the lines of
    // menu.cfg and the cursor of the preview, from the state that size's last render left. It
    // shares the preview's pictures and changes nothing of the preview: no report, no cursor.
    PreviewScene renderFor(QSize screen, PreviewStage stage);

    // Rebuilds the whole scene and shows it. The screen becomes visible once a render completes;
    // a failed render shows what it drew up to the failure and then the error.
    void render();
    // The window shows: from now on refreshes render, starting with one render from everything
    // the window's creation loaded. Until then a refresh only shows or hides the start button,
    // so the start-up's many refresh requests draw (and report a bad picture) once.
    void beginDrawing();
    // A menu folder without menu.cfg shows no preview.
    void hideScreen();

public Q_SLOTS:
    // The refresh command: shows or hides the start button as the options say, at once, then
    // renders when main.mnu and menu.cfg exist.
    void refresh();
    // Refreshes while auto-update is on; for applied changes of menu.cfg values.
    void refreshWhenAutoUpdating();
    // Move the cursor and refresh. Up and down wrap around at both ends.
    void moveCursorUp();
    void moveCursorDown();
    void moveCursorToFirst();
    void moveCursorToLast();

Q_SIGNALS:
    // The screen's picture changed, or it was shown or hidden.
    void pictureChanged();

private:
    void chooseScreenSize();
    // What a render reads, for a screen of this size.
    PreviewInput renderInput(QSize screen) const;
    void chooseBackgroundColour();
    void chooseWallpaperFile();
    // Renders only when main.mnu and the file at CfgPath both exist; true when it rendered.
    bool renderWhenFilesExist();
    // Sizes and centres the screen as the size box says, without a render; whoever sets the
    // size box, the user or the restored settings.
    void applyScreenSize();
    // Paints the scene as it is into the screen; the caller tells of the new picture.
    void showScene();
    void watchDrawnFiles();

    AppState& m_state;
    Prompts& m_prompts;
    PreviewOptions& m_options;
    PreviewScreen& m_screen;
    const LineList& m_cfgLines;
    PreviewScene m_scene;
    // The pictures of the last render, so that a redraw decodes only what changed on disk.
    PictureCache m_pictures;
    // main.mnu and the pictures the last render read: a change of one on disk redraws.
    FileWatch m_drawnFiles;
    QImage m_image;
    bool m_drawing = false;
    // The background colour dialog opens with the colour it last returned, not the swatch's.
    QColor m_backgroundDialogColour = Qt::white;
};
