/*
 * Builds the path of the program's INI file below programDir.
 */
#include "programsettings.h"

#include "paths.h"

QString programSettingsPath(const QString& programDir)
{
    return joinPath(programDir, QStringLiteral("\\Data\\tavu.ini"));
}
