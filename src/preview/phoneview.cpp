/*
 * Builds the phone window's widgets and layout and exposes them to PhoneViewCommands, which
 * connects their signals. The window itself only forwards pictures to the canvas and computes the
 * fitting zoom. The zoom box takes its range from the shared zoom constants, and the scroll area
 * wears the side-by-side ground colours. Three window-wide actions carry the zoom keys.
 */
#include "phoneview.h"

#include "common/translate.h"
#include "preview/phonecanvas.h"
#include "preview/phonepictures.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// Qt::Window makes this a top-level window of its own even though it has a parent.
PhoneView::PhoneView(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"PhoneView"_s);
    setWindowTitle(translate("Телефон"));
    resize(760, 760);

    auto* zoomLabel = new QLabel(translate("Увеличение:"), this);
    m_zoom = new QSpinBox(this);
    m_zoom->setObjectName(u"ZoomBox"_s);
    m_zoom->setRange(smallestZoom, largestZoom);
    m_zoom->setSuffix(u"x"_s);
    m_zoom->setAccessibleName(translate("Увеличение"));
    m_zoom->setToolTip(translate("Сколько пикселей экрана на пиксель телефона (Ctrl+плюс, "
                                 "Ctrl+минус, Ctrl+колесо мыши)"));
    zoomLabel->setBuddy(m_zoom);
    m_fit = new QPushButton(translate("По размеру окна"), this);
    m_fit->setObjectName(u"FitZoomButton"_s);
    m_fit->setToolTip(translate("Наибольшее увеличение, при котором картинка видна целиком "
                                "(Ctrl+0)"));
    m_allScreens = new QCheckBox(translate("Все экраны"), this);
    m_allScreens->setObjectName(u"AllScreensBox"_s);
    m_allScreens->setToolTip(translate("Экраны 130x130, 132x176 и 240x320 рядом"));
    m_save = new QPushButton(translate("Сохранить картинку..."), this);
    m_save->setObjectName(u"SavePictureButton"_s);
    m_save->setToolTip(translate("Сохранить то, что показано, в файл PNG при этом увеличении"));

    // Created without a parent, because setWidget gives the scroll area ownership of it.
    m_canvas = new PhoneCanvas;
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"PhoneScroll"_s);
    // A canvas smaller than the viewport sits in its middle, with the ground colour around it.
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_canvas);
    // The same grey the screens stand on when they are side by side.
    QPalette ground = m_scroll->viewport()->palette();
    ground.setColor(QPalette::Window, phonePicturesGround());
    ground.setColor(QPalette::WindowText, phonePicturesCaption());
    m_scroll->viewport()->setPalette(ground);
    // The canvas takes the same palette, so its no-picture message is painted in the ground and
    // caption colours.
    m_canvas->setPalette(ground);

    auto* controls = new QHBoxLayout;
    controls->addWidget(zoomLabel);
    controls->addWidget(m_zoom);
    controls->addWidget(m_fit);
    controls->addSpacing(12);
    controls->addWidget(m_allScreens);
    controls->addStretch(1);
    controls->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_scroll, 1);

    // Ctrl+= is bound next to the platform's zoom-in key, so zooming in needs no Shift where = and
    // + share a key.
    m_zoomIn = windowAction({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_zoomOut = windowAction({QKeySequence::ZoomOut});
    m_fitAction = windowAction({QKeySequence(Qt::CTRL | Qt::Key_0)});
    // The button triggers the same action as Ctrl+0, so both reach whatever is connected to that
    // action.
    connect(m_fit, &QPushButton::clicked, m_fitAction, &QAction::trigger);
    setFocusProxy(m_canvas);
    // A null picture at the start shows the canvas's message and disables saving.
    showPicture(QImage(), {});
}

QAction* PhoneView::windowAction(const QList<QKeySequence>& keys)
{
    auto* action = new QAction(this);
    // Shortcuts of an action added to the window fire while any widget inside it has focus.
    action->setShortcuts(keys);
    addAction(action);
    return action;
}

void PhoneView::showPicture(const QImage& picture, const QList<QRect>& screens)
{
    m_canvas->setPicture(picture, screens);
    m_save->setEnabled(!picture.isNull());
}

int PhoneView::fittingZoom() const
{
    const QSize picture = m_canvas->picture().size();
    // With no picture there is nothing to fit, so the current zoom stays.
    if (picture.isEmpty())
        return m_zoom->value();
    // maximumViewportSize is the room the viewport has without scroll bars, so bars shown at the
    // current zoom do not shrink the fit.
    const QSize room = m_scroll->maximumViewportSize();
    // Integer division keeps whole zoom steps: a 534x347 picture in 740x700 of room fits at min(1,
    // 2) = 1.
    const int fitting = std::min(room.width() / picture.width(), room.height() / picture.height());
    // A tiny window still gives 1, and a huge one no more than the largest step.
    return std::clamp(fitting, smallestZoom, largestZoom);
}
