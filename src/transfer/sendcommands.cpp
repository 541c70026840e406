#include "sendcommands.h"

#include "common/appstate.h"
#include "common/linelist.h"
#include "common/paths.h"
#include "common/translate.h"
#include "platform/prompts.h"
#include "platform/reportedfiles.h"
#include "platform/runprogram.h"
#include "sendcommandline.h"
#include "senddestinationdialog.h"

#include <QDir>

using namespace Qt::StringLiterals;

SendCommands::SendCommands(AppState& state, Prompts& prompts, const LineList& cfgLines,
                           const LineList& menuLines, QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_cfgLines(cfgLines),
      m_menuLines(menuLines), m_cfgKind{QString(), defaultCfgSendFolder}, m_menuKind{
                                                                              QString(),
                                                                              defaultMenuSendFolder}
{
    setObjectName(u"SendCommands"_s);
}

void SendCommands::setDialog(SendDestinationDialog& dialog)
{
    m_dialog = &dialog;
}

void SendCommands::selectFirstDrive()
{
    m_dialog->selectFirstDrive();
}

void SendCommands::sendCfg()
{
    send(m_state.cfgPath(), m_cfgLines.lines(), m_state.cfgChanged(), m_cfgKind);
}

void SendCommands::sendMenuFile()
{
    send(m_state.menuPath(), m_menuLines.lines(), m_state.menuChanged(), m_menuKind);
}

// The set-up tool is told the current menu file and destination, as a send would be; nothing is
// saved or asked first.
void SendCommands::startCobexSetup()
{
    startTool("obexsetup.exe", m_state.menuPath());
}

// The file is saved before the destination is asked for, so the tool always copies what the
// editor shows; the changed mark stays, as nothing was saved by the user's own command.
void SendCommands::send(const QString& path, const QStringList& lines, bool unsavedChanges,
                        Kind& kind)
{
    if (unsavedChanges &&
        !m_prompts.ask(programCaption(), translate("Данные не сохранены. Продолжать?")))
        return;
    if (!writeLinesOrReport(path, lines, m_prompts))
        return;
    m_dialog->setFolder(kind.rememberedFolder.isEmpty() ? QString::fromLatin1(kind.defaultFolder)
                                                        : kind.rememberedFolder);
    if (m_prompts.exec(*m_dialog) != QDialog::Accepted)
        return;
    kind.rememberedFolder = m_dialog->folder();
    startTool("obexcopy.exe", path);
}

void SendCommands::startTool(const char* tool, const QString& path)
{
    const QString program = m_state.programPath(u"\\Data\\cobex\\"_s + QString::fromLatin1(tool));
    const QString fileName = path.isEmpty() ? QString() : fileNamePart(path);
    const QStringList arguments =
        toolArguments(fileName, m_dialog->driveName(), m_dialog->folder());
    const QString folder = path.isEmpty() ? QString() : QDir::toNativeSeparators(folderPart(path));
    const QString error = runProgram(program, arguments, folder);
    if (!error.isEmpty())
        m_prompts.error(error);
}
