#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

// A D-Bus daemon of the test's own, with nothing on it but what the test puts there.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address() const { return m_address; }
    // The test's own connection to it, open while the bus is.
    QDBusConnection connection() const;
    // Makes it this process's session and system bus. Call it before the process opens its first
    // bus connection: Qt keeps the connection it opened first.
    void becomeDefaultBuses() const;
    // An environment whose session and system bus are this one, for a program the test starts.
    QProcessEnvironment environment() const;

private:
    QProcess m_daemon;
    QString m_address;
};

// The stand-in for the system's Bluetooth services (tests/support/bluetoothstandin.cpp), serving
// the phone folder on a private bus. The options are the stand-in's own (--phone, --rate...).
class BluetoothStandIn
{
public:
    BluetoothStandIn(const PrivateBus& bus, const QString& phoneFolder, const QStringList& options);
    ~BluetoothStandIn();
    BluetoothStandIn(const BluetoothStandIn&) = delete;
    BluetoothStandIn& operator=(const BluetoothStandIn&) = delete;

    // The method calls the stand-in has received so far, one a line ("PutFile /tmp/a main.mnu"),
    // and the ends of its transfers ("Transfer main.mnu complete").
    QStringList calls();
    // The calls of one method, without the method's name.
    QStringList callsOf(const QString& member);
    // Ends the stand-in at once, as a service that stops.
    void stop();

private:
    QProcess m_process;
    QStringList m_calls;
};
