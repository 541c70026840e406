/*
 * Checks the English dictionary against the program's sources in both directions.
 * readDictionarySource parses the dictionary's XML into source and translation pairs.
 * LiteralScanner pulls every string literal out of each .cpp and .h file under the source folder,
 * and russianLiteralsOfSources keeps the ones with Cyrillic letters. The tests require every
 * Russian literal to have an entry and every entry to be used by some literal. They also require
 * each translation to be finished, free of Cyrillic, shaped like its source and unlike any other
 * translation, and the compiled dictionary to give each one back.
 */
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// One message of the dictionary. finished is false when the translation element carries a type
// attribute with any value.
struct Entry
{
    QString source;
    QString translation;
    bool finished = true;
};

// Messages are read in document order. A source element opens a new Entry, and the next
// translation element fills the last one, so every translation must follow its source. An
// unreadable file or any XML error ends the whole test run through qFatal.
QList<Entry> readDictionarySource()
{
    QFile file(QStringLiteral(TAVU_DICTIONARY_SOURCE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", TAVU_DICTIONARY_SOURCE);
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            entries.append({xml.readElementText(), QString()});
        } else if (xml.name() == u"translation") {
            entries.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entries.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", TAVU_DICTIONARY_SOURCE, qPrintable(xml.errorString()));
    return entries;
}

// True when any character lies in the Unicode Cyrillic block U+0400 to U+04FF; this is the only
// test these checks use for Russian text.
bool hasCyrillic(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c >= u'\u0400' && c <= u'\u04ff'; });
}

// The string literals of a C++ source, with adjacent literals joined and the common escapes
// decoded; comments and character literals are skipped.
class LiteralScanner
{
public:
    explicit LiteralScanner(const QString& source) : m_text(source) {}

    QStringList literals()
    {
        QStringList found;
        while (m_at < m_text.size()) {
            if (skipCommentOrCharacter())
                continue;
            if (m_text.at(m_at) != u'"') {
                ++m_at;
                continue;
            }
            QString literal = readLiteral();
            // Literals that only blanks and comments separate are one text.
            for (;;) {
                const qsizetype before = m_at;
                skipBlanksAndComments();
                skipPrefix();
                if (m_at < m_text.size() && m_text.at(m_at) == u'"') {
                    literal += readLiteral();
                } else {
                    // When no literal follows, the position goes back to just after the last
                    // literal, so the outer loop scans that stretch again itself.
                    m_at = before;
                    break;
                }
            }
            found.append(literal);
        }
        return found;
    }

private:
    bool skipCommentOrCharacter()
    {
        // A line comment ends at its newline, which is left for the next step, or at the end of
        // the text when there is no newline.
        if (m_text.sliced(m_at).startsWith(u"//")) {
            const qsizetype end = m_text.indexOf(u'\n', m_at);
            m_at = end < 0 ? m_text.size() : end;
            return true;
        }
        if (m_text.sliced(m_at).startsWith(u"/*")) {
            m_at = m_text.indexOf(u"*/", m_at) + 2;
            return true;
        }
        // A character literal such as '"' is stepped over together with its escapes, so a quote
        // inside it never opens a string.
        if (m_text.at(m_at) == u'\'') {
            ++m_at;
            while (m_text.at(m_at) != u'\'')
                m_at += m_text.at(m_at) == u'\\' ? 2 : 1;
            ++m_at;
            return true;
        }
        return false;
    }

    // This runs only between adjacent literals and stops at the first character that is neither a
    // blank nor the start of a comment.
    void skipBlanksAndComments()
    {
        while (m_at < m_text.size()) {
            if (m_text.at(m_at).isSpace())
                ++m_at;
            else if (m_text.sliced(m_at).startsWith(u"//") || m_text.sliced(m_at).startsWith(u"/*"))
                skipCommentOrCharacter();
            else
                break;
        }
    }

    // An encoding prefix is consumed only when a quote follows it at once. u8 is tried before u,
    // so u8"x" loses both of its prefix letters.
    void skipPrefix()
    {
        for (const QString& prefix : {u"u8"_s, u"u"_s, u"U"_s, u"L"_s}) {
            if (m_text.sliced(m_at).startsWith(prefix + u'"')) {
                m_at += prefix.size();
                return;
            }
        }
    }

    QString readLiteral()
    {
        QString literal;
        ++m_at;
        while (m_text.at(m_at) != u'"') {
            QChar c = m_text.at(m_at++);
            if (c == u'\\') {
                const QChar escaped = m_text.at(m_at++);
                switch (escaped.unicode()) {
                case 'n':
                    c = u'\n';
                    break;
                case 'r':
                    c = u'\r';
                    break;
                case 't':
                    c = u'\t';
                    break;
                default:
                    c = escaped;
                }
            }
            literal += c;
        }
        ++m_at;
        // A literal's suffix (_s).
        while (m_at < m_text.size() &&
               (m_text.at(m_at).isLetterOrNumber() || m_text.at(m_at) == u'_'))
            ++m_at;
        return literal;
    }

    const QString m_text;
    // The read position shared by all the helpers; each one leaves it on the first character it
    // has not consumed.
    qsizetype m_at = 0;
};

// Every Russian literal of the program's sources, with the first file that holds it.
QMap<QString, QString> russianLiteralsOfSources()
{
    QMap<QString, QString> literals;
    const QString root = QStringLiteral(TAVU_SOURCE_DIR);
    // The search is recursive under TAVU_SOURCE_DIR, and "first file" means first in the
    // iterator's order.
    QDirIterator files(root, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        for (const QString& literal :
             LiteralScanner(QString::fromUtf8(file.readAll())).literals()) {
            // The key is the literal and the value is its path relative to the root, so
            // ROOT/app/x.cpp is stored as app/x.cpp. Because of the contains() check, a literal
            // found again in a later file keeps its first path.
            if (hasCyrillic(literal) && !literals.contains(literal))
                literals.insert(literal, file.fileName().sliced(root.size() + 1));
        }
    }
    return literals;
}

// Language names are shown in their own language.
const QSet<QString> untranslated = {u"Русский"_s};

// Builds a message element ready to paste into the failure report. The source is HTML-escaped so
// that &, < and quotes stay valid XML, and the translation is left as an ellipsis to fill in.
QString messageElement(const QString& source)
{
    return u"    <message>\n        <source>%1</source>\n        <translation>…</translation>\n"
           u"    </message>"_s.arg(source.toHtmlEscaped());
}

// What a composed text relies on: placeholders, the accelerator mark, line breaks and the blanks
// at either end.
QString shapeOf(const QString& text)
{
    // Only a single digit after % is matched, so %10 counts as %1.
    static const QRegularExpression placeholder(u"%\\d"_s);
    QStringList shape;
    // The shape lists the sorted placeholders, then the counts of '&', of line breaks, of leading
    // blanks and of trailing blanks, joined by spaces. For example, "%2 of %1\n " gives "%1 %2 0 1
    // 0 2". Sorting lets a translation use the placeholders in a different order.
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        shape.append(match.captured());
    shape.sort();
    shape.append(QString::number(text.count(u'&')));
    shape.append(QString::number(text.count(u'\n')));
    // Each blank run is measured by removing it from a copy and comparing sizes, so a text made
    // only of blanks counts in full as both leading and trailing.
    const qsizetype leading =
        text.size() - QString(text).remove(QRegularExpression(u"^\\s+"_s)).size();
    const qsizetype trailing =
        text.size() - QString(text).remove(QRegularExpression(u"\\s+$"_s)).size();
    shape.append(QString::number(leading));
    shape.append(QString::number(trailing));
    return shape.join(u' ');
}

} // namespace

class TestDictionary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRussianTextOfTheSourcesIsInTheDictionary();
    void everyEntryIsUsedByTheSources();
    void everyEntryIsTranslatedWhole();
    void wordingsAreDistinct();
    void compiledDictionaryHoldsEveryEntry();
};

// A literal is missing when no entry has it as its source and it is not a language name kept as
// written. Each missing literal is reported as an XML comment naming its file, followed by a
// message element to paste.
void TestDictionary::everyRussianTextOfTheSourcesIsInTheDictionary()
{
    QSet<QString> sources;
    for (const Entry& entry : readDictionarySource())
        sources.insert(entry.source);
    QStringList missing;
    const QMap<QString, QString> literals = russianLiteralsOfSources();
    for (auto it = literals.cbegin(); it != literals.cend(); ++it) {
        if (!sources.contains(it.key()) && !untranslated.contains(it.key()))
            missing.append(u"<!-- "_s + it.value() + u" -->\n"_s + messageElement(it.key()));
    }
    QVERIFY2(
        missing.isEmpty(),
        qPrintable(u"Add these texts with their English wording to translations/english.ts:\n"_s +
                   missing.join(u'\n')));
}

// The reverse check reports any entry whose source no longer appears as a literal. The comparison
// uses the decoded and joined text, so it must match exactly.
void TestDictionary::everyEntryIsUsedByTheSources()
{
    const QMap<QString, QString> literals = russianLiteralsOfSources();
    QStringList unused;
    for (const Entry& entry : readDictionarySource()) {
        if (!literals.contains(entry.source))
            unused.append(entry.source);
    }
    QVERIFY2(unused.isEmpty(), qPrintable(u"No source uses these dictionary entries any more:\n"_s +
                                          unused.join(u'\n')));
}

void TestDictionary::everyEntryIsTranslatedWhole()
{
    QStringList faults;
    QSet<QString> sources;
    for (const Entry& entry : readDictionarySource()) {
        // A source given twice is reported, but it is still checked for the other faults.
        if (sources.contains(entry.source))
            faults.append(u"given twice: "_s + entry.source);
        sources.insert(entry.source);
        // The three remaining checks exclude one another, so an unfinished or empty translation is
        // not also checked for Cyrillic or shape.
        if (!entry.finished || entry.translation.isEmpty())
            faults.append(u"not translated: "_s + entry.source);
        else if (hasCyrillic(entry.translation))
            faults.append(u"Russian left in: "_s + entry.translation);
        else if (shapeOf(entry.source) != shapeOf(entry.translation))
            faults.append(u"placeholders, '&', line breaks or end blanks differ: "_s +
                          entry.source + u" / "_s + entry.translation);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// A shown text is said again in another language by finding the text it was worded from, so no
// two texts may share a wording.
void TestDictionary::wordingsAreDistinct()
{
    QMap<QString, QString> sourceOfWording;
    QStringList shared;
    for (const Entry& entry : readDictionarySource()) {
        // Keyed by translation: a second entry with the same wording is reported along with the
        // first entry's source. Two empty translations also count as shared.
        if (sourceOfWording.contains(entry.translation))
            shared.append(entry.translation + u": "_s + sourceOfWording.value(entry.translation) +
                          u" / "_s + entry.source);
        sourceOfWording.insert(entry.translation, entry.source);
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
}

void TestDictionary::compiledDictionaryHoldsEveryEntry()
{
    QTranslator dictionary;
    QVERIFY(dictionary.load(QStringLiteral(TAVU_DICTIONARY)));
    // The compiled file must declare English. Lookups use the context "tavu" and the source as
    // UTF-8, and a source absent from the file yields an empty string, which fails the comparison.
    QCOMPARE(dictionary.language(), u"en"_s);
    for (const Entry& entry : readDictionarySource())
        QCOMPARE(dictionary.translate("tavu", entry.source.toUtf8().constData()),
                 entry.translation);
}

QTEST_GUILESS_MAIN(TestDictionary)
#include "tst_dictionary.moc"
