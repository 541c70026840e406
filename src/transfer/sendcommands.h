#pragma once

#include "obexsender.h"

#include <QObject>

#include <functional>

class AppState;
class LineList;
class PhoneFinder;
class PhoneSend;
class Prompts;
class SendDestinationDialog;
struct PhoneSendReport;

// Sends the edited menu.cfg or the current menu file to the phone: saves it, asks for the way,
// the drive and the folder on the phone, and either starts the phone copy tool
// Data\cobex\obexcopy.exe with the file and its destination, or sends it to the chosen paired
// phone over Bluetooth (PhoneSend), the dialog showing the progress and the result. It also sends
// everything of the menu folder that changed since it last went to that phone. It remembers the
// folder confirmed for each kind of file for the run and the phone used last in the program's
// preferences, and starts the tool's set-up program on request.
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
    // Asks, without waiting, whether the Bluetooth service answers (bluetoothAnswers() tells
    // when it does), and which phones are paired.
    void lookForBluetooth();

    void sendCfg();
    void sendMenuFile();
    // "Отправить всё изменённое": the menu folder's files the chosen phone does not have as
    // they are here.
    void sendChanged();
    void startCobexSetup();

Q_SIGNALS:
    // The Bluetooth OBEX service answers: sending to a phone works without the outside tools.
    void bluetoothAnswers();

private:
    struct Kind
    {
        QString rememberedFolder;
        const char* defaultFolder;
    };
    // A send to a phone, kept to be made again with folders allowed to be made.
    using PhoneJob = std::function<void(bool createFolders)>;

    void send(const QString& path, const QStringList& lines, bool unsavedChanges, Kind& kind);
    void startTool(const char* tool, const QString& path);
    // Saves the open menu file and menu.cfg when they have changes, asking first unless the user
    // already agreed; false when the user says No or a save fails.
    bool saveOpenDocuments(bool agreed);
    void offerPhones();
    void startPhoneJob(PhoneJob job);
    void sendChangedTo(const QString& address, const QString& drive);
    void phoneSendFinished(const PhoneSendReport& report);
    QString rememberedPhone() const;
    void rememberPhone(const QString& address);

    AppState& m_state;
    Prompts& m_prompts;
    const LineList& m_cfgLines;
    const LineList& m_menuLines;
    SendDestinationDialog* m_dialog = nullptr;
    Kind m_cfgKind;
    Kind m_menuKind;
    PhoneFinder* m_phoneFinder;
    PhoneSend* m_phoneSend;
    PhoneJob m_phoneJob;
};
