#pragma once

#include <QFutureWatcher>
#include <QList>
#include <QObject>

class AppState;
class CheckWindow;
class LineList;
struct Finding;

// "Проверить": checks the menu folder as the editor holds it (the open menu file's and
// menu.cfg's unsaved edits included) and lists the findings in the check window, which stays
// open beside the editor. A finding's double click asks for its line to be shown.
//
// The check reads every file of the menu folder, which takes a while for a large one: it runs
// on a thread of its own, on copies of the paths and lines taken when it starts, so the editor
// keeps answering meanwhile. A check started while another runs replaces it: the older one is
// told to stop and its findings are never shown.
class CheckCommands : public QObject
{
    Q_OBJECT

public:
    CheckCommands(AppState& state, const LineList& menuLines, const LineList& cfgLines,
                  CheckWindow& window, QObject* parent = nullptr);
    ~CheckCommands() override;

    // Checks and brings the check window up.
    void runCheck();

Q_SIGNALS:
    // Show this line (counted from 1; 0 for the file as a whole) of a menu file.
    void menuLineRequested(const QString& path, int line);
    // Show this line of the menu.cfg being edited.
    void cfgLineRequested(int line);

private:
    // Checks anew into the window as it is.
    void startCheck();
    void showFinding(const Finding& finding);
    void checkEnded(QFutureWatcher<QList<Finding>>* watcher, const QString& menuFolder);

    AppState& m_state;
    const LineList& m_menuLines;
    const LineList& m_cfgLines;
    CheckWindow& m_window;
    // The running check whose findings are to be shown; older ones may still be ending.
    QFutureWatcher<QList<Finding>>* m_latest = nullptr;
};
