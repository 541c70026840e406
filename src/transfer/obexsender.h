#pragma once

#include "phonefileplace.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

class QDBusMessage;
class QDBusServiceWatcher;

// One file to put on the phone.
struct FileToSend
{
    QString localPath;
    QString phonePath; // where it goes: \Data\ZBin\smenu\mnu\main.mnu
};

// How a send ended.
struct SendOutcome
{
    enum class Kind
    {
        Sent,             // every file arrived
        NoService,        // the OBEX service does not answer
        PhoneUnreachable, // the phone did not answer the connection
        Refused,          // the phone refused the connection or the folder
        FolderMissing,    // a folder of the way is not on the phone, and was not to be made
        Failed,           // anything else: a drive that is not there, a broken transfer...
        Cancelled
    };
    Kind kind = Kind::Sent;
    int filesSent = 0;     // the files that arrived, counted from the first
    QString file;          // the local path of the file the send ended on, unless Sent
    QString missingFolder; // FolderMissing: the folder on the phone (\Data\ZBin\smenu\mnu\)
    QString reason;        // why it ended, in words; empty for Sent
};

// Sends files to a phone through the system's OBEX service (org.bluez.obex, obexd) on the bus it
// is given: one file transfer session (Client1.CreateSession with the target "ftp") carries every
// file; for each it walks to the file's folder one folder at a time (FileTransfer1.ChangeFolder,
// ".." to go up), makes a missing one only when allowed (CreateFolder, which also enters it),
// puts the file (PutFile, the service reads the local file itself) and follows the transfer
// object (Transfer1: Status queued, active, complete or error; Transferred; Size) through its
// PropertiesChanged signals. The session is removed at the end, however the send ends.
//
// Everything is asynchronous: start() returns at once and the signals tell what happens. The
// first file that does not arrive ends the send; the ones before it stay sent.
class ObexSender : public QObject
{
    Q_OBJECT

public:
    explicit ObexSender(QDBusConnection bus, QObject* parent = nullptr);
    ~ObexSender() override;

    // Starts sending the files, in their order, to the phone with this Bluetooth address.
    // Nothing happens while a send is running.
    void start(const QString& address, const QList<FileToSend>& files, bool createFolders);
    // Ends the running send at once as cancelled; a transfer under way is cancelled on the phone.
    void cancel();

Q_SIGNALS:
    // Bytes of the file at index that have arrived, of its size.
    void progress(int index, qint64 transferred, qint64 size);
    void fileSent(int index, qint64 size);
    void finished(const SendOutcome& outcome);

private Q_SLOTS:
    // Qt's D-Bus signals can be heard from a path not known yet only by a slot's name: the
    // transfer's first changes may come before its path does.
    void transferPropertiesChanged(const QDBusMessage& message);

private:
    struct TransferChange
    {
        QString path;
        QString sender;
        QVariantMap properties;
    };

    QDBusMessage obexCall(const QString& path, const char* interface, const QString& method) const;
    void call(const QDBusMessage& message, void (ObexSender::*onReply)(const QDBusMessage&),
              int timeoutMs = -1);
    void sessionCreated(const QDBusMessage& reply);
    void sendNext();
    void walk();
    void folderChanged(const QDBusMessage& reply);
    void folderCreated(const QDBusMessage& reply);
    void putStarted(const QDBusMessage& reply);
    void applyTransferProperties(const QVariantMap& properties);
    void serviceGone();
    void end(SendOutcome::Kind kind, const QString& reason = QString());
    void removeSession(const QString& session);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_serviceWatcher;
    bool m_running = false;
    // Each send has its own number; a reply that comes after its send ended finds another one.
    quint64 m_send = 0;
    QString m_address;
    QList<FileToSend> m_files;
    QList<PhoneFilePlace> m_places;
    bool m_createFolders = false;
    int m_index = 0;
    QString m_session;
    QStringList m_currentFolder; // where the session is, from the phone's root
    QString m_enteringFolder;    // the folder a ChangeFolder or CreateFolder is entering
    QString m_transfer;
    QString m_transferOwner; // the unique name on the bus of the service that made the transfer
    bool m_putPending = false;
    QList<TransferChange> m_earlyChanges;
    qint64 m_transferSize = 0;
};
