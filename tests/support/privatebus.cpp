#include "privatebus.h"

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int startMilliseconds = 10000;

// A test that stops short (a failed QVERIFY in a fixture, a crash) takes its daemon and stand-in
// with it: they end with the process that started them.
void endWithTheTest(QProcess& process)
{
    // The modifier runs in the child before exec and asks the kernel to send it SIGKILL when its
    // parent dies.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

} // namespace

PrivateBus::PrivateBus()
{
    m_daemon.setProgram(u"dbus-daemon"_s);
    m_daemon.setArguments({u"--config-file="_s + QStringLiteral(TAVU_PRIVATE_BUS_CONFIG),
                           u"--print-address"_s, u"--nofork"_s});
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithTheTest(m_daemon);
    m_daemon.start();
    if (!m_daemon.waitForStarted(startMilliseconds))
        qFatal("cannot start dbus-daemon (package dbus-daemon): %s",
               qPrintable(m_daemon.errorString()));
    // Output can arrive in pieces, so the empty loop waits until a whole line is buffered or a
    // wait times out; after a timeout readLine returns what is there, and an empty address stops
    // the test.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(startMilliseconds)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        qFatal("dbus-daemon gave no address");
}

namespace {
const QString connectionName = u"tavu-test-private-bus"_s;
} // namespace

PrivateBus::~PrivateBus()
{
    // Drops the named connection that connection() opened, before the daemon it points at goes
    // away.
    QDBusConnection::disconnectFromBus(connectionName);
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

QDBusConnection PrivateBus::connection() const
{
    // The first call connects; the later ones find the connection by its name.
    return QDBusConnection::connectToBus(m_address, connectionName);
}

void PrivateBus::becomeDefaultBuses() const
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
}

QProcessEnvironment PrivateBus::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_address);
    environment.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, m_address);
    return environment;
}

BluetoothStandIn::BluetoothStandIn(const PrivateBus& bus, const QString& phoneFolder,
                                   const QStringList& options)
{
    m_process.setProgram(QStringLiteral(TAVU_BLUETOOTH_STANDIN));
    m_process.setArguments(
        QStringList{u"--bus"_s, bus.address(), u"--phone-folder"_s, phoneFolder} + options);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithTheTest(m_process);
    m_process.start();
    if (!m_process.waitForStarted(startMilliseconds))
        qFatal("cannot start the Bluetooth stand-in: %s", qPrintable(m_process.errorString()));
    while (!calls().contains(u"ready"_s)) {
        if (!m_process.waitForReadyRead(startMilliseconds))
            qFatal("the Bluetooth stand-in did not come onto the bus");
    }
    m_calls.clear();
}

BluetoothStandIn::~BluetoothStandIn()
{
    stop();
}

QStringList BluetoothStandIn::calls()
{
    while (m_process.canReadLine())
        m_calls.append(QString::fromUtf8(m_process.readLine()).chopped(1));
    return m_calls;
}

QStringList BluetoothStandIn::callsOf(const QString& member)
{
    QStringList found;
    const QString prefix = member + u' ';
    for (const QString& call : calls()) {
        // A call with no arguments matches the bare name and yields an empty entry; "PutFile
        // /tmp/a main.mnu" for member "PutFile" yields "/tmp/a main.mnu".
        if (call == member || call.startsWith(prefix))
            found.append(call.mid(prefix.size()));
    }
    return found;
}

void BluetoothStandIn::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished();
}
