/*
 * Decides where this run's workspace lives and fills it from the installed sample when needed.
 * startupWorkspace gathers the three candidate folders and asks chooseProgramDir which one to use.
 * Only when an installed sample exists does it call seedWorkspace. That copies the whole sample
 * through a staging folder into a new workspace, or for an existing one refreshes only
 * language.lng through takeDictionary. The seededNow flag it returns lets menuFileToOpen pick the
 * sample's main menu on the run that made the workspace.
 */
#include "programfolder.h"

#include "common/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The program writes into its Data folder, or makes it in its own folder when there is none.
bool canWriteBeside(const QString& executableFolder)
{
    const QString data = executableFolder + u"/Data"_s;
    // When Data already exists, its own writability decides; otherwise the executable folder must
    // be writable for Data to be made there.
    return QFileInfo(folderExists(data) ? data : executableFolder).isWritable();
}

bool copyFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    QDirIterator entries(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // The relative path is kept under the target, so from/sMenu/mnu/main.mnu becomes
        // to/sMenu/mnu/main.mnu.
        const QString target = to + u'/' + source.relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            if (!QDir().mkpath(target))
                return false;
            continue;
        }
        // The file's parent folder is made here too, so a file does not rely on its folder's entry
        // having been visited first.
        if (!QDir().mkpath(folderPart(target)) || !QFile::copy(entry.filePath(), target))
            return false;
        // An installed sample is often read-only; the user's copy is theirs to edit.
        QFile::setPermissions(target,
                              QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

// The dictionary belongs to the program, not to the user's workspace: a workspace made by an
// earlier version, or one without the dictionary, takes the installed one, so an update of the
// program brings its words along.
bool takeDictionary(const QString& sampleData, const QString& data)
{
    QFile installed(sampleData + u"/language.lng"_s);
    // A sample without a dictionary leaves the workspace as it is and counts as success.
    if (!installed.open(QIODevice::ReadOnly))
        return true;
    const QByteArray words = installed.readAll();
    QFile own(data + u"/language.lng"_s);
    // Equal content skips the write. A missing or unopenable own copy falls through and is
    // written.
    if (own.open(QIODevice::ReadOnly) && own.readAll() == words)
        return true;
    QSaveFile copy(own.fileName());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old dictionary whole.
    return copy.open(QIODevice::WriteOnly) && copy.write(words) == words.size() && copy.commit();
}

} // namespace

QString chooseProgramDir(const ProgramFolders& folders)
{
    const bool installed = folderExists(folders.installedSample);
    // With no user data location known, the executable folder is used even when it cannot be
    // written. Otherwise an installed sample always sends Data to userData.
    if (folders.userData.isEmpty() || (!installed && canWriteBeside(folders.executable)))
        return folders.executable;
    return folders.userData;
}

bool seedWorkspace(const QString& sampleData, const QString& programDir)
{
    const QString data = programDir + u"/Data"_s;
    // Something named Data is already there. A plain file of that name is left alone and reported
    // as success; a folder only gets its dictionary refreshed.
    if (QFileInfo::exists(data))
        return !folderExists(data) || takeDictionary(sampleData, data);
    if (!QDir().mkpath(programDir))
        return false;
    // Staging inside programDir keeps the later rename within one folder, so it does not have to
    // copy.
    QTemporaryDir staging(programDir + u"/Data-XXXXXX"_s);
    if (!staging.isValid() || !copyFolder(sampleData, staging.path()) ||
        !QDir().rename(staging.path(), data))
        return false;
    // Auto-removal is turned off only after the rename succeeded. On any earlier failure it stays
    // on, and the partial copy is deleted when staging goes out of scope.
    staging.setAutoRemove(false);
    return true;
}

StartupWorkspace startupWorkspace()
{
    const QString executable = QCoreApplication::applicationDirPath();
    const ProgramFolders folders{
        executable,
        QDir::cleanPath(executable + u'/' + QStringLiteral(TAVU_INSTALLED_SAMPLE) + u"/Data"_s),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
    StartupWorkspace workspace{chooseProgramDir(folders)};
    if (!folderExists(folders.installedSample))
        return workspace;
    // Measured before seeding, because seeding makes Data exist.
    const bool firstRun = !QFileInfo::exists(workspace.programDir + u"/Data"_s);
    // A failed seed still returns the chosen folder; the failure is only logged.
    if (seedWorkspace(folders.installedSample, workspace.programDir))
        workspace.seededNow = firstRun;
    else
        qWarning("The sample workspace or its dictionary could not be copied into %s",
                 qPrintable(QDir::toNativeSeparators(workspace.programDir + u"/Data"_s)));
    return workspace;
}

QString menuFileToOpen(const QString& commandLineFile, const StartupWorkspace& workspace)
{
    // A command-line file always wins. Without one, the empty name is returned except on the run
    // that seeded the workspace.
    if (!commandLineFile.isEmpty() || !workspace.seededNow)
        return commandLineFile;
    return workspace.programDir + u"/Data/sMenu/mnu/main.mnu"_s;
}
