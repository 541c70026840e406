#pragma once

#include <QObject>

class AppState;
class LanguageCommands;
class OptionsPanel;
class PreviewOptions;
class Prompts;

// The settings kept between runs in Data\settings.stg: the language, the preview options, the
// menu folder and the chosen wallpaper. They are read once, as the main window is made, and
// written only by "Сохранить настройки"; nothing is saved at exit.
class SettingsCommands : public QObject
{
    Q_OBJECT

public:
    SettingsCommands(AppState& state, Prompts& prompts, OptionsPanel& panel,
                     PreviewOptions& options, LanguageCommands& language,
                     QObject* parent = nullptr);

    // Restores the saved settings. A missing file keeps the defaults; a file too short to hold
    // the settings is deleted and the defaults are kept. Otherwise the menu folder (the default
    // one when the saved folder is gone) and its menu.cfg are loaded, then the preview options
    // and the language are applied. Returns whether the menu folder was loaded.
    bool readSettings();

    void saveSettings();

Q_SIGNALS:
    // The saved menu folder is MenuFolder now: its menu.cfg is to be loaded and the preview
    // refreshed, or hidden without a menu.cfg.
    void menuFolderRestored();

private:
    QString settingsPath() const;

    AppState& m_state;
    Prompts& m_prompts;
    PreviewOptions& m_options;
    LanguageCommands& m_language;
};
