#pragma once

#include "preview/previewscene.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

class AppState;
class PhoneView;
class PreviewCommands;
class PreviewOptions;
class Prompts;

// The phone view's commands and state. The view shows the scene the preview draws, redrawn
// each time the preview's picture changes while the view is open; with "Все экраны" the other
// two screen sizes are drawn from the same menu, menu.cfg lines, options and cursor, each from
// the state its own last render left. The phone's keys move the preview's cursor; a hover names
// an item's line of main.mnu and a double click asks for that line in the item list. The zoom,
// the choice of all screens and where the window was and how large are kept in the program's
// preferences file.
class PhoneViewCommands : public QObject
{
    Q_OBJECT

public:
    PhoneViewCommands(AppState& state, Prompts& prompts, PreviewCommands& preview,
                      PreviewOptions& options, PhoneView& view, QObject* parent = nullptr);
    ~PhoneViewCommands() override;

    // Shows the view where it was last, or brings it to the front.
    void openView();
    void zoomIn();
    void zoomOut();
    // The largest zoom at which the whole picture shows in the window.
    void fitZoom();
    // "Сохранить картинку...": what the view shows, at its zoom, as a PNG file.
    void savePicture();

Q_SIGNALS:
    // Select this line (counted from 1) of the menu file at path in the item list.
    void menuLineRequested(const QString& path, int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One screen of the picture: where it lies, and the scene it was painted from.
    struct ShownScreen
    {
        QRect place;
        PreviewScene scene;
    };

    // Draws what the preview shows into the view, when the view is open.
    void redraw();
    // The item's line number (from 1) and text at a point of the canvas; 0 where no item is.
    std::pair<int, QString> lineAt(QPoint canvasPoint) const;
    bool pressPhoneKey(int key);
    void turnWheel(QPoint viewportPoint, int angle);
    // Sets the zoom, keeping the picture's point under anchor (a point of the scroll area's
    // viewport) where it is.
    void zoomAround(int zoom, QPoint anchor);
    void applyZoom();
    void restorePlace();
    void keepPlace() const;

    AppState& m_state;
    Prompts& m_prompts;
    PreviewCommands& m_preview;
    PhoneView& m_view;
    QList<ShownScreen> m_shown;
    // What each screen size's last render left for its next, as the preview keeps its own.
    QList<PreviewStage> m_stages;
    // The preview changed while the view was closed: it redraws when it opens.
    bool m_stale = true;
    // No zoom was kept yet: the first opening chooses the largest that fits.
    bool m_fitWhenShown = false;
    // Where the zoom's change keeps the picture still; none: the middle of the window.
    std::optional<QPoint> m_zoomAnchor;
    // The wheel's turn not yet a whole step (a step is 120).
    int m_wheelTurn = 0;
    QString m_pictureFolder;
};
