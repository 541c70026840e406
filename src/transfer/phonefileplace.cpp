/*
 * Parses a phone path, typed as \Data\ZBin\x or picked as 0:\ZBin\x, into its parts. It refuses
 * any path that does not start with a known drive or that holds ".", ".." or a slash as a part.
 * phoneFilePlace builds on phoneFolderPath and splits the last part off as the file name, and
 * phoneFolderText and phonePathText join parts back into backslash text.
 */
#include "phonefileplace.h"

#include "common/translate.h"
#include "links/phonedrives.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Returns nullopt so that each caller can refuse in a single return statement; problem is filled
// only when a pointer is given.
std::nullopt_t refusePhonePath(const QString& phonePath, const QString& reason, QString* problem)
{
    if (problem)
        *problem = translate("Путь на телефоне \"%1\" не годится: %2").arg(phonePath, reason);
    return std::nullopt;
}

} // namespace

std::optional<QStringList> phoneFolderPath(const QString& text, QString* problem)
{
    QStringList parts = text.split(u'\\', Qt::SkipEmptyParts);
    // 0:\ZBin names the drive by its digit.
    const PhoneDrive* digitDrive =
        text.size() >= 2 && text[1] == u':' ? phoneDriveOf(text) : nullptr;
    // Example: 0:\ZBin\smenu splits into 0:, ZBin and smenu; when phoneDriveOf finds a drive, 0:
    // becomes that drive's send name before the checks below.
    if (digitDrive && !parts.isEmpty())
        parts.front() = QString::fromLatin1(digitDrive->sendName);
    for (const QString& part : std::as_const(parts)) {
        if (part == u"."_s || part == u".."_s || part.contains(u'/'))
            return refusePhonePath(text, translate("в нём есть \".\", \"..\" или \"/\""), problem);
    }
    const auto drives = phoneDrives();
    const bool startsWithDrive =
        !parts.isEmpty() && std::any_of(drives.begin(), drives.end(), [&](const PhoneDrive& d) {
            // Case does not matter, so \data\x is accepted and the part keeps its spelling as
            // typed.
            return parts.front().compare(QLatin1String(d.sendName), Qt::CaseInsensitive) == 0;
        });
    if (!startsWithDrive)
        return refusePhonePath(
            text, translate("он начинается не с диска (Data, Cache, Config или MMCard)"), problem);
    return parts;
}

std::optional<PhoneFilePlace> phoneFilePlace(const QString& phonePath, QString* problem)
{
    std::optional<QStringList> parts = phoneFolderPath(phonePath, problem);
    if (!parts)
        return std::nullopt;
    if (parts->size() < 2)
        return refusePhonePath(phonePath, translate("в нём нет имени файла"), problem);
    PhoneFilePlace place;
    place.fileName = parts->takeLast();
    place.folders = std::move(*parts);
    return place;
}

QString phoneFolderText(const QStringList& folders)
{
    return u'\\' + folders.join(u'\\') + u'\\';
}

QString phonePathText(const PhoneFilePlace& place)
{
    return phoneFolderText(place.folders) + place.fileName;
}
