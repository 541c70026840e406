/*
 * Both helpers wrap the reading and writing of textfile.h: on failure they pass its error text to
 * prompts.error and return nothing or false, else the lines or true.
 */
#include "reportedfiles.h"

#include "common/textfile.h"
#include "prompts.h"

std::optional<QStringList> readLinesOrReport(const QString& path, Prompts& prompts)
{
    TextReadResult read = readTextLines(path);
    if (!read.ok()) {
        prompts.error(read.error);
        return std::nullopt;
    }
    return std::move(read.lines);
}

bool writeLinesOrReport(const QString& path, const QStringList& lines, Prompts& prompts)
{
    const QString error = writeTextLines(path, lines);
    if (!error.isEmpty())
        prompts.error(error);
    return error.isEmpty();
}
