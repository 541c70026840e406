#pragma once

#include "bluetoothphones.h"
#include "phonetransferdialog.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The send destination dialog: the way to send (the outside copy tool or a paired phone), the
// phone drive and the folder on it, which "..." picks from the phone drive mirrors. It keeps its
// way and drive between uses. With a phone chosen it also offers to send everything that
// changed, and once a send to a phone has begun it stays up beside the editor as that send's
// window: what is being sent, a progress bar with the bytes, Cancel, and at the end the result.
class SendDestinationDialog : public PhoneTransferDialog
{
    Q_OBJECT

public:
    // Opens the phone folder picker; the chosen phone path, or nothing when cancelled.
    using PickFolder = std::function<std::optional<QString>()>;
    // What the dialog asks for: the destination of one file, or only the phone and the drive
    // for everything that changed.
    enum class Purpose
    {
        OneFile,
        Changed
    };
    // The dialog's result when "Отправить всё изменённое" was pressed.
    static constexpr int sendChangedResult = 2;

    explicit SendDestinationDialog(QWidget* parent = nullptr);

    void setFolderPicker(PickFolder picker);
    // Makes the dialog ready to ask: the controls of the purpose, no progress and no result.
    void prepare(Purpose purpose);

    QString driveName() const;
    void selectFirstDrive();
    QString folder() const;
    void setFolder(const QString& folder);

    // The phones to offer, with the one to choose at first (when the user has chosen none yet);
    // problem tells, when there are none, why.
    void setPhones(const QList<BluetoothPhone>& phones, const QString& preferredAddress,
                   const QString& problem);
    // The chosen phone's address; empty when the outside tool is chosen.
    QString chosenPhone() const;
    // Chooses the outside tool (true) or the preferred phone, as the way offered first.
    void preferTool(bool tool);

    void showProgress(const QString& fileName, qint64 sent, qint64 total);
    // The end of the send: what arrived, or what went wrong, in words.
    void showResult(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void setChoosing(bool choosing) override;

private:
    void pickFolder();
    void fillWays();
    void wayChosen();

    Purpose m_purpose = Purpose::OneFile;
    bool m_wayChosenByUser = false;
    bool m_preferTool = true;
    QString m_preferredPhone;
    QList<BluetoothPhone> m_phones;
    QComboBox* m_way;
    QComboBox* m_drive;
    QLineEdit* m_folder;
    QToolButton* m_browse;
    QPushButton* m_sendChanged;
    QPushButton* m_ok;
    PickFolder m_pickPhoneFolder;
};
