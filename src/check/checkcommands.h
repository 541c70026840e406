#pragma once

#include <QObject>

class AppState;
class CheckWindow;
class LineList;
struct Finding;

// "Проверить": checks the menu folder as the editor holds it (the open menu file's and
// menu.cfg's unsaved edits included) and lists the findings in the check window, which stays
// open beside the editor. A finding's double click asks for its line to be shown.
class CheckCommands : public QObject
{
    Q_OBJECT

public:
    CheckCommands(AppState& state, const LineList& menuLines, const LineList& cfgLines,
                  CheckWindow& window, QObject* parent = nullptr);

    void runCheck();

Q_SIGNALS:
    // Show this line (counted from 1; 0 for the file as a whole) of a menu file.
    void menuLineRequested(const QString& path, int line);
    // Show this line of the menu.cfg being edited.
    void cfgLineRequested(int line);

private:
    void showFinding(const Finding& finding);

    AppState& m_state;
    const LineList& m_menuLines;
    const LineList& m_cfgLines;
    CheckWindow& m_window;
};
