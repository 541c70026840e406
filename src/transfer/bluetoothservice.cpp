/*
 * Helpers for asynchronous D-Bus calls to the Bluetooth services. callAsync hands the reply of one
 * call to a callback, and failures come through the same callback as an error message. That is
 * true even when the bus was never connected. isNoServiceError sorts out the errors that mean the
 * service is absent or could not be started. askWhetherObexServiceAnswers makes two calls to the
 * bus daemon in a row: it asks whether obexd runs, and only when it does not, whether the bus
 * could start it.
 */
#include "bluetoothservice.h"

#include "common/translate.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

using namespace Qt::StringLiterals;

void callAsync(QDBusConnection bus, const QDBusMessage& call, QObject* context,
               std::function<void(const QDBusMessage& reply)> onReply, int timeoutMs)
{
    // Without a bus Qt gives a call that never ends; the caller hears that nobody answers.
    if (!bus.isConnected()) {
        // A zero-delay timer makes the callback run after callAsync returns, just as a real reply
        // would. Tying it to context drops it if context is destroyed first.
        QTimer::singleShot(0, context, [onReply = std::move(onReply), error = bus.lastError()] {
            onReply(QDBusMessage::createError(QDBusError::Disconnected, error.message()));
        });
        return;
    }
    // The watcher belongs to context. Because the connection also uses context, onReply is not
    // called once context is gone.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [onReply = std::move(onReply)](QDBusPendingCallWatcher* finished) {
                         // The watcher is deleted later, not at once, because it is still emitting
                         // the signal that called this lambda.
                         finished->deleteLater();
                         // This is either the reply or an error message, a timeout included.
                         onReply(finished->reply());
                     });
}

bool isNoServiceError(const QDBusMessage& reply)
{
    // The Disconnected name is also the error that callAsync makes itself for an unconnected bus,
    // so that case is counted as a missing service too.
    static const QStringList errors{u"org.freedesktop.DBus.Error.ServiceUnknown"_s,
                                    u"org.freedesktop.DBus.Error.NameHasNoOwner"_s,
                                    u"org.freedesktop.DBus.Error.Disconnected"_s,
                                    u"org.freedesktop.DBus.Error.UnknownObject"_s,
                                    u"org.freedesktop.DBus.Error.UnknownMethod"_s,
                                    u"org.freedesktop.DBus.Error.Spawn.ExecFailed"_s,
                                    u"org.freedesktop.DBus.Error.Spawn.ChildExited"_s,
                                    u"org.freedesktop.DBus.Error.Spawn.Failed"_s};
    return reply.type() == QDBusMessage::ErrorMessage && errors.contains(reply.errorName());
}

QString noObexServiceReason()
{
    return translate("служба Bluetooth для передачи файлов (obexd) не отвечает. Установите пакет "
                     "bluez-obexd и запустите её: systemctl --user start obex");
}

void askWhetherObexServiceAnswers(QDBusConnection bus, QObject* context,
                                  std::function<void(bool answers)> onAnswer)
{
    // Every call here goes to the bus daemon itself, not to obexd.
    const auto busCall = [](const QString& method) {
        return QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                              u"org.freedesktop.DBus"_s, method);
    };
    const QString service = QString::fromLatin1(Bluetooth::obexService);
    QDBusMessage running = busCall(u"NameHasOwner"_s);
    running << service;
    callAsync(bus, running, context,
              [bus, context, onAnswer, service, busCall](const QDBusMessage& reply) {
                  // A true first argument means obexd holds its bus name right now.
                  if (reply.arguments().value(0).toBool()) {
                      onAnswer(true);
                      return;
                  }
                  // When obexd does not run, the bus may still be able to start it on demand. In
                  // that case the service counts as answering if it is listed as activatable.
                  callAsync(bus, busCall(u"ListActivatableNames"_s), context,
                            [onAnswer, service](const QDBusMessage& names) {
                                onAnswer(
                                    names.arguments().value(0).toStringList().contains(service));
                            });
              });
}
