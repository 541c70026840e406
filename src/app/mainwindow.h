#pragma once

#include <QWidget>

class AboutPage;
class ActionList;
class AppState;
class BufferCommands;
class CfgEditorPage;
class CfgFileCommands;
class CfgValueCommands;
class CheckCommands;
class CheckWindow;
class EntryPointPicker;
class FetchCommands;
class FolderBar;
class FileChooser;
class IconFieldCommands;
class ItemEditor;
class ItemListCommands;
class KeySequenceBuilder;
class LanguageCommands;
class LinkTypeCommands;
class MenuEditorPage;
class MenuFiles;
class OptionsPanel;
class PhoneFetchDialog;
class PhoneFolderPicker;
class PhoneView;
class PhoneViewCommands;
class PreviewCommands;
class PreviewOptions;
class PreviewScreen;
class Prompts;
class QPushButton;
class QTabWidget;
class SaveNameDialog;
class SendCommands;
class SendDestinationDialog;
class SettingsCommands;
class ShortcutPicker;

// The main window: the folder bar, the page control with the menu editor, the configuration
// editor and the About page, and at the right the preview options, the preview screen and the
// options panel. It creates the pages and their commands and wires the calls between rooms;
// each room keeps its own widgets, handlers and state.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // Creating the window runs its creation sequence: workspace folders, optional files, the
    // dictionary, the saved settings, configuration and buffer. commandLineFile is opened when
    // the window shows, which also draws the first preview.
    MainWindow(AppState& state, Prompts& prompts, const QString& commandLineFile,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The dialogs, made after the main window and kept for the whole run.
    struct Dialogs
    {
        SaveNameDialog& saveName;
        SendDestinationDialog& sendDestination;
        ShortcutPicker& shortcuts;
        FileChooser& chooser;
        EntryPointPicker& entryPoints;
        KeySequenceBuilder& keySequence;
        PhoneFolderPicker& phoneFolders;
        PhoneFetchDialog& phoneFetch;
    };
    // Hands the dialogs to the rooms that use them.
    void attachDialogs(const Dialogs& dialogs);

Q_SIGNALS:
    // The user confirmed quitting; the program ends.
    void quitConfirmed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void runCreationSequence();
    void startEditing();
    void buildPages();
    void buildRightColumn();
    void createCommands();
    void wireCommands();
    void applyHintTiming();
    void reportMissingTools(bool copyToolFound, bool setupToolFound);
    void rewordToolWarnings();
    // A finding of the workspace check asked for its line.
    void showMenuLine(const QString& path, int line);
    void showCfgLine(int line);
    void reportStartupProblem(const QString& warning);
    void endProgram();
    // Loads the menu folder's menu.cfg (or the default lines) and redraws or hides the preview.
    void loadWorkspace();

    AppState& m_state;
    Prompts& m_prompts;
    const QString m_commandLineFile;
    bool m_quitConfirmed = false;

    FolderBar* m_folderBar = nullptr;
    QTabWidget* m_pages = nullptr;
    MenuEditorPage* m_menuPage = nullptr;
    CfgEditorPage* m_cfgPage = nullptr;
    AboutPage* m_aboutPage = nullptr;
    PreviewOptions* m_previewOptions = nullptr;
    PreviewScreen* m_previewScreen = nullptr;
    OptionsPanel* m_optionsPanel = nullptr;
    ActionList* m_actions = nullptr;
    // The parent of the commands below.
    QObject* m_commands = nullptr;
    BufferCommands* m_bufferCommands = nullptr;
    MenuFiles* m_menuFiles = nullptr;
    LinkTypeCommands* m_linkTypes = nullptr;
    IconFieldCommands* m_iconField = nullptr;
    ItemEditor* m_itemEditor = nullptr;
    ItemListCommands* m_itemListCommands = nullptr;
    CfgValueCommands* m_cfgValues = nullptr;
    CfgFileCommands* m_cfgFiles = nullptr;
    PreviewCommands* m_preview = nullptr;
    PhoneView* m_phoneView = nullptr;
    PhoneViewCommands* m_phoneViewCommands = nullptr;
    SendCommands* m_send = nullptr;
    // The phones' own folders, browsed by the phone folder picker.
    FetchCommands* m_fetch = nullptr;
    CheckWindow* m_checkWindow = nullptr;
    CheckCommands* m_checkCommands = nullptr;
    LanguageCommands* m_language = nullptr;
    SettingsCommands* m_settings = nullptr;
};
