#include "phonefileplace.h"

#include "common/translate.h"
#include "links/phonedrives.h"

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<PhoneFilePlace> phoneFilePlace(const QString& phonePath, QString* problem)
{
    const auto refuse = [&](const QString& reason) -> std::optional<PhoneFilePlace> {
        if (problem)
            *problem = translate("Путь на телефоне \"%1\" не годится: %2").arg(phonePath, reason);
        return std::nullopt;
    };
    QStringList parts = phonePath.split(u'\\', Qt::SkipEmptyParts);
    for (const QString& part : std::as_const(parts)) {
        if (part == u"."_s || part == u".."_s || part.contains(u'/'))
            return refuse(translate("в нём есть \".\", \"..\" или \"/\""));
    }
    const auto drives = phoneDrives();
    const bool startsWithDrive =
        !parts.isEmpty() && std::any_of(drives.begin(), drives.end(), [&](const PhoneDrive& d) {
            return parts.front().compare(QLatin1String(d.sendName), Qt::CaseInsensitive) == 0;
        });
    if (!startsWithDrive)
        return refuse(translate("он начинается не с диска (Data, Cache, Config или MMCard)"));
    if (parts.size() < 2)
        return refuse(translate("в нём нет имени файла"));
    PhoneFilePlace place;
    place.fileName = parts.takeLast();
    place.folders = std::move(parts);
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
