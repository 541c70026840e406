#include "previewscreen.h"

#include "common/translate.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

// The phone screen. On a screen of higher pixel density each phone pixel is drawn as a sharp
// block of device pixels, never blended with its neighbours, so the preview shows what the phone
// shows.
class PhoneScreen : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QPixmap shown = pixmap();
        if (shown.isNull())
            return;
        const qreal ratio = devicePixelRatio();
        const QSize deviceSize = (QSizeF(shown.size()) * ratio).toSize();
        if (m_scaled.size() != deviceSize || m_scaledFrom != shown.cacheKey()) {
            m_scaled = shown.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            m_scaled.setDevicePixelRatio(ratio);
            m_scaledFrom = shown.cacheKey();
        }
        QPainter(this).drawPixmap(0, 0, m_scaled);
    }

private:
    QPixmap m_scaled;
    qint64 m_scaledFrom = 0;
};

} // namespace

PreviewScreen::PreviewScreen(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(u"PreviewScreen"_s);
    // The screen is centred in the whole group, so a caption would lie under the largest one.
    setAccessibleName(translate("Предпросмотр"));
    setFixedSize(256, 343);
    m_screen = new PhoneScreen(this);
    m_screen->setObjectName(u"PhoneScreen"_s);
    m_screen->setAccessibleName(translate("Экран телефона"));
    m_screen->hide();
}

QSize PreviewScreen::screenSize() const
{
    return m_screen->size();
}

void PreviewScreen::setScreenSize(QSize size)
{
    m_screen->setGeometry(width() / 2 - size.width() / 2, height() / 2 - size.height() / 2,
                          size.width(), size.height());
}

void PreviewScreen::showPicture(const QImage& picture)
{
    m_screen->setPixmap(QPixmap::fromImage(picture));
}

void PreviewScreen::setScreenVisible(bool visible)
{
    m_screen->setVisible(visible);
}

bool PreviewScreen::isScreenVisible() const
{
    return !m_screen->isHidden();
}
