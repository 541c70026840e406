#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>

class QDBusMessage;
class QObject;

// The system's Bluetooth services as the program talks to them over D-Bus: BlueZ's daemon
// org.bluez on the system bus knows the paired devices; its OBEX service org.bluez.obex (obexd,
// Debian package bluez-obexd) on the session bus moves the files.
namespace Bluetooth {
inline constexpr const char* obexService = "org.bluez.obex";
inline constexpr const char* obexClientPath = "/org/bluez/obex";
inline constexpr const char* obexClientInterface = "org.bluez.obex.Client1";
inline constexpr const char* fileTransferInterface = "org.bluez.obex.FileTransfer1";
inline constexpr const char* transferInterface = "org.bluez.obex.Transfer1";
inline constexpr const char* bluezService = "org.bluez";
inline constexpr const char* deviceInterface = "org.bluez.Device1";
inline constexpr const char* propertiesInterface = "org.freedesktop.DBus.Properties";
inline constexpr const char* objectManagerInterface = "org.freedesktop.DBus.ObjectManager";
// The service class of OBEX file transfer, which a phone that takes files offers.
inline constexpr const char* fileTransferUuid = "00001106-0000-1000-8000-00805f9b34fb";
} // namespace Bluetooth

// A method call to a service, the reply to which comes to onReply (a reply or an error message)
// while the program goes on; onReply is not called once context is gone.
void callAsync(QDBusConnection bus, const QDBusMessage& call, QObject* context,
               std::function<void(const QDBusMessage& reply)> onReply, int timeoutMs = -1);

// True for an error that means nobody answers for the service called: it is not running and
// cannot be started, or the bus itself is not there.
bool isNoServiceError(const QDBusMessage& reply);

// What to do when the OBEX service does not answer, in words: the package and how to start it.
QString noObexServiceReason();

// Asks, without starting it, whether the OBEX service answers on the bus: it runs, or the bus
// starts it when called. The answer comes to onAnswer.
void askWhetherObexServiceAnswers(QDBusConnection bus, QObject* context,
                                  std::function<void(bool answers)> onAnswer);
