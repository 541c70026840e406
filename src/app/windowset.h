#pragma once

#include <QString>

#include <functional>
#include <memory>

class AppState;
class EntryPointPicker;
class FileChooser;
class KeySequenceBuilder;
class MainWindow;
class PhoneFetchDialog;
class PhoneFolderPicker;
class Prompts;
class SaveNameDialog;
class SendDestinationDialog;
class ShortcutPicker;

// The windows of the program, created once, in a fixed order, and kept for the whole run: the
// main window first, then the dialogs, which keep their state between uses.
class WindowSet
{
public:
    // advance is called after each window is made (the splash's progress bar).
    WindowSet(AppState& state, Prompts& prompts, const QString& commandLineFile,
              const std::function<void()>& advance = {});
    ~WindowSet();

    static constexpr int windowCount = 9;

    MainWindow& mainWindow() const { return *m_mainWindow; }

private:
    std::unique_ptr<MainWindow> m_mainWindow;
    // Owned by the main window, which is their parent.
    SaveNameDialog* m_saveName = nullptr;
    SendDestinationDialog* m_sendDestination = nullptr;
    ShortcutPicker* m_shortcuts = nullptr;
    FileChooser* m_chooser = nullptr;
    EntryPointPicker* m_entryPoints = nullptr;
    KeySequenceBuilder* m_keySequence = nullptr;
    PhoneFolderPicker* m_phoneFolders = nullptr;
    PhoneFetchDialog* m_phoneFetch = nullptr;
};
