/*
 * Holds the state shared by the send and fetch windows. m_transferring switches the window between
 * choosing and transferring, and reject() reads it to turn Cancel or Escape into cancelRequested
 * while a transfer runs. The subclass must call makeProgress and makeCancelButton before calling
 * prepareChoice, showTransfer or showEnd, because those use both widgets.
 */
#include "phonetransferdialog.h"

#include "common/translate.h"
#include "phonetransferprogress.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

PhoneTransferProgress* PhoneTransferDialog::makeProgress(const char* bytesName)
{
    m_progress = new PhoneTransferProgress(bytesName, this);
    return m_progress;
}

QPushButton* PhoneTransferDialog::makeCancelButton()
{
    m_cancel = new QPushButton(translate("Отмена"), this);
    m_cancel->setObjectName(u"CancelButton"_s);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    return m_cancel;
}

void PhoneTransferDialog::prepareChoice()
{
    m_transferring = false;
    m_progress->showLine(QString());
    m_cancel->setText(translate("Отмена"));
    setChoosing(true);
}

void PhoneTransferDialog::showTransfer()
{
    m_transferring = true;
    setChoosing(false);
    m_progress->begin();
    m_cancel->setText(translate("Отмена"));
    show();
    // raise and activateWindow bring a window that is already visible forward, as when a second
    // send command finds a send running.
    raise();
    activateWindow();
    m_cancel->setFocus();
}

void PhoneTransferDialog::showEnd(const QString& text)
{
    m_transferring = false;
    m_progress->end(text);
    m_cancel->setText(translate("Закрыть"));
    m_cancel->setFocus();
}

void PhoneTransferDialog::reject()
{
    if (m_transferring) {
        Q_EMIT cancelRequested();
        return;
    }
    QDialog::reject();
}
