#pragma once

#include "obexsession.h"
#include "phonefileplace.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

// One file to put on the phone.
struct FileToSend
{
    QString localPath;
    QString phonePath; // where it goes: \Data\ZBin\smenu\mnu\main.mnu
};

// How a send ended.
struct SendOutcome : ObexOutcome
{
    int filesSent = 0; // the files that arrived, counted from the first
    QString file;      // the local path of the file the send ended on, unless Done
};

// Sends files to a phone through the system's OBEX service on the bus it is given: one
// ObexSession carries every file; for each it walks to the file's folder, makes a missing one
// only when allowed, and puts the file. The session is removed at the end, however the send
// ends.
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

private:
    void sendNext();
    void fileArrived();
    // Ends the send, unless the step went through; true when it did.
    bool endUnlessDone(const ObexOutcome& outcome);
    void end(const ObexOutcome& outcome);

    ObexSession m_session;
    bool m_running = false;
    // Each send has its own number; a step ending after its send ended finds another one.
    quint64 m_send = 0;
    QList<FileToSend> m_files;
    QList<PhoneFilePlace> m_places;
    bool m_createFolders = false;
    int m_index = 0;
    qint64 m_transferSize = 0;
};
