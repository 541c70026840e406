/*
 * Converts between Windows-1251 bytes and lists of lines, and reads and writes such files.
 * readTextLines refuses pipes and devices before opening, then decodes with splitTextLines.
 * writeTextLines encodes with joinTextLines and refuses to write when any character lacked a byte,
 * naming those characters; otherwise it commits through QSaveFile. Every failure comes back as a
 * translated message naming the path.
 */
#include "textfile.h"

#include "paths.h"
#include "translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char* codePage = "windows-1251";

// The characters of the lines that the code page has no byte for, each once, in their order.
QString charactersWithoutCode(const QStringList& lines)
{
    // Each non-ASCII character is tried once; ASCII always has a byte in this code page.
    QSet<char32_t> looked;
    QString found;
    for (const QString& line : lines) {
        // Working in UCS-4 keeps a character outside the basic plane whole, so it is tested and
        // named as one character rather than two halves.
        for (const char32_t c : line.toUcs4()) {
            if (c < 0x80 || looked.contains(c))
                continue;
            looked.insert(c);
            const QString character = QString::fromUcs4(&c, 1);
            // A fresh encoder for each character keeps the error flag set by one character from
            // carrying over to the next.
            QStringEncoder encode(codePage);
            [[maybe_unused]] const QByteArray encoded = encode(character); // sets the error
            if (encode.hasError())
                found += (found.isEmpty() ? QString() : QStringLiteral(" ")) + character;
        }
    }
    return found;
}
} // namespace

QStringList splitTextLines(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes = bytes.first(end);

    QStringDecoder decode(codePage);
    const QString text = decode(bytes);

    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        // CR followed by LF is one line end, so the LF is skipped. For "a\r\nb\r\n" (size 6), line
        // "a" is cut at i=1, i moves to 2 and start to 3; line "b" is cut at i=4, i moves to 5 and
        // start to 6, which equals size, so no empty last line is added.
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}

QByteArray joinTextLines(const QStringList& lines, bool* encodedWhole)
{
    QString text;
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + 2;
    text.reserve(length);
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    QStringEncoder encode(codePage);
    QByteArray bytes = encode(text);
    if (encodedWhole)
        *encodedWhole = !encode.hasError();
    return bytes;
}

TextReadResult readTextLines(const QString& path)
{
    QFile file(path);
    QString reason = notAFileReason(path);
    if (reason.isEmpty() && !file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    if (!reason.isEmpty())
        return {{}, translate("Не удаётся открыть файл \"%1\":\n%2").arg(path, reason)};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{},
                translate("Не удаётся прочитать файл \"%1\":\n%2").arg(path, file.errorString())};
    return {splitTextLines(bytes), QString()};
}

QString writeTextLines(const QString& path, const QStringList& lines)
{
    // A character without a byte would be written as a stand-in: the file would no longer hold
    // what was edited, so nothing is written.
    bool encodedWhole = true;
    const QByteArray bytes = joinTextLines(lines, &encodedWhole);
    if (!encodedWhole)
        return translate("Не удаётся записать файл \"%1\":\n%2")
            .arg(path,
                 translate("В кодировке Windows-1251 нет знаков ") + charactersWithoutCode(lines));
    // A workspace file may be the first of its folder (a new menu in a fresh menu folder).
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        if (file.commit())
            return QString();
    }
    return translate("Не удаётся записать файл \"%1\":\n%2").arg(path, file.errorString());
}
