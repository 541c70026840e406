#include "cfgfilecommands.h"

#include "cfgeditorpage.h"
#include "cfgvaluecommands.h"
#include "common/appstate.h"
#include "common/documenthistory.h"
#include "common/linelist.h"
#include "common/paths.h"
#include "common/statusline.h"
#include "common/translate.h"
#include "platform/prompts.h"
#include "platform/reportedfiles.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Both file dialogs offer menu.cfg first and every file second.
FileDialogSpec cfgFileDialog(const char* title)
{
    FileDialogSpec spec;
    spec.title = translate(title);
    spec.filter = translate("menu.cfg (menu.cfg);;Все файлы (*)");
    return spec;
}

// The dialog that opens a menu.cfg.
FileDialogSpec openCfgDialog()
{
    return cfgFileDialog("Открыть menu.cfg...");
}

// The dialog that saves menu.cfg elsewhere. It replaces an existing file without asking.
FileDialogSpec saveCfgAsDialog()
{
    FileDialogSpec spec = cfgFileDialog("Сохранить menu.cfg как...");
    spec.defaultName = u"menu.cfg"_s;
    return spec;
}

} // namespace

CfgFileCommands::CfgFileCommands(AppState& state, Prompts& prompts, CfgEditorPage& page,
                                 CfgValueCommands& values, QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_page(page), m_values(values),
      m_diskChanges(prompts)
{
    setObjectName(u"CfgFileCommands"_s);
    connect(page.openButton(), &QPushButton::clicked, this, &CfgFileCommands::open);
    connect(page.reloadButton(), &QPushButton::clicked, this, &CfgFileCommands::reload);
    connect(page.saveButton(), &QPushButton::clicked, this, &CfgFileCommands::save);
    connect(page.saveInWorkspaceButton(), &QPushButton::clicked, this,
            &CfgFileCommands::saveInWorkspace);
    connect(page.saveAsButton(), &QPushButton::clicked, this, &CfgFileCommands::saveAs);
    // Undoing back to the saved lines clears the changed mark; undoing past them sets it.
    connect(&page.history(), &DocumentHistory::changedSinceSaved, &state, &AppState::setCfgChanged);
    connect(&m_watch, &FileWatch::fileChanged, this, &CfgFileCommands::cfgFileChangedOnDisk);
    connect(&m_watch, &FileWatch::fileRemoved, this, &CfgFileCommands::cfgFileRemovedOnDisk);
}

void CfgFileCommands::setCfgPath(const QString& path)
{
    m_state.setCfgPath(path);
    m_watch.watch({path});
}

void CfgFileCommands::cfgFileChangedOnDisk(const QString& path)
{
    // A menu.cfg that was missing may have just arrived (fetched from the phone, say): from now
    // on it is the file shown, whether or not its lines are taken.
    m_page.fileNameLabel()->setText(QDir::toNativeSeparators(path));
    offerFileCommands(true);
    const std::optional<QStringList> lines =
        m_diskChanges.linesToTake(path, m_page.cfgList()->lines(), m_state.cfgChanged());
    if (!lines)
        return;
    showLines(*lines);
    m_state.setCfgChanged(false);
    m_values.resetEditorArea();
    m_page.statusLine()->showStatus(DiskChanges::reloadedStatus(path));
    Q_EMIT previewRefreshRequested();
}

void CfgFileCommands::cfgFileRemovedOnDisk(const QString& path)
{
    m_page.statusLine()->showStatus(DiskChanges::removedStatus(path));
}

bool CfgFileCommands::loadWorkspaceCfg()
{
    setCfgPath(m_state.menuFolderPath(u"\\data\\menu.cfg"_s));
    const QString& path = m_state.cfgPath();
    const bool found = fileExists(path) && readLinesFrom(path);
    if (found) {
        m_page.fileNameLabel()->setText(QDir::toNativeSeparators(path));
    } else {
        showLines(m_page.defaultLines()->lines());
        m_page.fileNameLabel()->setText(translate("Не найден ") + QDir::toNativeSeparators(path));
    }
    m_page.cfgList()->setEnabled(true);
    offerFileCommands(found);
    // A box left showing would write into whatever line is selected next.
    m_values.resetEditorArea();
    return found;
}

void CfgFileCommands::open()
{
    if (m_state.cfgChanged() &&
        !m_prompts.ask(programCaption(), translate("Данные не сохранены. Продолжать?")))
        return;
    const QString path = m_prompts.openFileName(openCfgDialog());
    if (path.isEmpty())
        return;
    // The chosen file becomes CfgPath only once it has been read, so that a later Save cannot
    // write the old lines over a file that could not be read.
    if (!readLinesFrom(path))
        return;
    bindToFile(path);
    m_state.setCfgChanged(false);
    m_values.resetEditorArea();
    Q_EMIT previewRefreshRequested();
}

void CfgFileCommands::reload()
{
    // Reloading is how unsaved edits are thrown away, so it asks nothing. Without a file the
    // lines stay, but they count as unchanged.
    const QString& path = m_state.cfgPath();
    if (fileExists(path) && !readLinesFrom(path))
        return;
    m_state.setCfgChanged(false);
    m_values.resetEditorArea();
    Q_EMIT previewRefreshRequested();
}

void CfgFileCommands::save()
{
    writeLinesTo(m_state.cfgPath());
}

void CfgFileCommands::saveInWorkspace()
{
    // This is how a workspace without menu.cfg gets one; from then on it can be reloaded and
    // saved. After Open or Save as it writes the file they chose.
    const QString path = m_state.cfgPath();
    if (!writeLinesTo(path))
        return;
    bindToFile(path);
    offerFileCommands(true);
}

void CfgFileCommands::saveAs()
{
    const QString path = m_prompts.saveFileName(saveCfgAsDialog());
    if (path.isEmpty())
        return;
    // As with Open, the file becomes CfgPath only once it has been written.
    if (writeLinesTo(path))
        bindToFile(path);
}

bool CfgFileCommands::readLinesFrom(const QString& path)
{
    const std::optional<QStringList> lines = readLinesOrReport(path, m_prompts);
    if (!lines)
        return false;
    showLines(*lines);
    return true;
}

// Lines read anew have no history to undo into.
void CfgFileCommands::showLines(const QStringList& lines)
{
    m_page.cfgList()->setLines(lines);
    m_page.history().clear();
}

void CfgFileCommands::bindToFile(const QString& path)
{
    setCfgPath(path);
    m_page.fileNameLabel()->setText(QDir::toNativeSeparators(path));
}

bool CfgFileCommands::writeLinesTo(const QString& path)
{
    if (!writeLinesOrReport(path, m_page.cfgList()->lines(), m_prompts))
        return false;
    m_page.history().markSaved();
    m_state.setCfgChanged(false);
    return true;
}

void CfgFileCommands::offerFileCommands(bool offered)
{
    m_page.reloadButton()->setEnabled(offered);
    m_page.saveButton()->setEnabled(offered);
}
