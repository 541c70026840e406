/*
 * Splits each line at its first separator into two parallel lists, so a line's head and tail share
 * one index.
 */
#include "picklists.h"

#include "common/strings1251.h"

SplitLines splitLinesAt(const QStringList& lines, QChar separator)
{
    SplitLines split;
    split.heads.reserve(lines.size());
    split.tails.reserve(lines.size());
    for (const QString& line : lines) {
        auto [head, tail] = splitAtChar(line, separator);
        split.heads.append(std::move(head));
        split.tails.append(std::move(tail));
    }
    return split;
}
