#pragma once

#include <QString>

class AppState;

// The workspace the program keeps beside itself (ProgramDir/Data) and what start-up finds there.

// Makes the folders every workspace has: the entry-point lists, the phone drive mirrors, the OBEX
// tools and the default menu folder with its icon folder. A folder that cannot be made is not
// reported: it shows up later as a missing file.
void createWorkspaceFolders(const AppState& state);

// The optional files start-up looks for; a missing one only changes what the window offers.
struct OptionalFiles
{
    bool changelog = false;  // Data\changelog.txt: the version history button
    bool cobexCopy = false;  // Data\cobex\obexcopy.exe: sending to the phone
    bool cobexSetup = false; // Data\cobex\obexsetup.exe: its set-up
};

OptionalFiles probeOptionalFiles(const AppState& state);

// The start-up warnings for the missing OBEX tools, each as it is appended to ErrorNotes: the
// set-up tool's warning begins with a carriage return, even when it is the only one.
QString missingCopyToolWarning();
QString missingSetupToolWarning();
// The same warnings once the Bluetooth service answers, so that sending goes without the tools.
QString bluetoothInsteadOfCopyToolWarning();
QString bluetoothInsteadOfSetupToolWarning();
