/*
 * Wires a MenuEditorPage's buffer group buttons, buffer list and item list to copy, delete, load
 * and save operations. Lines move only by appending copies. Copies into the item list run through
 * the page's history under a title and mark the menu changed, while copies into the buffer do
 * neither. Two rules set the copy buttons' states whenever either list's lines change;
 * offerBufferLine and deleteFromBuffer handle the buttons that need a chosen buffer line. The
 * buffer file lives under the program's Data folder, and menu files are read from the menu
 * folder's mnu subfolder.
 */
#include "buffercommands.h"

#include "buffergroup.h"
#include "common/appstate.h"
#include "common/documenthistory.h"
#include "common/linedroptarget.h"
#include "common/linelist.h"
#include "common/paths.h"
#include "common/translate.h"
#include "itemlist.h"
#include "menueditorpage.h"
#include "platform/reportedfiles.h"

#include <QComboBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

BufferCommands::BufferCommands(AppState& state, Prompts& prompts, MenuEditorPage& page,
                               QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_page(page)
{
    setObjectName(u"BufferCommands"_s);
    BufferGroup* group = page.bufferGroup();
    LineList* buffer = group->buffer();
    connect(group->toBufferButton(), &QToolButton::clicked, this, &BufferCommands::copyToBuffer);
    connect(group->allToBufferButton(), &QToolButton::clicked, this,
            &BufferCommands::copyAllToBuffer);
    connect(group->fromBufferButton(), &QToolButton::clicked, this,
            &BufferCommands::copyFromBuffer);
    connect(group->allFromBufferButton(), &QToolButton::clicked, this,
            &BufferCommands::copyAllFromBuffer);
    connect(group->saveBufferButton(), &QToolButton::clicked, this, &BufferCommands::saveBuffer);
    connect(group->clearBufferButton(), &QToolButton::clicked, this, &BufferCommands::clearBuffer);
    connect(group->deleteFromBufferButton(), &QToolButton::clicked, this,
            &BufferCommands::deleteFromBuffer);
    // Choosing a buffer line offers copying it back and deleting it.
    connect(buffer, &LineList::userSelected, this, &BufferCommands::offerBufferLine);
    // A double click copies the line into the item list at once.
    connect(buffer, &LineList::doubleClicked, this, &BufferCommands::copyFromBuffer);
    // activated fires only on a user's choice, so the clearing in setMenuFileNames loads nothing.
    connect(group->menuFiles(), &QComboBox::activated, this,
            &BufferCommands::fillBufferFromMenuFile);
    // The show button and a double click on the group's free area both flip the buffer's
    // visibility.
    connect(page.showBufferButton(), &QToolButton::clicked, this, &BufferCommands::toggleBuffer);
    connect(group, &BufferGroup::freeAreaDoubleClicked, this, &BufferCommands::toggleBuffer);
    // A line of the item list dropped on the buffer is copied into it.
    (new LineDropTarget(
         QString::fromLatin1(ItemList::listName), [this] { copyToBuffer(); }, this))
        ->install(buffer);

    connect(buffer, &LineList::linesChanged, this, &BufferCommands::applyBufferRule);
    connect(page.itemList(), &LineList::linesChanged, this, &BufferCommands::applyItemListRule);
    // Both rules run once so the buttons match the lists as they are before any change signal.
    applyBufferRule();
    applyItemListRule();
}

QString BufferCommands::bufferFilePath() const
{
    return m_state.programPath(u"\\Data\\Buffer.buf"_s);
}

void BufferCommands::loadBufferFile()
{
    const QString path = bufferFilePath();
    // A missing buffer file is not an error: the buffer simply stays as it is.
    if (!fileExists(path))
        return;
    // An unreadable file is reported and leaves the buffer unchanged.
    if (const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts))
        m_page.bufferGroup()->buffer()->setLines(*lines);
}

void BufferCommands::setMenuFileNames(const QStringList& names)
{
    QComboBox* menuFiles = m_page.bufferGroup()->menuFiles();
    menuFiles->clear();
    menuFiles->addItems(names);
    // Index -1 shows no name, so the next choice of any file, even the first, emits activated.
    menuFiles->setCurrentIndex(-1);
}

void BufferCommands::offerCopyToBuffer(bool offered)
{
    m_page.bufferGroup()->toBufferButton()->setEnabled(offered);
}

// A copy of one line needs a chosen line; without one nothing happens.
void BufferCommands::copyToBuffer()
{
    const ItemList* items = m_page.itemList();
    const int row = items->selectedRow();
    // The buffer's linesChanged then runs applyBufferRule, which enables copying all back.
    if (row >= 0)
        m_page.bufferGroup()->buffer()->appendLine(items->line(row));
}

void BufferCommands::copyAllToBuffer()
{
    LineList* buffer = m_page.bufferGroup()->buffer();
    for (const QString& line : m_page.itemList()->lines())
        buffer->appendLine(line);
}

void BufferCommands::copyFromBuffer()
{
    const LineList* buffer = m_page.bufferGroup()->buffer();
    const int row = buffer->selectedRow();
    if (row < 0)
        return;
    // The append runs through the page history under its title, and the menu is marked changed;
    // copies into the buffer skip both.
    m_page.history().record(translate("Из буфера"),
                            [&] { m_page.itemList()->appendLine(buffer->line(row)); });
    m_state.setMenuChanged(true);
}

void BufferCommands::copyAllFromBuffer()
{
    ItemList* items = m_page.itemList();
    // Every buffer line is appended inside one history record, so the whole transfer carries one
    // title.
    m_page.history().record(translate("Всё из буфера"), [&] {
        for (const QString& line : m_page.bufferGroup()->buffer()->lines())
            items->appendLine(line);
    });
    m_state.setMenuChanged(true);
}

void BufferCommands::saveBuffer()
{
    // A failure to write is reported, and the buffer's lines are left as they are.
    writeLinesOrReport(bufferFilePath(), m_page.bufferGroup()->buffer()->lines(), m_prompts);
}

// Only the list is emptied; the buffer file keeps what was last saved.
void BufferCommands::clearBuffer()
{
    m_page.bufferGroup()->buffer()->setLines({});
}

// Deleting the first line selects the new first line, any other the line above it. When the
// buffer empties, deleting is no longer offered until a line is chosen again.
void BufferCommands::deleteFromBuffer()
{
    BufferGroup* group = m_page.bufferGroup();
    LineList* buffer = group->buffer();
    const int row = buffer->selectedRow();
    if (row >= 0) {
        // With rows 0 to 3 and row 2 chosen, row 2 goes and row 1 is selected; with row 0 chosen,
        // the new row 0 is selected.
        buffer->removeLine(row);
        if (!buffer->isEmpty())
            buffer->selectRow(std::max(row - 1, 0));
    }
    // This is checked even when nothing was chosen, so an empty buffer loses every button that
    // needs lines.
    if (buffer->isEmpty()) {
        group->deleteFromBufferButton()->hide();
        group->allFromBufferButton()->setEnabled(false);
        group->fromBufferButton()->setEnabled(false);
    }
}

void BufferCommands::offerBufferLine()
{
    BufferGroup* group = m_page.bufferGroup();
    // Only copying one line back is enabled here; copying all back is left to applyBufferRule.
    group->fromBufferButton()->setEnabled(true);
    group->deleteFromBufferButton()->show();
}

// The buffer's lines are replaced without a question; a file that cannot be read leaves them.
void BufferCommands::fillBufferFromMenuFile(int index)
{
    // The text at the activated index is the file name, read from the mnu subfolder of the menu
    // folder.
    const QString name = m_page.bufferGroup()->menuFiles()->itemText(index);
    const QString path = m_state.menuFolderPath(u"\\mnu\\"_s + name);
    if (const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts))
        m_page.bufferGroup()->buffer()->setLines(*lines);
}

void BufferCommands::toggleBuffer()
{
    m_page.setBufferShown(!m_page.isBufferShown());
}

void BufferCommands::applyBufferRule()
{
    BufferGroup* group = m_page.bufferGroup();
    // An empty buffer disables both copy-back buttons; a filled one enables only copy-all, since
    // copying one line also needs a chosen row, which offerBufferLine grants.
    if (group->buffer()->isEmpty()) {
        group->allFromBufferButton()->setEnabled(false);
        group->fromBufferButton()->setEnabled(false);
    } else {
        group->allFromBufferButton()->setEnabled(true);
    }
}

void BufferCommands::applyItemListRule()
{
    BufferGroup* group = m_page.bufferGroup();
    // An empty item list disables both copy-in buttons; a filled one enables only copy-all, and
    // copying one line in is left to offerCopyToBuffer.
    if (m_page.itemList()->isEmpty()) {
        group->allToBufferButton()->setEnabled(false);
        group->toBufferButton()->setEnabled(false);
    } else {
        group->allToBufferButton()->setEnabled(true);
    }
}
