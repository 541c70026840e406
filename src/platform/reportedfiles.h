#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Prompts;

// Reading and writing the editor's text files (textfile.h) from a command: a file that cannot be
// read or written is reported with its name and the reason, and the command stops there.

// The file's lines, or nothing after the error was shown.
std::optional<QStringList> readLinesOrReport(const QString& path, Prompts& prompts);

// True when the lines were written; false after the error was shown (the old file stays whole).
bool writeLinesOrReport(const QString& path, const QStringList& lines, Prompts& prompts);
