#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The heavy main menu the preview benchmarks draw: 255 items, each with its own 24 x 24 icon,
// under a menu background, an item picture, a cursor and a start button, with a JPEG wallpaper
// in ProgramDir\Data. Writes it below programDir (menu folder Data/sMenu) and returns the lines
// of menu.cfg that use it.
QStringList writeBenchMenu(const QString& programDir);

constexpr int benchItemCount = 255;

// The lines of menu.cfg that draw a bench menu: its pictures (bg.png, item.png, start.png,
// cursor.png in data/images), colours and offsets.
QStringList benchCfgLines();

// The middle one of the measured times.
double median(std::vector<double> values);
