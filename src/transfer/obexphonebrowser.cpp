/*
 * Serves folder listings one at a time through one ObexSession. listFolder queues, listNext takes
 * the head and reuses the open session when it is for the same address or opens one, and answer
 * pops the head, emits folderListed and starts the next. m_listing stays true from listNext to
 * answer, so a listFolder meanwhile only queues.
 */
#include "obexphonebrowser.h"

ObexPhoneBrowser::ObexPhoneBrowser(QDBusConnection systemBus, QDBusConnection sessionBus,
                                   QObject* parent)
    : PhoneBrowser(parent), m_finder(std::move(systemBus)), m_session(std::move(sessionBus))
{
    connect(&m_finder, &PhoneFinder::found, this,
            [this](const QList<BluetoothPhone>& phones) { Q_EMIT phonesFound(phones); });
}

void ObexPhoneBrowser::findPhones()
{
    m_finder.find();
}

void ObexPhoneBrowser::listFolder(const QString& address, const QStringList& folder)
{
    m_waiting.append({address, folder});
    if (!m_listing)
        listNext();
}

void ObexPhoneBrowser::stopBrowsing()
{
    m_waiting.clear();
    m_listing = false;
    // Closing drops the session's pending step without calling it back, so a listing under way
    // gets no folderListed.
    m_session.close();
}

void ObexPhoneBrowser::listNext()
{
    if (m_waiting.isEmpty())
        return;
    m_listing = true;
    const Listing& listing = m_waiting.first();
    const auto walkAndList = [this] {
        // The head is read again here, since appends while the session opens may move the list's
        // items.
        m_session.listFolder(m_waiting.first().folder,
                             [this](const QList<PhoneEntry>& entries, const ObexOutcome& listed) {
                                 if (!answerUnlessDone(listed))
                                     answer(entries, QString());
                             });
    };
    if (m_session.isOpen() && m_session.address() == listing.address)
        return walkAndList();
    m_session.open(listing.address, [this, walkAndList](const ObexOutcome& opened) {
        if (!answerUnlessDone(opened))
            walkAndList();
    });
}

// A phone or a service that stopped answering is asked anew for the next listing.
bool ObexPhoneBrowser::answerUnlessDone(const ObexOutcome& outcome)
{
    if (outcome.done())
        return false;
    // A missing folder leaves the session open, as the phone still answers; any other failure
    // closes it so the next listing opens anew.
    if (outcome.kind != ObexOutcome::Kind::FolderMissing)
        m_session.close();
    answer({}, outcome.reason);
    return true;
}

void ObexPhoneBrowser::answer(const QList<PhoneEntry>& entries, const QString& problem)
{
    const Listing listing = m_waiting.takeFirst();
    m_listing = false;
    Q_EMIT folderListed(listing.address, listing.folder, entries, problem);
    // A receiver of folderListed may already have started the next listing through listFolder.
    if (!m_listing)
        listNext();
}
