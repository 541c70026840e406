#pragma once

#include <QLabel>
#include <QTimer>

// A line of a page that tells, for a while, what happened without the user's command (a file
// changed on disk), and otherwise shows its resting text (a help line, or nothing).
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    // restingText is Russian, shown in the current language; null for an empty line.
    explicit StatusLine(const char* restingText, QWidget* parent = nullptr);

    void showStatus(const QString& text);

private:
    void showRestingText();

    const char* m_restingText;
    QTimer m_timer;
};
