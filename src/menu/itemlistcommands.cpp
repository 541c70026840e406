/*
 * Carries out the item list's commands: choosing a line, moving it by one, deleting it, and
 * dropping a line on the list or on other widgets. Each change to the list is handed to the page's
 * history as a named step, and then the menu is marked changed and the move buttons and actions
 * are set again from the chosen row. applyEnablingRule is the one place that decides whether up
 * and down are offered, and lineChosen adds the delete button and the offer to copy into the
 * buffer. Undo and redo come back through followHistory.
 */
#include "itemlistcommands.h"

#include "buffercommands.h"
#include "common/appstate.h"
#include "common/documenthistory.h"
#include "common/linedroptarget.h"
#include "common/translate.h"
#include "fieldpanel.h"
#include "itemeditor.h"
#include "itemlist.h"
#include "menueditorpage.h"
#include "menufiles.h"

#include <QAction>
#include <QToolButton>

using namespace Qt::StringLiterals;

ItemListCommands::ItemListCommands(AppState& state, MenuEditorPage& page, ItemEditor& editor,
                                   MenuFiles& files, BufferCommands& buffer, const Actions& actions,
                                   QObject* parent)
    : QObject(parent), m_state(state), m_page(page), m_editor(editor), m_buffer(buffer),
      m_actions(actions)
{
    setObjectName(u"ItemListCommands"_s);
    // After an undo or redo, the chosen row may not be the one the buttons were last set for.
    connect(&page.history(), &DocumentHistory::stepApplied, this, &ItemListCommands::followHistory);
    ItemList* items = page.itemList();
    connect(items, &ItemList::userSelected, this, &ItemListCommands::lineChosen);
    connect(items, &ItemList::enterPressed, this, &ItemListCommands::loadChosenItemByKey);
    connect(items, &ItemList::lineDropped, this, &ItemListCommands::dropLine);
    connect(page.moveUpButton(), &QToolButton::clicked, this, &ItemListCommands::moveUp);
    connect(page.moveDownButton(), &QToolButton::clicked, this, &ItemListCommands::moveDown);
    connect(page.deleteLineButton(), &QToolButton::clicked, this, &ItemListCommands::deleteLine);

    // A line of the list dropped on the delete buttons or on the field panel.
    const QString source = QString::fromLatin1(ItemList::listName);
    (new LineDropTarget(
         source, [this] { deleteLine(); }, this))
        ->install(page.deleteLineButton());
    (new LineDropTarget(
         source, [&files] { files.deleteCurrentFile(); }, this))
        ->install(page.deleteFileButton());
    (new LineDropTarget(
         source, [&editor] { editor.loadChosenItem(); }, this))
        ->install(page.fieldPanel(), true);
}

// An undo or a redo puts back the line that was chosen; the buttons follow it.
void ItemListCommands::followHistory()
{
    // With no chosen row, lineChosen would return at once, so only the move buttons are turned off
    // and the delete button keeps its state.
    const int row = m_page.itemList()->selectedRow();
    if (row >= 0)
        lineChosen(row);
    else
        applyEnablingRule(row);
}

void ItemListCommands::chooseLine(int row)
{
    ItemList* items = m_page.itemList();
    // Rows outside the list are ignored, so a caller may pass -1 or an index that no longer
    // exists.
    if (row < 0 || row >= items->count())
        return;
    items->selectRow(row);
    items->setFocus();
    lineChosen(row);
}

void ItemListCommands::lineChosen(int row)
{
    if (row < 0)
        return;
    applyEnablingRule(row);
    // Any chosen row can be deleted, unlike the moves, which depend on where the row lies.
    m_page.deleteLineButton()->setEnabled(true);
    m_buffer.offerCopyToBuffer(true);
}

// Up is offered except on the first line, down except on the last; neither without a chosen
// line.
void ItemListCommands::applyEnablingRule(int row)
{
    const bool up = row > 0;
    // With 3 lines, row 0 gives up false and down true, and row 2 gives up true and down false
    // because 2 < 2 fails. Row -1 turns both off, and a one-line list offers neither.
    const bool down = row >= 0 && row < m_page.itemList()->count() - 1;
    m_page.moveUpButton()->setEnabled(up);
    m_actions.moveUp.setEnabled(up);
    m_page.moveDownButton()->setEnabled(down);
    m_actions.moveDown.setEnabled(down);
}

void ItemListCommands::moveSelected(int step)
{
    ItemList* items = m_page.itemList();
    const int row = items->selectedRow();
    const int target = row + step;
    // On the first row a step of -1 gives target -1 and nothing happens, and the same check stops
    // a step past the last line.
    if (row < 0 || target < 0 || target >= items->count())
        return;
    // The move and the new selection go into the history as one step.
    m_page.history().record(translate("Переместить"), [&] {
        items->moveLine(row, target);
        items->selectRow(target);
    });
    applyEnablingRule(target);
    m_state.setMenuChanged(true);
}

void ItemListCommands::moveUp()
{
    moveSelected(-1);
}

void ItemListCommands::moveDown()
{
    moveSelected(+1);
}

void ItemListCommands::moveUpByKey()
{
    // The key versions act only while the page is shown and the list has the focus, so the
    // shortcuts do nothing elsewhere.
    if (m_page.isVisible() && m_page.itemList()->hasFocus())
        moveSelected(-1);
}

void ItemListCommands::moveDownByKey()
{
    if (m_page.isVisible() && m_page.itemList()->hasFocus())
        moveSelected(+1);
}

void ItemListCommands::deleteLine()
{
    ItemList* items = m_page.itemList();
    const int row = items->selectedRow();
    // Nothing happens on a hidden page or when no row is chosen.
    if (!m_page.isVisible() || row < 0)
        return;
    // With 3 lines, deleting row 2 leaves 2 lines and selects min(2, 1) = 1, while deleting row 0
    // selects the new row 0.
    m_page.history().record(translate("Удалить"), [&] {
        items->removeLine(row);
        // The line that took the deleted one's place, or the new last line.
        if (!items->isEmpty())
            items->selectRow(std::min(row, items->count() - 1));
    });
    m_state.setMenuChanged(true);
    // With the last line gone there is nothing to choose, so delete and both moves are turned off.
    if (items->isEmpty()) {
        m_page.deleteLineButton()->setEnabled(false);
        applyEnablingRule(-1);
        return;
    }
    applyEnablingRule(items->selectedRow());
}

void ItemListCommands::loadChosenItemByKey()
{
    // Enter on an empty list loads nothing.
    if (!m_page.itemList()->isEmpty())
        m_editor.loadChosenItem();
}

void ItemListCommands::dropLine(const DraggedLine& line, const QPoint& viewportPoint)
{
    ItemList* items = m_page.itemList();
    // A buffer line is always appended at the end, wherever it was dropped, and no row is chosen
    // for it here.
    if (line.source == QLatin1String(ItemList::bufferName)) {
        m_page.history().record(translate("Из буфера"), [&] { items->appendLine(line.text); });
        m_state.setMenuChanged(true);
        return;
    }
    // A drag out of this list is taken to be of its chosen line, so the chosen row is the one that
    // moves.
    const int dragged = items->selectedRow();
    // Below the last line rowAt gives -1, and that space counts as one past the end.
    int under = items->rowAt(viewportPoint);
    if (under < 0 && items->isBelowLastLine(viewportPoint))
        under = items->count();
    // A drop off the lines (on the border or a scroll bar) has no place in the list.
    if (dragged < 0 || under < 0)
        return;
    // The line goes where the point lies once it has been taken out of the list.
    const int target = std::min(under, items->count() - 1);
    // With 4 lines, dropping row 0 below the last line gives under 4 and target 3, so it becomes
    // the last line; dropping it on row 2 puts it at row 2.
    m_page.history().record(translate("Переместить"), [&] {
        items->moveLine(dragged, target);
        items->selectRow(target);
    });
    applyEnablingRule(target);
    m_state.setMenuChanged(true);
}
