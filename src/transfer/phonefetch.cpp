#include "phonefetch.h"

#include "common/paths.h"
#include "common/translate.h"
#include "phonefileplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

// A path below a folder, written with "/".
QString pathBelow(const QString& folder, const QString& relative)
{
    return QDir(folder).filePath(relative);
}

// The names of a local folder's entries, and the same names by their letters in any case.
struct LocalNames
{
    explicit LocalNames(const QString& localFolder)
        : exact(
              QDir(localFolder)
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    {
        for (const QString& name : std::as_const(exact))
            byLetters.insert(name.toCaseFolded(), name);
    }

    // The name an entry of the phone has here. The phone does not tell letter cases apart, so
    // a local entry that differs only in case (main.mnu for MAIN.MNU) is the same file; it keeps
    // its local spelling, which the local menus use.
    QString of(const QString& phoneName) const
    {
        return exact.contains(phoneName) ? phoneName
                                         : byLetters.value(phoneName.toCaseFolded(), phoneName);
    }

    const QStringList exact;
    QHash<QString, QString> byLetters;
};

// Where a fetched file waits for its transfer to complete: a hidden file beside its place.
QString fetchTemporaryPath(const QString& localPath)
{
    const QFileInfo file(localPath);
    return file.dir().filePath(u'.' + file.fileName() + u".tavu-fetch"_s);
}

} // namespace

QStringList PhoneFetchReport::arrivedLines() const
{
    QStringList lines;
    for (const QString& file : fetched)
        lines.append(translate("Получено: %1").arg(file));
    for (const QString& file : kept)
        lines.append(translate("Прежняя версия сохранена: %1 → %2")
                         .arg(file, QDir::toNativeSeparators(pathBelow(backupFolder, file))));
    return lines;
}

QStringList PhoneFetchReport::problemLines() const
{
    QStringList lines;
    for (const FetchFailure& failure : failed)
        lines.append(translate("Не получено: %1: %2").arg(failure.file, failure.reason));
    if (!outcome.done() && failed.isEmpty())
        lines.append(translate("Получение не удалось: %1").arg(outcome.reason));
    if (!recordProblem.isEmpty())
        lines.append(recordProblem);
    return lines;
}

PhoneFetch::PhoneFetch(QDBusConnection bus, const QString& programDir, QObject* parent)
    : QObject(parent), m_session(std::move(bus)), m_programDir(programDir)
{
    connect(&m_session, &ObexSession::transferProgress, this, [this](qint64 transferred, qint64) {
        if (m_index < m_files.size())
            Q_EMIT progress(m_files[m_index].local, m_report.bytesFetched + transferred,
                            m_totalBytes);
    });
}

void PhoneFetch::fetch(const QString& address, const QStringList& phoneFolder,
                       const QString& localFolder, const QString& backupRoot)
{
    if (m_running)
        return;
    m_running = true;
    m_phoneFolder = phoneFolder;
    m_localFolder = localFolder;
    m_backupRoot = backupRoot;
    m_startedAt = QDateTime::currentDateTime();
    m_foldersToList = {PhoneFolder()};
    m_files.clear();
    m_index = 0;
    m_totalBytes = 0;
    m_report = PhoneFetchReport();
    m_record.emplace(m_programDir, address);
    m_session.open(address, [this](const ObexOutcome& outcome) {
        if (!endUnlessDone(outcome))
            listNext();
    });
}

void PhoneFetch::cancel()
{
    if (!m_running)
        return;
    m_session.cancel();
    if (m_running)
        end({ObexOutcome::Kind::Cancelled, QString(), QString()});
}

bool PhoneFetch::endUnlessDone(const ObexOutcome& outcome)
{
    if (outcome.done())
        return false;
    end(outcome);
    return true;
}

// The folders are listed one at a time, each as it is reached, before any file is fetched: the
// whole size is known for the progress.
void PhoneFetch::listNext()
{
    if (m_foldersToList.isEmpty()) {
        m_report.filesToFetch = int(m_files.size());
        return fetchNext();
    }
    const PhoneFolder folder = m_foldersToList.takeFirst();
    m_session.listFolder(
        m_phoneFolder + folder.phone,
        [this, folder](const QList<PhoneEntry>& entries, const ObexOutcome& listed) {
            if (!endUnlessDone(listed))
                folderListed(folder, entries);
        });
}

void PhoneFetch::folderListed(const PhoneFolder& folder, const QList<PhoneEntry>& entries)
{
    // The phone's folders are here too, the empty ones included.
    const QString localFolder = pathBelow(m_localFolder, folder.local);
    QDir().mkpath(localFolder);
    const LocalNames localNames(localFolder);
    for (const PhoneEntry& entry : entries) {
        const QString name = localNames.of(entry.name);
        const QString local = folder.local.isEmpty() ? name : folder.local + u'/' + name;
        if (entry.isFolder) {
            m_foldersToList.append({folder.phone + QStringList{entry.name}, local});
        } else {
            m_files.append({folder.phone, entry.name, entry.size, local});
            m_totalBytes += entry.size;
        }
    }
    listNext();
}

void PhoneFetch::fetchNext()
{
    while (m_index < m_files.size()) {
        const QString folder = QFileInfo(pathBelow(m_localFolder, m_files[m_index].local)).path();
        if (QDir().mkpath(folder))
            break;
        m_report.failed.append(
            {m_files[m_index].local,
             translate("папку \"%1\" не создать").arg(QDir::toNativeSeparators(folder))});
        ++m_index;
    }
    if (m_index == m_files.size())
        return end({});
    const PhoneFile& file = m_files[m_index];
    m_temporary = fetchTemporaryPath(pathBelow(m_localFolder, file.local));
    // A temporary file left by a fetch that was cut short is ours.
    QFile::remove(m_temporary);
    m_session.getFile(m_phoneFolder + file.folder, file.name, m_temporary,
                      [this](const ObexOutcome& transferred) { fileTransferred(transferred); });
}

// A file the phone did not give is reported and the next one tried, unless the phone or the
// service stopped answering or the user cancelled.
void PhoneFetch::fileTransferred(const ObexOutcome& outcome)
{
    const QString& relative = m_files[m_index].local;
    if (!outcome.done()) {
        QFile::remove(m_temporary);
        if (outcome.kind == ObexOutcome::Kind::Cancelled ||
            outcome.kind == ObexOutcome::Kind::NoService ||
            outcome.kind == ObexOutcome::Kind::PhoneUnreachable)
            return end(outcome);
        m_report.failed.append({relative, outcome.reason});
    } else if (const QString problem = placeFetched(pathBelow(m_localFolder, relative), relative);
               !problem.isEmpty()) {
        m_report.failed.append({relative, problem});
    }
    ++m_index;
    fetchNext();
}

// The local file is replaced only by a whole file, and only once its old version, when it
// differs, is kept.
QString PhoneFetch::placeFetched(const QString& localPath, const QString& relative)
{
    const PhoneFile& file = m_files[m_index];
    QString problem;
    const std::optional<FileFingerprint> fetched = fingerprintOf(m_temporary, &problem);
    const auto giveUp = [this](const QString& reason) {
        QFile::remove(m_temporary);
        return reason;
    };
    if (!fetched)
        return giveUp(problem);
    const std::optional<FileFingerprint> local =
        fileExists(localPath) ? fingerprintOf(localPath) : std::nullopt;
    if (local && *local == *fetched) {
        QFile::remove(m_temporary);
    } else {
        if (fileExists(localPath)) {
            const std::optional<QString> backup = backupFolder(&problem);
            const QString kept = backup ? pathBelow(*backup, relative) : QString();
            if (!backup || !QDir().mkpath(QFileInfo(kept).path()) || !QFile::copy(localPath, kept))
                return giveUp(
                    translate("прежняя версия не сохранена в \"%1\", файл оставлен как был%2")
                        .arg(QDir::toNativeSeparators(backup ? kept : m_backupRoot),
                             problem.isEmpty() ? QString() : u": "_s + problem));
            m_report.kept.append(relative);
        }
        // Put in place in one step: the file is either the old one or the new one.
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(m_temporary.toStdU16String()),
                                std::filesystem::path(localPath.toStdU16String()), error);
        if (error)
            return giveUp(translate("файл \"%1\" не заменить: %2")
                              .arg(QDir::toNativeSeparators(localPath),
                                   QString::fromStdString(error.message())));
    }
    m_report.fetched.append(relative);
    m_report.bytesFetched += fetched->size;
    m_record->remember(phonePathText({m_phoneFolder + file.folder, file.name}), *fetched);
    return QString();
}

// One folder a fetch, named for its start and made when the first file is kept.
std::optional<QString> PhoneFetch::backupFolder(QString* problem)
{
    if (!m_report.backupFolder.isEmpty())
        return m_report.backupFolder;
    const QString stamp = m_startedAt.toString(u"yyyy-MM-dd_HH-mm-ss"_s);
    QString folder = pathBelow(m_backupRoot, stamp);
    for (int other = 2; QFileInfo::exists(folder); ++other)
        folder = pathBelow(m_backupRoot, stamp + u'_' + QString::number(other));
    if (!QDir().mkpath(folder)) {
        *problem = translate("папку не создать");
        return std::nullopt;
    }
    m_report.backupFolder = folder;
    return folder;
}

// The files not fetched when the fetch ends early are reported with the reason.
void PhoneFetch::end(const ObexOutcome& outcome)
{
    m_session.close();
    m_running = false;
    m_report.outcome = outcome;
    if (outcome.kind == ObexOutcome::Kind::Cancelled)
        m_report.outcome.reason = translate("получение отменено");
    if (!outcome.done()) {
        for (qsizetype index = m_index; index < m_files.size(); ++index)
            m_report.failed.append({m_files[index].local, m_report.outcome.reason});
    }
    if (!m_report.fetched.isEmpty())
        m_report.recordProblem = m_record->save();
    Q_EMIT finished(m_report);
}
