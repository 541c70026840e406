/*
 * Start-up helpers for the workspace: making its fixed folders, checking which optional files
 * exist, and building the warning texts for missing OBEX tools. Paths are written in backslash
 * form relative to the program or menu folder, as AppState's path helpers take them.
 */
#include "workspace.h"

#include "common/appstate.h"
#include "common/paths.h"
#include "common/translate.h"

#include <QDir>

using namespace Qt::StringLiterals;

void createWorkspaceFolders(const AppState& state)
{
    const QString programFolders[] = {u"\\Data\\eps"_s,   u"\\Data\\fs\\0"_s, u"\\Data\\fs\\1"_s,
                                      u"\\Data\\fs\\2"_s, u"\\Data\\fs\\4"_s, u"\\Data\\cobex"_s};
    // mkpath also makes missing parents; its result is ignored for every folder here.
    QDir().mkpath(state.menuFolder());
    QDir().mkpath(state.menuFolderPath(u"\\data\\images\\icons\\"_s));
    for (const QString& folder : programFolders)
        QDir().mkpath(state.programPath(folder));
}

OptionalFiles probeOptionalFiles(const AppState& state)
{
    OptionalFiles found;
    // Each flag is checked on its own, so any mix of present and missing files can result.
    found.changelog = fileExists(state.programPath(u"\\Data\\changelog.txt"_s));
    found.cobexCopy = fileExists(state.programPath(u"\\Data\\cobex\\obexcopy.exe"_s));
    found.cobexSetup = fileExists(state.programPath(u"\\Data\\cobex\\obexsetup.exe"_s));
    return found;
}

QString missingCopyToolWarning()
{
    return translate(
        "Не найден \\Data\\cobex\\obexcopy.exe - невозможна прямая отправка на телефон");
}

QString missingSetupToolWarning()
{
    // The leading carriage return separates this warning from the copy tool's when both are
    // appended to ErrorNotes.
    return u'\r' + translate("Не найден \\Data\\cobex\\obexsetup.exe - невозможна настройка COBEX");
}

QString bluetoothInsteadOfCopyToolWarning()
{
    return translate("Не найден \\Data\\cobex\\obexcopy.exe - отправка на телефон идёт по "
                     "Bluetooth");
}

QString bluetoothInsteadOfSetupToolWarning()
{
    return u'\r' + translate("Не найден \\Data\\cobex\\obexsetup.exe - для отправки по "
                             "Bluetooth настройка COBEX не нужна");
}
