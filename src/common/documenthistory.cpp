/*
 * Keeps each recorded change of a LineList as a QUndoCommand holding only the lines that differ.
 * record() snapshots the lines and the selection around the change, drops the step when the lines
 * did not change, and pushes it. QUndoStack calls redo at once on push, which a Step skips because
 * the change is already made. Merging uses the key as the command id plus a generation number that
 * endMerging, clear and markSaved raise, so steps on either side of those calls never fuse. The
 * stack's clean flag drives changedSinceSaved, except while clear runs.
 */
#include "documenthistory.h"

#include "linelist.h"

#include <QAbstractButton>
#include <QAction>

#include <algorithm>

// One step: the lines that differ between before and after (the common start and end are not
// kept, so a step of a long document stays small), and the chosen line on both sides.
class DocumentHistory::Step : public QUndoCommand
{
public:
    Step(DocumentHistory& history, const QString& text, const QStringList& before,
         const QStringList& after, int selectedBefore, int selectedAfter, int mergeKey, int effect)
        : QUndoCommand(text), m_history(history), m_mergeKey(mergeKey),
          m_generation(history.m_mergeGeneration), m_effect(effect),
          m_selectedBefore(selectedBefore), m_selectedAfter(selectedAfter)
    {
        // The end scan is capped at shorter - m_start so the common start and end never overlap.
        // Example: before a b c d, after a x d: m_start becomes 1, end becomes 1, so m_before is b
        // c and m_after is x.
        const qsizetype shorter = std::min(before.size(), after.size());
        while (m_start < shorter && before.at(m_start) == after.at(m_start))
            ++m_start;
        qsizetype end = 0;
        while (end < shorter - m_start &&
               before.at(before.size() - 1 - end) == after.at(after.size() - 1 - end))
            ++end;
        m_before = before.mid(m_start, before.size() - end - m_start);
        m_after = after.mid(m_start, after.size() - end - m_start);
    }

    // Both middles are empty exactly when the lines were equal before and after, since the
    // trimming then swallows every line.
    bool isEmpty() const { return m_before == m_after && m_before.isEmpty(); }

    // QUndoStack tries mergeWith only between commands with the same id other than -1. Key 0 maps
    // to -1, so unkeyed steps never fuse.
    int id() const override { return m_mergeKey == 0 ? -1 : m_mergeKey; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const Step*>(other);
        // Steps fuse only when the next one starts at the same row and undoes to exactly this
        // one's result. Example: row 4 going v1→v2, then v2→v3, becomes one step v1→v3. A
        // different generation means endMerging ran in between.
        if (next->m_generation != m_generation || next->m_start != m_start ||
            next->m_before.size() != m_after.size() || next->m_before != m_after)
            return false;
        m_after = next->m_after;
        m_selectedAfter = next->m_selectedAfter;
        // A drag that ends where it began leaves no step.
        setObsolete(m_after == m_before);
        return true;
    }

    // The first redo is the change the command itself made.
    void redo() override
    {
        // push() calls redo immediately, but record's callback has already made the change. The
        // first call only marks the step done, and later redos put the after lines back.
        if (m_done)
            put(m_before, m_after, m_selectedAfter);
        m_done = true;
    }

    void undo() override { put(m_after, m_before, m_selectedBefore); }

private:
    void put(const QStringList& out, const QStringList& in, int selected)
    {
        // The middle is swapped into a copy and written back with one setLines, so the list is
        // reset once rather than once per line.
        QStringList lines = m_history.m_lines.lines();
        lines.remove(m_start, out.size());
        for (qsizetype i = 0; i < in.size(); ++i)
            lines.insert(m_start + i, in.at(i));
        m_history.m_lines.setLines(lines);
        // A row of -1, or one past the new end, is not selected.
        if (selected >= 0 && selected < lines.size())
            m_history.m_lines.selectRow(selected);
        Q_EMIT m_history.stepApplied(m_effect);
    }

    DocumentHistory& m_history;
    const int m_mergeKey;
    const int m_generation;
    const int m_effect;
    qsizetype m_start = 0;
    QStringList m_before;
    QStringList m_after;
    int m_selectedBefore;
    int m_selectedAfter;
    bool m_done = false;
};

DocumentHistory::DocumentHistory(LineList& lines, QObject* parent) : QObject(parent), m_lines(lines)
{
    // Clearing the stack can also change the clean flag. m_clearing keeps that from being
    // reported, because whether the document counts as changed after clear is the caller's to say.
    connect(&m_stack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (!m_clearing)
            Q_EMIT changedSinceSaved(!clean);
    });
}

void DocumentHistory::attachControls(QAbstractButton& undo, QAbstractButton& redo)
{
    undo.setEnabled(m_stack.canUndo());
    redo.setEnabled(m_stack.canRedo());
    connect(&m_stack, &QUndoStack::canUndoChanged, &undo, &QAbstractButton::setEnabled);
    connect(&m_stack, &QUndoStack::canRedoChanged, &redo, &QAbstractButton::setEnabled);
    connect(&undo, &QAbstractButton::clicked, &m_stack, &QUndoStack::undo);
    connect(&redo, &QAbstractButton::clicked, &m_stack, &QUndoStack::redo);

    // Each shortcut action belongs to the list. With WidgetShortcut it fires only while the list
    // itself has the focus.
    const auto listKeys = [this](const QList<QKeySequence>& keys, void (QUndoStack::*command)()) {
        auto* action = new QAction(&m_lines);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, &m_stack, command);
        m_lines.addAction(action);
    };
    listKeys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, &QUndoStack::undo);
    listKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
             &QUndoStack::redo);
}

void DocumentHistory::record(const QString& text, const std::function<void()>& change, int mergeKey,
                             int effect)
{
    const QStringList before = m_lines.lines();
    const int selectedBefore = m_lines.selectedRow();
    // The selection after the change is what a redo restores; the one before is what an undo
    // restores.
    change();
    auto* step = new Step(*this, text, before, m_lines.lines(), selectedBefore,
                          m_lines.selectedRow(), mergeKey, effect);
    // A change that left every line as it was records no step, even if it moved the selection.
    if (step->isEmpty()) {
        delete step;
        return;
    }
    m_stack.push(step);
}

void DocumentHistory::endMerging()
{
    // Each step keeps the generation it was made in, so the step on top can no longer take in the
    // next one.
    ++m_mergeGeneration;
}

void DocumentHistory::clear()
{
    m_clearing = true;
    m_stack.clear();
    m_clearing = false;
    // Without this, the first step after clearing could merge into a step recorded before the
    // clear.
    endMerging();
}

void DocumentHistory::markSaved()
{
    m_stack.setClean();
    // This keeps the next step from folding into the one the clean point follows, which would move
    // the saved lines into the middle of a step.
    endMerging();
}
