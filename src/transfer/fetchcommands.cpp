/*
 * Runs the fetch-from-phone command. The constructor makes a phone finder on the system bus, a
 * fetcher on the session bus and a folder browser on both, and sends their answers to the dialog.
 * fetchFromPhone shows the dialog and asks for the paired phones; once a phone and folder are
 * accepted, it starts the fetch, whose end comes back to fetchFinished. setDialog must come before
 * any fetch, since the progress and end handlers use the dialog without a check.
 */
#include "fetchcommands.h"

#include "bluetoothphones.h"
#include "common/appstate.h"
#include "common/translate.h"
#include "obexphonebrowser.h"
#include "phonefetch.h"
#include "phonefetchdialog.h"
#include "phonefileplace.h"
#include "phonesend.h"
#include "platform/prompts.h"

#include <QDBusConnection>

using namespace Qt::StringLiterals;

FetchCommands::FetchCommands(AppState& state, Prompts& prompts, QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts),
      m_phoneFinder(new PhoneFinder(QDBusConnection::systemBus(), this)),
      m_fetch(new PhoneFetch(QDBusConnection::sessionBus(), state.programDir(), this)),
      m_phoneBrowser(
          new ObexPhoneBrowser(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), this))
{
    setObjectName(u"FetchCommands"_s);
    connect(m_phoneFinder, &PhoneFinder::found, this,
            [this](const QList<BluetoothPhone>& phones, const QString& problem) {
                // Phones found while no dialog is set are dropped.
                if (m_dialog)
                    m_dialog->setPhones(phones, problem);
            });
    connect(m_fetch, &PhoneFetch::progress, this,
            [this](const QString& file, qint64 fetched, qint64 total) {
                m_dialog->showProgress(file, fetched, total);
            });
    connect(m_fetch, &PhoneFetch::finished, this, &FetchCommands::fetchFinished);
}

void FetchCommands::setDialog(PhoneFetchDialog& dialog)
{
    m_dialog = &dialog;
    // Cancel in the dialog goes straight to the fetch.
    connect(m_dialog, &PhoneFetchDialog::cancelRequested, m_fetch, &PhoneFetch::cancel);
}

// Nothing is saved first: what the fetch replaces on disk reaches the editor as any change on
// disk does, with a question where it holds unsaved changes.
void FetchCommands::fetchFromPhone()
{
    // One fetch at a time: its window comes forward instead.
    if (m_fetch->isRunning())
        return m_dialog->showTransfer();
    m_dialog->prepare(m_state.menuFolder());
    m_phoneFinder->find();
    // An accepted dialog with no phone chosen ends here, as a cancel does.
    if (m_prompts.exec(*m_dialog) != QDialog::Accepted || m_dialog->chosenPhone().isEmpty())
        return;
    QString problem;
    const std::optional<QStringList> folder = phoneFolderPath(m_dialog->phoneFolder(), &problem);
    // A folder text that gives no path ends with its problem shown, before anything is fetched.
    if (!folder)
        return m_prompts.error(problem);
    m_dialog->showTransfer();
    m_fetch->fetch(m_dialog->chosenPhone(), *folder, m_state.menuFolder(),
                   m_state.programPath(u"\\Data\\backup"_s));
}

void FetchCommands::fetchFinished(const PhoneFetchReport& report)
{
    QString headline;
    // Three headlines: all arrived gives the count and bytes; none gives nothing; otherwise, say 3
    // fetched and 2 failed, it reads 3 of 5.
    if (report.allArrived())
        headline = translate("Получено файлов: %1 (%2 байт)")
                       .arg(report.fetched.size())
                       .arg(groupedNumber(report.bytesFetched));
    else if (report.fetched.isEmpty())
        headline = translate("Ничего не получено.");
    else
        headline = translate("Получено файлов: %1 из %2")
                       .arg(report.fetched.size())
                       .arg(report.fetched.size() + report.failed.size());
    m_dialog->showResult(headline, report.summary());
    // Only a fetch that brought at least one file asks the lists and preview to look again.
    if (!report.fetched.isEmpty())
        Q_EMIT filesFetched();
}
