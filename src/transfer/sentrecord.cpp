/*
 * Keeps, for each phone, a JSON file of which file fingerprint arrived at which place on it, so a
 * send can skip files the phone already holds. The constructor loads that file into an in-memory
 * map. holds, remember and forget look up and change the map by a key that ignores letter case and
 * spelling, and save writes the whole map back. fingerprintOf gives the size and SHA-256 of a
 * local file, for comparing with what the record holds.
 */
#include "sentrecord.h"

#include "common/paths.h"
#include "common/translate.h"
#include "phonefileplace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

std::optional<FileFingerprint> fingerprintOf(const QString& path, QString* problem)
{
    QFile file(path);
    // A path that is not a plain file is refused before opening, and its reason is preferred over
    // the open error in the message.
    const QString notAFile = notAFileReason(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!notAFile.isEmpty() || !file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        if (problem)
            *problem = translate("Не удаётся прочитать файл \"%1\":\n%2")
                           .arg(QDir::toNativeSeparators(path),
                                notAFile.isEmpty() ? file.errorString() : notAFile);
        return std::nullopt;
    }
    // The size is taken after the whole file has been hashed, so both describe the same read.
    return FileFingerprint{file.size(), hash.result()};
}

namespace {

// Data\sent\AA-BB-CC-DD-EE-FF.json: the colons of an address are no part of a portable file name.
QString recordPath(const QString& programDir, const QString& address)
{
    return joinPath(programDir,
                    u"\\Data\\sent\\"_s + QString(address).replace(u':', u'-') + u".json"_s);
}

} // namespace

SentRecord::SentRecord(const QString& programDir, const QString& address)
    : m_path(recordPath(programDir, address)), m_address(address)
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Text that is not JSON, or has no "files" array, gives an empty array and so an empty record.
    const QJsonArray files = QJsonDocument::fromJson(file.readAll())[u"files"_s].toArray();
    for (const QJsonValue& value : files) {
        const QJsonObject entry = value.toObject();
        const QString phonePath = entry[u"path"_s].toString();
        const QByteArray sha256 = QByteArray::fromHex(entry[u"sha256"_s].toString().toLatin1());
        // Entries without a path or a readable hex checksum are dropped. A missing size becomes
        // -1, which never equals the size of a file that was read, so such an entry never counts
        // as held.
        if (!phonePath.isEmpty() && !sha256.isEmpty())
            remember(phonePath, {entry[u"size"_s].toInteger(-1), sha256});
    }
}

QString SentRecord::keyOf(const QString& phonePath)
{
    const std::optional<PhoneFilePlace> place = phoneFilePlace(phonePath);
    // Paths that phoneFilePlace reads as the same place share one key through phonePathText. Paths
    // it cannot read are keyed as written, lower-cased.
    return (place ? phonePathText(*place) : phonePath).toLower();
}

bool SentRecord::holds(const QString& phonePath, const FileFingerprint& fingerprint) const
{
    const auto entry = m_entries.constFind(keyOf(phonePath));
    return entry != m_entries.constEnd() && entry->fingerprint == fingerprint;
}

void SentRecord::remember(const QString& phonePath, const FileFingerprint& fingerprint)
{
    // An existing entry for the same key is replaced, and the latest spelling of the path is kept
    // for save.
    m_entries.insert(keyOf(phonePath), {phonePath, fingerprint});
}

bool SentRecord::forget(const QString& phonePath)
{
    return m_entries.remove(keyOf(phonePath)) > 0;
}

QString SentRecord::save() const
{
    QJsonArray files;
    for (const Entry& entry : m_entries)
        files.append(
            QJsonObject{{u"path"_s, entry.phonePath},
                        {u"size"_s, entry.fingerprint.size},
                        {u"sha256"_s, QString::fromLatin1(entry.fingerprint.sha256.toHex())}});
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{u"phone"_s, m_address}, {u"files"_s, files}}).toJson();
    // Data\sent may not exist before the first save.
    QDir().mkpath(QFileInfo(m_path).path());
    QSaveFile file(m_path);
    // A short write counts as a failure. QSaveFile replaces the old record only when commit
    // succeeds.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return QString();
    return translate("Не удаётся записать файл \"%1\":\n%2")
        .arg(QDir::toNativeSeparators(m_path), file.errorString());
}
