#pragma once

#include <QObject>

class AppState;
class LineList;
class Prompts;
class SendDestinationDialog;

// Sends the edited menu.cfg or the current menu file to the phone: saves it, asks for the drive
// and folder on the phone, and starts the phone copy tool Data\cobex\obexcopy.exe with the file
// and its destination. It remembers the folder confirmed for each kind of file for the run, and
// starts the tool's set-up program on request.
class SendCommands : public QObject
{
    Q_OBJECT

public:
    SendCommands(AppState& state, Prompts& prompts, const LineList& cfgLines,
                 const LineList& menuLines, QObject* parent = nullptr);

    // The destination dialog is made after the main window.
    void setDialog(SendDestinationDialog& dialog);
    // The drive offered first, when the main window first shows.
    void selectFirstDrive();

    void sendCfg();
    void sendMenuFile();
    void startCobexSetup();

private:
    struct Kind
    {
        QString rememberedFolder;
        const char* defaultFolder;
    };
    void send(const QString& path, const QStringList& lines, bool unsavedChanges, Kind& kind);
    void startTool(const char* tool, const QString& path);

    AppState& m_state;
    Prompts& m_prompts;
    const LineList& m_cfgLines;
    const LineList& m_menuLines;
    SendDestinationDialog* m_dialog = nullptr;
    Kind m_cfgKind;
    Kind m_menuKind;
};
