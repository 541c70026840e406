#include "sendcommands.h"

#include "bluetoothphones.h"
#include "bluetoothservice.h"
#include "common/appstate.h"
#include "common/linelist.h"
#include "common/paths.h"
#include "common/programsettings.h"
#include "common/translate.h"
#include "phonesend.h"
#include "platform/prompts.h"
#include "platform/reportedfiles.h"
#include "platform/runprogram.h"
#include "sendcommandline.h"
#include "senddestinationdialog.h"

#include <QDBusConnection>
#include <QDir>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {
// Where the phone used last is kept in the program's preferences.
const QString lastPhoneKey = u"Bluetooth/LastPhone"_s;
} // namespace

SendCommands::SendCommands(AppState& state, Prompts& prompts, const LineList& cfgLines,
                           const LineList& menuLines, QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_cfgLines(cfgLines),
      m_menuLines(menuLines), m_cfgKind{QString(), defaultCfgSendFolder},
      m_menuKind{QString(), defaultMenuSendFolder},
      m_phoneFinder(new PhoneFinder(QDBusConnection::systemBus(), this)),
      m_phoneSend(new PhoneSend(QDBusConnection::sessionBus(), state.programDir(), this))
{
    setObjectName(u"SendCommands"_s);
    connect(m_phoneFinder, &PhoneFinder::found, this,
            [this](const QList<BluetoothPhone>& phones, const QString& problem) {
                if (m_dialog)
                    m_dialog->setPhones(phones, rememberedPhone(), problem);
            });
    connect(m_phoneSend, &PhoneSend::progress, this,
            [this](const QString& fileName, qint64 sent, qint64 total) {
                m_dialog->showProgress(fileName, sent, total);
            });
    connect(m_phoneSend, &PhoneSend::finished, this, &SendCommands::phoneSendFinished);
}

void SendCommands::setDialog(SendDestinationDialog& dialog)
{
    m_dialog = &dialog;
    connect(m_dialog, &SendDestinationDialog::cancelRequested, m_phoneSend, &PhoneSend::cancel);
}

void SendCommands::lookForBluetooth()
{
    askWhetherObexServiceAnswers(QDBusConnection::sessionBus(), this, [this](bool answers) {
        if (answers)
            Q_EMIT bluetoothAnswers();
    });
    m_phoneFinder->find();
}

void SendCommands::selectFirstDrive()
{
    m_dialog->selectFirstDrive();
}

void SendCommands::sendCfg()
{
    send(m_state.cfgPath(), m_cfgLines.lines(), m_state.cfgChanged(), m_cfgKind);
}

void SendCommands::sendMenuFile()
{
    send(m_state.menuPath(), m_menuLines.lines(), m_state.menuChanged(), m_menuKind);
}

// The set-up tool is told the current menu file and destination, as a send would be; nothing is
// saved or asked first.
void SendCommands::startCobexSetup()
{
    startTool("obexsetup.exe", m_state.menuPath());
}

// The file is saved before the destination is asked for, so the tool always copies what the
// editor shows; the changed mark stays, as nothing was saved by the user's own command.
void SendCommands::send(const QString& path, const QStringList& lines, bool unsavedChanges,
                        Kind& kind)
{
    // One send to a phone at a time: its window comes forward instead.
    if (m_phoneSend->isRunning())
        return m_dialog->showTransfer();
    if (unsavedChanges &&
        !m_prompts.ask(programCaption(), translate("Данные не сохранены. Продолжать?")))
        return;
    if (!writeLinesOrReport(path, lines, m_prompts))
        return;
    offerPhones();
    m_dialog->prepare(SendDestinationDialog::Purpose::OneFile);
    m_dialog->setFolder(kind.rememberedFolder.isEmpty() ? QString::fromLatin1(kind.defaultFolder)
                                                        : kind.rememberedFolder);
    const int result = m_prompts.exec(*m_dialog);
    if (result != QDialog::Accepted && result != SendDestinationDialog::sendChangedResult)
        return;
    kind.rememberedFolder = m_dialog->folder();
    const QString phone = m_dialog->chosenPhone();
    if (result == SendDestinationDialog::sendChangedResult) {
        if (saveOpenDocuments(unsavedChanges))
            sendChangedTo(phone, m_dialog->driveName());
        return;
    }
    if (phone.isEmpty()) {
        rememberPhone(QString());
        return startTool("obexcopy.exe", path);
    }
    rememberPhone(phone);
    const QString phonePath =
        u'\\' + m_dialog->driveName() + u'\\' + m_dialog->folder() + u'\\' + fileNamePart(path);
    startPhoneJob([this, phone, file = FileToSend{path, phonePath}](bool createFolders) {
        m_phoneSend->sendFiles(phone, {file}, createFolders);
    });
}

void SendCommands::sendChanged()
{
    if (m_phoneSend->isRunning())
        return m_dialog->showTransfer();
    if (!saveOpenDocuments(false))
        return;
    offerPhones();
    m_dialog->prepare(SendDestinationDialog::Purpose::Changed);
    if (m_prompts.exec(*m_dialog) == QDialog::Accepted)
        sendChangedTo(m_dialog->chosenPhone(), m_dialog->driveName());
}

// What goes to the phone is what is on disk: the editor's unsaved lines are saved first, as a
// send of one file saves it; the changed marks stay.
bool SendCommands::saveOpenDocuments(bool agreed)
{
    const bool menu = m_state.menuChanged() && !m_state.menuPath().isEmpty();
    const bool cfg = m_state.cfgChanged();
    if (!menu && !cfg)
        return true;
    if (!agreed && !m_prompts.ask(programCaption(), translate("Данные не сохранены. Продолжать?")))
        return false;
    return (!menu || writeLinesOrReport(m_state.menuPath(), m_menuLines.lines(), m_prompts)) &&
           (!cfg || writeLinesOrReport(m_state.cfgPath(), m_cfgLines.lines(), m_prompts));
}

// The outside tool is offered first while it is there, unless a phone was used last; the phones
// come in when org.bluez answers.
void SendCommands::offerPhones()
{
    m_dialog->preferTool(fileExists(m_state.programPath(u"\\Data\\cobex\\obexcopy.exe"_s)));
    m_phoneFinder->find();
}

void SendCommands::sendChangedTo(const QString& address, const QString& drive)
{
    rememberPhone(address);
    startPhoneJob([this, address, drive](bool createFolders) {
        m_phoneSend->sendChanged(address, m_state.menuFolder(), drive, createFolders);
    });
}

void SendCommands::startPhoneJob(PhoneJob job)
{
    m_phoneJob = std::move(job);
    m_dialog->showTransfer();
    m_phoneJob(false);
}

// A missing folder is made only when the user says so; the send is then made again, and sends
// what has not arrived yet.
void SendCommands::phoneSendFinished(const PhoneSendReport& report)
{
    if (report.outcome.kind == SendOutcome::Kind::FolderMissing &&
        m_prompts.ask(
            programCaption(),
            translate("Папки %1 нет на телефоне. Создать её?").arg(report.outcome.missingFolder))) {
        m_dialog->showTransfer();
        return m_phoneJob(true);
    }
    QStringList result;
    if (report.sentLines.size() > 1)
        result.append(translate("Отправлено файлов: %1 (%2 байт)")
                          .arg(report.sentLines.size())
                          .arg(groupedNumber(report.bytesSent)));
    else
        result.append(report.sentLines);
    if (report.filesToSend == 0 && report.allArrived())
        result.append(translate("Нечего отправлять: на телефоне всё как здесь."));
    result.append(report.failure);
    result.append(report.recordProblem);
    result.removeAll(QString());
    m_dialog->showResult(result.join(u'\n'));
}

QString SendCommands::rememberedPhone() const
{
    return QSettings(programSettingsPath(m_state.programDir()), QSettings::IniFormat)
        .value(lastPhoneKey)
        .toString();
}

// The phone used last; empty once the outside tool is used again.
void SendCommands::rememberPhone(const QString& address)
{
    QSettings settings(programSettingsPath(m_state.programDir()), QSettings::IniFormat);
    if (address.isEmpty() && settings.contains(lastPhoneKey))
        settings.remove(lastPhoneKey);
    else if (!address.isEmpty())
        settings.setValue(lastPhoneKey, address);
}

void SendCommands::startTool(const char* tool, const QString& path)
{
    const QString program = m_state.programPath(u"\\Data\\cobex\\"_s + QString::fromLatin1(tool));
    const QString fileName = path.isEmpty() ? QString() : fileNamePart(path);
    const QStringList arguments =
        toolArguments(fileName, m_dialog->driveName(), m_dialog->folder());
    const QString folder = path.isEmpty() ? QString() : QDir::toNativeSeparators(folderPart(path));
    const QString error = runProgram(program, arguments, folder);
    if (!error.isEmpty())
        m_prompts.error(error);
}
