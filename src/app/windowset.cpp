#include "windowset.h"

#include "links/entrypointpicker.h"
#include "links/filechooser.h"
#include "links/keysequencebuilder.h"
#include "links/phonefolderpicker.h"
#include "links/shortcutpicker.h"
#include "mainform.h"
#include "menu/savenamedialog.h"
#include "platform/removabledrives.h"
#include "transfer/sendform.h"

WindowSet::WindowSet(AppState& state, Prompts& prompts, const QString& commandLineFile,
                     const std::function<void()>& advance)
{
    const auto made = [&advance] {
        if (advance)
            advance();
    };
    m_mainForm = std::make_unique<TMainForm>(state, prompts, commandLineFile);
    made();
    QWidget* owner = m_mainForm.get();
    m_saveName = new TSiF(state, prompts, owner);
    made();
    m_sendForm = new TSForm(owner);
    made();
    m_shortcuts = new Tf_shortcuts(state, prompts, owner);
    made();
    m_chooser = new TCIcons(state, prompts, owner);
    made();
    m_entryPoints = new Teps_form(state, prompts, owner);
    made();
    m_keySequence = new Tf_keysend(prompts, owner);
    made();
    m_phoneFolders = new TChFileFol(state, prompts, removableDriveFolders, owner);
    made();
    m_mainForm->attachDialogs({*m_saveName, *m_sendForm, *m_shortcuts, *m_chooser, *m_entryPoints,
                               *m_keySequence, *m_phoneFolders});
}

WindowSet::~WindowSet() = default;
