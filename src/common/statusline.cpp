#include "statusline.h"

#include "translate.h"

namespace {
// How long a status stands before the resting text comes back.
constexpr int statusMilliseconds = 10000;
} // namespace

StatusLine::StatusLine(const char* restingText, QWidget* parent)
    : QLabel(parent), m_restingText(restingText)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(statusMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &StatusLine::showRestingText);
    showRestingText();
}

void StatusLine::showStatus(const QString& text)
{
    setText(text);
    m_timer.start();
}

void StatusLine::showRestingText()
{
    setText(m_restingText ? translate(m_restingText) : QString());
}
