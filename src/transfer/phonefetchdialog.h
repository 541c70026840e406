#pragma once

#include "links/phonebrowser.h"
#include "phonetransferdialog.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// "Получить с телефона": the phone, the folder on it (by default the applet's, \Data\ZBin\smenu;
// "..." picks it among the phone's own folders) and the local folder it comes to. Once the fetch
// has begun it stays up beside the editor as the fetch's window: what is being fetched, a
// progress bar with the bytes, Cancel, and at the end each file fetched, kept and failed.
class PhoneFetchDialog : public PhoneTransferDialog
{
    Q_OBJECT

public:
    // Opens the phone folder picker; the chosen phone path (0:\ZBin\smenu), or nothing.
    using PickFolder = std::function<std::optional<QString>()>;

    explicit PhoneFetchDialog(QWidget* parent = nullptr);

    void setFolderPicker(PickFolder picker);
    // Makes the dialog ready to ask for a fetch into this local folder.
    void prepare(const QString& localFolder);
    // The phones to offer; problem tells, when there are none, why.
    void setPhones(const QList<BluetoothPhone>& phones, const QString& problem);
    QString chosenPhone() const;
    QString phoneFolder() const;

    void showProgress(const QString& file, qint64 fetched, qint64 total);
    // The end of the fetch: a line a file, or what went wrong, in words.
    void showResult(const QString& headline, const QStringList& lines);

protected:
    void setChoosing(bool choosing) override;

private:
    void pickFolder();

    QComboBox* m_phone;
    QLineEdit* m_folder;
    QToolButton* m_browse;
    QLabel* m_localFolder;
    QPlainTextEdit* m_summary;
    QPushButton* m_ok;
    PickFolder m_pickPhoneFolder;
};
