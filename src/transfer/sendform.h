#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The send destination dialog TSForm: the phone drive (SDisk) and the folder on it (SendDir),
// which "..." picks from the phone drive mirrors. It keeps its drive between uses.
class TSForm : public QDialog
{
    Q_OBJECT

public:
    // Opens the phone folder picker; the chosen phone path, or nothing when cancelled.
    using PhoneFolderPicker = std::function<std::optional<QString>()>;

    explicit TSForm(QWidget* parent = nullptr);

    void setPhoneFolderPicker(PhoneFolderPicker picker);

    QString driveName() const;
    void selectFirstDrive();
    QString folder() const;
    void setFolder(const QString& folder);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SBrowseClick();

    QComboBox* m_drive;
    QLineEdit* m_folder;
    QToolButton* m_browse;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    PhoneFolderPicker m_pickPhoneFolder;
};
