#pragma once

#include "obexsession.h"
#include "sentrecord.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// A file of a fetch that did not arrive, with the reason in words.
struct FetchFailure
{
    QString file; // below the local folder, with "/": mnu/main.mnu
    QString reason;
};

// What a fetch from a phone came to. Files are named by their path below the local folder.
struct PhoneFetchReport
{
    ObexOutcome outcome; // how the fetch ended: Done once it went through every file
    int filesToFetch = 0;
    qint64 bytesFetched = 0;
    QStringList fetched;
    // The files whose local version differed from the phone's: kept in backupFolder first.
    QStringList kept;
    QString backupFolder;
    QList<FetchFailure> failed;
    // The record of what the phone has could not be written: the file and the reason.
    QString recordProblem;

    bool allArrived() const { return outcome.done() && failed.isEmpty(); }
    // One line a file fetched, then one a file kept.
    QStringList arrivedLines() const;
    // One line a file that failed, or why the fetch could not begin, in words; the record's
    // problem.
    QStringList problemLines() const;
    QStringList summary() const { return arrivedLines() + problemLines(); }
};

// Fetches a folder of a phone with everything below it into a local folder, through the system's
// OBEX service (ObexSession): it lists the folder and its folders one at a time (ListFolder), then
// gets each file (GetFile). Nothing local is lost and no local file is ever left cut: the service
// writes each file into a temporary file beside its place, which takes the place only once its
// transfer completed; a local file it replaces that differs from the phone's is first copied to
// <backup root>/<date and time>/ with its path below the local folder. Each file that arrived is
// remembered in the phone's SentRecord as the phone has it, so that a send of what changed sends
// only what is edited afterwards. The phone does not tell letter cases apart, so a local file or
// folder spelt in other letters is the one fetched into, under its local name.
//
// A file that does not arrive is reported and the fetch goes on with the next one; a phone or a
// service that stops answering, or Cancel, ends it, and the files not fetched are reported.
class PhoneFetch : public QObject
{
    Q_OBJECT

public:
    // bus: where the OBEX service is (the session bus). The records live in programDir's Data.
    PhoneFetch(QDBusConnection bus, const QString& programDir, QObject* parent = nullptr);

    // phoneFolder: from the drive down (Data, ZBin, smenu).
    void fetch(const QString& address, const QStringList& phoneFolder, const QString& localFolder,
               const QString& backupRoot);
    void cancel();
    bool isRunning() const { return m_running; }

Q_SIGNALS:
    // The file being fetched, and the bytes of the whole fetch that have arrived.
    void progress(const QString& file, qint64 fetchedBytes, qint64 totalBytes);
    void finished(const PhoneFetchReport& report);

private:
    struct PhoneFile
    {
        QStringList folder; // below the phone folder
        QString name;
        qint64 size = 0;
        QString local; // below the local folder, with "/", spelt as it is here
    };
    struct PhoneFolder
    {
        QStringList phone; // below the phone folder
        QString local;     // below the local folder, with "/", spelt as it is here
    };

    bool endUnlessDone(const ObexOutcome& outcome);
    void listNext();
    void folderListed(const PhoneFolder& folder, const QList<PhoneEntry>& entries);
    void fetchNext();
    void fileTransferred(const ObexOutcome& outcome);
    // Puts the fetched temporary file in its place; empty when it is there, else why not.
    QString placeFetched(const QString& localPath, const QString& relative);
    std::optional<QString> backupFolder(QString* problem);
    void end(const ObexOutcome& outcome);

    ObexSession m_session;
    const QString m_programDir;
    bool m_running = false;
    QStringList m_phoneFolder;
    QString m_localFolder;
    QString m_backupRoot;
    QDateTime m_startedAt;
    QList<PhoneFolder> m_foldersToList;
    QList<PhoneFile> m_files;
    int m_index = 0;
    QString m_temporary;
    qint64 m_totalBytes = 0;
    std::optional<SentRecord> m_record;
    PhoneFetchReport m_report;
};
