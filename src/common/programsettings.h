#pragma once

#include <QString>

// The program's own preferences beyond the settings record, whose layout is fixed (where a
// window was and how large, the phone used last): an INI file in the workspace's Data folder,
// so each copy of the program, installed or in a build folder, keeps its own. Open it with
// QSettings(programSettingsPath(programDir), QSettings::IniFormat).
QString programSettingsPath(const QString& programDir);
