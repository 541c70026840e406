/*
 * Drives the phone window from the editor's preview. It redraws the window's picture when the
 * preview changes or the all-screens box toggles. It maps canvas points back to main menu lines
 * for hints and double-clicks. It turns the zoom keys, the fit button and Ctrl+wheel into zoom box
 * values, and the box's valueChanged reaches applyZoom, which sets the canvas zoom. The window's
 * geometry, zoom and screen choice are written to the program's settings file on hide and at
 * destruction, and read back in the constructor.
 */
#include "phoneviewcommands.h"

#include "common/appstate.h"
#include "common/paths.h"
#include "common/programsettings.h"
#include "common/translate.h"
#include "platform/prompts.h"
#include "preview/phonecanvas.h"
#include "preview/phonepictures.h"
#include "preview/phoneview.h"
#include "preview/previewcommands.h"
#include "preview/previewoptions.h"
#include "preview/scenepainter.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString settingsGroup = u"PhoneView"_s;
// A wheel's notch turns it this far.
constexpr int wheelStep = 120;
// A hint shows no more of a very long line than this, in pixels.
constexpr int widestHint = 600;

} // namespace

PhoneViewCommands::PhoneViewCommands(AppState& state, Prompts& prompts, PreviewCommands& preview,
                                     PreviewOptions& options, PhoneView& view, QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_preview(preview), m_view(view)
{
    setObjectName(u"PhoneViewCommands"_s);
    // One kept stage for each screen size, handed to that size's next render in redraw.
    m_stages.resize(phoneScreenSizes().size());
    connect(&preview, &PreviewCommands::pictureChanged, this, &PhoneViewCommands::redraw);
    connect(options.phoneViewButton(), &QPushButton::clicked, this, &PhoneViewCommands::openView);
    connect(view.zoomInAction(), &QAction::triggered, this, &PhoneViewCommands::zoomIn);
    connect(view.zoomOutAction(), &QAction::triggered, this, &PhoneViewCommands::zoomOut);
    connect(view.fitAction(), &QAction::triggered, this, &PhoneViewCommands::fitZoom);
    // Every zoom change arrives here through the box: keys, button, wheel and restored settings
    // alike.
    connect(view.zoomBox(), &QSpinBox::valueChanged, this, &PhoneViewCommands::applyZoom);
    connect(view.allScreensBox(), &QCheckBox::toggled, this, &PhoneViewCommands::redraw);
    connect(view.saveButton(), &QPushButton::clicked, this, &PhoneViewCommands::savePicture);
    // The filters watch the window's showing and hiding, the canvas's keys, hints and
    // double-clicks, and the viewport's wheel.
    view.installEventFilter(this);
    view.canvas()->installEventFilter(this);
    view.scrollArea()->viewport()->installEventFilter(this);
    // Runs after the connections, so a restored zoom already reaches applyZoom and a restored
    // screen choice reaches redraw.
    restorePlace();
}

// The program ends with the view open: its place is kept as it closes.
PhoneViewCommands::~PhoneViewCommands()
{
    // A hidden view already kept its place when its Hide event arrived.
    if (m_view.isVisible())
        keepPlace();
}

void PhoneViewCommands::openView()
{
    m_view.show();
    m_view.raise();
    m_view.activateWindow();
    // Focus goes to the canvas, so the arrow keys move the preview cursor at once.
    m_view.canvas()->setFocus();
}

void PhoneViewCommands::redraw()
{
    // A closed view costs nothing: it draws when it opens.
    if (!m_view.isVisible()) {
        // Marked stale; the Show event redraws before the window appears.
        m_stale = true;
        return;
    }
    m_stale = false;
    // Rebuilt on every redraw, so lineAt never maps points through an old layout.
    m_shown.clear();
    // Without a shown screen the window gets a null picture, and m_shown stays empty, so hints and
    // double-clicks find no line.
    if (!m_preview.screenShown()) {
        m_view.showPicture(QImage(), {});
        return;
    }
    const QImage& previewPicture = m_preview.image();
    if (!m_view.allScreensBox()->isChecked()) {
        // One screen fills the whole picture, so its place starts at the origin and the canvas's
        // one part covers everything.
        const QRect whole(QPoint(0, 0), previewPicture.size());
        m_shown.append({whole, m_preview.scene()});
        m_view.showPicture(previewPicture, {whole});
        return;
    }
    // The preview's own size is the preview's scene; each other size is a render of its own,
    // as the phone of that size lays the menu out.
    const QList<QSize>& sizes = phoneScreenSizes();
    const QList<QRect> places = sideBySidePlaces(sizes);
    QList<QImage> pictures;
    for (qsizetype index = 0; index < sizes.size(); ++index) {
        const QSize size = sizes.at(index);
        // The size the preview already shows reuses its picture and scene instead of rendering
        // again, and its stage is stored so that slot stays current.
        if (size == previewPicture.size()) {
            m_stages[index] = m_preview.scene().stage;
            m_shown.append({places.at(index), m_preview.scene()});
            pictures.append(previewPicture);
            continue;
        }
        // The stage kept from the last render of this size is moved in, and the new one is stored
        // back, so each size carries its own stage from one redraw to the next.
        PreviewScene scene = m_preview.renderFor(size, std::move(m_stages[index]));
        m_stages[index] = scene.stage;
        pictures.append(paintPreview(scene, size));
        m_shown.append({places.at(index), std::move(scene)});
    }
    // The places also serve as the canvas's independent parts, so a redraw repaints only the
    // changed rectangle inside each screen.
    m_view.showPicture(screensSideBySide(pictures), places);
}

std::pair<int, QString> PhoneViewCommands::lineAt(QPoint canvasPoint) const
{
    // The canvas point is divided by the zoom to give a picture pixel, which is then tested
    // against each screen's place.
    const QPoint pixel = m_view.canvas()->picturePixelAt(canvasPoint);
    for (const ShownScreen& screen : m_shown) {
        if (!screen.place.contains(pixel))
            continue;
        // The point handed on is relative to the screen's own top-left corner.
        const int item = itemAt(screen.scene, pixel - screen.place.topLeft());
        const QStringList& lines = screen.scene.stage.mainMenuLines;
        // Only an index within the main menu's lines counts; the returned number counts from 1, so
        // 0 means no line.
        if (item >= 0 && item < lines.size())
            return {item + 1, lines.at(item)};
    }
    return {0, QString()};
}

bool PhoneViewCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_view) {
        if (event->type() == QEvent::Show) {
            // A view that skipped redraws while closed catches up before its first paint.
            if (m_stale)
                redraw();
            // Opened for the first time, the view shows the picture as large as it fits.
            if (m_fitWhenShown && !m_view.canvas()->picture().isNull()) {
                m_fitWhenShown = false;
                fitZoom();
            }
        } else if (event->type() == QEvent::Hide) {
            // Every hiding of the window writes its place, zoom and screen choice.
            keepPlace();
        }
    } else if (watched == m_view.canvas()) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only keys without modifiers go to the phone. The keypad flag is masked off, so
            // keypad arrows count too, and Ctrl shortcuts still reach the window's actions. Keys
            // that pressPhoneKey handles are swallowed.
            return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                   pressPhoneKey(key->key());
        }
        case QEvent::ToolTip: {
            const auto* help = static_cast<QHelpEvent*>(event);
            const auto [line, text] = lineAt(help->pos());
            // Over no menu line any hint showing is hidden and the event is consumed.
            if (line == 0) {
                QToolTip::hideText();
                return true;
            }
            // The hint is elided to widestHint pixels in the tooltip font and converted from plain
            // text without wrapping.
            const QString hint = translate("Строка %1: %2").arg(QString::number(line), text);
            // Shown as written, whatever marks the line holds.
            QToolTip::showText(
                help->globalPos(),
                Qt::convertFromPlainText(
                    QFontMetrics(QToolTip::font()).elidedText(hint, Qt::ElideRight, widestHint),
                    Qt::WhiteSpaceNoWrap),
                m_view.canvas());
            // Consumed, so the canvas shows no tooltip of its own.
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            const auto* click = static_cast<QMouseEvent*>(event);
            const int line = lineAt(click->position().toPoint()).first;
            if (line > 0)
                Q_EMIT menuLineRequested(m_state.menuFolderPath(u"\\mnu\\main.mnu"_s), line);
            // Double-clicks are consumed even when they land on no line.
            return true;
        }
        default:
            break;
        }
    } else if (watched == m_view.scrollArea()->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // Only Ctrl+wheel zooms; a plain wheel falls through and scrolls.
        if (wheel->modifiers() & Qt::ControlModifier) {
            turnWheel(wheel->position().toPoint(), wheel->angleDelta().y());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Up and down wrap around at the ends, as the preview's cursor buttons do.
bool PhoneViewCommands::pressPhoneKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        m_preview.moveCursorUp();
        return true;
    case Qt::Key_Down:
        m_preview.moveCursorDown();
        return true;
    case Qt::Key_Home:
        m_preview.moveCursorToFirst();
        return true;
    case Qt::Key_End:
        m_preview.moveCursorToLast();
        return true;
    default:
        return false;
    }
}

void PhoneViewCommands::zoomIn()
{
    // The box stops at the ends of its range; applyZoom then keeps the viewport's centre in place.
    m_view.zoomBox()->stepUp();
}

void PhoneViewCommands::zoomOut()
{
    m_view.zoomBox()->stepDown();
}

void PhoneViewCommands::fitZoom()
{
    m_view.zoomBox()->setValue(m_view.fittingZoom());
}

// A fine-stepping wheel (a touch pad) zooms once its turns add up to a notch.
void PhoneViewCommands::turnWheel(QPoint viewportPoint, int angle)
{
    m_wheelTurn += angle;
    // Integer division truncates toward zero, so leftovers keep their sign: 200 gives one step and
    // keeps 80, −200 gives −1 and keeps −80.
    const int steps = m_wheelTurn / wheelStep;
    m_wheelTurn -= steps * wheelStep;
    if (steps != 0)
        zoomAround(m_view.zoomBox()->value() + steps, viewportPoint);
}

void PhoneViewCommands::zoomAround(int zoom, QPoint anchor)
{
    // The anchor lives only for the valueChanged call that setValue makes into applyZoom; clearing
    // it afterwards makes later zooms centre on the viewport.
    m_zoomAnchor = anchor;
    m_view.zoomBox()->setValue(zoom);
    m_zoomAnchor.reset();
}

void PhoneViewCommands::applyZoom()
{
    PhoneCanvas* canvas = m_view.canvas();
    QScrollArea* scroll = m_view.scrollArea();
    // The anchor is in viewport coordinates; without one the viewport's centre is used.
    const QPoint anchor = m_zoomAnchor.value_or(scroll->viewport()->rect().center());
    // spot is the picture pixel under the anchor, as a fraction; canvas->pos() is the canvas's
    // offset in the viewport, negative when scrolled.
    const QPointF spot = QPointF(anchor - canvas->pos()) / canvas->zoom();
    canvas->setZoom(m_view.zoomBox()->value());
    // Scrolling to spot × new zoom − anchor keeps that pixel under the anchor: anchor (100,100),
    // canvas at (−300,−20), zoom 2 to 4 gives spot (200,60) and scroll values (700,140).
    const QPointF corner = spot * canvas->zoom() - QPointF(anchor);
    scroll->horizontalScrollBar()->setValue(qRound(corner.x()));
    scroll->verticalScrollBar()->setValue(qRound(corner.y()));
}

void PhoneViewCommands::savePicture()
{
    const QImage& picture = m_view.canvas()->picture();
    // Nothing is saved without a picture; the save button is disabled then as well.
    if (picture.isNull())
        return;
    // The file is enlarged by the zoom in the box, whatever the screen's pixel density.
    const int zoom = m_view.zoomBox()->value();
    FileDialogSpec spec;
    spec.title = translate("Сохранить картинку");
    spec.filter = translate("Картинки PNG (*.png)");
    // The first save starts in the system's pictures folder, later ones in the folder saved to
    // last.
    spec.folder = m_pictureFolder.isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                      : m_pictureFolder;
    const QString shown =
        m_view.allScreensBox()->isChecked() ? u"all-sizes"_s : screenSizeText(picture.size());
    // For example a 240x320 picture at zoom 3 proposes menu-240x320-3x.png, and all screens at
    // zoom 2 propose menu-all-sizes-2x.png.
    spec.defaultName = u"menu-%1-%2x.png"_s.arg(shown).arg(zoom);
    QString path = m_prompts.saveFileName(spec);
    if (path.isEmpty())
        return;
    // A name typed without an extension gets .png; any other extension is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += u".png"_s;
    // An existing file is replaced only when the user agrees; declining ends the save.
    if (fileExists(path) &&
        !m_prompts.ask(programCaption(), translate("Файл уже существует. Заменить?")))
        return;
    if (const QString reason = writeEnlargedPng(path, picture, zoom); !reason.isEmpty()) {
        m_prompts.error(translate("Не удаётся записать файл \"%1\":\n%2")
                            .arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    // Only a successful save changes the folder offered next time.
    m_pictureFolder = QFileInfo(path).absolutePath();
}

void PhoneViewCommands::restorePlace()
{
    // Settings are read from an INI file found through the program folder, not from the platform's
    // default store.
    QSettings settings(programSettingsPath(m_state.programDir()), QSettings::IniFormat);
    settings.beginGroup(settingsGroup);
    m_view.restoreGeometry(settings.value(u"geometry"_s).toByteArray());
    // No stored zoom means no place was ever kept, so the first showing fits the zoom instead.
    m_fitWhenShown = !settings.contains(u"zoom"_s);
    // Goes through the box's valueChanged, so the canvas takes the zoom at once; a stored value
    // out of range is clamped by the box.
    m_view.zoomBox()->setValue(settings.value(u"zoom"_s, smallestZoom).toInt());
    // The view is still hidden here, so a toggle only marks it stale.
    m_view.allScreensBox()->setChecked(settings.value(u"allScreens"_s, false).toBool());
}

void PhoneViewCommands::keepPlace() const
{
    QSettings settings(programSettingsPath(m_state.programDir()), QSettings::IniFormat);
    settings.beginGroup(settingsGroup);
    // saveGeometry records position and size, so restoreGeometry can put the window back on the
    // next start.
    settings.setValue(u"geometry"_s, m_view.saveGeometry());
    settings.setValue(u"zoom"_s, m_view.zoomBox()->value());
    settings.setValue(u"allScreens"_s, m_view.allScreensBox()->isChecked());
}
