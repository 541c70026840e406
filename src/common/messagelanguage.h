#pragma once

#include <QString>

#include <cstdio>

class QCommandLineParser;
class QTranslator;

// The languages the program speaks besides its own interface switch: Qt's own texts (the buttons
// of message boxes, the standard dialogs) and the messages of the command-line programs.

// Loads Qt's own texts in Russian, the language the program is written in. False when they are
// not installed (Debian package qt6-translations-l10n).
bool loadQtRussianTexts(QTranslator& translator);

// Sets up a command-line program: its name and the project's version, which --version prints,
// and messages in the locale's language: Russian, with Qt's own texts in Russian too, or English
// through the dictionary built into the program. Call it once the application object exists and
// before any text is made.
void setUpCommandLineProgram(const QString& name);

// Reads a command-line program's options: false, once it printed why, when they cannot be read.
// --help and --version print their text and end the program, --help with helpExitCode.
bool readCommandLine(QCommandLineParser& parser, int helpExitCode);

// Prints a line of a command-line program at once, in UTF-8, the terminal's encoding here.
void printLine(std::FILE* stream, const QString& text);
