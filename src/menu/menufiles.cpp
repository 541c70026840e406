/*
 * Binds the item list to a menu file on disk and carries out the file commands: new, open, quick
 * open, three kinds of save, delete, and reload when the file changes outside the program. Every
 * load ends in bind, which sets the path in the application state, puts the lines in the list,
 * clears the undo history and clears the changed flag. A path change then reaches
 * applyBoundFileRule and the file watch through the state's signal. Commands that would drop
 * unsaved lines first pass confirmDiscardingChanges. refreshMenuLists rebuilds the quick open list
 * and the buffer's file names from the menu folder's mnu subfolder after a new file, a save into
 * that folder, a deletion or a new folder.
 */
#include "menufiles.h"

#include "buffercommands.h"
#include "common/appstate.h"
#include "common/documenthistory.h"
#include "common/filesearch.h"
#include "common/paths.h"
#include "common/screenreader.h"
#include "common/translate.h"
#include "fieldpanel.h"
#include "itemlist.h"
#include "links/filechooser.h"
#include "menueditorpage.h"
#include "menuline.h"
#include "platform/reportedfiles.h"
#include "savenamedialog.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
QString menuFileFilter()
{
    return translate("Файлы меню (.mnu) (*.mnu)");
}
// Where F2 and F3 pop their menus up, from the window's corner and the button's place.
const QPoint keyMenuOffset(26, 91);
} // namespace

MenuFiles::MenuFiles(AppState& state, Prompts& prompts, MenuEditorPage& page,
                     BufferCommands& buffer, QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_page(page), m_buffer(buffer),
      m_diskChanges(prompts)
{
    setObjectName(u"MenuFiles"_s);
    buildMenus();

    connect(page.newButton(), &QToolButton::clicked, this, &MenuFiles::newFile);
    // Mouse clicks pop the menus up at the pointer, while the F2 and F3 keys go through
    // popUpSaveMenu and popUpOpenMenu instead.
    connect(page.openButton(), &QToolButton::clicked, this,
            [this] { m_openMenu->popup(QCursor::pos()); });
    connect(page.saveButton(), &QToolButton::clicked, this,
            [this] { m_saveMenu->popup(QCursor::pos()); });
    connect(page.quickOpenList(), &QComboBox::activated, this, &MenuFiles::quickOpen);
    connect(page.deleteFileButton(), &QToolButton::clicked, this, &MenuFiles::deleteCurrentFile);
    // The list's context menu is the file menu, shown at the click point mapped from the viewport
    // to the screen.
    page.itemList()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(page.itemList(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_listMenu->popup(m_page.itemList()->viewport()->mapToGlobal(at));
    });
    connect(&state, &AppState::menuPathChanged, this, &MenuFiles::applyBoundFileRule);
    connect(&state, &AppState::menuPathChanged, &m_watch,
            [this](const QString& path) { m_watch.watch({path}); });
    connect(&m_watch, &FileWatch::fileChanged, this, &MenuFiles::menuFileChangedOnDisk);
    connect(&m_watch, &FileWatch::fileRemoved, this, &MenuFiles::menuFileRemovedOnDisk);
    // Undoing back to the saved lines clears the changed mark; undoing past them sets it.
    connect(&page.history(), &DocumentHistory::changedSinceSaved, &state,
            &AppState::setMenuChanged);
    // Called once so that the controls fit the path the state already holds.
    applyBoundFileRule();
}

void MenuFiles::setDialogs(SaveNameDialog& saveName, FileChooser& chooser)
{
    m_saveName = &saveName;
    // Both dialogs must be set before newFile, openFromMenuFolder or saveInMenuFolder runs, since
    // those use them through these pointers.
    m_chooser = &chooser;
}

QAction* MenuFiles::addEntry(QMenu* menu, const char* objectName, const QString& text,
                             void (MenuFiles::*command)())
{
    QAction* entry = menu->addAction(text);
    entry->setObjectName(QString::fromLatin1(objectName));
    // The entry runs a member command that takes no arguments, and the action belongs to the menu
    // that made it.
    connect(entry, &QAction::triggered, this, command);
    return entry;
}

void MenuFiles::buildMenus()
{
    m_openMenu = new QMenu(&m_page);
    m_openMenu->setObjectName(u"OpenMenu"_s);
    closePopupWhenChosen(*m_openMenu);
    addEntry(m_openMenu, "OpenEntry", translate("&1 Открыть..."), &MenuFiles::open);
    addEntry(m_openMenu, "OpenFromMenuFolderEntry", translate("&2 Открыть из ...\\mnu..."),
             &MenuFiles::openFromMenuFolder);

    // The first Save entry's C is a Latin letter.
    m_saveMenu = new QMenu(&m_page);
    m_saveMenu->setObjectName(u"SaveMenu"_s);
    closePopupWhenChosen(*m_saveMenu);
    QAction* save = addEntry(m_saveMenu, "SaveEntry", translate("&1 Cохранить"), &MenuFiles::save);
    addEntry(m_saveMenu, "SaveAsEntry", translate("&2 Сохранить как..."), &MenuFiles::saveAs);
    addEntry(m_saveMenu, "SaveInMenuFolderEntry", translate("&3 Сохранить в ...\\mnu..."),
             &MenuFiles::saveInMenuFolder);
    m_saveMenu->addSeparator();
    QAction* send = addEntry(m_saveMenu, "SendEntry", translate("&4 Отправить на телефон..."),
                             &MenuFiles::sendRequested);

    m_listMenu = new QMenu(&m_page);
    m_listMenu->setObjectName(u"ItemListMenu"_s);
    closePopupWhenChosen(*m_listMenu);
    addEntry(m_listMenu, "ListNewEntry", translate("&1 Новый"), &MenuFiles::newFile);
    addEntry(m_listMenu, "ListOpenEntry", translate("&2 Открыть..."), &MenuFiles::open);
    addEntry(m_listMenu, "ListOpenFromMenuFolderEntry", translate("&3 Открыть из ...\\mnu..."),
             &MenuFiles::openFromMenuFolder);
    QAction* listSave =
        addEntry(m_listMenu, "ListSaveEntry", translate("&4 Сохранить"), &MenuFiles::save);
    addEntry(m_listMenu, "ListSaveAsEntry", translate("&5 Сохранить как..."), &MenuFiles::saveAs);
    addEntry(m_listMenu, "ListSaveInMenuFolderEntry", translate("&6 Сохранить в ...\\mnu..."),
             &MenuFiles::saveInMenuFolder);
    m_listMenu->addSeparator();
    QAction* listSend =
        addEntry(m_listMenu, "ListSendEntry", translate("&7 Отправить на телефон..."),
                 &MenuFiles::sendRequested);
    // Sending what changed needs no open file.
    addEntry(m_saveMenu, "SendChangedEntry", translate("&5 Отправить всё изменённое"),
             &MenuFiles::sendChangedRequested);
    addEntry(m_listMenu, "ListSendChangedEntry", translate("&8 Отправить всё изменённое"),
             &MenuFiles::sendChangedRequested);

    // Only these four entries need a bound file; the other entries, the send-changed ones
    // included, stay enabled.
    m_boundFileActions = {save, listSave, send, listSend};
}

void MenuFiles::applyBoundFileRule()
{
    // A file counts as bound when its path is not empty, so a new menu made without a name is
    // unbound.
    const bool bound = !m_state.menuPath().isEmpty();
    m_page.deleteFileButton()->setEnabled(bound);
    for (QAction* action : std::as_const(m_boundFileActions))
        action->setEnabled(bound);
}

void MenuFiles::popUpSaveMenu()
{
    popUpAtKeyPoint(m_saveMenu, m_page.saveButton());
}

void MenuFiles::popUpOpenMenu()
{
    popUpAtKeyPoint(m_openMenu, m_page.openButton());
}

void MenuFiles::popUpAtKeyPoint(QMenu* menu, QToolButton* button)
{
    // F2 and F3 do nothing while the page is hidden.
    if (!m_page.isVisible())
        return;
    // The menu is placed from the window's frame corner plus the button's position on the page and
    // a fixed offset, not from the pointer.
    menu->popup(m_page.window()->frameGeometry().topLeft() + button->pos() + keyMenuOffset);
}

bool MenuFiles::confirmDiscardingChanges()
{
    // Unchanged lines go on without a question; otherwise the user's answer decides.
    return !m_state.menuChanged() ||
           m_prompts.ask(programCaption(), translate("Данные не сохранены. Продолжать?"));
}

void MenuFiles::bind(const QString& path, const QStringList& lines)
{
    // The path is set first so its signal updates the watch and the controls, then the lines are
    // set, and the history is cleared after them so the load is not an undoable step, with the
    // changed flag cleared last.
    m_state.setMenuPath(path);
    m_page.itemList()->setLines(lines);
    m_page.history().clear();
    m_state.setMenuChanged(false);
}

void MenuFiles::menuFileChangedOnDisk(const QString& path)
{
    // linesToTake weighs the disk change against the current lines and the changed flag, and when
    // it gives no value the lines in the list stay.
    const std::optional<QStringList> lines =
        m_diskChanges.linesToTake(path, m_page.itemList()->lines(), m_state.menuChanged());
    if (!lines)
        return;
    bind(path, *lines);
    // A reload leaves no line chosen, so the list controls go off.
    resetListControls();
    m_page.showStatus(DiskChanges::reloadedStatus(path));
}

void MenuFiles::menuFileRemovedOnDisk(const QString& path)
{
    // A removed file stays bound and its lines stay in the list; only the help line tells of it.
    m_page.showStatus(DiskChanges::removedStatus(path));
}

void MenuFiles::markSaved()
{
    // The history marks this point as the saved one, so undoing back to it clears the mark again.
    m_page.history().markSaved();
    m_state.setMenuChanged(false);
}

// After another file is loaded no line is chosen: the move buttons are off and the delete
// button is hidden until an item is loaded into the fields.
void MenuFiles::resetListControls()
{
    m_page.moveUpButton()->setEnabled(false);
    m_page.moveDownButton()->setEnabled(false);
    m_page.deleteLineButton()->setEnabled(false);
}

void MenuFiles::focusByPanel()
{
    // With the panel expanded the list takes the focus, and with it collapsed the name field does.
    if (m_page.fieldPanel()->isExpanded())
        m_page.itemList()->setFocus();
    else
        m_page.fieldPanel()->nameField()->setFocus();
}

void MenuFiles::selectCurrentEntry()
{
    QComboBox* quickOpen = m_page.quickOpenList();
    // The entry is found by the bound file's name, exact and case-sensitive, and without a match
    // the list is left as it is.
    const int entry = quickOpen->findText(fileNamePart(m_state.menuPath()),
                                          Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        quickOpen->setCurrentIndex(entry);
}

void MenuFiles::openFromCommandLine(const QString& path)
{
    // Only a .mnu path is read, and a read failure leaves everything as it was. Any other path is
    // still taken as the menu path, with the list untouched.
    if (path.endsWith(u".mnu"_s)) {
        const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts);
        if (!lines)
            return;
        m_page.itemList()->setLines(*lines);
        m_saveDialog.defaultName = fileNamePart(path);
    }
    m_state.setMenuPath(path);
    setMenuWindowTitle();
}

QStringList MenuFiles::menuFileNames() const
{
    return findFiles(m_state.menuFolderPath(u"\\mnu"_s), u"*.mnu"_s);
}

void MenuFiles::refreshMenuLists()
{
    // The buffer gets the names in the order findFiles gives them, and only the quick open list is
    // sorted, case-insensitively.
    QStringList sorted = menuFileNames();
    m_buffer.setMenuFileNames(sorted);
    sorted.sort(Qt::CaseInsensitive);
    QComboBox* quickOpen = m_page.quickOpenList();
    quickOpen->clear();
    quickOpen->addItems(sorted);
    // With index -1 no entry is shown until selectCurrentEntry picks one.
    quickOpen->setCurrentIndex(-1);
}

void MenuFiles::newFile()
{
    // Nothing happens while the page is hidden or when the user keeps the unsaved lines.
    if (!m_page.isVisible() || !confirmDiscardingChanges())
        return;
    m_saveName->prepare(false);
    if (m_prompts.exec(*m_saveName) != QDialog::Accepted)
        return;
    // An empty name makes an unbound new menu with no file on disk.
    const QString path = m_saveName->name().isEmpty() ? QString() : m_saveName->chosenPath();
    // The new file is written first, so a name the file system refuses changes nothing.
    if (!path.isEmpty() && !writeLinesOrReport(path, {}, m_prompts))
        return;
    bind(path, {});
    if (!path.isEmpty()) {
        setMenuWindowTitle();
        refreshMenuLists();
        selectCurrentEntry();
    } else {
        // Unbound, both titles are just the program caption, and no quick open entry is shown.
        setTitles(programCaption(), programCaption());
        m_page.quickOpenList()->setCurrentIndex(-1);
    }
    for (QLineEdit* field : m_page.fieldPanel()->fields())
        field->clear();
    focusByPanel();
    m_buffer.offerCopyToBuffer(false);
    // Here the save dialog's default is the whole path, or empty for an unbound menu.
    m_saveDialog.defaultName = path;
    m_page.deleteLineButton()->setEnabled(false);
}

void MenuFiles::open()
{
    if (!confirmDiscardingChanges())
        return;
    // The dialogs keep their place between uses; their texts follow the current language.
    m_openDialog.title = translate("Открыть файл меню...");
    m_openDialog.filter = menuFileFilter();
    const QString path = m_prompts.openFileName(m_openDialog);
    if (path.isEmpty())
        return;
    const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts);
    if (!lines)
        return;
    bind(path, *lines);
    // Next time the save dialog starts in the opened file's folder, with its name.
    m_saveDialog.folder = folderPart(path);
    m_saveDialog.defaultName = fileNamePart(path);
    setMenuWindowTitle();
    m_page.fieldPanel()->clearKeptFields();
    resetListControls();
    m_page.deleteLineButton()->hide();
    focusByPanel();
    m_page.quickOpenList()->setCurrentIndex(-1);
}

void MenuFiles::openFromMenuFolder()
{
    if (!confirmDiscardingChanges())
        return;
    // setUp may refuse and the dialog may be declined, and an accepted dialog without a path opens
    // nothing either.
    if (!m_chooser->setUp(ChooserUse::OpenMenu))
        return;
    if (m_prompts.exec(*m_chooser) != QDialog::Accepted || m_chooser->chosenPath().isEmpty())
        return;
    const QString path = m_chooser->chosenPath();
    const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts);
    if (!lines)
        return;
    bind(path, *lines);
    // This caption has two blanks before the name; the application title has one.
    const QString name = fileNamePart(path);
    setTitles(translate("TAVU - редактор файлов меню -  ") + name,
              translate("TAVU - редактор файлов меню - ") + name);
    m_page.fieldPanel()->clearKeptFields();
    resetListControls();
    m_page.deleteLineButton()->hide();
    // Unlike open, this file lies in the menu folder, so its quick open entry can be selected.
    selectCurrentEntry();
    focusByPanel();
}

void MenuFiles::quickOpen(int index)
{
    QComboBox* quickOpen = m_page.quickOpenList();
    if (!confirmDiscardingChanges()) {
        // When the user keeps the changes, the list goes back to the bound file's entry; when
        // unbound, the list is left as it is.
        if (!m_state.menuPath().isEmpty())
            selectCurrentEntry();
        return;
    }
    // The entry's text is a file name inside the menu folder's mnu subfolder.
    const QString path = m_state.menuFolderPath(u"\\mnu\\"_s) + quickOpen->itemText(index);
    if (!load(path)) {
        // The list keeps naming the file that is open.
        quickOpen->setCurrentIndex(-1);
        selectCurrentEntry();
    }
}

bool MenuFiles::openMenuFile(const QString& path)
{
    // The file that is already bound is not reloaded and counts as opened.
    if (path == m_state.menuPath())
        return true;
    // Returns false when the user keeps the changes or the read fails, and the current lines then
    // stay.
    if (!confirmDiscardingChanges() || !load(path))
        return false;
    m_page.quickOpenList()->setCurrentIndex(-1);
    selectCurrentEntry();
    return true;
}

bool MenuFiles::load(const QString& path)
{
    // load neither asks the user nor resets the list controls, so its callers do that themselves.
    const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts);
    if (!lines)
        return false;
    bind(path, *lines);
    setMenuWindowTitle();
    return true;
}

void MenuFiles::save()
{
    // An unbound menu is not saved here, and a failed write keeps the changed flag.
    if (m_state.menuPath().isEmpty() ||
        !writeLinesOrReport(m_state.menuPath(), m_page.itemList()->lines(), m_prompts))
        return;
    // Saving a file with a main menu name asks for the preview to be refreshed; other names do
    // not.
    if (isMainMenuName(fileNamePart(m_state.menuPath())))
        Q_EMIT previewRefreshRequested();
    markSaved();
}

void MenuFiles::saveAs()
{
    m_saveDialog.title = translate("Сохранить файл меню как...");
    m_saveDialog.filter = menuFileFilter();
    const QString path = m_prompts.saveFileName(m_saveDialog);
    if (path.isEmpty())
        return;
    // The default name is kept even when the write then fails.
    m_saveDialog.defaultName = path;
    if (!writeLinesOrReport(path, m_page.itemList()->lines(), m_prompts))
        return;
    m_state.setMenuPath(path);
    markSaved();
    setMenuWindowTitle();
    // When the file is saved into the mnu subfolder, the buffer's file names are read again.
    if (folderPart(path) == m_state.menuFolderPath(u"\\mnu"_s))
        m_buffer.setMenuFileNames(menuFileNames());
}

void MenuFiles::saveInMenuFolder()
{
    m_saveName->prepare(true);
    if (m_prompts.exec(*m_saveName) == QDialog::Accepted) {
        const QString path = m_saveName->chosenPath();
        if (writeLinesOrReport(path, m_page.itemList()->lines(), m_prompts)) {
            m_state.setMenuPath(path);
            markSaved();
            setMenuWindowTitle();
            refreshMenuLists();
        }
    }
    // In every case the quick open list is set back to the bound file's entry.
    selectCurrentEntry();
}

void MenuFiles::deleteCurrentFile()
{
    const QString& path = m_state.menuPath();
    // With no bound file there is nothing to delete; otherwise the user must confirm.
    if (path.isEmpty() || !m_prompts.ask(translate("TAVO - Редактор меню"),
                                         translate("Вы действительно хотите удалить файл ") +
                                             QDir::toNativeSeparators(path) + u'?'))
        return;
    QFile file(path);
    // A file that is already gone is not an error, and the menu is unbound all the same. A failed
    // removal reports the reason and keeps the file bound.
    if (file.exists() && !file.remove()) {
        m_prompts.error(translate("Не удаётся удалить файл \"%1\":\n%2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    m_page.quickOpenList()->setCurrentIndex(-1);
    // Unbinding with no lines also clears the history and the changed flag.
    bind(QString(), {});
    resetListControls();
    refreshMenuLists();
}

void MenuFiles::chooseMenuFolder()
{
    const QString folder = m_prompts.existingFolder(
        translate("Выберите рабочую папку с меню \"Пуск\" (sMenu)"), m_state.menuFolder());
    // Cancelling the folder dialog keeps the old folder.
    if (folder.isEmpty())
        return;
    // The folder is stored with forward slashes.
    m_state.setMenuFolder(QDir::fromNativeSeparators(folder));
    refreshMenuLists();
    Q_EMIT menuFolderChosen();
}

void MenuFiles::setMenuWindowTitle()
{
    const QString title =
        translate("TAVU - редактор файлов меню - ") + fileNamePart(m_state.menuPath());
    // The caption and the application title are the same here, while openFromMenuFolder sets them
    // apart.
    setTitles(title, title);
}

void MenuFiles::setTitles(const QString& caption, const QString& applicationTitle)
{
    m_page.window()->setWindowTitle(caption);
    m_state.setApplicationTitle(applicationTitle);
}
