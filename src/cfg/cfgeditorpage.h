#pragma once

#include <QWidget>

class AppState;
class CfgValueBoxes;
class DocumentHistory;
class LineList;
class QLabel;
class QPushButton;
class QToolButton;
class StatusLine;

// The configuration editor page: the list of the lines of menu.cfg, the file name and changed
// labels, under the list the value editors and the description of the selected line, and the file
// command buttons beside it. The commands themselves are CfgFileCommands' and CfgValueCommands'.
class CfgEditorPage : public QWidget
{
    Q_OBJECT

public:
    explicit CfgEditorPage(const AppState& state, QWidget* parent = nullptr);

    LineList* cfgList() const { return m_lines; }
    // The hidden list of the default lines.
    LineList* defaultLines() const { return m_defaultLines; }
    QLabel* fileNameLabel() const { return m_fileName; }
    QLabel* descriptionLabel() const { return m_description; }
    // Tells for a while what happened without the user's command (a file changed on disk).
    StatusLine* statusLine() const { return m_status; }
    // The four value editors under the list.
    CfgValueBoxes* valueBoxes() const { return m_valueBoxes; }
    QPushButton* openButton() const { return m_open; }
    QPushButton* reloadButton() const { return m_reload; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* saveInWorkspaceButton() const { return m_saveInWorkspace; }
    QPushButton* saveAsButton() const { return m_saveAs; }
    QPushButton* sendButton() const { return m_send; }
    // The undo history of the lines; every applied change of a value records in it.
    DocumentHistory& history() const { return *m_history; }

private:
    QPushButton* commandButton(const char* objectName, const char* caption);

    LineList* m_lines;
    LineList* m_defaultLines;
    QLabel* m_fileName;
    QLabel* m_changedMark;
    StatusLine* m_status;
    QLabel* m_description;
    CfgValueBoxes* m_valueBoxes;
    QToolButton* m_undo;
    QToolButton* m_redo;
    DocumentHistory* m_history;
    QWidget* m_commands;
    QPushButton* m_open;
    QPushButton* m_reload;
    QPushButton* m_save;
    QPushButton* m_saveInWorkspace;
    QPushButton* m_saveAs;
    QPushButton* m_send;
};
