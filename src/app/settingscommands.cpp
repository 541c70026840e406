/*
 * Carries settings between the settings file and the running program. readSettings decodes the
 * file through readSettingsFile and spreads the record over AppState, PreviewOptions and
 * LanguageCommands. saveSettings gathers the same values back into a SettingsRecord and writes it
 * through writeSettingsFile. The only save trigger wired here is the panel's save button.
 */
#include "settingscommands.h"

#include "common/appstate.h"
#include "common/paths.h"
#include "common/translate.h"
#include "languagecommands.h"
#include "optionspanel.h"
#include "platform/prompts.h"
#include "preview/previewoptions.h"
#include "settingsrecord.h"

#include <QFile>
#include <QPushButton>

using namespace Qt::StringLiterals;

SettingsCommands::SettingsCommands(AppState& state, Prompts& prompts, OptionsPanel& panel,
                                   PreviewOptions& options, LanguageCommands& language,
                                   QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_options(options), m_language(language)
{
    setObjectName(u"SettingsCommands"_s);
    connect(panel.saveSettingsButton(), &QPushButton::clicked, this,
            &SettingsCommands::saveSettings);
}

QString SettingsCommands::settingsPath() const
{
    return m_state.programPath(u"\\Data\\settings.stg"_s);
}

bool SettingsCommands::readSettings()
{
    const SettingsFile file = readSettingsFile(settingsPath());
    // Missing and Unreadable both fall back to the default menu folder and no wallpaper. Only
    // Unreadable also deletes the file.
    if (file.state != SettingsFile::State::Read) {
        // A damaged file is dropped, so that the next save writes a sound one.
        if (file.state == SettingsFile::State::Unreadable)
            QFile::remove(settingsPath());
        m_state.setMenuFolder(m_state.defaultMenuFolder());
        m_options.setChosenWallpaper(QString());
        return false;
    }
    const SettingsRecord& saved = file.record;

    // A saved folder that no longer exists falls back to the default one.
    m_state.setMenuFolder(folderExists(saved.menuFolder) ? saved.menuFolder
                                                         : m_state.defaultMenuFolder());
    m_options.setChosenWallpaper(saved.wallpaperPath);
    // Emitted once MenuFolder is set and before the preview options and language are applied, so
    // listeners load that folder's menu.cfg first.
    Q_EMIT menuFolderRestored();

    SavedPreviewOptions options;
    options.sizeIndex = saved.sizeIndex;
    options.wallpaper = saved.wallpaper;
    options.digits = saved.digits;
    options.startButton = saved.startButton;
    options.outline = saved.outline;
    // The colour keeps red in the low byte: the default 0x00FFFF gives red 255, green 255, blue 0.
    options.background =
        QColor(redOf(saved.background), greenOf(saved.background), blueOf(saved.background));
    m_options.applySaved(options);

    m_language.restoreLanguage(saved.language);
    return true;
}

void SettingsCommands::saveSettings()
{
    const SavedPreviewOptions options = m_options.saved();
    SettingsRecord record;
    record.language = m_language.chosenLanguage();
    // Narrowed to the single byte the record stores.
    record.sizeIndex = quint8(options.sizeIndex);
    record.wallpaper = options.wallpaper;
    record.digits = options.digits;
    record.startButton = options.startButton;
    record.outline = options.outline;
    record.background = windowsColour(options.background.red(), options.background.green(),
                                      options.background.blue());
    record.menuFolder = m_state.menuFolder();
    record.wallpaperPath = m_options.chosenWallpaper();

    const QString failure = writeSettingsFile(settingsPath(), record);
    if (!failure.isEmpty()) {
        // The message from writeSettingsFile already names the file and the reason; no success
        // note follows.
        m_prompts.error(failure);
        return;
    }
    m_prompts.inform(programCaption(), translate("Настройки сохранены"));
}
