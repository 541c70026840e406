/*
 * Builds the copy tool's arguments, and splits a picked path such as 0:\ZBin\smenu into its drive
 * and the backslash-ended folder \ZBin\smenu\.
 */
#include "sendcommandline.h"

#include "links/phonedrives.h"

QStringList toolArguments(const QString& fileName, const QString& driveName, const QString& folder)
{
    return {fileName, u'\\' + driveName + folder + fileName};
}

PickedDestination pickedDestination(const QString& phonePath)
{
    PickedDestination picked;
    picked.drive = phoneDriveOf(phonePath);
    picked.folder = phonePath.mid(2);
    if (!picked.folder.endsWith(u'\\'))
        picked.folder += u'\\';
    return picked;
}
