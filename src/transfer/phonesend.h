#pragma once

#include "obexsender.h"
#include "sentrecord.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// What a send to a phone came to.
struct PhoneSendReport
{
    SendOutcome outcome;
    int filesToSend = 0; // what the send set out to send
    qint64 bytesSent = 0;
    // One line a file that arrived: "Отправлено: main.mnu → \Data\ZBin\smenu\mnu\ (1 234 байт)".
    QStringList sentLines;
    // Why the send ended early, naming the file; empty when everything arrived.
    QString failure;
    // The record of what was sent could not be written: the file and the reason.
    QString recordProblem;

    bool allArrived() const { return outcome.done(); }
};

// A send to one phone over Bluetooth, as the editor's send commands and tavu-send make it: named
// files, or every file of a menu folder that the phone does not have as it is here. Each file that
// arrives is remembered in the phone's SentRecord with the size and checksum it was sent with; a
// file that does not arrive whole is forgotten there, so that it goes again next time.
class PhoneSend : public QObject
{
    Q_OBJECT

public:
    // bus: where the OBEX service is (the session bus). The records live in programDir's Data.
    PhoneSend(QDBusConnection bus, const QString& programDir, QObject* parent = nullptr);

    void sendFiles(const QString& address, const QList<FileToSend>& files, bool createFolders);
    // The files of the menu folder that belong on the phone (menuFolderFilesForPhone), less those
    // the record says the phone has as they are now.
    void sendChanged(const QString& address, const QString& menuFolder, const QString& driveName,
                     bool createFolders);
    void cancel();
    bool isRunning() const { return m_running; }

Q_SIGNALS:
    // The file being sent, and the bytes of the whole send that have arrived.
    void progress(const QString& fileName, qint64 sentBytes, qint64 totalBytes);
    void fileSent(const QString& sentLine);
    void finished(const PhoneSendReport& report);

private:
    void begin(const QString& address, const QList<FileToSend>& files, bool createFolders,
               bool onlyChanged);
    void senderProgress(int index, qint64 transferred);
    void senderFileSent(int index, qint64 size);
    void senderFinished(const SendOutcome& outcome);
    void finish(const SendOutcome& outcome);
    void saveRecord();

    ObexSender m_sender;
    const QString m_programDir;
    bool m_running = false;
    std::optional<SentRecord> m_record;
    QList<FileToSend> m_files;
    QList<FileFingerprint> m_fingerprints;
    qint64 m_totalBytes = 0;
    PhoneSendReport m_report;
};

// A number of bytes with its thousands apart: 1 234 567.
QString groupedNumber(qint64 number);
