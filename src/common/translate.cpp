#include "translate.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>

namespace {

// Every wording translate has given, in whichever language was current, with its Russian text.
// It holds only interface texts, so it stays as small as the dictionary.
// Work beside the window (the workspace check) translates too, so the table is guarded.
QHash<QString, QByteArray>& wordingSources()
{
    static QHash<QString, QByteArray> sources;
    return sources;
}

QMutex& wordingSourcesLock()
{
    static QMutex lock;
    return lock;
}

QString wordingOf(const char* russianText)
{
    return QCoreApplication::translate("tavu", russianText);
}

// A wording that run-time data may follow: it ends where a word cannot go on.
bool endsAsPrefix(const QString& wording)
{
    return !wording.isEmpty() && !wording.back().isLetterOrNumber();
}

} // namespace

QString translate(const char* russianText)
{
    QString wording = wordingOf(russianText);
    const QMutexLocker locker(&wordingSourcesLock());
    wordingSources().insert(wording, QByteArray(russianText));
    return wording;
}

QString reworded(const QString& shownText)
{
    if (shownText.isEmpty())
        return shownText;
    // translate adds to the table: the source is copied out, and the table let go, before it is
    // called.
    qsizetype longest = 0;
    QByteArray source;
    {
        const QMutexLocker locker(&wordingSourcesLock());
        const auto& sources = wordingSources();
        if (const auto found = sources.constFind(shownText); found != sources.cend()) {
            longest = shownText.size();
            source = *found;
        } else {
            // The longest wording that begins the text, for texts composed as wording + data.
            for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
                const QString& wording = it.key();
                if (wording.size() > longest && wording.size() < shownText.size() &&
                    endsAsPrefix(wording) && shownText.startsWith(wording)) {
                    longest = wording.size();
                    source = it.value();
                }
            }
        }
    }
    if (longest == 0)
        return shownText;
    return translate(source.constData()) + shownText.sliced(longest);
}
