// bluetooth-standin: a stand-in for the system's Bluetooth services, for tests without a phone or
// a Bluetooth adapter. On the bus it is given it owns the names of both services and speaks their
// interfaces as BlueZ documents them:
//
// - org.bluez: org.freedesktop.DBus.ObjectManager at "/" lists an adapter and the devices given
//   on the command line (org.bluez.Device1: Address, Name, Alias, Paired, UUIDs...).
// - org.bluez.obex: org.bluez.obex.Client1 at /org/bluez/obex (CreateSession, RemoveSession), the
//   sessions (org.bluez.obex.Session1 and org.bluez.obex.FileTransfer1: ChangeFolder, CreateFolder,
//   ListFolder, PutFile, GetFile) and their transfers (org.bluez.obex.Transfer1: Cancel; Status,
//   Transferred, Size... with PropertiesChanged). As obexd does, PutFile reads the local source
//   file itself, GetFile writes the local target file itself (made anew, or emptied, as the
//   transfer begins), and both answer at once with the transfer object and its properties; the
//   transfer then goes queued, active, complete or error. A successful CreateFolder makes the new
//   folder the current one. ListFolder gives the current folder's entries as obexd gives a
//   phone's folder listing: Name, Type ("folder" or "file"), Size (files), Modified, User-perm.
//
// The phone is a local folder: its top folders are the phone's drives (Data, Cache, Config,
// MMCard), and what a transfer carries is written there as it arrives. A folder the test does not
// make is missing on the phone.
//
// Options:
//   --bus ADDRESS            the bus to serve on (both services)
//   --phone-folder DIR       the phone's file system
//   --phone ADDRESS=NAME     a paired phone offering file transfer (OBEX FTP)
//   --headset ADDRESS=NAME   a paired device without file transfer
//   --unpaired ADDRESS=NAME  a phone offering file transfer that is not paired
//   --away ADDRESS=NAME      a paired phone offering file transfer that is out of reach
//   --rate BYTES             serve slowly: this many bytes a second
//   --fail-after BYTES       end every transfer in the error status once this many bytes arrived
//   --silent-after BYTES     the phone stops answering once this many bytes of its files were
//                            fetched: the transfer under way stands still and, after the OBEX
//                            timeout (shortened here), ends in the error status; a cut target
//                            file stays behind; every later call of the session fails "Timed out"
//   --refuse                 the phone refuses the connection
//   --no-obex, --no-bluez    leave out one of the services
//
// Every method call received is written to standard output, one a line (the member and its string
// arguments; for ListFolder the folder listed, from the phone's root), after the line "ready"
// that tells the services are on the bus. An address that is
// no device given is out of reach.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

using InterfaceProperties = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceProperties>;
Q_DECLARE_METATYPE(InterfaceProperties)
Q_DECLARE_METATYPE(ManagedObjects)

namespace {

const QString propertiesInterface = u"org.freedesktop.DBus.Properties"_s;
const QString objectManagerInterface = u"org.freedesktop.DBus.ObjectManager"_s;
const QString deviceInterface = u"org.bluez.Device1"_s;
const QString adapterInterface = u"org.bluez.Adapter1"_s;
const QString clientInterface = u"org.bluez.obex.Client1"_s;
const QString sessionInterface = u"org.bluez.obex.Session1"_s;
const QString fileTransferInterface = u"org.bluez.obex.FileTransfer1"_s;
const QString transferInterface = u"org.bluez.obex.Transfer1"_s;
const QString clientPath = u"/org/bluez/obex"_s;
const QString adapterPath = u"/org/bluez/hci0"_s;
const QString ftpUuid = u"00001106-0000-1000-8000-00805f9b34fb"_s;
const QString obexFailed = u"org.bluez.obex.Error.Failed"_s;
const QString obexInvalidArguments = u"org.bluez.obex.Error.InvalidArguments"_s;
constexpr qint64 fastChunk = 64 * 1024;
constexpr int slowTicksPerSecond = 20;
// How long obexd waits for a phone that stopped answering, shortened for the tests.
constexpr int obexTimeoutMs = 300;

void say(const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

struct Device
{
    QString address;
    QString name;
    bool paired = true;
    bool fileTransfer = true;
    bool inReach = true;

    QString path() const { return adapterPath + u"/dev_"_s + QString(address).replace(u':', u'_'); }
    QVariantMap properties() const
    {
        QStringList uuids{u"0000110e-0000-1000-8000-00805f9b34fb"_s};
        if (fileTransfer)
            uuids.append(ftpUuid);
        return {{u"Address"_s, address},
                {u"AddressType"_s, u"public"_s},
                {u"Name"_s, name},
                {u"Alias"_s, name},
                {u"Icon"_s, fileTransfer ? u"phone"_s : u"audio-headset"_s},
                {u"Paired"_s, paired},
                {u"Trusted"_s, paired},
                {u"Connected"_s, false},
                {u"UUIDs"_s, uuids},
                {u"Adapter"_s, QVariant::fromValue(QDBusObjectPath(adapterPath))}};
    }
};

struct Options
{
    QString bus;
    QString phoneFolder;
    QList<Device> devices;
    qint64 rate = 0;
    qint64 failAfter = -1;
    qint64 silentAfter = -1;
    bool refuse = false;
    bool obex = true;
    bool bluez = true;
};

struct Transfer
{
    QString path;
    QString sessionPath;
    QString name;
    QString localFile; // read by PutFile, written by GetFile
    bool fetch = false;
    QString target; // what the transfer writes: a file in the phone folder, or GetFile's target
    QString status = u"queued"_s;
    qint64 size = 0;
    qint64 transferred = 0;
    std::unique_ptr<QFile> input;
    std::unique_ptr<QFile> output;
    QTimer timer;

    QVariantMap properties() const
    {
        return {{u"Status"_s, status},
                {u"Session"_s, QVariant::fromValue(QDBusObjectPath(sessionPath))},
                {u"Name"_s, name},
                {u"Size"_s, QVariant::fromValue(quint64(size))},
                {u"Filename"_s, localFile},
                {u"Transferred"_s, QVariant::fromValue(quint64(transferred))}};
    }
};

struct Session
{
    QString path;
    QString destination;
    QString owner;
    QStringList folder; // the current folder below the phone's root
    int transfers = 0;

    QVariantMap properties() const
    {
        return {{u"Source"_s, u"00:00:00:00:00:01"_s},
                {u"Destination"_s, destination},
                {u"Channel"_s, QVariant::fromValue(uchar(10))},
                {u"Target"_s, u"F9EC7BC4-953C-11D2-984E-525400DC9E09"_s},
                {u"Root"_s, u"/"_s}};
    }
};

class StandIn : public QDBusVirtualObject
{
public:
    StandIn(const Options& options, QDBusConnection connection)
        : m_options(options), m_connection(std::move(connection))
    {
    }

    // Callers find their way by the documented interfaces; introspection tells nothing here.
    QString introspect(const QString&) const override { return QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        QStringList logged{message.member()};
        for (const QVariant& argument : message.arguments()) {
            if (argument.metaType() == QMetaType::fromType<QString>())
                logged.append(argument.toString());
            else if (argument.canConvert<QDBusObjectPath>())
                logged.append(argument.value<QDBusObjectPath>().path());
        }
        if (const Session* session = m_sessions.value(message.path()).get();
            session && message.member() == u"ListFolder"_s)
            logged.append(session->folder.join(u'/'));
        say(logged.join(u' '));
        dispatch(message);
        return true;
    }

private:
    void dispatch(const QDBusMessage& message)
    {
        const QString path = message.path();
        const QString interface = message.interface();
        const QString member = message.member();
        if (interface == u"org.freedesktop.DBus.Introspectable"_s)
            return reply(message, {u"<node/>"_s});
        if (interface == propertiesInterface)
            return answerProperties(message);
        if (path == u"/"_s && interface == objectManagerInterface &&
            member == u"GetManagedObjects"_s && m_options.bluez)
            return reply(message, {QVariant::fromValue(managedObjects())});
        if (path == clientPath && interface == clientInterface && m_options.obex) {
            if (member == u"CreateSession"_s)
                return createSession(message);
            if (member == u"RemoveSession"_s)
                return removeSession(message);
        }
        if (Session* session = m_sessions.value(path).get();
            session && interface == fileTransferInterface) {
            if (m_silent)
                return answerLate(message);
            if (member == u"ChangeFolder"_s)
                return changeFolder(message, *session);
            if (member == u"CreateFolder"_s)
                return createFolder(message, *session);
            if (member == u"PutFile"_s)
                return putFile(message, *session);
            if (member == u"ListFolder"_s)
                return listFolder(message, *session);
            if (member == u"GetFile"_s)
                return getFile(message, *session);
        }
        if (Transfer* transfer = m_transfers.value(path).get();
            transfer && interface == transferInterface && member == u"Cancel"_s)
            return cancel(message, *transfer);
        if (!knownPath(path))
            return fail(message, u"org.freedesktop.DBus.Error.UnknownObject"_s,
                        u"No such object"_s);
        fail(message, u"org.freedesktop.DBus.Error.UnknownMethod"_s,
             u"No such method: "_s + interface + u'.' + member);
    }

    bool knownPath(const QString& path) const
    {
        if (m_sessions.contains(path) || m_transfers.contains(path))
            return true;
        if (m_options.obex && path == clientPath)
            return true;
        if (!m_options.bluez)
            return false;
        if (path == u"/"_s || path == adapterPath)
            return true;
        return std::any_of(m_options.devices.begin(), m_options.devices.end(),
                           [&path](const Device& device) { return device.path() == path; });
    }

    // The properties of every object, by path and interface.
    ManagedObjects managedObjects() const
    {
        ManagedObjects objects;
        objects[QDBusObjectPath(adapterPath)][adapterInterface] = {
            {u"Address"_s, u"00:00:00:00:00:01"_s},
            {u"Name"_s, u"standin"_s},
            {u"Powered"_s, true}};
        for (const Device& device : m_options.devices)
            objects[QDBusObjectPath(device.path())][deviceInterface] = device.properties();
        return objects;
    }

    std::optional<QVariantMap> propertiesOf(const QString& path, const QString& interface) const
    {
        if (const Transfer* transfer = m_transfers.value(path).get();
            transfer && interface == transferInterface)
            return transfer->properties();
        if (const Session* session = m_sessions.value(path).get();
            session && interface == sessionInterface)
            return session->properties();
        if (m_options.bluez) {
            const ManagedObjects objects = managedObjects();
            const auto object = objects.constFind(QDBusObjectPath(path));
            if (object != objects.constEnd() && object->contains(interface))
                return object->value(interface);
        }
        return std::nullopt;
    }

    void answerProperties(const QDBusMessage& message)
    {
        const QVariantList arguments = message.arguments();
        const QString interface = arguments.value(0).toString();
        const std::optional<QVariantMap> properties = propertiesOf(message.path(), interface);
        if (message.member() == u"GetAll"_s && message.signature() == u"s"_s && properties)
            return reply(message, {*properties});
        if (message.member() == u"Get"_s && message.signature() == u"ss"_s && properties) {
            const QString name = arguments.value(1).toString();
            if (properties->contains(name))
                return reply(message, {QVariant::fromValue(QDBusVariant(properties->value(name)))});
            return fail(message, u"org.freedesktop.DBus.Error.InvalidArgs"_s,
                        u"No such property "_s + name);
        }
        if (message.member() == u"Set"_s)
            return fail(message, u"org.freedesktop.DBus.Error.PropertyReadOnly"_s,
                        u"Property is read-only"_s);
        fail(message, u"org.freedesktop.DBus.Error.InvalidArgs"_s, u"No such interface"_s);
    }

    void createSession(const QDBusMessage& message)
    {
        if (message.signature() != u"sa{sv}"_s)
            return failWrongArguments(message);
        const QString destination = message.arguments().value(0).toString();
        const QVariantMap arguments =
            qdbus_cast<QVariantMap>(message.arguments().value(1).value<QDBusArgument>());
        if (arguments.value(u"Target"_s).toString().compare(u"ftp"_s, Qt::CaseInsensitive) != 0)
            return fail(message, obexFailed, u"Invalid target"_s);
        const bool known =
            std::any_of(m_options.devices.begin(), m_options.devices.end(),
                        [&destination](const Device& device) {
                            return device.inReach &&
                                   device.address.compare(destination, Qt::CaseInsensitive) == 0;
                        });
        if (!known)
            return fail(message, obexFailed, u"Host is down (112)"_s);
        if (m_options.refuse)
            return fail(message, obexFailed, u"Connection refused (111)"_s);
        auto session = std::make_shared<Session>();
        session->path = clientPath + u"/client/session"_s + QString::number(m_nextSession++);
        session->destination = destination;
        session->owner = message.service();
        m_sessions[session->path] = session;
        reply(message, {QVariant::fromValue(QDBusObjectPath(session->path))});
    }

    void removeSession(const QDBusMessage& message)
    {
        if (message.signature() != u"o"_s)
            return failWrongArguments(message);
        const QString path = message.arguments().value(0).value<QDBusObjectPath>().path();
        const auto session = m_sessions.constFind(path);
        if (session == m_sessions.constEnd())
            return failWrongArguments(message);
        if ((*session)->owner != message.service())
            return fail(message, u"org.bluez.obex.Error.NotAuthorized"_s, u"Not Authorized"_s);
        for (const QString& transfer : m_transfers.keys()) {
            if (m_transfers[transfer]->sessionPath == path)
                m_transfers.remove(transfer);
        }
        m_sessions.remove(path);
        reply(message, {});
    }

    QString phoneFolder(const QStringList& folder) const
    {
        return QDir(m_options.phoneFolder).filePath(folder.join(u'/'));
    }

    static bool validName(const QString& name)
    {
        return !name.isEmpty() && name != u"."_s && name != u".."_s && !name.contains(u'/');
    }

    // obexd takes a path of folders joined by "/": a leading "/" (or an empty path) goes to the
    // root, ".." one up. It stops at the first folder it cannot enter, staying where it got.
    void changeFolder(const QDBusMessage& message, Session& session)
    {
        if (message.signature() != u"s"_s)
            return failWrongArguments(message);
        const QString path = message.arguments().value(0).toString();
        const QStringList parts = path.isEmpty() ? QStringList{QString()} : path.split(u'/');
        for (qsizetype index = 0; index < parts.size(); ++index) {
            const QString& part = parts[index];
            if (part.isEmpty()) {
                if (index == 0)
                    session.folder.clear();
                continue;
            }
            if (part == u".."_s) {
                if (session.folder.isEmpty())
                    return fail(message, obexFailed, u"Forbidden"_s);
                session.folder.removeLast();
                continue;
            }
            if (!QFileInfo(phoneFolder(session.folder + QStringList{part})).isDir())
                return fail(message, obexFailed, u"Not Found"_s);
            session.folder.append(part);
        }
        reply(message, {});
    }

    void createFolder(const QDBusMessage& message, Session& session)
    {
        if (message.signature() != u"s"_s)
            return failWrongArguments(message);
        const QString name = message.arguments().value(0).toString();
        if (!validName(name))
            return fail(message, obexFailed, u"Bad Request"_s);
        // A drive is no folder to make: the phone refuses folders at its root.
        if (session.folder.isEmpty())
            return fail(message, obexFailed, u"Forbidden"_s);
        if (!QDir().mkpath(phoneFolder(session.folder + QStringList{name})))
            return fail(message, obexFailed, u"Forbidden"_s);
        session.folder.append(name);
        reply(message, {});
    }

    void putFile(const QDBusMessage& message, Session& session)
    {
        if (message.signature() != u"ss"_s)
            return failWrongArguments(message);
        const QString source = message.arguments().value(0).toString();
        const QString name = message.arguments().value(1).toString();
        if (!validName(name))
            return failWrongArguments(message);
        auto input = std::make_unique<QFile>(source);
        if (!input->open(QIODevice::ReadOnly))
            return fail(message, obexFailed, u"Unable to open file: "_s + input->errorString());
        startTransfer(message, session, name, source, false, std::move(input),
                      phoneFolder(session.folder + QStringList{name}));
    }

    void getFile(const QDBusMessage& message, Session& session)
    {
        if (message.signature() != u"ss"_s)
            return failWrongArguments(message);
        const QString target = message.arguments().value(0).toString();
        const QString name = message.arguments().value(1).toString();
        if (!validName(name) || target.isEmpty())
            return failWrongArguments(message);
        const QString phoneFile = phoneFolder(session.folder + QStringList{name});
        auto input = std::make_unique<QFile>(phoneFile);
        if (!QFileInfo(phoneFile).isFile() || !input->open(QIODevice::ReadOnly))
            return fail(message, obexFailed, u"Not Found"_s);
        startTransfer(message, session, name, target, true, std::move(input), target);
    }

    // The transfer object is answered at once; the bytes go once the answer is out.
    void startTransfer(const QDBusMessage& message, Session& session, const QString& name,
                       const QString& localFile, bool fetch, std::unique_ptr<QFile> input,
                       const QString& target)
    {
        auto transfer = std::make_shared<Transfer>();
        transfer->path = session.path + u"/transfer"_s + QString::number(session.transfers++);
        transfer->sessionPath = session.path;
        transfer->name = name;
        transfer->localFile = localFile;
        transfer->fetch = fetch;
        transfer->target = target;
        transfer->size = input->size();
        transfer->input = std::move(input);
        m_transfers[transfer->path] = transfer;
        reply(message, {QVariant::fromValue(QDBusObjectPath(transfer->path)),
                        QVariant::fromValue(transfer->properties())});

        const QString path = transfer->path;
        transfer->timer.setInterval(m_options.rate > 0 ? 1000 / slowTicksPerSecond : 0);
        QObject::connect(&transfer->timer, &QTimer::timeout, &transfer->timer,
                         [this, path] { serve(path); });
        QTimer::singleShot(0, &transfer->timer, [this, path] { begin(path); });
    }

    // The folder's entries, folders first, each group in name order.
    void listFolder(const QDBusMessage& message, const Session& session)
    {
        if (message.signature() != QString())
            return failWrongArguments(message);
        QList<QVariantMap> entries;
        const QFileInfoList found =
            QDir(phoneFolder(session.folder))
                .entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                               QDir::DirsFirst | QDir::Name);
        for (const QFileInfo& entry : found) {
            QVariantMap listed{
                {u"Name"_s, entry.fileName()},
                {u"Type"_s, entry.isDir() ? u"folder"_s : u"file"_s},
                {u"Modified"_s, entry.lastModified().toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s)},
                {u"User-perm"_s, entry.isDir() ? u"RWD"_s : u"RW"_s}};
            if (!entry.isDir())
                listed.insert(u"Size"_s, QVariant::fromValue(quint64(entry.size())));
            entries.append(listed);
        }
        reply(message, {QVariant::fromValue(entries)});
    }

    // A phone that stopped answering: obexd gives up after its timeout.
    void answerLate(const QDBusMessage& message)
    {
        message.setDelayedReply(true);
        QTimer::singleShot(obexTimeoutMs, this,
                           [this, message] { fail(message, obexFailed, u"Timed out"_s); });
    }

    void begin(const QString& path)
    {
        Transfer* transfer = m_transfers.value(path).get();
        if (!transfer)
            return;
        transfer->output = std::make_unique<QFile>(transfer->target);
        if (!transfer->output->open(QIODevice::WriteOnly))
            return end(*transfer, u"error"_s);
        transfer->status = u"active"_s;
        propertiesChanged(*transfer, {{u"Status"_s, transfer->status}});
        transfer->timer.start();
    }

    void serve(const QString& path)
    {
        Transfer* transfer = m_transfers.value(path).get();
        if (!transfer)
            return;
        const qint64 chunk = m_options.rate > 0
                                 ? std::max<qint64>(1, m_options.rate / slowTicksPerSecond)
                                 : fastChunk;
        qint64 allowed = chunk;
        if (transfer->fetch && m_options.silentAfter >= 0)
            allowed = std::min(chunk, m_options.silentAfter - m_fetchedBytes);
        if (allowed <= 0 && transfer->transferred < transfer->size)
            return fallSilent(*transfer);
        const QByteArray bytes = transfer->input->read(allowed);
        if (bytes.isEmpty()) {
            transfer->output->close();
            return end(*transfer,
                       transfer->transferred == transfer->size ? u"complete"_s : u"error"_s);
        }
        if (transfer->output->write(bytes) != bytes.size())
            return end(*transfer, u"error"_s);
        transfer->output->flush();
        transfer->transferred += bytes.size();
        if (transfer->fetch)
            m_fetchedBytes += bytes.size();
        propertiesChanged(
            *transfer, {{u"Transferred"_s, QVariant::fromValue(quint64(transfer->transferred))}});
        if (m_options.failAfter >= 0 && transfer->transferred >= m_options.failAfter)
            end(*transfer, u"error"_s);
    }

    // The final status is told, then the transfer object goes, as obexd's does.
    void end(Transfer& transfer, const QString& status)
    {
        transfer.timer.stop();
        transfer.status = status;
        propertiesChanged(transfer, {{u"Status"_s, status}});
        say(u"Transfer "_s + transfer.name + u' ' + status);
        // It may be its own timer that is running: the object goes once that has returned.
        QTimer::singleShot(0, this, [gone = m_transfers.take(transfer.path)] {});
    }

    // The transfer stands still; obexd's timeout ends it in the error status. What was written of
    // the target stays.
    void fallSilent(Transfer& transfer)
    {
        m_silent = true;
        transfer.timer.stop();
        transfer.output->close();
        QTimer::singleShot(obexTimeoutMs, this, [this, path = transfer.path] {
            if (Transfer* silent = m_transfers.value(path).get())
                end(*silent, u"error"_s);
        });
    }

    // A cancelled transfer is aborted; the phone drops what it got of the file.
    void cancel(const QDBusMessage& message, Transfer& transfer)
    {
        if (message.signature() != QString())
            return failWrongArguments(message);
        reply(message, {});
        if (transfer.output) {
            transfer.output->close();
            transfer.output->remove();
        }
        end(transfer, u"error"_s);
    }

    void propertiesChanged(const Transfer& transfer, const QVariantMap& changed)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(transfer.path, propertiesInterface, u"PropertiesChanged"_s);
        signal << transferInterface << changed << QStringList();
        m_connection.send(signal);
    }

    void reply(const QDBusMessage& message, const QVariantList& arguments)
    {
        m_connection.send(message.createReply(arguments));
    }

    void fail(const QDBusMessage& message, const QString& name, const QString& text)
    {
        m_connection.send(message.createErrorReply(name, text));
    }

    // As obexd answers a call whose arguments are not of the method's signature.
    void failWrongArguments(const QDBusMessage& message)
    {
        fail(message, obexInvalidArguments, u"Invalid arguments in method call"_s);
    }

    const Options m_options;
    QDBusConnection m_connection;
    QMap<QString, std::shared_ptr<Session>> m_sessions;
    QMap<QString, std::shared_ptr<Transfer>> m_transfers;
    int m_nextSession = 0;
    qint64 m_fetchedBytes = 0;
    bool m_silent = false;
};

std::optional<Device> deviceOption(const QString& value)
{
    const qsizetype equals = value.indexOf(u'=');
    if (equals <= 0)
        return std::nullopt;
    return Device{value.first(equals), value.sliced(equals + 1)};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    qDBusRegisterMetaType<InterfaceProperties>();
    qDBusRegisterMetaType<ManagedObjects>();
    qDBusRegisterMetaType<QList<QVariantMap>>();

    QCommandLineParser parser;
    const QCommandLineOption bus(u"bus"_s, u"The bus to serve on."_s, u"ADDRESS"_s);
    const QCommandLineOption phoneFolder(u"phone-folder"_s, u"The phone's files."_s, u"DIR"_s);
    const QCommandLineOption phone(u"phone"_s, u"A paired phone."_s, u"ADDRESS=NAME"_s);
    const QCommandLineOption headset(u"headset"_s, u"A paired headset."_s, u"ADDRESS=NAME"_s);
    const QCommandLineOption unpaired(u"unpaired"_s, u"An unpaired phone."_s, u"ADDRESS=NAME"_s);
    const QCommandLineOption away(u"away"_s, u"A phone out of reach."_s, u"ADDRESS=NAME"_s);
    const QCommandLineOption rate(u"rate"_s, u"Bytes a second."_s, u"BYTES"_s);
    const QCommandLineOption failAfter(u"fail-after"_s, u"Fail transfers."_s, u"BYTES"_s);
    const QCommandLineOption silentAfter(u"silent-after"_s, u"Stop answering."_s, u"BYTES"_s);
    const QCommandLineOption refuse(u"refuse"_s, u"Refuse connections."_s);
    const QCommandLineOption noObex(u"no-obex"_s, u"No org.bluez.obex."_s);
    const QCommandLineOption noBluez(u"no-bluez"_s, u"No org.bluez."_s);
    parser.addOptions({bus, phoneFolder, phone, headset, unpaired, away, rate, failAfter,
                       silentAfter, refuse, noObex, noBluez});
    parser.process(application);

    Options options;
    options.bus = parser.value(bus);
    options.phoneFolder = parser.value(phoneFolder);
    options.rate = parser.value(rate).toLongLong();
    options.failAfter = parser.isSet(failAfter) ? parser.value(failAfter).toLongLong() : -1;
    options.silentAfter = parser.isSet(silentAfter) ? parser.value(silentAfter).toLongLong() : -1;
    options.refuse = parser.isSet(refuse);
    options.obex = !parser.isSet(noObex);
    options.bluez = !parser.isSet(noBluez);
    const std::pair<const QCommandLineOption*, Device> kinds[] = {
        {&phone, Device{}},
        {&headset, Device{{}, {}, true, false}},
        {&unpaired, Device{{}, {}, false}},
        {&away, Device{{}, {}, true, true, false}}};
    for (const auto& [option, kind] : kinds) {
        for (const QString& value : parser.values(*option)) {
            std::optional<Device> device = deviceOption(value);
            if (!device)
                qFatal("bad device %s", qPrintable(value));
            device->paired = kind.paired;
            device->fileTransfer = kind.fileTransfer;
            device->inReach = kind.inReach;
            options.devices.append(*device);
        }
    }

    QDBusConnection connection = QDBusConnection::connectToBus(options.bus, u"standin"_s);
    if (!connection.isConnected())
        qFatal("cannot reach the bus %s", qPrintable(options.bus));
    StandIn standIn(options, connection);
    if (!connection.registerVirtualObject(u"/"_s, &standIn, QDBusConnection::SubPath))
        qFatal("cannot register the objects");
    // A stand-in that a test has just ended may not have left the bus yet.
    const auto own = [&connection](const QString& name) {
        for (int tries = 0; tries < 100; ++tries) {
            if (connection.registerService(name))
                return;
            QThread::msleep(50);
        }
        qFatal("cannot own %s", qPrintable(name));
    };
    if (options.bluez)
        own(u"org.bluez"_s);
    if (options.obex)
        own(u"org.bluez.obex"_s);
    say(u"ready"_s);
    return application.exec();
}
