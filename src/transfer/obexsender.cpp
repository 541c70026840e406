/*
 * Sends files in order over one ObexSession. start turns every phone path into folders and a name
 * first, then opens the session. sendNext puts the file at m_index, and fileArrived counts it and
 * goes on. The first step that is not done reaches end, which closes the session and emits
 * finished. m_send numbers the sends, so a deferred failure of an ended send is dropped.
 */
#include "obexsender.h"

#include "common/translate.h"

#include <QTimer>

using namespace Qt::StringLiterals;

ObexSender::ObexSender(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_session(std::move(bus))
{
    connect(&m_session, &ObexSession::transferProgress, this,
            [this](qint64 transferred, qint64 size) {
                // Kept so that fileSent can report the size of the file just sent.
                m_transferSize = size;
                Q_EMIT progress(m_index, transferred, size);
            });
}

ObexSender::~ObexSender() = default;

void ObexSender::start(const QString& address, const QList<FileToSend>& files, bool createFolders)
{
    if (m_running)
        return;
    m_running = true;
    ++m_send;
    m_files = files;
    m_createFolders = createFolders;
    m_index = 0;
    m_places.clear();
    const quint64 send = m_send;
    for (const FileToSend& file : files) {
        QString problem;
        const std::optional<PhoneFilePlace> place = phoneFilePlace(file.phonePath, &problem);
        // One unusable phone path fails the whole send before anything goes; m_running stays set
        // until the deferred end.
        if (!place) {
            // The send ends as every send does, after start() has returned.
            QTimer::singleShot(0, this, [this, send, problem] {
                if (m_send == send)
                    end({ObexOutcome::Kind::Failed, problem, QString()});
            });
            return;
        }
        m_places.append(*place);
    }
    m_session.open(address, [this](const ObexOutcome& outcome) {
        if (!endUnlessDone(outcome))
            sendNext();
    });
}

void ObexSender::cancel()
{
    if (!m_running)
        return;
    m_session.cancel();
    // With a step under way, the session's cancel already ends the send through that step's
    // callback; this covers a send with no step pending.
    if (m_running)
        end({ObexOutcome::Kind::Cancelled, QString(), QString()});
}

void ObexSender::sendNext()
{
    // Past the last file, or at once for an empty list, the send ends as done.
    if (m_index == m_files.size())
        return end({});
    const PhoneFilePlace& place = m_places[m_index];
    m_transferSize = 0;
    m_session.putFile(place.folders, m_createFolders, m_files[m_index].localPath, place.fileName,
                      [this](const ObexOutcome& put) {
                          if (!endUnlessDone(put))
                              fileArrived();
                      });
}

void ObexSender::fileArrived()
{
    Q_EMIT fileSent(m_index, m_transferSize);
    ++m_index;
    sendNext();
}

bool ObexSender::endUnlessDone(const ObexOutcome& outcome)
{
    if (outcome.done())
        return false;
    end(outcome);
    return true;
}

void ObexSender::end(const ObexOutcome& outcome)
{
    m_session.close();
    m_running = false;
    ++m_send;
    SendOutcome sendOutcome;
    static_cast<ObexOutcome&>(sendOutcome) = outcome;
    if (outcome.kind == ObexOutcome::Kind::Cancelled)
        sendOutcome.reason = translate("отправка отменена");
    sendOutcome.filesSent = m_index;
    // For five files with the third failing, filesSent is 2 and file is the third's local path.
    if (!outcome.done() && m_index < m_files.size())
        sendOutcome.file = m_files[m_index].localPath;
    Q_EMIT finished(sendOutcome);
}
