#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

// A paired phone that takes files over Bluetooth.
struct BluetoothPhone
{
    QString address; // AA:BB:CC:DD:EE:FF
    QString name;    // as the user named it in the Bluetooth settings, else its own

    bool operator==(const BluetoothPhone&) const = default;
};

// An entry of a folder on the phone.
struct PhoneEntry
{
    QString name;
    bool isFolder = false;
    qint64 size = 0; // files only
};

// A phone's own folders, as the phone folder picker browses them: the phones to offer, and the
// entries of one of their folders at a time. The answers come later, through the signals, while
// the window goes on; what gives them is the caller's (over Bluetooth, the transfer room's).
class PhoneBrowser : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks for the phones to offer; phonesFound answers.
    virtual void findPhones() = 0;
    // Asks for the entries of a phone's folder, given from the phone's root, the drive first
    // (Data, ZBin); an empty folder asks for the phone's drives. folderListed answers.
    virtual void listFolder(const QString& address, const QStringList& folder) = 0;
    // The picker is done with the phones: questions not yet answered are dropped.
    virtual void stopBrowsing() = 0;

Q_SIGNALS:
    void phonesFound(const QList<BluetoothPhone>& phones);
    // problem: why the folder could not be listed, in words; empty when it was.
    void folderListed(const QString& address, const QStringList& folder,
                      const QList<PhoneEntry>& entries, const QString& problem);
};

Q_DECLARE_METATYPE(BluetoothPhone)
