#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// What a file held when it was sent: its size and a checksum (SHA-256) of its bytes.
struct FileFingerprint
{
    qint64 size = -1;
    QByteArray sha256;

    bool operator==(const FileFingerprint&) const = default;
};

// The fingerprint of a local file, or nothing when it cannot be read (problem then names the file
// and the reason).
std::optional<FileFingerprint> fingerprintOf(const QString& path, QString* problem = nullptr);

// What arrived on one phone: for each place on it (\Data\ZBin\smenu\mnu\main.mnu, letter case
// ignored as the phone's file system does), the fingerprint of the file that arrived there. Kept
// per phone in ProgramDir\Data\sent\, shared by the editor and tavu-send. A record that is missing
// or cannot be read counts as empty: at worst a file is sent again.
class SentRecord
{
public:
    // The record of the phone with this Bluetooth address (AA:BB:CC:DD:EE:FF), read from disk.
    SentRecord(const QString& programDir, const QString& address);

    // True when the phone got a file with this fingerprint at this place.
    bool holds(const QString& phonePath, const FileFingerprint& fingerprint) const;
    void remember(const QString& phonePath, const FileFingerprint& fingerprint);
    // A place whose file did not arrive whole holds nothing known any more. True when the
    // record knew the place.
    bool forget(const QString& phonePath);

    // Writes the record whole (through QSaveFile: a failed write leaves the last one as it was).
    // Empty when written, else a text naming the file and the reason.
    QString save() const;

private:
    struct Entry
    {
        QString phonePath;
        FileFingerprint fingerprint;
    };
    static QString keyOf(const QString& phonePath);

    QString m_path;
    QString m_address;
    QMap<QString, Entry> m_entries;
};
