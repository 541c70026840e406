/*
 * Builds the editor's fixed-size window and connects its rooms. The constructor runs a fixed
 * order: the folder bar, the tab pages and the right column first, then the command objects (each
 * takes references to the widgets and commands made before it), then the signal wiring, and last
 * the creation sequence that loads the dictionary, settings, configuration and buffer. The dialogs
 * arrive later through attachDialogs. The first non-spontaneous show starts editing and draws the
 * first preview. Closing is refused until Quit has been confirmed, and the command objects share
 * one parent that the destructor deletes before the widgets they watch.
 */
#include "mainwindow.h"

#include "aboutpage.h"
#include "actionlist.h"
#include "cfg/cfgeditorpage.h"
#include "cfg/cfgfilecommands.h"
#include "cfg/cfgvaluecommands.h"
#include "check/checkcommands.h"
#include "check/checkwindow.h"
#include "common/appstate.h"
#include "common/paths.h"
#include "common/translate.h"
#include "folderbar.h"
#include "languagecommands.h"
#include "links/entrypointpicker.h"
#include "links/filechooser.h"
#include "links/keysequencebuilder.h"
#include "links/phonefolderpicker.h"
#include "links/shortcutpicker.h"
#include "menu/buffercommands.h"
#include "menu/iconfieldcommands.h"
#include "menu/itemeditor.h"
#include "menu/itemlistcommands.h"
#include "menu/linktypecommands.h"
#include "menu/menueditorpage.h"
#include "menu/menufiles.h"
#include "optionspanel.h"
#include "platform/prompts.h"
#include "preview/phoneview.h"
#include "preview/phoneviewcommands.h"
#include "preview/previewcommands.h"
#include "preview/previewoptions.h"
#include "preview/previewscreen.h"
#include "preview/scenebuilder.h"
#include "settingscommands.h"
#include "transfer/fetchcommands.h"
#include "transfer/phonefetchdialog.h"
#include "transfer/sendcommands.h"
#include "transfer/senddestinationdialog.h"
#include "workspace.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int clientWidth = 938;
constexpr int clientHeight = 701;
// The pages start at x 6 and are 664 wide, ending at 670; the right column begins 4 pixels after
// them.
constexpr int rightColumnLeft = 674;
// Given to every widget in applyHintTiming; widgets made after that call keep Qt's default
// duration.
constexpr int hintShowMilliseconds = 5000;
} // namespace

MainWindow::MainWindow(AppState& state, Prompts& prompts, const QString& commandLineFile,
                       QWidget* parent)
    : QWidget(parent), m_state(state), m_prompts(prompts), m_commandLineFile(commandLineFile)
{
    setObjectName(u"MainWindow"_s);
    setWindowTitle(translate("TAVU - редактор файлов меню"));
    // The size is the client area, and the flags give no maximize button, so the layout below can
    // use absolute positions.
    setFixedSize(clientWidth, clientHeight);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // Centres the window on the primary screen's free area. On a 1920×1040 area the centre is
    // (960,520), and rect().center() of 938×701 is (468,350), so the window moves to (492,170).
    // Without a primary screen it stays where Qt puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_folderBar = new FolderBar(m_state, this);
    buildPages();
    buildRightColumn();
    createCommands();
    wireCommands();
    runCreationSequence();
}

// The commands watch the pages' widgets through event filters and connections: they go first,
// while everything they watch is still whole.
MainWindow::~MainWindow()
{
    // Deleting the parent also deletes every command object made as its child, and it leaves the
    // window's child list, so QObject's own cleanup does not delete it again.
    delete m_commands;
}

void MainWindow::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"Pages"_s);
    // Sits under the folder bar at y 34; 34 + 663 makes the bottom 697, level with the options
    // panel's bottom.
    m_pages->setGeometry(6, 34, 664, 663);
    // Kept hidden until runCreationSequence has read the settings and shows it.
    m_pages->hide();

    // The pages are made without a parent; addTab below makes the tab widget their owner.
    m_menuPage = new MenuEditorPage(m_state);
    m_cfgPage = new CfgEditorPage(m_state);
    m_aboutPage = new AboutPage(m_state);
    m_pages->addTab(m_menuPage, translate("Редактор меню"));
    m_pages->addTab(m_cfgPage, translate("Редактор настроек меню"));
    m_pages->addTab(m_aboutPage, translate("О программе"));
}

void MainWindow::buildRightColumn()
{
    m_previewOptions = new PreviewOptions(this);
    m_previewOptions->move(rightColumnLeft, 30);
    m_previewScreen = new PreviewScreen(this);
    m_previewScreen->move(rightColumnLeft, 200);
    m_optionsPanel = new OptionsPanel(m_state, m_prompts, this);
    // Starts at y 549 with height 148, ending at 697 like the pages.
    m_optionsPanel->setGeometry(rightColumnLeft, 549, 256, 148);
}

void MainWindow::createCommands()
{
    // A plain object used only as the shared parent of the commands, so the destructor can remove
    // all of them in one step before the pages go.
    m_commands = new QObject(this);
    // The action list is a child of the window, not of m_commands, so its actions stay alive while
    // the commands are deleted.
    m_actions = new ActionList(this);
    m_bufferCommands = new BufferCommands(m_state, m_prompts, *m_menuPage, m_commands);
    m_menuFiles = new MenuFiles(m_state, m_prompts, *m_menuPage, *m_bufferCommands, m_commands);
    m_linkTypes = new LinkTypeCommands(m_state, *m_menuPage, m_commands);
    m_iconField = new IconFieldCommands(m_state, m_prompts, *m_menuPage, *m_linkTypes, m_commands);
    // The editor receives the cancel-edit action itself, not only its signal, so the list must
    // exist before it.
    m_itemEditor = new ItemEditor(m_state, m_prompts, *m_menuPage, *m_bufferCommands, *m_iconField,
                                  *m_actions->cancelEditAction, m_commands);
    m_itemListCommands = new ItemListCommands(
        m_state, *m_menuPage, *m_itemEditor, *m_menuFiles, *m_bufferCommands,
        {*m_actions->moveLineUpAction, *m_actions->moveLineDownAction}, m_commands);
    m_cfgValues = new CfgValueCommands(m_state, m_prompts, *m_cfgPage, m_commands);
    m_cfgFiles = new CfgFileCommands(m_state, m_prompts, *m_cfgPage, *m_cfgValues, m_commands);
    // PreviewCommands and the later commands read the configuration page's list, so the
    // configuration page must be built before this point.
    m_preview = new PreviewCommands(m_state, m_prompts, *m_previewOptions, *m_previewScreen,
                                    *m_cfgPage->cfgList(), m_commands);
    // The phone view and the check window are children of the window, not of m_commands, so the
    // destructor's early delete does not remove them.
    m_phoneView = new PhoneView(this);
    m_phoneViewCommands = new PhoneViewCommands(m_state, m_prompts, *m_preview, *m_previewOptions,
                                                *m_phoneView, m_commands);
    m_send = new SendCommands(m_state, m_prompts, *m_cfgPage->cfgList(), m_menuPage->menuLines(),
                              m_commands);
    m_fetch = new FetchCommands(m_state, m_prompts, m_commands);
    m_checkWindow = new CheckWindow(this);
    m_checkCommands = new CheckCommands(m_state, m_menuPage->menuLines(), *m_cfgPage->cfgList(),
                                        *m_checkWindow, m_commands);
    // Created here and not with the options panel, because it needs the panel's language box;
    // SettingsCommands then takes it to restore the saved language.
    m_language = new LanguageCommands(m_state, *m_optionsPanel->languageBox(), m_commands);
    m_settings = new SettingsCommands(m_state, m_prompts, *m_optionsPanel, *m_previewOptions,
                                      *m_language, m_commands);
}

void MainWindow::wireCommands()
{
    // Quitting is two steps: the action asks the options panel, which checks for unsaved data, and
    // only its quitConfirmed signal reaches endProgram.
    connect(m_actions->quitAction, &QAction::triggered, m_optionsPanel, &OptionsPanel::quit);
    connect(m_optionsPanel, &OptionsPanel::quitConfirmed, this, &MainWindow::endProgram);
    connect(m_folderBar->browseButton(), &QToolButton::clicked, m_menuFiles,
            &MenuFiles::chooseMenuFolder);
    // Both a folder chosen by hand and one restored from the settings load that folder's menu.cfg
    // through loadWorkspace.
    connect(m_menuFiles, &MenuFiles::menuFolderChosen, this, &MainWindow::loadWorkspace);
    connect(m_settings, &SettingsCommands::menuFolderRestored, this, &MainWindow::loadWorkspace);
    connect(m_menuFiles, &MenuFiles::previewRefreshRequested, m_preview, &PreviewCommands::refresh);
    connect(m_cfgFiles, &CfgFileCommands::previewRefreshRequested, m_preview,
            &PreviewCommands::refresh);
    connect(m_cfgValues, &CfgValueCommands::previewRefreshRequested, m_preview,
            &PreviewCommands::refresh);
    connect(m_cfgValues, &CfgValueCommands::autoUpdateRefreshRequested, m_preview,
            &PreviewCommands::refreshWhenAutoUpdating);
    connect(m_cfgPage->sendButton(), &QPushButton::clicked, m_send, &SendCommands::sendCfg);
    connect(m_menuFiles, &MenuFiles::sendRequested, m_send, &SendCommands::sendMenuFile);
    connect(m_menuFiles, &MenuFiles::sendChangedRequested, m_send, &SendCommands::sendChanged);
    // When the send commands report that Bluetooth answers, the start-up notes about missing
    // Windows tools are rewritten.
    connect(m_send, &SendCommands::bluetoothAnswers, this, &MainWindow::rewordToolWarnings);
    connect(m_optionsPanel, &OptionsPanel::cobexSetupRequested, m_send,
            &SendCommands::startCobexSetup);
    connect(m_folderBar->fetchButton(), &QPushButton::clicked, m_fetch,
            &FetchCommands::fetchFromPhone);
    // What came from the phone may add menu files and pictures; the open files themselves are
    // read again by their owners, as for any change on disk.
    connect(m_fetch, &FetchCommands::filesFetched, m_menuFiles, &MenuFiles::refreshMenuLists);
    // Both slots of filesFetched are direct connections, so the menu lists are refreshed before
    // the preview is redrawn, in the order they were connected.
    connect(m_fetch, &FetchCommands::filesFetched, m_preview, &PreviewCommands::refresh);
    connect(m_folderBar->checkButton(), &QPushButton::clicked, m_checkCommands,
            &CheckCommands::runCheck);
    // The folder bar's button and the check action both run the same check.
    connect(m_actions->checkAction, &QAction::triggered, m_checkCommands, &CheckCommands::runCheck);
    connect(m_checkCommands, &CheckCommands::menuLineRequested, this, &MainWindow::showMenuLine);
    connect(m_checkCommands, &CheckCommands::cfgLineRequested, this, &MainWindow::showCfgLine);
    connect(m_actions->phoneViewAction, &QAction::triggered, m_phoneViewCommands,
            &PhoneViewCommands::openView);
    connect(m_phoneViewCommands, &PhoneViewCommands::menuLineRequested, this,
            &MainWindow::showMenuLine);
    connect(m_actions->newFileAction, &QAction::triggered, m_menuFiles, &MenuFiles::newFile);
    connect(m_actions->cancelEditAction, &QAction::triggered, m_itemEditor,
            &ItemEditor::cancelEdit);
    connect(m_actions->clearFieldsAction, &QAction::triggered, m_itemEditor,
            &ItemEditor::clearFields);
    connect(m_actions->focusItemListAction, &QAction::triggered, m_itemEditor,
            &ItemEditor::focusItemList);
    connect(m_actions->moveLineUpAction, &QAction::triggered, m_itemListCommands,
            &ItemListCommands::moveUpByKey);
    connect(m_actions->moveLineDownAction, &QAction::triggered, m_itemListCommands,
            &ItemListCommands::moveDownByKey);
    connect(m_actions->deleteLineAction, &QAction::triggered, m_itemListCommands,
            &ItemListCommands::deleteLine);
    connect(m_actions->saveAction, &QAction::triggered, m_menuFiles, &MenuFiles::popUpSaveMenu);
    connect(m_actions->openAction, &QAction::triggered, m_menuFiles, &MenuFiles::popUpOpenMenu);
    // Each clipboard field of the menu page gets the action list's edit menu.
    for (QLineEdit* field : m_menuPage->clipboardMenuFields())
        m_actions->installEditMenu(field);
}

void MainWindow::runCreationSequence()
{
    // The background colour starts yellow: the preview options are made with it.
    createWorkspaceFolders(m_state);
    // The configuration path is set before the optional files are probed and the settings read, so
    // both see the menu folder's menu.cfg.
    m_state.setCfgPath(m_state.menuFolderPath(u"\\data\\menu.cfg"_s));
    const OptionalFiles found = probeOptionalFiles(m_state);
    m_aboutPage->setHistoryAvailable(found.changelog);
    // The choice is made without its click command, as every refresh during the window's
    // creation: the preview is drawn once, when the window shows, from everything loaded here.
    m_previewOptions->chooseWallpaper(
        std::ranges::any_of(fixedWallpaperPaths(m_state.programDir()), fileExists));
    // The dictionary comes before the settings, which may choose its language; the warnings
    // below are then worded in it.
    const QString dictionaryProblem = m_language->loadDictionary();
    // Returns true when the settings loaded a workspace; otherwise the default configuration is
    // loaded further down.
    const bool workspaceLoaded = m_settings->readSettings();
    // With no dictionary the language box is disabled, so only the program's own language can be
    // chosen.
    m_optionsPanel->setLanguageAvailable(m_language->hasDictionary());
    m_pages->show();
    m_bufferCommands->loadBufferFile();
    // The settings have loaded the menu folder's menu.cfg unless they kept the defaults.
    if (!workspaceLoaded)
        m_cfgFiles->loadWorkspaceCfg();
    // Tool warnings are added first so that the dictionary warning follows them, separated as
    // reportStartupProblem shows.
    reportMissingTools(found.cobexCopy, found.cobexSetup);
    reportStartupProblem(dictionaryProblem);
}

// Every hint of the program stays five seconds. Set once every window exists: the dialogs, made
// after this window, are its children.
void MainWindow::applyHintTiming()
{
    // findChildren searches every level, so the widgets of the pages, the panels and the dialogs
    // parented to this window all get the five-second duration.
    for (QWidget* widget : findChildren<QWidget*>())
        widget->setToolTipDuration(hintShowMilliseconds);
}

void MainWindow::reportMissingTools(bool copyToolFound, bool setupToolFound)
{
    // A missing copy tool only adds a warning. A missing setup tool also disables its button and
    // narrows it.
    if (!copyToolFound)
        m_optionsPanel->addStartupWarning(missingCopyToolWarning());
    if (!setupToolFound) {
        m_optionsPanel->setCobexSetupAvailable(false);
        m_optionsPanel->addStartupWarning(missingSetupToolWarning());
    }
}

// With the Bluetooth service answering, the Windows tools are not needed to send: their warnings
// say so.
void MainWindow::rewordToolWarnings()
{
    // The notes are swapped by their exact text, so the warning functions must give the same words
    // that reportMissingTools added.
    m_state.replaceErrorNote(missingCopyToolWarning(), bluetoothInsteadOfCopyToolWarning());
    m_state.replaceErrorNote(missingSetupToolWarning(), bluetoothInsteadOfSetupToolWarning());
}

// A warning of our own follows the tools' warnings on a line of its own.
void MainWindow::reportStartupProblem(const QString& warning)
{
    if (warning.isEmpty())
        return;
    // With no notes yet the warning is added alone. When tool warnings already exist, a carriage
    // return is put in front so it starts a new line.
    m_optionsPanel->addStartupWarning(
        (m_state.errorNotes().isEmpty() ? QString() : QString(u'\r')) + warning);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored; only shows started by the program begin editing.
    if (!event->spontaneous())
        startEditing();
}

void MainWindow::startEditing()
{
    // A drive is selected and Bluetooth looked for before any file opens. The command-line file
    // opens before the lists are refreshed. The preview is drawn last, once from everything that
    // has been loaded.
    m_send->selectFirstDrive();
    m_send->lookForBluetooth();
    m_pages->setCurrentWidget(m_menuPage);
    if (!m_commandLineFile.isEmpty())
        m_menuFiles->openFromCommandLine(m_commandLineFile);
    m_menuFiles->refreshMenuLists();
    m_preview->beginDrawing();
}

// Ending the program closes its windows, this one too, which then closes without asking again.
void MainWindow::endProgram()
{
    // The flag is set before quit, so any close event that follows is accepted by closeEvent.
    m_quitConfirmed = true;
    Q_EMIT quitConfirmed();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window closes only through Quit, which asks about unsaved changes first, and when the
    // program ends after it.
    event->setAccepted(m_quitConfirmed);
    if (!m_quitConfirmed)
        m_optionsPanel->quit();
}

void MainWindow::attachDialogs(const Dialogs& dialogs)
{
    // One file chooser serves the menu files, the icon field, the configuration values and the
    // menu-file link picker.
    m_menuFiles->setDialogs(dialogs.saveName, dialogs.chooser);
    m_send->setDialog(dialogs.sendDestination);
    m_iconField->setChooser(dialogs.chooser);
    m_cfgValues->setChooser(dialogs.chooser);
    m_linkTypes->setPicker(PickerKind::MenuFile, dialogs.chooser);
    // The phone folder picker gets the fetch commands' phone browser before it is handed out for
    // both phone-folder and phone-file links.
    dialogs.phoneFolders.setPhoneBrowser(m_fetch->phoneBrowser());
    m_linkTypes->setPicker(PickerKind::PhoneFolder, dialogs.phoneFolders);
    m_linkTypes->setPicker(PickerKind::PhoneFile, dialogs.phoneFolders);
    m_linkTypes->setPicker(PickerKind::EntryAddress, dialogs.entryPoints);
    m_linkTypes->setPicker(PickerKind::EntryName, dialogs.entryPoints);
    m_linkTypes->setPicker(PickerKind::Shortcut, dialogs.shortcuts);
    m_linkTypes->setPicker(PickerKind::KeySequence, dialogs.keySequence);
    // The send destination's "..." and the fetch's pick a folder, with Ok offered at once.
    const auto pickPhoneFolder = [&phoneFolders = dialogs.phoneFolders] {
        return phoneFolders.pick(PickerKind::PhoneFolder, PickerOpening::ActionButton);
    };
    dialogs.sendDestination.setFolderPicker(pickPhoneFolder);
    m_fetch->setDialog(dialogs.phoneFetch);
    dialogs.phoneFetch.setFolderPicker(pickPhoneFolder);
    connect(&dialogs.chooser, &FileChooser::menuListsRefreshRequested, m_menuFiles,
            &MenuFiles::refreshMenuLists);
    // Done last because the dialogs are children of this window, so their hints get the
    // five-second duration too.
    applyHintTiming();
}

void MainWindow::showMenuLine(const QString& path, int line)
{
    activateWindow();
    m_pages->setCurrentWidget(m_menuPage);
    if (m_menuFiles->openMenuFile(path))
        m_itemListCommands->chooseLine(line - 1);
}

void MainWindow::showCfgLine(int line)
{
    activateWindow();
    m_pages->setCurrentWidget(m_cfgPage);
    m_cfgValues->showLine(line - 1);
}

void MainWindow::loadWorkspace()
{
    // A loaded configuration redraws the preview; a failed load hides the screen instead of
    // showing old content.
    if (m_cfgFiles->loadWorkspaceCfg())
        m_preview->refresh();
    else
        m_preview->hideScreen();
}
