#pragma once

#include <QString>

// Where the program keeps its workspace, the Data folder, and how an installed program's first
// run gets the sample workspace.

struct ProgramFolders
{
    QString executable;      // the folder of the executable
    QString installedSample; // an installed program's copy of the sample Data folder
    QString userData;        // the user's data folder for this program
};

// ProgramDir for this run. A build folder or an unpacked copy keeps Data beside the executable
// while the program may write there. An installed program (its sample lies in its share folder)
// and one whose folder cannot be written keep Data in the user's data folder, so that root's run
// of an installed copy never writes into the system's folders either.
QString chooseProgramDir(const ProgramFolders& folders);

// Copies a sample Data folder to programDir/Data when programDir has no Data folder yet: the copy
// is made under another name and renamed when whole, so a failed copy leaves no half workspace
// behind; false then. A user's workspace is never touched, but for the program's dictionary
// language.lng, which is replaced when the sample's differs.
bool seedWorkspace(const QString& sampleData, const QString& programDir);

// Where this run of the editor works, with the sample copied in on an installed program's first
// run.
struct StartupWorkspace
{
    QString programDir;
    // The workspace was made from the sample on this run.
    bool seededNow = false;
};
StartupWorkspace startupWorkspace();

// The menu file the editor opens as it starts: the one named on its command line, or, on the run
// that made the workspace from the sample, the sample's main menu, so that the first window shows
// the list and the preview of the same menu.
QString menuFileToOpen(const QString& commandLineFile, const StartupWorkspace& workspace);
