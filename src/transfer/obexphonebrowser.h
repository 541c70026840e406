#pragma once

#include "bluetoothphones.h"
#include "links/phonebrowser.h"
#include "obexsession.h"

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QStringList>

// The phones' own folders over Bluetooth: the paired phones from org.bluez (PhoneFinder), and
// their folders listed through one OBEX session (ObexSession), kept open while the picker browses
// and opened again for another phone or after the phone stopped answering. Listings asked for
// while one is under way wait their turn.
class ObexPhoneBrowser : public PhoneBrowser
{
    Q_OBJECT

public:
    // systemBus: where org.bluez is; sessionBus: where org.bluez.obex is.
    ObexPhoneBrowser(QDBusConnection systemBus, QDBusConnection sessionBus,
                     QObject* parent = nullptr);

    void findPhones() override;
    void listFolder(const QString& address, const QStringList& folder) override;
    void stopBrowsing() override;

private:
    struct Listing
    {
        QString address;
        QStringList folder;
    };

    void listNext();
    // Tells of the listing under way and goes on with the next; false when it went through.
    bool answerUnlessDone(const ObexOutcome& outcome);
    void answer(const QList<PhoneEntry>& entries, const QString& problem);

    PhoneFinder m_finder;
    ObexSession m_session;
    QList<Listing> m_waiting;
    bool m_listing = false;
};
