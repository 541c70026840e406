#pragma once

#include "common/appstate.h"
#include "support/scriptedprompts.h"
#include "support/tempworkspace.h"

#include <QTest>
#include <QWidget>

#include <memory>

class MainWindow;
class WindowSet;

// The real editor in a temporary ProgramDir, answered by scripted prompts. Write the workspace's
// files first, then start it.
class EditorFixture
{
public:
    EditorFixture();
    ~EditorFixture();

    TempWorkspace workspace; // ProgramDir
    AppState state;
    ScriptedPrompts prompts;

    // Creates the windows (running the main window's creation) and shows the main window.
    void start(const QString& commandLineFile = QString());
    MainWindow& window() const;
    bool quitConfirmed() const { return m_quitConfirmed; }

    // A control of the main window by its name; fails the test when it is missing.
    template <typename T> T* find(const char* objectName) const
    {
        T* found = findOrNull<T>(objectName);
        if (!found)
            qFatal("no control named %s", objectName);
        return found;
    }
    template <typename T> T* findOrNull(const char* objectName) const
    {
        return rootWidget()->findChild<T*>(QString::fromLatin1(objectName));
    }

    // Triggers a command of the main window by its name, as its key or menu entry does; fails
    // the test when the command is missing or disabled.
    void trigger(const char* command) const;

    // Paths below the default menu folder, ProgramDir/Data/sMenu.
    QString menuFolderFile(const QString& relative) const;
    QString writeMenuFolderFile(const QString& relative, const QByteArray& bytes);
    // Puts the editor's own English dictionary into the workspace, as Data\language.lng.
    void installDictionary();

private:
    QWidget* rootWidget() const;
    std::unique_ptr<WindowSet> m_windows;
    bool m_quitConfirmed = false;
};
