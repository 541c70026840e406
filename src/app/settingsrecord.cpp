#include "settingsrecord.h"

#include "common/paths.h"
#include "common/translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

namespace {

constexpr const char* codePage = "windows-1251";

// Where each field lies in the record.
constexpr qsizetype languageAt = 0;
constexpr qsizetype languageLength = 10;
constexpr qsizetype sizeIndexAt = 11;
constexpr qsizetype wallpaperAt = 12;
constexpr qsizetype digitsAt = 13;
constexpr qsizetype startButtonAt = 14;
constexpr qsizetype outlineAt = 15;
constexpr qsizetype backgroundAt = 16;
constexpr qsizetype menuFolderAt = 20;
constexpr qsizetype wallpaperPathAt = 276;
constexpr qsizetype pathLength = 255;

QByteArray to1251(const QString& text)
{
    QStringEncoder encode(codePage);
    return encode(text);
}

QString from1251(QByteArrayView bytes)
{
    QStringDecoder decode(codePage);
    return decode(bytes);
}

// A text as Windows-1251 bytes, cut to its first capacity characters.
QByteArray textBytes(const QString& text, qsizetype capacity)
{
    return to1251(text.left(capacity));
}

// A path as the bytes of its short string. A path Windows-1251 cannot hold (a Linux path may hold
// any character) is kept in UTF-8, cut before a character that would not fit whole, so that it
// comes back as the same path rather than with question marks.
QByteArray pathBytes(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    if (from1251(to1251(native)) == native)
        return textBytes(native, pathLength);
    QByteArray utf8 = native.toUtf8();
    if (utf8.size() > pathLength) {
        qsizetype end = pathLength;
        while (end > 0 && (quint8(utf8.at(end)) & 0xC0) == 0x80)
            --end;
        utf8.truncate(end);
    }
    return utf8;
}

// The Windows-1251 reading, unless only the UTF-8 reading names something that exists.
QString pathFrom(QByteArrayView bytes)
{
    const QString read1251 = QDir::fromNativeSeparators(from1251(bytes));
    if (QFileInfo::exists(read1251))
        return read1251;
    QStringDecoder decodeUtf8(QStringDecoder::Utf8);
    const QString readUtf8 = QDir::fromNativeSeparators(decodeUtf8(bytes));
    if (!decodeUtf8.hasError() && QFileInfo::exists(readUtf8))
        return readUtf8;
    return read1251;
}

void putShortString(QByteArray& record, qsizetype at, const QByteArray& bytes)
{
    record[at] = char(bytes.size());
    record.replace(at + 1, bytes.size(), bytes);
}

// The characters of a short string; a length byte larger than its field reads the whole field.
QByteArrayView shortStringAt(QByteArrayView record, qsizetype at, qsizetype capacity)
{
    const qsizetype length = std::min<qsizetype>(quint8(record.at(at)), capacity);
    return record.sliced(at + 1, length);
}

} // namespace

QByteArray encodeSettings(const SettingsRecord& record)
{
    QByteArray bytes(settingsRecordSize, '\0');
    putShortString(bytes, languageAt, textBytes(record.language, languageLength));
    bytes[sizeIndexAt] = char(record.sizeIndex);
    bytes[wallpaperAt] = record.wallpaper ? 1 : 0;
    bytes[digitsAt] = record.digits ? 1 : 0;
    bytes[startButtonAt] = record.startButton ? 1 : 0;
    bytes[outlineAt] = record.outline ? 1 : 0;
    qToLittleEndian(record.background, bytes.data() + backgroundAt);
    putShortString(bytes, menuFolderAt, pathBytes(record.menuFolder));
    putShortString(bytes, wallpaperPathAt, pathBytes(record.wallpaperPath));
    return bytes;
}

std::optional<SettingsRecord> decodeSettings(QByteArrayView bytes)
{
    if (bytes.size() < settingsRecordSize)
        return std::nullopt;
    SettingsRecord record;
    record.language = from1251(shortStringAt(bytes, languageAt, languageLength));
    record.sizeIndex = quint8(bytes.at(sizeIndexAt));
    // Any byte but 0 counts as set.
    record.wallpaper = bytes.at(wallpaperAt) != 0;
    record.digits = bytes.at(digitsAt) != 0;
    record.startButton = bytes.at(startButtonAt) != 0;
    record.outline = bytes.at(outlineAt) != 0;
    record.background = qFromLittleEndian<quint32>(bytes.data() + backgroundAt);
    record.menuFolder = pathFrom(shortStringAt(bytes, menuFolderAt, pathLength));
    record.wallpaperPath = pathFrom(shortStringAt(bytes, wallpaperPathAt, pathLength));
    return record;
}

quint32 windowsColour(int red, int green, int blue)
{
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}

int redOf(quint32 colour)
{
    return int(colour & 0xFF);
}

int greenOf(quint32 colour)
{
    return int(colour >> 8 & 0xFF);
}

int blueOf(quint32 colour)
{
    return int(colour >> 16 & 0xFF);
}

SettingsFile readSettingsFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!notAFileReason(path).isEmpty() || !file.open(QIODevice::ReadOnly))
        return {SettingsFile::State::Unreadable, {}};
    const std::optional<SettingsRecord> record = decodeSettings(file.read(settingsRecordSize));
    if (!record)
        return {SettingsFile::State::Unreadable, {}};
    return {SettingsFile::State::Read, *record};
}

QString writeSettingsFile(const QString& path, const SettingsRecord& record)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(encodeSettings(record)) == settingsRecordSize && file.commit())
        return QString();
    return translate("Не удаётся записать файл \"%1\":\n%2")
        .arg(QDir::toNativeSeparators(path), file.errorString());
}
