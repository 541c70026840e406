/*
 * Builds the main window and the eight dialogs in a fixed order, calling advance after each of the
 * nine. It then hands all the dialogs to the main window. The dialogs take the main window as
 * parent, so they are destroyed with it when m_mainWindow is released.
 */
#include "windowset.h"

#include "links/entrypointpicker.h"
#include "links/filechooser.h"
#include "links/keysequencebuilder.h"
#include "links/phonefolderpicker.h"
#include "links/shortcutpicker.h"
#include "mainwindow.h"
#include "menu/savenamedialog.h"
#include "platform/removabledrives.h"
#include "transfer/phonefetchdialog.h"
#include "transfer/senddestinationdialog.h"

WindowSet::WindowSet(AppState& state, Prompts& prompts, const QString& commandLineFile,
                     const std::function<void()>& advance)
{
    // advance may be empty (the default argument); the check keeps such a call from throwing
    // std::bad_function_call.
    const auto made = [&advance] {
        if (advance)
            advance();
    };
    m_mainWindow = std::make_unique<MainWindow>(state, prompts, commandLineFile);
    made();
    QWidget* owner = m_mainWindow.get();
    m_saveName = new SaveNameDialog(state, prompts, owner);
    made();
    m_sendDestination = new SendDestinationDialog(owner);
    made();
    m_shortcuts = new ShortcutPicker(state, prompts, owner);
    made();
    m_chooser = new FileChooser(state, prompts, owner);
    made();
    m_entryPoints = new EntryPointPicker(state, prompts, owner);
    made();
    m_keySequence = new KeySequenceBuilder(prompts, owner);
    made();
    m_phoneFolders = new PhoneFolderPicker(state, prompts, removableDriveFolders, owner);
    made();
    m_phoneFetch = new PhoneFetchDialog(owner);
    made();
    // This comes last, because attachDialogs needs every dialog already made.
    m_mainWindow->attachDialogs({*m_saveName, *m_sendDestination, *m_shortcuts, *m_chooser,
                                 *m_entryPoints, *m_keySequence, *m_phoneFolders, *m_phoneFetch});
}

WindowSet::~WindowSet() = default;
