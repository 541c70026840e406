/*
 * Turns option changes and on-disk file changes into renders of the main menu, and paints each
 * scene into the preview screen. Each render takes the previous scene's stage and the stored
 * cursor and gives back a new scene, and the cursor it ends on is stored again. Until
 * beginDrawing, refresh only shows or hides the start button on the scene already painted. After
 * that it renders whenever main.mnu and menu.cfg exist. Every change of what the screen shows ends
 * in pictureChanged, emitted either by the render or by the method that changed it.
 */
#include "previewcommands.h"

#include "common/appstate.h"
#include "common/linelist.h"
#include "common/paths.h"
#include "common/translate.h"
#include "platform/prompts.h"
#include "preview/previewoptions.h"
#include "preview/previewscreen.h"
#include "preview/scenebuilder.h"
#include "preview/scenepainter.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

PreviewCommands::PreviewCommands(AppState& state, Prompts& prompts, PreviewOptions& options,
                                 PreviewScreen& screen, const LineList& cfgLines, QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_options(options), m_screen(screen),
      m_cfgLines(cfgLines)
{
    setObjectName(u"PreviewCommands"_s);
    // A change or removal of a watched file goes through refresh, so it redraws only once drawing
    // has begun and both files exist.
    connect(&m_drawnFiles, &FileWatch::fileChanged, this, &PreviewCommands::refresh);
    connect(&m_drawnFiles, &FileWatch::fileRemoved, this, &PreviewCommands::refresh);
    // The screen takes the size box's initial size before any signal is connected, so the default
    // scene is painted at that size.
    applyScreenSize();

    connect(&options, &PreviewOptions::redrawRequested, this, &PreviewCommands::refresh);
    // currentIndexChanged also fires when code sets the box, so it only resizes; activated fires
    // only on the user's pick, and that pick also refreshes.
    connect(options.sizeBox(), &QComboBox::currentIndexChanged, this,
            &PreviewCommands::applyScreenSize);
    connect(options.sizeBox(), &QComboBox::activated, this, &PreviewCommands::chooseScreenSize);
    connect(options.cursorUpButton(), &QToolButton::clicked, this, &PreviewCommands::moveCursorUp);
    connect(options.cursorDownButton(), &QToolButton::clicked, this,
            &PreviewCommands::moveCursorDown);
    connect(options.changeBackgroundButton(), &QPushButton::clicked, this,
            &PreviewCommands::chooseBackgroundColour);
    connect(&options, &PreviewOptions::backgroundSwatchClicked, this,
            &PreviewCommands::chooseBackgroundColour);
    connect(options.changeWallpaperButton(), &QPushButton::clicked, this,
            &PreviewCommands::chooseWallpaperFile);
    connect(&options, &PreviewOptions::autoUpdateSwitched, this,
            &PreviewCommands::refreshWhenAutoUpdating);
}

PreviewInput PreviewCommands::renderInput(QSize screen) const
{
    PreviewInput input;
    input.programDir = m_state.programDir();
    input.menuFolder = m_state.menuFolder();
    input.cfgLines = m_cfgLines.lines();
    input.settings = m_options.settings(screen);
    return input;
}

void PreviewCommands::render()
{
    // The phone view draws the other screen sizes as the picture is shown: the renders share
    // one look at the files.
    m_pictures.beginLook();
    // The previous scene's stage is moved into the build; this is possible because m_scene is
    // replaced by the result.
    m_scene = buildPreviewScene(renderInput(m_screen.screenSize()), std::move(m_scene.stage),
                                m_state.previewCursor(), messagesTo(m_prompts), &m_pictures);
    // The render may move the cursor, for example by clamping 255 to the last item, so moves start
    // from where the picture shows it.
    m_state.setPreviewCursor(m_scene.cursor);
    // chooseWallpaper sets the radio button quietly, so this switch asks for no further redraw.
    if (m_scene.filledWithBackground)
        m_options.chooseWallpaper(false);
    if (m_scene.end == PreviewScene::End::Completed)
        m_screen.setScreenVisible(true);
    showScene();
    // pictureChanged is emitted while the look is still open, so renders run in response to it
    // share this render's look at the files.
    Q_EMIT pictureChanged();
    m_pictures.endLook();
    // The error is reported only after the failed scene is shown and the look has ended.
    if (m_scene.end == PreviewScene::End::Failed)
        m_prompts.error(m_scene.error);
    // picturesRead belongs to the scene just built, so watching has to follow the render.
    watchDrawnFiles();
}

PreviewScene PreviewCommands::renderFor(QSize screen, PreviewStage stage)
{
    stage.startButtonShown = m_options.startButtonShown();
    // An empty report and a cursor that is only read mean this render leaves the preview
    // unchanged.
    return buildPreviewScene(renderInput(screen), std::move(stage), m_state.previewCursor(),
                             HexReport(), &m_pictures);
}

bool PreviewCommands::screenShown() const
{
    return m_screen.isScreenVisible();
}

// Someone editing the background in a picture editor sees it on the phone screen as soon as
// they save it.
void PreviewCommands::watchDrawnFiles()
{
    m_drawnFiles.watch(QStringList{m_state.menuFolderPath(u"\\mnu\\main.mnu"_s)} +
                       m_scene.picturesRead);
}

void PreviewCommands::beginDrawing()
{
    m_drawing = true;
    // main.mnu is watched even when the render below cannot run yet, so its later arrival triggers
    // a refresh.
    watchDrawnFiles();
    renderWhenFilesExist();
}

bool PreviewCommands::renderWhenFilesExist()
{
    if (!m_drawing || !fileExists(m_state.menuFolderPath(u"\\mnu\\main.mnu"_s)) ||
        !fileExists(m_state.cfgPath()))
        return false;
    render();
    return true;
}

void PreviewCommands::hideScreen()
{
    m_screen.setScreenVisible(false);
    Q_EMIT pictureChanged();
}

void PreviewCommands::applyScreenSize()
{
    m_screen.setScreenSize(m_options.screenSize());
    showScene();
    Q_EMIT pictureChanged();
}

void PreviewCommands::refresh()
{
    const bool shown = m_options.startButtonShown();
    const bool startButtonToggled = m_scene.stage.startButtonShown != shown;
    // The start button is repainted on the existing scene without a render, so the toggle shows
    // even when the files are missing.
    if (startButtonToggled) {
        m_scene.stage.startButtonShown = shown;
        showScene();
    }
    // The render tells of the new picture itself.
    if (!renderWhenFilesExist() && startButtonToggled)
        Q_EMIT pictureChanged();
}

void PreviewCommands::refreshWhenAutoUpdating()
{
    if (m_options.autoUpdate())
        refresh();
}

// The new size is already applied: the box tells of a new choice before the user's pick.
void PreviewCommands::chooseScreenSize()
{
    refresh();
}

// The cursor wraps: up from the first item goes to the last, down from the last to the first.
// With no items, up gives 255 and down 0; the next render clamps it.
void PreviewCommands::moveCursorUp()
{
    const quint8 cursor = m_state.previewCursor();
    const int count = int(m_scene.stage.mainMenuLines.size());
    // Example: with 5 items, 0 goes to 4; with none, quint8(-1) gives 255.
    m_state.setPreviewCursor(cursor > 0 ? quint8(cursor - 1) : quint8(count - 1));
    refresh();
}

void PreviewCommands::moveCursorDown()
{
    const quint8 cursor = m_state.previewCursor();
    const int count = int(m_scene.stage.mainMenuLines.size());
    // Example: with 5 items, 4 goes to 0; with none, the test 0 < -1 fails and gives 0.
    m_state.setPreviewCursor(int(cursor) < count - 1 ? quint8(cursor + 1) : quint8(0));
    refresh();
}

void PreviewCommands::moveCursorToFirst()
{
    m_state.setPreviewCursor(0);
    refresh();
}

// With no items this gives 255, which the next render clamps.
void PreviewCommands::moveCursorToLast()
{
    m_state.setPreviewCursor(quint8(m_scene.stage.mainMenuLines.size() - 1));
    refresh();
}

void PreviewCommands::chooseBackgroundColour()
{
    QColor colour = m_backgroundDialogColour;
    // If the prompt gives no colour, nothing changes and no refresh happens.
    if (!m_prompts.chooseColor(colour))
        return;
    m_backgroundDialogColour = colour;
    m_options.setBackgroundColour(colour);
    // Picking a colour also switches the choice to the background.
    m_options.chooseWallpaper(false);
    refresh();
}

void PreviewCommands::chooseWallpaperFile()
{
    FileDialogSpec spec;
    spec.title = translate("Открыть обои...");
    spec.filter = u"PNG,JPG,BMP (*.png *.jpg *.jpeg *.bmp);;PNG (*.png);;JPG (*.jpg *.jpeg);;"
                  u"BMP (*.bmp)"_s;
    const QString path = m_prompts.openFileName(spec);
    // An empty path means no file was picked; the options stay as they were.
    if (path.isEmpty())
        return;
    // Only the path is kept; the file stays where it is.
    m_options.setChosenWallpaper(path);
    m_options.chooseWallpaper(true);
    refresh();
}

void PreviewCommands::showScene()
{
    // The image is kept in m_image so image() returns exactly what the screen shows.
    m_image = paintPreview(m_scene, m_screen.screenSize());
    m_screen.showPicture(m_image);
}
