#pragma once

#include <QObject>
#include <QUndoStack>

#include <functional>

class LineList;
class QAbstractButton;

// The undo history of one document held in a LineList (the item list, the lines of menu.cfg).
// Each command that changes the lines runs its change through record(), which keeps the lines
// before and after as one step; undo and redo put them back, with the line that was chosen.
// Opening or reloading a file starts a new history; saving marks the clean point, so the
// document counts as unchanged exactly while the lines are the saved ones.
class DocumentHistory : public QObject
{
    Q_OBJECT

public:
    explicit DocumentHistory(LineList& lines, QObject* parent = nullptr);

    QUndoStack& stack() { return m_stack; }

    // Undo and redo by these buttons, offered while there is a step to undo or redo, and by
    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y while the list has the focus (a text field keeps those keys
    // for its own typing).
    void attachControls(QAbstractButton& undo, QAbstractButton& redo);

    // Runs a change of the lines as one step named text. Consecutive steps with the same
    // non-zero merge key become one (the moves of one slider drag) until endMerging(). effect is
    // handed back by stepApplied() when the step is undone or redone.
    void record(const QString& text, const std::function<void()>& change, int mergeKey = 0,
                int effect = 0);
    // The next step starts anew even when it has the same merge key.
    void endMerging();

    // Another file's lines, or the file read anew: the history starts empty and clean. Whether
    // the document counts as changed is the caller's to say.
    void clear();
    // The lines as they stand are the saved ones.
    void markSaved();

Q_SIGNALS:
    // An undo or a redo changed the lines; effect is the one the step was recorded with.
    void stepApplied(int effect);
    // Whether the lines differ from the saved ones changed by a step, an undo or a redo.
    void changedSinceSaved(bool changed);

private:
    class Step;

    LineList& m_lines;
    QUndoStack m_stack;
    int m_mergeGeneration = 0;
    bool m_clearing = false;
};
