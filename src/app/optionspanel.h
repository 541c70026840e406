#pragma once

#include <QFrame>

class AppState;
class Prompts;
class QComboBox;
class QPushButton;
class QToolButton;

// The options panel: settings, OBEX set-up, interface language, start-up warnings and
// quitting.
class OptionsPanel : public QFrame
{
    Q_OBJECT

public:
    OptionsPanel(AppState& state, Prompts& prompts, QWidget* parent = nullptr);

    QPushButton* saveSettingsButton() const { return m_saveSettings; }
    QComboBox* languageBox() const { return m_language; }

    // Without the set-up tool its button is disabled and drawn narrower.
    void setCobexSetupAvailable(bool available);
    // Without a dictionary the language cannot be chosen.
    void setLanguageAvailable(bool available);
    // Adds a start-up warning to ErrorNotes and shows the red mark that tells of them.
    void addStartupWarning(const QString& text);

    // Quit: asks first while the menu file or menu.cfg has unsaved changes.
    void quit();

Q_SIGNALS:
    // The user confirmed quitting; the application ends on this.
    void quitConfirmed();
    // "Настройка COBEX..." was pressed: the phone tool's set-up program is to be started.
    void cobexSetupRequested();

private:
    void showStartupWarnings();

    AppState& m_state;
    Prompts& m_prompts;
    QPushButton* m_saveSettings;
    QPushButton* m_cobexSetup;
    QComboBox* m_language;
    QToolButton* m_warning;
    QPushButton* m_quit;
};
