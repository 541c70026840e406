/*
 * Holds the fixed table of the phone's four drives. A phone path's drive is found by comparing its
 * first character with each digit. An empty path, or one starting with any other character, gives
 * null.
 */
#include "phonedrives.h"

namespace {
const PhoneDrive drives[] = {
    {u'0', "Data (0:)", "\\Data\\fs\\0", "Data"},
    {u'1', "Cache (1:)", "\\Data\\fs\\1", "Cache"},
    {u'2', "Config (2:)", "\\Data\\fs\\2", "Config"},
    {u'4', "MMC (4:)", "\\Data\\fs\\4", "MMCard"},
};
} // namespace

std::span<const PhoneDrive> phoneDrives()
{
    return drives;
}

const PhoneDrive* phoneDriveOf(const QString& phonePath)
{
    if (phonePath.isEmpty())
        return nullptr;
    for (const PhoneDrive& drive : drives) {
        if (drive.digit == phonePath.front())
            return &drive;
    }
    return nullptr;
}
