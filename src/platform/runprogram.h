#pragma once

#include <QString>
#include <QStringList>

// Starts an outside program (the phone transfer tools) without waiting for it or reading anything
// back. The parameter text is split into arguments at blanks, double quotes grouping, as a
// Windows program splits its command line; no shell is involved, so no text can inject a
// command. A Windows program (its file starts with "MZ") is started through wine when wine is
// installed. The working folder may be empty: the program then starts in the editor's own.
//
// Returns an empty text when the program started, else a message naming the program and the
// reason.
QString runProgram(const QString& program, const QString& parameters, const QString& folder);

// The arguments the parameter text gives a program.
QStringList programArguments(const QString& parameters);
