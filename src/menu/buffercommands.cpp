#include "buffercommands.h"

#include "buffergroup.h"
#include "common/appstate.h"
#include "common/linelist.h"
#include "common/paths.h"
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
    connect(page.bufferGroup()->buffer(), &LineList::linesChanged, this,
            &BufferCommands::applyBufferRule);
    connect(page.itemList(), &LineList::linesChanged, this, &BufferCommands::applyItemListRule);
    applyBufferRule();
    applyItemListRule();
}

void BufferCommands::loadBufferFile()
{
    const QString path = m_state.programPath(u"\\Data\\Buffer.buf"_s);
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
