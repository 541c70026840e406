#pragma once

#include "common/filewatch.h"
#include "platform/diskchanges.h"
#include "platform/prompts.h"

#include <QObject>

class AppState;
class BufferCommands;
class FileChooser;
class MenuEditorPage;
class QAction;
class QMenu;
class QPoint;
class QToolButton;
class SaveNameDialog;

// Binds the item list to menu files: New, Open, Open from the menu folder, quick open, the three
// ways of saving, deleting the current file and choosing another menu folder. It keeps MenuPath
// and MenuChanged, the window title while a file is current, the two lists of the menu folder's
// files and the popup menus of these commands.
class MenuFiles : public QObject
{
    Q_OBJECT

public:
    MenuFiles(AppState& state, Prompts& prompts, MenuEditorPage& page, BufferCommands& buffer,
              QObject* parent = nullptr);

    void setDialogs(SaveNameDialog& saveName, FileChooser& chooser);

    // A menu file named on the command line becomes MenuPath and titles the window; only a
    // name ending in ".mnu" (letter case counting) is loaded into the list.
    void openFromCommandLine(const QString& path);

    // Refills the quick-open list (sorted) and the buffer's file list (in the folder's order)
    // with the menu files of the menu folder; nothing is selected afterwards.
    void refreshMenuLists();

    // Opens a menu file unless it is the one being edited, asking first about unsaved changes
    // as quick open does. True when it is the file being edited afterwards.
    bool openMenuFile(const QString& path);

    void newFile();
    void open();
    void openFromMenuFolder();
    void quickOpen(int index);
    void save();
    void saveAs();
    void saveInMenuFolder();
    void deleteCurrentFile();
    void chooseMenuFolder();

    // F2 and F3 pop the save and open menus up beside their toolbar buttons.
    void popUpSaveMenu();
    void popUpOpenMenu();

Q_SIGNALS:
    // The main menu was saved: the preview draws from it.
    void previewRefreshRequested();
    // MenuFolder now names another folder: its menu.cfg and preview are to be loaded.
    void menuFolderChosen();
    // "Отправить на телефон..." was chosen in a menu: the current menu file is to be sent.
    void sendRequested();
    // "Отправить всё изменённое" was chosen: what changed in the menu folder is to go to a phone.
    void sendChangedRequested();

private:
    bool confirmDiscardingChanges();
    // The names of the menu folder's menu files, in the order the file system lists them.
    QStringList menuFileNames() const;
    // Deleting the file and the entries that save or send it are offered exactly while a menu
    // file is bound.
    void applyBoundFileRule();
    void bind(const QString& path, const QStringList& lines);
    // The lines as they stand are the file's: the changed mark goes, undo can come back here.
    void markSaved();
    // The open menu file changed on disk: without unsaved changes it is read again at once,
    // with them the user is asked first. A deleted file is only told of.
    void menuFileChangedOnDisk(const QString& path);
    void menuFileRemovedOnDisk(const QString& path);
    // Reads the file and binds the list to it; false after showing why it could not be read.
    bool load(const QString& path);
    void resetListControls();
    void focusByPanel();
    void selectCurrentEntry();
    void setMenuWindowTitle();
    void setTitles(const QString& caption, const QString& applicationTitle);
    void buildMenus();
    // command: a handler, or a signal that passes the choice on.
    QAction* addEntry(QMenu* menu, const char* objectName, const QString& text,
                      void (MenuFiles::*command)());
    void popUpAtKeyPoint(QMenu* menu, QToolButton* button);

    AppState& m_state;
    Prompts& m_prompts;
    MenuEditorPage& m_page;
    BufferCommands& m_buffer;
    SaveNameDialog* m_saveName = nullptr;
    FileChooser* m_chooser = nullptr;
    FileDialogSpec m_openDialog;
    FileDialogSpec m_saveDialog;
    QMenu* m_openMenu = nullptr;
    QMenu* m_saveMenu = nullptr;
    QMenu* m_listMenu = nullptr;
    QList<QAction*> m_boundFileActions;
    FileWatch m_watch;
    DiskChanges m_diskChanges;
};
