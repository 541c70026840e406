/*
 * Runs the menu-folder check on a QtConcurrent thread and shows its result in the check window.
 * startCheck copies the paths and the open documents' lines into a CheckInput, cancels the
 * previous run and starts a new one under a QFutureWatcher parented to this object. checkEnded
 * deletes each finished watcher and shows findings only from m_latest. The destructor cancels and
 * awaits any watcher still alive, and showFinding turns a chosen finding into a request for its
 * cfg or menu line.
 */
#include "checkcommands.h"

#include "checkwindow.h"
#include "common/appstate.h"
#include "common/linelist.h"
#include "common/paths.h"

#include <QDir>
#include <QPromise>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

CheckCommands::CheckCommands(AppState& state, const LineList& menuLines, const LineList& cfgLines,
                             CheckWindow& window, QObject* parent)
    : QObject(parent), m_state(state), m_menuLines(menuLines), m_cfgLines(cfgLines),
      m_window(window)
{
    setObjectName(u"CheckCommands"_s);
    connect(&window, &CheckWindow::recheckRequested, this, &CheckCommands::startCheck);
    connect(&window, &CheckWindow::findingActivated, this, &CheckCommands::showFinding);
}

CheckCommands::~CheckCommands()
{
    // A check still running is told to stop and waited for, so that none outlives the editor.
    const auto running = findChildren<QFutureWatcher<QList<Finding>>*>(Qt::FindDirectChildrenOnly);
    for (auto* watcher : running)
        watcher->future().cancel();
    for (auto* watcher : running)
        watcher->future().waitForFinished();
}

void CheckCommands::runCheck()
{
    startCheck();
    m_window.present();
}

void CheckCommands::startCheck()
{
    // The check gets copies of the paths and the lines as they are now, never a widget.
    CheckInput input;
    input.menuFolder = m_state.menuFolder();
    input.programDir = m_state.programDir();
    // With no open menu file, the check reads only what is on disk for it.
    if (!m_state.menuPath().isEmpty())
        input.openDocuments.insert(m_state.menuPath(), m_menuLines.lines());
    // Without a menu.cfg on disk the editor shows the default lines; they count only once
    // edited.
    if (fileExists(m_state.cfgPath()) || m_state.cfgChanged())
        input.openDocuments.insert(m_state.cfgPath(), m_cfgLines.lines());
    // The older run's watcher still finishes; checkEnded then deletes it and ignores its result.
    if (m_latest)
        m_latest->future().cancel();
    auto* watcher = new QFutureWatcher<QList<Finding>>(this);
    m_latest = watcher;
    // The folder is captured at start, so findings are shown against the folder they were checked
    // in.
    connect(
        watcher, &QFutureWatcherBase::finished, this,
        [this, watcher, menuFolder = m_state.menuFolder()] { checkEnded(watcher, menuFolder); });
    watcher->setFuture(
        QtConcurrent::run([input = std::move(input)](QPromise<QList<Finding>>& promise) {
            QList<Finding> findings =
                checkWorkspace(input, [&promise] { return promise.isCanceled(); });
            // A cancelled run adds no result, which keeps resultCount at 0 in checkEnded.
            if (!promise.isCanceled())
                promise.addResult(std::move(findings));
        }));

    m_window.showChecking();
}

void CheckCommands::checkEnded(QFutureWatcher<QList<Finding>>* watcher, const QString& menuFolder)
{
    // Every finished watcher is deleted, but only the latest one shows anything.
    watcher->deleteLater();
    if (watcher != m_latest)
        return;
    m_latest = nullptr;
    const QFuture<QList<Finding>> future = watcher->future();
    if (future.resultCount() > 0)
        m_window.showFindings(future.result(), menuFolder);
}

void CheckCommands::showFinding(const Finding& finding)
{
    // The path is compared with '/' separators. A cfg match sends only the line, a .mnu file in
    // any letter case sends path and line, and any other file sends nothing.
    const QString path = QDir::fromNativeSeparators(finding.file);
    if (path == m_state.cfgPath())
        Q_EMIT cfgLineRequested(finding.line);
    else if (path.endsWith(u".mnu"_s, Qt::CaseInsensitive))
        Q_EMIT menuLineRequested(path, finding.line);
}
