#pragma once

#include <QString>
#include <QStringList>

// The pickers' list files hold one entry a line, split at the first separator ("=" in the entry
// point and shortcut lists, a blank in entrypoints.txt); later separators belong to the tail.
struct SplitLines
{
    QStringList heads; // the text before the first separator, or the whole line without one
    QStringList tails; // the text after it, empty without one
};

SplitLines splitLinesAt(const QStringList& lines, QChar separator);
