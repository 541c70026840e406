/*
 * Drives the real editor for tests over a temporary workspace. The constructor hands the workspace
 * root to the application state, and start builds the window set over that state and the scripted
 * prompts. The other helpers reach the main window's named controls and actions. Files must be
 * written into the workspace before start, and window, find and trigger need start to have run,
 * because m_windows stays null until then.
 */
#include "editorfixture.h"

#include "app/mainwindow.h"
#include "app/windowset.h"

#include <QAction>
#include <QFile>

EditorFixture::EditorFixture() : state(workspace.root()) {}

EditorFixture::~EditorFixture() = default;

void EditorFixture::start(const QString& commandLineFile)
{
    // The window set gets the fixture's own state and prompts, so its prompts are answered from
    // the test's queues.
    m_windows = std::make_unique<WindowSet>(state, prompts, commandLineFile);
    MainWindow& form = m_windows->mainWindow();
    QObject::connect(&form, &MainWindow::quitConfirmed, &form, [this] { m_quitConfirmed = true; });
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        qWarning("the main window did not become active");
}

MainWindow& EditorFixture::window() const
{
    return m_windows->mainWindow();
}

QWidget* EditorFixture::rootWidget() const
{
    return &m_windows->mainWindow();
}

QString EditorFixture::menuFolderFile(const QString& relative) const
{
    return workspace.path(QStringLiteral("Data/sMenu/") + relative);
}

QString EditorFixture::writeMenuFolderFile(const QString& relative, const QByteArray& bytes)
{
    return workspace.writeFile(QStringLiteral("Data/sMenu/") + relative, bytes);
}

void EditorFixture::installDictionary()
{
    QFile dictionary(QStringLiteral(TAVU_DICTIONARY));
    if (!dictionary.open(QIODevice::ReadOnly))
        qFatal("the dictionary %s was not built", TAVU_DICTIONARY);
    workspace.writeFile(QStringLiteral("Data/language.lng"), dictionary.readAll());
}

void EditorFixture::trigger(const char* command) const
{
    QAction* action = window().findChild<QAction*>(QString::fromLatin1(command));
    QVERIFY2(action, command);
    QVERIFY2(action->isEnabled(), command);
    action->trigger();
}
