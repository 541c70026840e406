#include "obexsender.h"

#include "bluetoothservice.h"
#include "common/translate.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Connecting to a phone takes a while when it is far or asleep; the OBEX service gives up
// first, with its own reason.
constexpr int connectTimeoutMs = 120000;

bool reasonSays(const QDBusMessage& reply, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&reply](QLatin1String word) {
        return reply.errorMessage().contains(word, Qt::CaseInsensitive);
    });
}

bool isRefusal(const QDBusMessage& reply)
{
    return reasonSays(reply, {"refused"_L1, "Forbidden"_L1, "Unauthorized"_L1, "Not Acceptable"_L1,
                              "rejected"_L1});
}

bool isNoReply(const QDBusMessage& reply)
{
    return reply.errorName() == u"org.freedesktop.DBus.Error.NoReply"_s ||
           reply.errorName() == u"org.freedesktop.DBus.Error.Timeout"_s;
}

QString serviceText(const QDBusMessage& reply)
{
    return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
}

} // namespace

ObexSender::ObexSender(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)),
      m_serviceWatcher(new QDBusServiceWatcher(QString::fromLatin1(Bluetooth::obexService), m_bus,
                                               QDBusServiceWatcher::WatchForUnregistration, this))
{
    // Heard from any sender: the service's signals are told apart by the transfer's path and the
    // sender that answered PutFile, which stays right even while the name changes hands.
    m_bus.connect(QString(), QString(), QString::fromLatin1(Bluetooth::propertiesInterface),
                  u"PropertiesChanged"_s, this, SLOT(transferPropertiesChanged(QDBusMessage)));
    connect(m_serviceWatcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &ObexSender::serviceGone);
}

// A session left open would keep the phone's link up until the service notices.
ObexSender::~ObexSender()
{
    if (!m_session.isEmpty())
        removeSession(m_session);
}

void ObexSender::start(const QString& address, const QList<FileToSend>& files, bool createFolders)
{
    if (m_running)
        return;
    m_running = true;
    ++m_send;
    m_address = address;
    m_files = files;
    m_createFolders = createFolders;
    m_index = 0;
    m_session.clear();
    m_currentFolder.clear();
    m_transfer.clear();
    m_places.clear();
    const quint64 send = m_send;
    for (const FileToSend& file : files) {
        QString problem;
        const std::optional<PhoneFilePlace> place = phoneFilePlace(file.phonePath, &problem);
        if (!place) {
            // The send ends as every send does, after start() has returned.
            QTimer::singleShot(0, this, [this, send, problem] {
                if (m_send == send)
                    end(SendOutcome::Kind::Failed, problem);
            });
            return;
        }
        m_places.append(*place);
    }
    QDBusMessage create = obexCall(QString::fromLatin1(Bluetooth::obexClientPath),
                                   Bluetooth::obexClientInterface, u"CreateSession"_s);
    create << address << QVariantMap{{u"Target"_s, u"ftp"_s}};
    call(create, &ObexSender::sessionCreated, connectTimeoutMs);
}

void ObexSender::cancel()
{
    if (!m_running)
        return;
    if (!m_transfer.isEmpty())
        m_bus.send(obexCall(m_transfer, Bluetooth::transferInterface, u"Cancel"_s));
    end(SendOutcome::Kind::Cancelled, translate("отправка отменена"));
}

QDBusMessage ObexSender::obexCall(const QString& path, const char* interface,
                                  const QString& method) const
{
    return QDBusMessage::createMethodCall(QString::fromLatin1(Bluetooth::obexService), path,
                                          QString::fromLatin1(interface), method);
}

// A reply is taken only by the send that asked; a session created for a send that has ended is
// removed at once.
void ObexSender::call(const QDBusMessage& message, void (ObexSender::*onReply)(const QDBusMessage&),
                      int timeoutMs)
{
    const quint64 send = m_send;
    callAsync(
        m_bus, message, this,
        [this, send, onReply](const QDBusMessage& reply) {
            if (m_send == send && m_running) {
                (this->*onReply)(reply);
            } else if (onReply == &ObexSender::sessionCreated &&
                       reply.type() == QDBusMessage::ReplyMessage) {
                removeSession(reply.arguments().value(0).value<QDBusObjectPath>().path());
            }
        },
        timeoutMs);
}

void ObexSender::sessionCreated(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (isNoServiceError(reply))
            return end(SendOutcome::Kind::NoService, noObexServiceReason());
        if (isRefusal(reply))
            return end(SendOutcome::Kind::Refused, translate("телефон %1 отказал в соединении (%2)")
                                                       .arg(m_address, serviceText(reply)));
        return end(SendOutcome::Kind::PhoneUnreachable,
                   translate("телефон %1 не отвечает: включите на нём Bluetooth и держите его "
                             "рядом (%2)")
                       .arg(m_address, serviceText(reply)));
    }
    m_session = reply.arguments().value(0).value<QDBusObjectPath>().path();
    sendNext();
}

void ObexSender::sendNext()
{
    if (m_index == m_files.size())
        return end(SendOutcome::Kind::Sent);
    walk();
}

// One step towards the file's folder: up to where the current folder and the file's part, then
// down one folder at a time; the file is put once there.
void ObexSender::walk()
{
    const QStringList& target = m_places[m_index].folders;
    qsizetype shared = 0;
    while (shared < m_currentFolder.size() && shared < target.size() &&
           m_currentFolder[shared] == target[shared])
        ++shared;
    QDBusMessage change = obexCall(m_session, Bluetooth::fileTransferInterface, u"ChangeFolder"_s);
    if (shared < m_currentFolder.size()) {
        m_enteringFolder = u".."_s;
        change << m_enteringFolder;
        return call(change, &ObexSender::folderChanged);
    }
    if (shared < target.size()) {
        m_enteringFolder = target[shared];
        change << m_enteringFolder;
        return call(change, &ObexSender::folderChanged);
    }
    m_transfer.clear();
    m_putPending = true;
    QDBusMessage put = obexCall(m_session, Bluetooth::fileTransferInterface, u"PutFile"_s);
    put << m_files[m_index].localPath << m_places[m_index].fileName;
    call(put, &ObexSender::putStarted);
}

void ObexSender::folderChanged(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage) {
        if (m_enteringFolder == u".."_s)
            m_currentFolder.removeLast();
        else
            m_currentFolder.append(m_enteringFolder);
        return walk();
    }
    const QStringList missing = m_currentFolder + QStringList{m_enteringFolder};
    if (!reasonSays(reply, {"Not Found"_L1})) {
        if (isRefusal(reply))
            return end(SendOutcome::Kind::Refused,
                       translate("телефон не открыл папку %1 (%2)")
                           .arg(phoneFolderText(missing), serviceText(reply)));
        return end(SendOutcome::Kind::Failed,
                   translate("папку %1 не открыть (%2)")
                       .arg(phoneFolderText(missing), serviceText(reply)));
    }
    // A drive is no folder one can make.
    if (m_currentFolder.isEmpty())
        return end(SendOutcome::Kind::Failed,
                   translate("на телефоне нет диска %1").arg(m_enteringFolder));
    if (!m_createFolders)
        return end(SendOutcome::Kind::FolderMissing,
                   translate("папки %1 нет на телефоне").arg(phoneFolderText(missing)));
    QDBusMessage create = obexCall(m_session, Bluetooth::fileTransferInterface, u"CreateFolder"_s);
    create << m_enteringFolder;
    call(create, &ObexSender::folderCreated);
}

void ObexSender::folderCreated(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        return end(isRefusal(reply) ? SendOutcome::Kind::Refused : SendOutcome::Kind::Failed,
                   translate("телефон не создал папку %1 (%2)")
                       .arg(phoneFolderText(m_currentFolder + QStringList{m_enteringFolder}),
                            serviceText(reply)));
    // The folder made is the current one.
    m_currentFolder.append(m_enteringFolder);
    walk();
}

void ObexSender::putStarted(const QDBusMessage& reply)
{
    const QList<TransferChange> early = std::exchange(m_earlyChanges, {});
    m_putPending = false;
    if (reply.type() == QDBusMessage::ErrorMessage)
        return end(isNoReply(reply) ? SendOutcome::Kind::PhoneUnreachable
                                    : SendOutcome::Kind::Failed,
                   serviceText(reply));
    m_transfer = reply.arguments().value(0).value<QDBusObjectPath>().path();
    m_transferOwner = reply.service();
    m_transferSize = 0;
    applyTransferProperties(
        qdbus_cast<QVariantMap>(reply.arguments().value(1).value<QDBusArgument>()));
    const quint64 send = m_send;
    for (const TransferChange& change : early) {
        // A change may end the file, and with the last one the send.
        if (m_send != send || change.path != m_transfer)
            return;
        if (change.sender == m_transferOwner)
            applyTransferProperties(change.properties);
    }
}

// The transfer's first changes can overtake the answer to PutFile on their way to us: they are
// kept until it comes.
void ObexSender::transferPropertiesChanged(const QDBusMessage& message)
{
    if (!m_running ||
        message.arguments().value(0).toString() != QLatin1String(Bluetooth::transferInterface))
        return;
    TransferChange change{
        message.path(), message.service(),
        qdbus_cast<QVariantMap>(message.arguments().value(1).value<QDBusArgument>())};
    if (m_putPending)
        m_earlyChanges.append(std::move(change));
    else if (!m_transfer.isEmpty() && change.path == m_transfer && change.sender == m_transferOwner)
        applyTransferProperties(change.properties);
}

void ObexSender::applyTransferProperties(const QVariantMap& properties)
{
    if (properties.contains(u"Size"_s))
        m_transferSize = properties.value(u"Size"_s).toLongLong();
    if (properties.contains(u"Transferred"_s))
        Q_EMIT progress(m_index, properties.value(u"Transferred"_s).toLongLong(), m_transferSize);
    const QString status = properties.value(u"Status"_s).toString();
    if (status == u"complete"_s) {
        m_transfer.clear();
        Q_EMIT progress(m_index, m_transferSize, m_transferSize);
        Q_EMIT fileSent(m_index, m_transferSize);
        ++m_index;
        sendNext();
    } else if (status == u"error"_s) {
        m_transfer.clear();
        end(SendOutcome::Kind::Failed, translate("передача прервалась"));
    }
}

void ObexSender::serviceGone()
{
    if (m_running && !m_session.isEmpty()) {
        m_session.clear();
        end(SendOutcome::Kind::Failed, translate("служба Bluetooth (obexd) остановилась"));
    }
}

void ObexSender::end(SendOutcome::Kind kind, const QString& reason)
{
    if (!m_session.isEmpty())
        removeSession(m_session);
    m_session.clear();
    m_transfer.clear();
    m_putPending = false;
    m_earlyChanges.clear();
    m_running = false;
    ++m_send;
    SendOutcome outcome;
    outcome.kind = kind;
    outcome.filesSent = m_index;
    outcome.reason = reason;
    if (kind != SendOutcome::Kind::Sent && m_index < m_files.size())
        outcome.file = m_files[m_index].localPath;
    if (kind == SendOutcome::Kind::FolderMissing)
        outcome.missingFolder = phoneFolderText(m_currentFolder + QStringList{m_enteringFolder});
    Q_EMIT finished(outcome);
}

void ObexSender::removeSession(const QString& session)
{
    QDBusMessage remove = obexCall(QString::fromLatin1(Bluetooth::obexClientPath),
                                   Bluetooth::obexClientInterface, u"RemoveSession"_s);
    remove << QVariant::fromValue(QDBusObjectPath(session));
    m_bus.send(remove);
}
