#include "obexsession.h"

#include "bluetoothservice.h"
#include "common/translate.h"
#include "phonefileplace.h"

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

// The bus gave up waiting, or the service did: the phone stopped answering.
bool isNoReply(const QDBusMessage& reply)
{
    return reply.errorName() == u"org.freedesktop.DBus.Error.NoReply"_s ||
           reply.errorName() == u"org.freedesktop.DBus.Error.Timeout"_s ||
           reasonSays(reply, {"Timed out"_L1, "Timeout"_L1});
}

QString serviceText(const QDBusMessage& reply)
{
    return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
}

// What an answer that is an error means for a step at the phone's folders. The session's object
// goes when the service loses the phone.
ObexOutcome::Kind errorKind(const QDBusMessage& reply)
{
    if (reply.errorName() == u"org.freedesktop.DBus.Error.UnknownObject"_s)
        return ObexOutcome::Kind::PhoneUnreachable;
    if (isNoServiceError(reply))
        return ObexOutcome::Kind::NoService;
    if (isNoReply(reply))
        return ObexOutcome::Kind::PhoneUnreachable;
    if (isRefusal(reply))
        return ObexOutcome::Kind::Refused;
    return ObexOutcome::Kind::Failed;
}

} // namespace

ObexSession::ObexSession(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)),
      m_serviceWatcher(new QDBusServiceWatcher(QString::fromLatin1(Bluetooth::obexService), m_bus,
                                               QDBusServiceWatcher::WatchForUnregistration, this))
{
    // Heard from any sender: the service's signals are told apart by the transfer's path and the
    // sender that answered PutFile or GetFile, which stays right even while the name changes
    // hands. The bus passes on only the changes of transfers, so the other programs' property
    // changes never wake the editor.
    m_bus.connect(QString(), QString(), QString::fromLatin1(Bluetooth::propertiesInterface),
                  u"PropertiesChanged"_s, {QString::fromLatin1(Bluetooth::transferInterface)},
                  QString(), this, SLOT(transferPropertiesChanged(QDBusMessage)));
    connect(m_serviceWatcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &ObexSession::serviceGone);
}

// A session left open would keep the phone's link up until the service notices.
ObexSession::~ObexSession()
{
    close();
}

QDBusMessage ObexSession::obexCall(const QString& path, const char* interface,
                                   const QString& method) const
{
    return QDBusMessage::createMethodCall(QString::fromLatin1(Bluetooth::obexService), path,
                                          QString::fromLatin1(interface), method);
}

bool ObexSession::beginStep(Done done)
{
    if (m_done) {
        QTimer::singleShot(0, this, [done = std::move(done)] {
            done({ObexOutcome::Kind::Failed, translate("телефон ещё занят"), QString()});
        });
        return false;
    }
    m_done = std::move(done);
    ++m_step;
    return true;
}

// A step that cannot begin still ends after it was asked for, as every step does.
void ObexSession::failLater(ObexOutcome::Kind kind, const QString& reason)
{
    QTimer::singleShot(0, this, [this, step = m_step, kind, reason] {
        if (m_step == step)
            fail(kind, reason);
    });
}

bool ObexSession::beginSessionStep(Done done)
{
    if (!beginStep(std::move(done)))
        return false;
    if (!m_session.isEmpty())
        return true;
    failLater(ObexOutcome::Kind::Failed, translate("соединения с телефоном нет"));
    return false;
}

// A reply is taken only by the step that asked; a session created for a step that has ended is
// removed at once.
void ObexSession::call(const QDBusMessage& message,
                       void (ObexSession::*onReply)(const QDBusMessage&), int timeoutMs)
{
    const quint64 step = m_step;
    callAsync(
        m_bus, message, this,
        [this, step, onReply](const QDBusMessage& reply) {
            if (m_step == step && m_done) {
                (this->*onReply)(reply);
            } else if (onReply == &ObexSession::sessionCreated &&
                       reply.type() == QDBusMessage::ReplyMessage) {
                removeSession(reply.arguments().value(0).value<QDBusObjectPath>().path());
            }
        },
        timeoutMs);
}

// Whatever answers the step still gets is dropped from now on.
void ObexSession::forgetStep()
{
    ++m_step;
    m_transfer.clear();
    m_transferPending = false;
    m_earlyChanges.clear();
}

void ObexSession::finishStep(const ObexOutcome& outcome)
{
    forgetStep();
    const Done done = std::exchange(m_done, {});
    if (done)
        done(outcome);
}

void ObexSession::fail(ObexOutcome::Kind kind, const QString& reason)
{
    finishStep({kind, reason, QString()});
}

void ObexSession::open(const QString& address, Done done)
{
    close();
    if (!beginStep(std::move(done)))
        return;
    m_address = address;
    m_currentFolder.clear();
    QDBusMessage create = obexCall(QString::fromLatin1(Bluetooth::obexClientPath),
                                   Bluetooth::obexClientInterface, u"CreateSession"_s);
    create << address << QVariantMap{{u"Target"_s, u"ftp"_s}};
    call(create, &ObexSession::sessionCreated, connectTimeoutMs);
}

// A service or a phone that does not answer is told of as such; the step's own reason otherwise.
void ObexSession::failWith(const QDBusMessage& reply, const QString& reason)
{
    const ObexOutcome::Kind kind = errorKind(reply);
    if (kind == ObexOutcome::Kind::NoService)
        return fail(kind, noObexServiceReason());
    if (kind == ObexOutcome::Kind::PhoneUnreachable)
        return fail(kind, translate("телефон не отвечает (%1)").arg(serviceText(reply)));
    fail(kind, reason);
}

void ObexSession::sessionCreated(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (isNoServiceError(reply))
            return fail(ObexOutcome::Kind::NoService, noObexServiceReason());
        if (isRefusal(reply))
            return fail(ObexOutcome::Kind::Refused,
                        translate("телефон %1 отказал в соединении (%2)")
                            .arg(m_address, serviceText(reply)));
        return fail(ObexOutcome::Kind::PhoneUnreachable,
                    translate("телефон %1 не отвечает: включите на нём Bluetooth и держите его "
                              "рядом (%2)")
                        .arg(m_address, serviceText(reply)));
    }
    m_session = reply.arguments().value(0).value<QDBusObjectPath>().path();
    finishStep({});
}

void ObexSession::changeFolder(const QStringList& folders, bool createFolders, Done done)
{
    if (!beginSessionStep(std::move(done)))
        return;
    m_targetFolder = folders;
    m_createFolders = createFolders;
    walk();
}

// One step towards the target folder: up to where the current folder and the target part, then
// down one folder at a time.
void ObexSession::walk()
{
    qsizetype shared = 0;
    while (shared < m_currentFolder.size() && shared < m_targetFolder.size() &&
           m_currentFolder[shared] == m_targetFolder[shared])
        ++shared;
    if (shared == m_currentFolder.size() && shared == m_targetFolder.size())
        return finishStep({});
    QDBusMessage change = obexCall(m_session, Bluetooth::fileTransferInterface, u"ChangeFolder"_s);
    m_enteringFolder = shared < m_currentFolder.size() ? u".."_s : m_targetFolder[shared];
    change << m_enteringFolder;
    call(change, &ObexSession::folderChanged);
}

void ObexSession::folderChanged(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage) {
        if (m_enteringFolder == u".."_s)
            m_currentFolder.removeLast();
        else
            m_currentFolder.append(m_enteringFolder);
        return walk();
    }
    const QString entering = phoneFolderText(m_currentFolder + QStringList{m_enteringFolder});
    if (!reasonSays(reply, {"Not Found"_L1}))
        return failWith(
            reply,
            errorKind(reply) == ObexOutcome::Kind::Refused
                ? translate("телефон не открыл папку %1 (%2)").arg(entering, serviceText(reply))
                : translate("папку %1 не открыть (%2)").arg(entering, serviceText(reply)));
    // A drive is no folder one can make.
    if (m_currentFolder.isEmpty())
        return fail(ObexOutcome::Kind::Failed,
                    translate("на телефоне нет диска %1").arg(m_enteringFolder));
    if (!m_createFolders)
        return finishStep({ObexOutcome::Kind::FolderMissing,
                           translate("папки %1 нет на телефоне").arg(entering), entering});
    QDBusMessage create = obexCall(m_session, Bluetooth::fileTransferInterface, u"CreateFolder"_s);
    create << m_enteringFolder;
    call(create, &ObexSession::folderCreated);
}

void ObexSession::folderCreated(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        return fail(isRefusal(reply) ? ObexOutcome::Kind::Refused : ObexOutcome::Kind::Failed,
                    translate("телефон не создал папку %1 (%2)")
                        .arg(phoneFolderText(m_currentFolder + QStringList{m_enteringFolder}),
                             serviceText(reply)));
    // The folder made is the current one.
    m_currentFolder.append(m_enteringFolder);
    walk();
}

void ObexSession::inFolder(const QStringList& folder, bool createFolders, Done done,
                           std::function<void()> nextStep)
{
    changeFolder(
        folder, createFolders,
        [done = std::move(done), nextStep = std::move(nextStep)](const ObexOutcome& entered) {
            if (entered.done())
                nextStep();
            else
                done(entered);
        });
}

void ObexSession::listFolder(const QStringList& folder, Listed listed)
{
    Done done = [this, listed = std::move(listed)](const ObexOutcome& outcome) {
        listed(std::exchange(m_entries, {}), outcome);
    };
    inFolder(folder, false, done, [this, done] {
        if (beginSessionStep(done))
            call(obexCall(m_session, Bluetooth::fileTransferInterface, u"ListFolder"_s),
                 &ObexSession::folderListed);
    });
}

void ObexSession::folderListed(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        return failWith(reply, translate("папку %1 не прочитать (%2)")
                                   .arg(phoneFolderText(m_currentFolder), serviceText(reply)));
    m_entries.clear();
    const auto listing =
        qdbus_cast<QList<QVariantMap>>(reply.arguments().value(0).value<QDBusArgument>());
    for (const QVariantMap& entry : listing) {
        const QString name = entry.value(u"Name"_s).toString();
        // A name that is no single folder or file would lead elsewhere than it reads.
        if (name.isEmpty() || name == u"."_s || name == u".."_s || name.contains(u'/') ||
            name.contains(u'\\'))
            continue;
        const bool isFolder = entry.value(u"Type"_s).toString() == u"folder"_s;
        m_entries.append({name, isFolder, isFolder ? 0 : entry.value(u"Size"_s).toLongLong()});
    }
    finishStep({});
}

void ObexSession::putFile(const QStringList& folder, bool createFolders, const QString& localPath,
                          const QString& name, Done done)
{
    inFolder(folder, createFolders, done,
             [this, localPath, name, done] { startTransfer(u"PutFile"_s, localPath, name, done); });
}

void ObexSession::getFile(const QStringList& folder, const QString& name, const QString& localPath,
                          Done done)
{
    inFolder(folder, false, done,
             [this, localPath, name, done] { startTransfer(u"GetFile"_s, localPath, name, done); });
}

// PutFile and GetFile take the same arguments: the local file and the name on the phone.
void ObexSession::startTransfer(const QString& method, const QString& localPath,
                                const QString& name, Done done)
{
    if (!beginSessionStep(std::move(done)))
        return;
    QDBusMessage transfer = obexCall(m_session, Bluetooth::fileTransferInterface, method);
    transfer << localPath << name;
    m_transfer.clear();
    m_transferPending = true;
    call(transfer, &ObexSession::transferStarted);
}

void ObexSession::transferStarted(const QDBusMessage& reply)
{
    const QList<TransferChange> early = std::exchange(m_earlyChanges, {});
    m_transferPending = false;
    if (reply.type() == QDBusMessage::ErrorMessage)
        return failWith(reply, serviceText(reply));
    m_transfer = reply.arguments().value(0).value<QDBusObjectPath>().path();
    m_transferOwner = reply.service();
    m_transferSize = 0;
    const quint64 step = m_step;
    applyTransferProperties(
        qdbus_cast<QVariantMap>(reply.arguments().value(1).value<QDBusArgument>()));
    for (const TransferChange& change : early) {
        // A change may end the transfer, and with it the step.
        if (m_step != step || change.path != m_transfer)
            return;
        if (change.sender == m_transferOwner)
            applyTransferProperties(change.properties);
    }
}

// The transfer's first changes can overtake the answer to PutFile or GetFile on their way to us:
// they are kept until it comes.
void ObexSession::transferPropertiesChanged(const QDBusMessage& message)
{
    if (!m_done ||
        message.arguments().value(0).toString() != QLatin1String(Bluetooth::transferInterface))
        return;
    TransferChange change{
        message.path(), message.service(),
        qdbus_cast<QVariantMap>(message.arguments().value(1).value<QDBusArgument>())};
    if (m_transferPending)
        m_earlyChanges.append(std::move(change));
    else if (!m_transfer.isEmpty() && change.path == m_transfer && change.sender == m_transferOwner)
        applyTransferProperties(change.properties);
}

void ObexSession::applyTransferProperties(const QVariantMap& properties)
{
    if (properties.contains(u"Size"_s))
        m_transferSize = properties.value(u"Size"_s).toLongLong();
    if (properties.contains(u"Transferred"_s))
        Q_EMIT transferProgress(properties.value(u"Transferred"_s).toLongLong(), m_transferSize);
    const QString status = properties.value(u"Status"_s).toString();
    if (status == u"complete"_s) {
        Q_EMIT transferProgress(m_transferSize, m_transferSize);
        finishStep({});
    } else if (status == u"error"_s) {
        fail(ObexOutcome::Kind::Failed, translate("передача прервалась"));
    }
}

void ObexSession::cancel()
{
    if (!m_done)
        return;
    if (!m_transfer.isEmpty())
        m_bus.send(obexCall(m_transfer, Bluetooth::transferInterface, u"Cancel"_s));
    fail(ObexOutcome::Kind::Cancelled, QString());
}

void ObexSession::close()
{
    forgetStep();
    m_done = {};
    if (!m_session.isEmpty())
        removeSession(m_session);
    m_session.clear();
    m_currentFolder.clear();
}

// A call under way gets its answer from the bus when the service goes; a transfer would wait for
// signals that never come. A session being opened may be the new service's.
void ObexSession::serviceGone()
{
    if (m_session.isEmpty())
        return;
    m_session.clear();
    m_currentFolder.clear();
    if (m_done)
        fail(ObexOutcome::Kind::Failed, translate("служба Bluetooth (obexd) остановилась"));
}

void ObexSession::removeSession(const QString& session)
{
    QDBusMessage remove = obexCall(QString::fromLatin1(Bluetooth::obexClientPath),
                                   Bluetooth::obexClientInterface, u"RemoveSession"_s);
    remove << QVariant::fromValue(QDBusObjectPath(session));
    m_bus.send(remove);
}
