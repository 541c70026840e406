/*
 * Checks that the program file exists and looks at its first two bytes to choose between starting
 * it directly or through wine found on the PATH. It then starts the program detached in the given
 * folder. Every failure becomes a translated message built by cannotStart.
 */
#include "runprogram.h"

#include "common/translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool isWindowsProgram(const QString& program)
{
    QFile file(program);
    // A file that cannot be opened, or holds fewer than two bytes, counts as no Windows program.
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

QString cannotStart(const QString& program, const QString& reason)
{
    return translate("Не удаётся запустить \"%1\":\n%2")
        .arg(QDir::toNativeSeparators(program), reason);
}

} // namespace

QString runProgram(const QString& program, const QStringList& arguments, const QString& folder)
{
    if (!QFileInfo(program).isFile())
        return cannotStart(program, translate("файл не найден."));

    QProcess process;
    if (isWindowsProgram(program)) {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty())
            return cannotStart(program, translate("это программа Windows, а wine не установлен."));
        process.setProgram(wine);
        // wine gets the program's path as its first argument, then the caller's arguments
        // unchanged.
        process.setArguments(QStringList{program} + arguments);
    } else {
        process.setProgram(program);
        process.setArguments(arguments);
    }
    process.setWorkingDirectory(folder);
    if (!process.startDetached())
        return cannotStart(program, process.errorString());
    return QString();
}
