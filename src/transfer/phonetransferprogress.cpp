#include "phonetransferprogress.h"

#include "common/translate.h"
#include "phonesend.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The bar counts in thousandths, whatever the size.
constexpr int barSteps = 1000;
} // namespace

PhoneTransferProgress::PhoneTransferProgress(const char* bytesName, QWidget* parent)
    : QWidget(parent)
{
    m_line = new QLabel(this);
    m_line->setObjectName(u"TransferLine"_s);
    m_line->setWordWrap(true);
    m_line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"TransferBar"_s);
    m_bar->setRange(0, barSteps);
    m_bar->setAccessibleName(translate(bytesName));
    m_bar->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_line);
    layout->addWidget(m_bar);
}

void PhoneTransferProgress::showLine(const QString& text)
{
    setLine(text);
    m_bar->hide();
}

void PhoneTransferProgress::begin()
{
    setLine(translate("Соединение с телефоном..."));
    m_bar->setValue(0);
    m_bar->setFormat(QString());
    m_bar->show();
}

void PhoneTransferProgress::showBytes(const QString& line, qint64 done, qint64 total)
{
    setLine(line);
    m_bar->setValue(total > 0 ? int(done * barSteps / total) : barSteps);
    m_bar->setFormat(translate("%1 из %2 байт").arg(groupedNumber(done), groupedNumber(total)));
}

void PhoneTransferProgress::end(const QString& text)
{
    setLine(text);
}

void PhoneTransferProgress::setLine(const QString& text)
{
    m_line->setText(text);
    // A longer text may wrap onto more lines: the window that holds the progress learns of its
    // new height at once, so that it can make room before it is drawn.
    updateGeometry();
}
