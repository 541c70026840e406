#pragma once

#include <QString>
#include <QStringList>

// The heavy main menu the preview benchmarks draw: 255 items, each with its own 24 x 24 icon,
// under a menu background, an item picture, a cursor and a start button, with a JPEG wallpaper
// in ProgramDir\Data. Writes it below programDir (menu folder Data/sMenu) and returns the lines
// of menu.cfg that use it.
QStringList writeBenchMenu(const QString& programDir);

constexpr int benchItemCount = 255;
