#pragma once

#include "links/parameterpicker.h"

#include <QDialog>

class AppState;
class LineList;
class Prompts;
class QGroupBox;
class QLabel;
class QPushButton;

// What the file chooser is opened for. Each use sets it up in its own way: title, folder below
// the menu folder, mask, width, preview and whether a delete refreshes the menu file lists.
enum class ChooserUse
{
    ItemIcon, // an item's icon, from data\images\icons, with the four icon squares
    Submenu,  // the menu file a SUBMENU item opens
    OpenMenu, // a menu file to open in the editor
    CfgImage, // a picture value of menu.cfg, from data\images, with the image panel
};

// The file chooser: one file out of one folder, filtered by a mask, with a picture
// preview and a delete button. It is made once and keeps its last set-up between uses; narrow,
// it shows only the file list with its buttons below.
class FileChooser : public QDialog, public ParameterPicker
{
    Q_OBJECT

public:
    FileChooser(AppState& state, Prompts& prompts, QWidget* parent = nullptr);

    // Sets the chooser up for a use and re-reads the list, with Ok disabled until a file is
    // chosen. A folder that does not exist is reported and false returned: the chooser must not
    // be opened then.
    bool setUp(ChooserUse use);

    // The full path and the name of the chosen file; empty when none is chosen.
    QString chosenPath() const;
    QString chosenName() const;

    // Serves the SUBMENU type: the name of the chosen menu file.
    std::optional<QString> pick(PickerKind kind, PickerOpening opening) override;

Q_SIGNALS:
    // A file was deleted while the chooser served the submenu: the menu file lists of the editor
    // are to be filled again.
    void menuListsRefreshRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Preview
    {
        None,
        Icons,
        Image,
    };
    struct UseSetUp;
    static const UseSetUp& setUpFor(ChooserUse use);

    void prepareForShowing();
    void followChosenFile();
    void deleteChosenFile();
    void refreshList();
    void hidePreviews();
    void showPreview(const QString& path);
    void buildIconPreview();
    void buildImagePreview();

    AppState& m_state;
    Prompts& m_prompts;
    LineList* m_files;
    QGroupBox* m_iconPreview;
    QList<QLabel*> m_iconSquares;
    QGroupBox* m_imagePreview;
    QLabel* m_imagePanel;
    QLabel* m_pictureSize;
    QPushButton* m_delete;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QString m_folder;
    QString m_masks;
    Preview m_preview = Preview::None;
    // Whether a delete also refills the editor's menu file lists.
    bool m_refreshMenuLists = false;
};
