/*
 * Finds the paired Bluetooth phones that accept files by asking the BlueZ service over D-Bus, and
 * turns the outcome into text for the user. PhoneFinder::find sends one GetManagedObjects call
 * through callAsync and does not wait for it. The reply goes to phonesIn, which keeps only paired
 * devices with a valid address and the file transfer UUID, then sorts them. The list, or the
 * reason there is none, comes out through the found signal. m_asking makes sure only one call is
 * out at a time.
 */
#include "bluetoothphones.h"

#include "bluetoothservice.h"
#include "common/translate.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

bool isBluetoothAddress(const QString& text)
{
    // Either letter case is accepted; phonesIn later writes the address in upper case.
    static const QRegularExpression address(u"^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"_s);
    return address.match(text).hasMatch();
}

QList<BluetoothPhone> phonesIn(const QDBusMessage& managedObjectsReply)
{
    using Interfaces = QMap<QString, QVariantMap>;
    // The first argument of the reply is read as object path → interface name → property map; only
    // the inner maps are used, and the paths are dropped.
    const auto objects = qdbus_cast<QMap<QDBusObjectPath, Interfaces>>(
        managedObjectsReply.arguments().value(0).value<QDBusArgument>());
    QList<BluetoothPhone> phones;
    for (const Interfaces& interfaces : objects) {
        // An object without the device interface yields an empty map, so it reads as not paired
        // and is skipped.
        const QVariantMap device =
            interfaces.value(QString::fromLatin1(Bluetooth::deviceInterface));
        const QString address = device.value(u"Address"_s).toString();
        if (!device.value(u"Paired"_s).toBool() || !isBluetoothAddress(address) ||
            !device.value(u"UUIDs"_s)
                 .toStringList()
                 .contains(QString::fromLatin1(Bluetooth::fileTransferUuid), Qt::CaseInsensitive))
            continue;
        // The shown name is the Alias, then the Name, then the upper-case address, so a phone is
        // never offered with an empty name.
        QString name = device.value(u"Alias"_s).toString();
        if (name.isEmpty())
            name = device.value(u"Name"_s).toString();
        // Upper-casing gives one spelling of each address, for example "00:1a:2b:3c:4d:5e" becomes
        // "00:1A:2B:3C:4D:5E".
        phones.append({address.toUpper(), name.isEmpty() ? address.toUpper() : name});
    }
    // Phones with equal names are ordered by address, so two phones of the same model keep a fixed
    // order from one search to the next.
    std::sort(phones.begin(), phones.end(), [](const BluetoothPhone& a, const BluetoothPhone& b) {
        const int byName = a.name.localeAwareCompare(b.name);
        return byName != 0 ? byName < 0 : a.address < b.address;
    });
    return phones;
}

QString phoneChoiceText(const BluetoothPhone& phone)
{
    return phone.name + u" ("_s + phone.address + u')';
}

QString noPhoneText(const QString& problem)
{
    return problem.isEmpty()
               ? translate("Нет сопряжённого телефона, принимающего файлы по Bluetooth.")
               : problem;
}

PhoneFinder::PhoneFinder(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus))
{
}

void PhoneFinder::find()
{
    // A second call while a reply is awaited does nothing; the pending reply answers both.
    if (m_asking)
        return;
    m_asking = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(Bluetooth::bluezService), u"/"_s,
        QString::fromLatin1(Bluetooth::objectManagerInterface), u"GetManagedObjects"_s);
    callAsync(m_bus, call, this, [this](const QDBusMessage& reply) {
        // The flag is cleared before found is emitted, so a slot connected to found may call find
        // again at once.
        m_asking = false;
        // When the service is missing or cannot start, the user gets a hint to install and switch
        // on BlueZ; any other D-Bus error is passed on in its own words.
        if (reply.type() == QDBusMessage::ErrorMessage) {
            Q_EMIT found({}, isNoServiceError(reply)
                                 ? translate("служба Bluetooth (bluetoothd) не отвечает: "
                                             "установите пакет bluez и включите Bluetooth")
                                 : reply.errorMessage());
            return;
        }
        Q_EMIT found(phonesIn(reply), QString());
    });
}
