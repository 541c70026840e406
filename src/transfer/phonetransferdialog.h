#pragma once

#include <QDialog>

class PhoneTransferProgress;
class QPushButton;

// A dialog that asks what to move between the phone and here and, once the transfer has begun,
// stays up beside the editor as its window: the progress, Cancel (which then cancels the
// transfer) and, at the end, the result and Close. The send and the fetch dialogs are such.
class PhoneTransferDialog : public QDialog
{
    Q_OBJECT

public:
    // The dialog as the window of a transfer under way, brought forward.
    void showTransfer();

Q_SIGNALS:
    // Cancel was pressed while a transfer was under way.
    void cancelRequested();

protected:
    using QDialog::QDialog;

    // The progress and the Cancel button, made where they stand in the dialog's order of keys.
    // bytesName names the progress bar for screen readers ("Отправлено байт"), in Russian.
    PhoneTransferProgress* makeProgress(const char* bytesName);
    QPushButton* makeCancelButton();

    // The controls that choose what to move are enabled only while choosing.
    virtual void setChoosing(bool choosing) = 0;
    // Ready to choose anew: no transfer, no progress, Cancel.
    void prepareChoice();
    // The transfer ended; text says how. Cancel becomes Close.
    void showEnd(const QString& text);
    bool isTransferring() const { return m_transferring; }
    PhoneTransferProgress* progress() const { return m_progress; }

    // Cancel, or Escape, during a transfer cancels it; the window stays to tell how it ended.
    void reject() override;

private:
    PhoneTransferProgress* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_transferring = false;
};
