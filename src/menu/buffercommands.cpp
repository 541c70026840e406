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
    connect(group->toBuffer(), &QToolButton::clicked, this, &BufferCommands::ToBufferClick);
    connect(group->allToBuffer(), &QToolButton::clicked, this, &BufferCommands::AllToBufferClick);
    connect(group->fromBuffer(), &QToolButton::clicked, this, &BufferCommands::FromBufferClick);
    connect(group->allFromBuffer(), &QToolButton::clicked, this,
            &BufferCommands::AllFromBufferClick);
    connect(group->saveBuffer(), &QToolButton::clicked, this, &BufferCommands::SaveBufferClick);
    connect(group->clearBuffer(), &QToolButton::clicked, this, &BufferCommands::ClearBufferClick);
    connect(group->deleteFromBuffer(), &QToolButton::clicked, this,
            &BufferCommands::DelFromBufferClick);
    connect(buffer, &LineList::userSelected, this, &BufferCommands::BufferClick);
    connect(buffer, &LineList::doubleClicked, this, &BufferCommands::FromBufferClick);
    connect(group->menuFiles(), &QComboBox::activated, this, &BufferCommands::bufMNUSelect);
    connect(page.showBufferButton(), &QToolButton::clicked, this, &BufferCommands::ShowBufferClick);
    connect(group, &BufferGroup::freeAreaDoubleClicked, this, &BufferCommands::ShowBufferClick);
    // A line of the item list dropped on the buffer is copied into it.
    (new LineDropTarget(
         QString::fromLatin1(ItemList::listName), [this] { ToBufferClick(); }, this))
        ->install(buffer);

    connect(buffer, &LineList::linesChanged, this, &BufferCommands::applyBufferRule);
    connect(page.itemList(), &LineList::linesChanged, this, &BufferCommands::applyItemListRule);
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
    if (!fileExists(path))
        return;
    if (const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts))
        m_page.bufferGroup()->buffer()->setLines(*lines);
}

void BufferCommands::setMenuFileNames(const QStringList& names)
{
    QComboBox* menuFiles = m_page.bufferGroup()->menuFiles();
    menuFiles->clear();
    menuFiles->addItems(names);
    menuFiles->setCurrentIndex(-1);
}

void BufferCommands::offerCopyToBuffer(bool offered)
{
    m_page.bufferGroup()->toBuffer()->setEnabled(offered);
}

// A copy of one line needs a chosen line; without one nothing happens.
void BufferCommands::ToBufferClick()
{
    const ItemList* items = m_page.itemList();
    const int row = items->selectedRow();
    if (row >= 0)
        m_page.bufferGroup()->buffer()->appendLine(items->line(row));
}

void BufferCommands::AllToBufferClick()
{
    LineList* buffer = m_page.bufferGroup()->buffer();
    for (const QString& line : m_page.itemList()->lines())
        buffer->appendLine(line);
}

void BufferCommands::FromBufferClick()
{
    const LineList* buffer = m_page.bufferGroup()->buffer();
    const int row = buffer->selectedRow();
    if (row < 0)
        return;
    m_page.history().record(Translate("Из буфера"),
                            [&] { m_page.itemList()->appendLine(buffer->line(row)); });
    m_state.setMenuChanged(true);
}

void BufferCommands::AllFromBufferClick()
{
    ItemList* items = m_page.itemList();
    m_page.history().record(Translate("Всё из буфера"), [&] {
        for (const QString& line : m_page.bufferGroup()->buffer()->lines())
            items->appendLine(line);
    });
    m_state.setMenuChanged(true);
}

void BufferCommands::SaveBufferClick()
{
    writeLinesOrReport(bufferFilePath(), m_page.bufferGroup()->buffer()->lines(), m_prompts);
}

// Only the list is emptied; the buffer file keeps what was last saved.
void BufferCommands::ClearBufferClick()
{
    m_page.bufferGroup()->buffer()->setLines({});
}

// Deleting the first line selects the new first line, any other the line above it. When the
// buffer empties, deleting is no longer offered until a line is chosen again.
void BufferCommands::DelFromBufferClick()
{
    BufferGroup* group = m_page.bufferGroup();
    LineList* buffer = group->buffer();
    const int row = buffer->selectedRow();
    if (row >= 0) {
        buffer->removeLine(row);
        if (!buffer->isEmpty())
            buffer->selectRow(std::max(row - 1, 0));
    }
    if (buffer->isEmpty()) {
        group->deleteFromBuffer()->hide();
        group->allFromBuffer()->setEnabled(false);
        group->fromBuffer()->setEnabled(false);
    }
}

void BufferCommands::BufferClick()
{
    BufferGroup* group = m_page.bufferGroup();
    group->fromBuffer()->setEnabled(true);
    group->deleteFromBuffer()->show();
}

// The buffer's lines are replaced without a question; a file that cannot be read leaves them.
void BufferCommands::bufMNUSelect(int index)
{
    const QString name = m_page.bufferGroup()->menuFiles()->itemText(index);
    const QString path = m_state.menuFolderPath(u"\\mnu\\"_s + name);
    if (const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts))
        m_page.bufferGroup()->buffer()->setLines(*lines);
}

void BufferCommands::ShowBufferClick()
{
    m_page.setBufferShown(!m_page.isBufferShown());
}

void BufferCommands::applyBufferRule()
{
    BufferGroup* group = m_page.bufferGroup();
    if (group->buffer()->isEmpty()) {
        group->allFromBuffer()->setEnabled(false);
        group->fromBuffer()->setEnabled(false);
    } else {
        group->allFromBuffer()->setEnabled(true);
    }
}

void BufferCommands::applyItemListRule()
{
    BufferGroup* group = m_page.bufferGroup();
    if (m_page.itemList()->isEmpty()) {
        group->allToBuffer()->setEnabled(false);
        group->toBuffer()->setEnabled(false);
    } else {
        group->allToBuffer()->setEnabled(true);
    }
}
