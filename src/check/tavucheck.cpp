// tavu-check: checks a menu folder before it goes to the phone and prints what it finds, one
// finding a line in the form compilers use: file:line: severity: message.

#include "check/workspacecheck.h"
#include "common/messagelanguage.h"
#include "common/paths.h"
#include "common/translate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A check that finds only warnings still ends with Clean; Usage covers a bad command line and a
// missing folder.
enum ExitCode
{
    Clean = 0,
    ErrorsFound = 1,
    Usage = 2
};

QString findingLine(const Finding& finding)
{
    const QString place =
        finding.line > 0 ? finding.file + u':' + QString::number(finding.line) : finding.file;
    return place + u": "_s + severityName(finding.severity) + u": "_s + finding.message;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    setUpCommandLineProgram(u"tavu-check"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        translate("Проверяет папку меню \"Пуск\": файлы меню, menu.cfg и рисунки."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"MENUFOLDER"_s, translate("Папка меню (sMenu)."));
    parser.addOption({u"program-dir"_s,
                      translate("Папка программы, в Data которой лежат зеркала дисков телефона "
                                "(без неё пути FOLDER и FILE не проверяются)."),
                      u"DIR"_s});
    // If the command line cannot be read, the program ends with the usage code.
    if (!readCommandLine(parser, Clean))
        return Usage;
    const QStringList arguments = parser.positionalArguments();
    // Exactly one folder is accepted; none or several end with the usage code.
    if (arguments.size() != 1) {
        printLine(stderr, translate("Нужен один аргумент: папка меню."));
        return Usage;
    }
    if (!folderExists(arguments.first())) {
        printLine(stderr, translate("Папка \"%1\" не найдена.").arg(arguments.first()));
        return Usage;
    }

    CheckInput input;
    input.menuFolder = QDir::cleanPath(arguments.first());
    if (parser.isSet(u"program-dir"_s))
        input.programDir = QDir::cleanPath(parser.value(u"program-dir"_s));
    const QList<Finding> findings = checkWorkspace(input);
    // Findings are printed in the order the checker returns them: those of menu.cfg by line, then
    // those of the menu files.
    for (const Finding& finding : findings)
        printLine(stdout, findingLine(finding));
    // Only an error decides the exit code.
    const bool errors = std::any_of(findings.begin(), findings.end(), [](const Finding& finding) {
        return finding.severity == Finding::Severity::Error;
    });
    return errors ? ErrorsFound : Clean;
}
