#pragma once

#include "links/phonebrowser.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QDBusMessage;
class QDBusServiceWatcher;

// How a piece of work with the phone ended.
struct ObexOutcome
{
    enum class Kind
    {
        Done,             // it went through
        NoService,        // the OBEX service does not answer
        PhoneUnreachable, // the phone did not answer
        Refused,          // the phone refused the connection, the folder or the file
        FolderMissing,    // a folder of the way is not on the phone, and was not to be made
        Failed,           // anything else: a drive that is not there, a broken transfer...
        Cancelled
    };
    Kind kind = Kind::Done;
    QString reason;        // why it did not go through, in words; empty when Done
    QString missingFolder; // FolderMissing: the folder on the phone (\Data\ZBin\smenu\mnu\)

    bool done() const { return kind == Kind::Done; }
};

// One OBEX file transfer session with a phone through the system's OBEX service (org.bluez.obex,
// obexd) on the bus it is given: Client1.CreateSession with the target "ftp", then, one step at a
// time, listing a folder (ListFolder), putting a file into it (PutFile, the service reads the
// local file itself) or getting one of its files (GetFile, the service writes the local file
// itself), each after walking to the folder (FileTransfer1.ChangeFolder one folder at a time,
// ".." to go up, CreateFolder when allowed). A transfer is followed through its Transfer1 object's
// PropertiesChanged signals (Status queued, active, complete or error; Transferred; Size).
//
// Everything is asynchronous: each step returns at once and its answer comes to the function it
// was given, while the program goes on. One step at a time: a step asked for while another is
// under way is refused at once as failed. The session is removed on the phone by close() and
// when this goes.
class ObexSession : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const ObexOutcome& outcome)>;
    using Listed =
        std::function<void(const QList<PhoneEntry>& entries, const ObexOutcome& outcome)>;

    explicit ObexSession(QDBusConnection bus, QObject* parent = nullptr);
    ~ObexSession() override;

    // Connects to the phone with this Bluetooth address; a session still open is closed first.
    void open(const QString& address, Done done);
    bool isOpen() const { return !m_session.isEmpty(); }
    QString address() const { return m_address; }

    // Each of these first walks to its folder, given from the phone's root, the drive first: up
    // to where the current folder and it part, then down one folder at a time. A missing folder
    // is made only when allowed; a drive is never made.
    void listFolder(const QStringList& folder, Listed listed);
    // Puts the local file into the folder under this name.
    void putFile(const QStringList& folder, bool createFolders, const QString& localPath,
                 const QString& name, Done done);
    // Gets the folder's file of this name into the local file, which the service writes.
    void getFile(const QStringList& folder, const QString& name, const QString& localPath,
                 Done done);

    // Ends the step under way as cancelled; a transfer under way is cancelled on the phone.
    void cancel();
    // Removes the session on the phone; the step under way, if any, is forgotten unanswered.
    void close();

Q_SIGNALS:
    // Bytes of the transfer under way that have arrived, of its size.
    void transferProgress(qint64 transferred, qint64 size);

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
    // Starts a step: false (and the step refused) while another one is under way.
    bool beginStep(Done done);
    // Starts a step that needs the session open.
    bool beginSessionStep(Done done);
    void failLater(ObexOutcome::Kind kind, const QString& reason);
    void call(const QDBusMessage& message, void (ObexSession::*onReply)(const QDBusMessage&),
              int timeoutMs = -1);
    void forgetStep();
    void finishStep(const ObexOutcome& outcome);
    void fail(ObexOutcome::Kind kind, const QString& reason);
    void failWith(const QDBusMessage& reply, const QString& reason);
    void sessionCreated(const QDBusMessage& reply);
    // Walks to the folder, then takes the next step, or answers done with why it could not.
    void inFolder(const QStringList& folder, bool createFolders, Done done,
                  std::function<void()> nextStep);
    void changeFolder(const QStringList& folders, bool createFolders, Done done);
    void walk();
    void folderChanged(const QDBusMessage& reply);
    void folderCreated(const QDBusMessage& reply);
    void folderListed(const QDBusMessage& reply);
    void startTransfer(const QString& method, const QString& localPath, const QString& name,
                       Done done);
    void transferStarted(const QDBusMessage& reply);
    void applyTransferProperties(const QVariantMap& properties);
    void serviceGone();
    void removeSession(const QString& session);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_serviceWatcher;
    // Each step has its own number; a reply that comes after its step ended finds another one.
    quint64 m_step = 0;
    Done m_done;
    QList<PhoneEntry> m_entries; // of the folder just listed
    QString m_address;
    QString m_session;
    QStringList m_currentFolder;
    QStringList m_targetFolder;
    bool m_createFolders = false;
    QString m_enteringFolder; // the folder a ChangeFolder or CreateFolder is entering
    QString m_transfer;
    QString m_transferOwner; // the unique name on the bus of the service that made the transfer
    bool m_transferPending = false;
    QList<TransferChange> m_earlyChanges;
    qint64 m_transferSize = 0;
};
