#pragma once

#include <QString>
#include <QStringList>

// Starts an outside program (the phone transfer tools) without waiting for it or reading anything
// back. Each argument reaches the program whole, whatever blanks or quotes it holds; no shell is
// involved, so no text can inject a command. A Windows program (its file starts with "MZ") is
// started through wine when wine is installed, with the same arguments. The working folder may
// be empty: the program then starts in the editor's own.
//
// Returns an empty text when the program started, else a message naming the program and the
// reason.
QString runProgram(const QString& program, const QStringList& arguments, const QString& folder);
