#pragma once

#include "links/parameterpicker.h"
#include "links/phonebrowser.h"
#include "platform/removabledrives.h"

#include <QDialog>

class AppState;
class LineList;
class LocalFolderModel;
class PhoneFolderModel;
class Prompts;
class QAbstractItemModel;
class QLabel;
class QPushButton;
class QTreeView;

// The phone folder and file picker. The user chooses a phone drive, browses its
// local mirror folder (or, for the memory card, a removable drive of this computer) and picks a
// folder or a file, which it gives back as a phone path (0:\ZBin\smenu). Given a PhoneBrowser, it
// also lists the phones in reach ("Телефон: <name>") and browses a chosen phone's own drives,
// one folder at a time as it is opened, giving the same phone paths. It is made once and keeps
// its drive, its root folder and the removable drives it found between uses.
class PhoneFolderPicker : public QDialog, public ParameterPicker
{
    Q_OBJECT

public:
    PhoneFolderPicker(AppState& state, Prompts& prompts, RemovableDriveLister removableDrives,
                      QWidget* parent = nullptr);

    // Serves FOLDER (folders only) and FILE (folders and files). Opened from the action button
    // Ok is offered at once; from the parameter field it keeps the state of the last use. A
    // confirmed picker that holds no phone path (its drive's folder has gone) gives nothing.
    std::optional<QString> pick(PickerKind kind, PickerOpening opening) override;

    // The phone path of the current choice.
    QString phonePath() const;

    // The phones' own folders to offer besides the mirrors.
    void setPhoneBrowser(PhoneBrowser& browser);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareForShowing();
    void chooseDrive(int row);
    void chooseCard(int row);
    void choosePhone(int index);
    void showPhone();
    void phonesFound(const QList<BluetoothPhone>& phones);
    // The drive list: the phone's drives, then the phones in reach.
    void fillDriveList();
    void setTreeModel(QAbstractItemModel* model);
    void followChosenNode();
    // Roots the tree at a drive's folder; a folder that is missing hides the tree and keeps the
    // root, the prefix and the phone path as they were.
    bool showDrive(const QString& folder, const QString& prefix);
    void showRoot();
    // Marks in the drive lists the drive the tree is rooted at.
    void markCurrentDrive();
    QString memoryCardMirror() const;

    AppState& m_state;
    Prompts& m_prompts;
    RemovableDriveLister m_removableDrives;
    LineList* m_drives;
    LineList* m_cards;
    QTreeView* m_tree;
    LocalFolderModel* m_mirrorModel;
    PhoneBrowser* m_browser = nullptr;
    PhoneFolderModel* m_phoneModel = nullptr;
    QList<BluetoothPhone> m_phones;
    // The phone the tree is rooted at; empty while it shows a folder of this computer.
    BluetoothPhone m_phone;
    QLabel* m_phonePath;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QString m_root;
    QString m_prefix;
    bool m_fileMode = false;
};
