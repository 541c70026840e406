#include "translate.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Every wording translate has given, in whichever language was current, with its Russian text.
// It holds only interface texts, so it stays as small as the dictionary.
QHash<QString, QByteArray>& wordingSources()
{
    static QHash<QString, QByteArray> sources;
    return sources;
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
    wordingSources().insert(wording, QByteArray(russianText));
    return wording;
}

QString reworded(const QString& shownText)
{
    if (shownText.isEmpty())
        return shownText;
    const auto& sources = wordingSources();
    // translate adds to the table: the source is copied out before it is called.
    if (const auto found = sources.constFind(shownText); found != sources.cend()) {
        const QByteArray source = *found;
        return translate(source.constData());
    }

    // The longest wording that begins the text, for texts composed as wording + data.
    qsizetype longest = 0;
    QByteArray source;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        const QString& wording = it.key();
        if (wording.size() > longest && wording.size() < shownText.size() &&
            endsAsPrefix(wording) && shownText.startsWith(wording)) {
            longest = wording.size();
            source = it.value();
        }
    }
    if (longest == 0)
        return shownText;
    return translate(source.constData()) + shownText.sliced(longest);
}
