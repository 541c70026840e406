#pragma once

#include <QString>

#include <cstdio>

class QTranslator;

// The languages the program speaks besides its own interface switch: Qt's own texts (the buttons
// of message boxes, the standard dialogs) and the messages of the command-line programs.

// Loads Qt's own texts in Russian, the language the program is written in. False when they are
// not installed (Debian package qt6-translations-l10n).
bool loadQtRussianTexts(QTranslator& translator);

// True when the locale asks for Russian messages, as other Linux tools read it: the first of
// LC_ALL, LC_MESSAGES and LANG that is set names Russian.
bool localeWantsRussian();

// Sets up a command-line program: its name and the project's version, which --version prints,
// and messages in the locale's language: Russian, with Qt's own texts in Russian too, or English
// through the dictionary built into the program. Call it once the application object exists and
// before any text is made.
void setUpCommandLineProgram(const QString& name);

// Prints a line of a command-line program at once, in UTF-8, the terminal's encoding here.
void printLine(std::FILE* stream, const QString& text);
