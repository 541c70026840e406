/*
 * Shows a small drawn splash window with a progress bar and, from its timer, builds the program's
 * windows through the supplied factory. The factory gets an advance callback that steps the bar
 * once per window. windowCount sets the bar's range, so the bar ends full only when it matches the
 * number of advance calls. The resulting WindowSet is held by the splash, so the windows live as
 * long as the splash object.
 */
#include "splashscreen.h"

#include "common/translate.h"
#include "mainwindow.h"
#include "windowset.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

SplashScreen::SplashScreen(int windowCount, CreateWindows createWindows)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_windowCount(windowCount),
      m_createWindows(std::move(createWindows))
{
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedSize(256, 100);
    // Centred in the primary screen's available area; with no screen the window keeps its default
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->setGeometry(8, 72, 241, 17);
    m_progress->setTextVisible(false);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("StartTimer"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &SplashScreen::createAllWindows);
    m_timer->start();
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::createAllWindows()
{
    // The timer stops only past this check, so it keeps firing every second until the splash is
    // visible.
    if (!isVisible())
        return;
    m_timer->stop();
    m_progress->setRange(0, m_windowCount);
    m_progress->setValue(0);
    // repaint draws at once, because the event loop does not run while the factory builds the
    // windows.
    m_windows = m_createWindows([this] {
        m_progress->setValue(m_progress->value() + 1);
        m_progress->repaint();
    });
    hide();
    // The splash is hidden before the main window appears, so the two never show together.
    m_windows->mainWindow().show();
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(40, 70, 140));
    gradient.setColorAt(1, QColor(10, 20, 50));
    painter.fillRect(rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(8, 8, 240, 32), Qt::AlignCenter, QStringLiteral("TAVU"));
    font.setPixelSize(12);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(8, 40, 240, 24), Qt::AlignCenter, translate("редактор файлов меню"));
}
