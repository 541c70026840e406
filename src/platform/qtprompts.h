/*
 * Declares the Qt-backed Prompts, which holds the application state for titles and a parent window
 * that is given after construction.
 */
#pragma once

#include "platform/prompts.h"

#include <QPointer>

// Prompts shown as Qt's message boxes and dialogs, owned by a parent window.
class AppState;

class QtPrompts : public Prompts
{
public:
    explicit QtPrompts(const AppState& state) : m_state(state) {}
    // Until this is called, every box opens without a parent.
    void setParent(QWidget* parent) { m_parent = parent; }

    bool ask(const QString& title, const QString& text) override;
    void warn(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    void message(const QString& text) override;
    void error(const QString& text) override;
    QString openFileName(const FileDialogSpec& spec) override;
    QString saveFileName(const FileDialogSpec& spec) override;
    QString existingFolder(const QString& title, const QString& startFolder) override;
    bool chooseColor(QColor& colour) override;
    int exec(QDialog& dialog) override;

private:
    const AppState& m_state;
    // A guarded pointer: once the parent window is destroyed it reads null, and later boxes open
    // without a parent.
    QPointer<QWidget> m_parent;
};
