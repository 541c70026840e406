#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The send destination dialog: the phone drive and the folder on it, which "..." picks from the
// phone drive mirrors. It keeps its drive between uses.
class SendDestinationDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens the phone folder picker; the chosen phone path, or nothing when cancelled.
    using PickFolder = std::function<std::optional<QString>()>;

    explicit SendDestinationDialog(QWidget* parent = nullptr);

    void setFolderPicker(PickFolder picker);

    QString driveName() const;
    void selectFirstDrive();
    QString folder() const;
    void setFolder(const QString& folder);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pickFolder();

    QComboBox* m_drive;
    QLineEdit* m_folder;
    QToolButton* m_browse;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    PickFolder m_pickPhoneFolder;
};
