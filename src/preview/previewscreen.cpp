#include "previewscreen.h"

#include "common/translate.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

using namespace Qt::StringLiterals;

PreviewScreen::PreviewScreen(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(u"PGroup"_s);
    // The screen is centred in the whole group, so a caption would lie under the largest one.
    setAccessibleName(Translate("Предпросмотр"));
    setFixedSize(256, 343);
    m_screen = new QLabel(this);
    m_screen->setObjectName(u"PPanel"_s);
    m_screen->setAccessibleName(Translate("Экран телефона"));
    m_screen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
