#pragma once

#include "common/filewatch.h"
#include "platform/diskchanges.h"

#include <QObject>

class AppState;
class CfgEditorPage;
class CfgValueCommands;
class Prompts;

// The file commands of the configuration editor: loading the workspace's menu.cfg, Open, Reload
// and the three saves. They read and write CfgPath; a command that fails to read or write shows
// the error and leaves the lines, CfgPath, the file name label and CfgChanged as they were.
class CfgFileCommands : public QObject
{
    Q_OBJECT

public:
    CfgFileCommands(AppState& state, Prompts& prompts, CfgEditorPage& page,
                    CfgValueCommands& values, QObject* parent = nullptr);

    // Points CfgPath at the workspace's menu.cfg and shows its lines, or the default lines with
    // "Не найден " and the path when the file is missing. Returns whether the file exists.
    // The value editors are emptied, as the line they showed is gone.
    bool loadWorkspaceCfg();

    void open();
    void reload();
    void save();
    void saveInWorkspace();
    void saveAs();

Q_SIGNALS:
    // The lines were replaced by Open or Reload; the preview should be drawn again.
    void previewRefreshRequested();

private:
    // Replaces the lines with the file's; false after showing the error, the lines unchanged.
    bool readLinesFrom(const QString& path);
    // CfgPath and the file name label name the file.
    void showLines(const QStringList& lines);
    void bindToFile(const QString& path);
    // Writes the lines to the file and clears CfgChanged; false after showing the error.
    bool writeLinesTo(const QString& path);
    // Save and Reload are offered while the bound file exists.
    void offerFileCommands(bool offered);
    // Empties the editor area under the list after the lines were replaced.
    void resetEditorArea();
    // CfgPath names another file: that one is watched for changes on disk.
    void setCfgPath(const QString& path);
    // The file at CfgPath changed on disk: without unsaved changes it is read again at once,
    // with them the user is asked first. A deleted file is only told of.
    void cfgFileChangedOnDisk(const QString& path);
    void cfgFileRemovedOnDisk(const QString& path);

    AppState& m_state;
    Prompts& m_prompts;
    CfgEditorPage& m_page;
    CfgValueCommands& m_values;
    FileWatch m_watch;
    DiskChanges m_diskChanges;
};
