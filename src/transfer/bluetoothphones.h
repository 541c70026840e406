#pragma once

#include "links/phonebrowser.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

class QDBusMessage;

// True for a Bluetooth address written as six pairs of hexadecimal digits joined by ":".
bool isBluetoothAddress(const QString& text);

// The phones to offer: the paired devices org.bluez knows (GetManagedObjects of its object
// manager) that offer OBEX file transfer (org.bluez.Device1 with the file transfer UUID), by name.
QList<BluetoothPhone> phonesIn(const QDBusMessage& managedObjectsReply);

// A phone as it is offered to choose: "Nokia 6230i (00:1A:2B:3C:4D:5E)".
QString phoneChoiceText(const BluetoothPhone& phone);

// Why no phone is offered: the service's problem, or that no paired phone takes files.
QString noPhoneText(const QString& problem);

// Asks org.bluez on the bus it is given (the system bus) for the phones, without waiting.
class PhoneFinder : public QObject
{
    Q_OBJECT

public:
    explicit PhoneFinder(QDBusConnection bus, QObject* parent = nullptr);

    // The answer comes through found(); asking again while an answer is awaited asks once.
    void find();

Q_SIGNALS:
    // The phones found; when the Bluetooth service did not answer there are none, and problem
    // says why in words.
    void found(const QList<BluetoothPhone>& phones, const QString& problem);

private:
    QDBusConnection m_bus;
    bool m_asking = false;
};
