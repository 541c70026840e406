#pragma once

#include <QWidget>

class AppState;
class QPushButton;

// The static About page: the program's name and version, credits and the version history button.
class AboutPage : public QWidget
{
    Q_OBJECT

public:
    explicit AboutPage(const AppState& state, QWidget* parent = nullptr);

    // The version history button shows only when Data\changelog.txt existed at start.
    void setHistoryAvailable(bool available);

private:
    // Opens the version history, Data\changelog.txt, in the desktop's viewer for text.
    void showVersionHistory();

    const AppState& m_state;
    QPushButton* m_history;
};
