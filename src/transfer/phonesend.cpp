/*
 * Runs one send at a time. begin() fingerprints the files, drops those the record already holds
 * when only changes go, and starts ObexSender. The sender's progress, fileSent and finished
 * signals come back to the sender* slots, which index m_files and m_fingerprints in step. Each
 * arrived file is remembered and the record saved at once, and finish() ends the send by emitting
 * finished with the report and clearing m_running.
 */
#include "phonesend.h"

#include "common/paths.h"
#include "common/translate.h"
#include "menufoldersend.h"
#include "phonefileplace.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The phone's folder is enough where the file keeps its name there.
// "Отправлено: main.mnu → \Data\ZBin\smenu\mnu\ (1 234 байт)".
QString sentLine(const FileToSend& file, qint64 size)
{
    const QString name = fileNamePart(file.localPath);
    const std::optional<PhoneFilePlace> place = phoneFilePlace(file.phonePath);
    const QString destination =
        place && place->fileName == name ? phoneFolderText(place->folders) : file.phonePath;
    return translate("Отправлено: %1 → %2 (%3 байт)").arg(name, destination, groupedNumber(size));
}

// Why a send did not end with every file on the phone, naming the file: "main.mnu не отправлен:
// папки \Data\ZBin\smenu\mnu\ нет на телефоне".
QString failureText(const SendOutcome& outcome)
{
    return translate("%1 не отправлен: %2").arg(fileNamePart(outcome.file), outcome.reason);
}

} // namespace

PhoneSend::PhoneSend(QDBusConnection bus, const QString& programDir, QObject* parent)
    : QObject(parent), m_sender(std::move(bus)), m_programDir(programDir)
{
    connect(&m_sender, &ObexSender::progress, this,
            [this](int index, qint64 transferred, qint64) { senderProgress(index, transferred); });
    connect(&m_sender, &ObexSender::fileSent, this, &PhoneSend::senderFileSent);
    connect(&m_sender, &ObexSender::finished, this, &PhoneSend::senderFinished);
}

void PhoneSend::sendFiles(const QString& address, const QList<FileToSend>& files,
                          bool createFolders)
{
    begin(address, files, createFolders, false);
}

void PhoneSend::sendChanged(const QString& address, const QString& menuFolder,
                            const QString& driveName, bool createFolders)
{
    begin(address, menuFolderFilesForPhone(menuFolder, driveName), createFolders, true);
}

void PhoneSend::begin(const QString& address, const QList<FileToSend>& files, bool createFolders,
                      bool onlyChanged)
{
    if (m_running)
        return;
    m_running = true;
    // Each send starts a record for this address, and the report, file lists and byte total start
    // empty.
    m_record.emplace(m_programDir, address);
    m_report = PhoneSendReport();
    m_files.clear();
    m_fingerprints.clear();
    m_totalBytes = 0;
    SendOutcome unreadable;
    for (const FileToSend& file : files) {
        QString problem;
        const std::optional<FileFingerprint> fingerprint = fingerprintOf(file.localPath, &problem);
        if (!fingerprint) {
            unreadable.kind = ObexOutcome::Kind::Failed;
            unreadable.reason = problem;
            unreadable.file = file.localPath;
            // The first unreadable file stops the loop. Files before it stay counted in
            // filesToSend, but no file is sent.
            break;
        }
        if (onlyChanged && m_record->holds(file.phonePath, *fingerprint))
            continue;
        m_files.append(file);
        m_fingerprints.append(*fingerprint);
        m_totalBytes += fingerprint->size;
    }
    m_report.filesToSend = int(m_files.size());
    // A send that has nothing to do, or cannot start, still ends after this returns.
    if (!unreadable.file.isEmpty() || m_files.isEmpty()) {
        // The call is deferred to the event loop so that finished is emitted only after begin, and
        // the caller's command, have returned.
        QTimer::singleShot(0, this, [this, unreadable] { finish(unreadable); });
        return;
    }
    m_sender.start(address, m_files, createFolders);
}

void PhoneSend::cancel()
{
    m_sender.cancel();
}

void PhoneSend::senderProgress(int index, qint64 transferred)
{
    // Gives the bytes of the whole send: those of the files already sent plus this file's bytes so
    // far.
    Q_EMIT progress(fileNamePart(m_files[index].localPath), m_report.bytesSent + transferred,
                    m_totalBytes);
}

void PhoneSend::senderFileSent(int index, qint64 size)
{
    m_record->remember(m_files[index].phonePath, m_fingerprints[index]);
    saveRecord();
    // Counted by the fingerprinted size, which is what m_totalBytes sums, so the count reaches the
    // total exactly.
    m_report.bytesSent += m_fingerprints[index].size;
    m_report.sentLines.append(sentLine(m_files[index], size));
    Q_EMIT fileSent(m_report.sentLines.last());
}

// outcome.filesSent is the index of the file under way when the send stopped. The record is saved
// only when forget removed an entry.
void PhoneSend::senderFinished(const SendOutcome& outcome)
{
    // What the phone holds at the failed file's place is not known any more.
    if (outcome.kind != ObexOutcome::Kind::Done && outcome.filesSent < m_files.size() &&
        m_record->forget(m_files[outcome.filesSent].phonePath))
        saveRecord();
    finish(outcome);
}

void PhoneSend::finish(const SendOutcome& outcome)
{
    m_running = false;
    m_report.outcome = outcome;
    if (outcome.kind != ObexOutcome::Kind::Done)
        m_report.failure = failureText(outcome);
    Q_EMIT finished(m_report);
}

void PhoneSend::saveRecord()
{
    const QString problem = m_record->save();
    // Only the latest problem is kept; a later save that succeeds leaves an earlier problem in
    // place.
    if (!problem.isEmpty())
        m_report.recordProblem = problem;
}

QString groupedNumber(qint64 number)
{
    QString digits = QString::number(number);
    // Example: 1234567 gets a space at 4 and then at 1, giving 1 234 567. For a negative number
    // the loop stops before the sign, so -1234 gives -1 234.
    for (qsizetype at = digits.size() - 3; at > (number < 0 ? 1 : 0); at -= 3)
        digits.insert(at, u' ');
    return digits;
}
