/*
 * Runs a program to its end, collects its exit code and both output streams, and builds
 * environments for such runs.
 */
#include "programrun.h"

#include <QProcess>

QStringList ProgramRun::outputLines() const
{
    QStringList lines = output.split(u'\n');
    // split yields an empty piece for each blank line and after a final newline, so "a\n\nb\n"
    // becomes a and b once these are removed.
    lines.removeAll(QString());
    return lines;
}

ProgramRun runToEnd(const QString& program, const QStringList& arguments, const QString& folder,
                    const QProcessEnvironment& environment,
                    const std::function<void(QProcess&)>& prepare)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    if (prepare)
        prepare(process);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        qFatal("%s did not finish", qPrintable(program));
    ProgramRun run;
    // A crash gives -1 instead of whatever exitCode holds.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QProcessEnvironment inLocale(QProcessEnvironment environment, const QString& locale)
{
    // LC_ALL, LC_MESSAGES and LANGUAGE can take precedence over LANG for messages, so every one of
    // them is removed first.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), locale);
    return environment;
}
