#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The choices kept between runs: one fixed record of 532 bytes, the whole of Data\settings.stg.
// Texts are short strings (a length byte, then the characters in Windows-1251, cut to the
// field), flags one byte each, numbers little-endian.
struct SettingsRecord
{
    QString language;              // the language box's text
    quint8 sizeIndex = 2;          // the screen size box's item: 130x130, 132x176, 240x320
    bool wallpaper = false;        // wallpaper chosen rather than the background colour
    bool digits = false;           // items numbered
    bool startButton = true;       // start button shown
    bool outline = true;           // item texts outlined
    quint32 background = 0x00FFFF; // yellow, as a Windows colour value: red in the low byte
    QString menuFolder;            // MenuFolder
    QString wallpaperPath;         // the wallpaper file the user chose

    bool operator==(const SettingsRecord&) const = default;
};

inline constexpr qsizetype settingsRecordSize = 532;

QByteArray encodeSettings(const SettingsRecord& record);
// Nothing when fewer than 532 bytes are given; bytes after the record are ignored.
std::optional<SettingsRecord> decodeSettings(QByteArrayView bytes);

// A Windows colour value from its red, green and blue parts, and back.
quint32 windowsColour(int red, int green, int blue);
int redOf(quint32 colour);
int greenOf(quint32 colour);
int blueOf(quint32 colour);

struct SettingsFile
{
    enum class State
    {
        Missing,    // no file: the defaults stay
        Unreadable, // it cannot be opened or holds less than one record
        Read
    };
    State state = State::Missing;
    SettingsRecord record;
};

SettingsFile readSettingsFile(const QString& path);
// Writes the record as the whole file, through a temporary file so a failed write leaves the old
// one whole; the folder is made when missing. Returns an empty text on success, else a message
// naming the file and the reason.
QString writeSettingsFile(const QString& path, const SettingsRecord& record);
