#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// What a program run to its end left: its exit code (-1 when it did not end normally), what it
// printed and what it reported.
struct ProgramRun
{
    int exitCode = -1;
    QString output;
    QString errors;

    // The printed lines, without empty ones.
    QStringList outputLines() const;
};

// Runs a program in a folder as a terminal user does, with this environment, and waits for its
// end; prepare, when given, sets the process up further before it starts. A program that does not
// end in time stops the test program.
ProgramRun
runToEnd(const QString& program, const QStringList& arguments, const QString& folder,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
         const std::function<void(QProcess&)>& prepare = {});

// The environment with its messages in this locale, whatever locale variables it had.
QProcessEnvironment inLocale(QProcessEnvironment environment, const QString& locale);
