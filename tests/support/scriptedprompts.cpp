/*
 * Answers the editor's prompts for tests. Each call records what was shown, then takes the next
 * answer from the queue for its kind, first in first out. An empty queue gives the refusing answer
 * (false, an empty path or Rejected) and adds the prompt to m_unanswered. Open and save dialogs
 * share one file queue.
 */
#include "scriptedprompts.h"

#include <QDialog>

QList<ScriptedPrompts::Shown> ScriptedPrompts::shownOf(Kind kind) const
{
    QList<Shown> found;
    for (const Shown& shown : m_shown) {
        if (shown.kind == kind)
            found.append(shown);
    }
    return found;
}

void ScriptedPrompts::clear()
{
    m_shown.clear();
    m_fileDialogs.clear();
    m_unanswered.clear();
}

void ScriptedPrompts::record(Kind kind, const QString& title, const QString& text)
{
    m_shown.append({kind, title, text});
}

bool ScriptedPrompts::ask(const QString& title, const QString& text)
{
    record(Kind::Question, title, text);
    if (m_answers.empty()) {
        m_unanswered.append(text);
        return false;
    }
    const bool yes = m_answers.front();
    m_answers.pop_front();
    return yes;
}

void ScriptedPrompts::warn(const QString& title, const QString& text)
{
    record(Kind::Warning, title, text);
}

void ScriptedPrompts::inform(const QString& title, const QString& text)
{
    record(Kind::Information, title, text);
}

void ScriptedPrompts::message(const QString& text)
{
    record(Kind::Message, QString(), text);
}

void ScriptedPrompts::error(const QString& text)
{
    record(Kind::Error, QString(), text);
}

QString ScriptedPrompts::nextPath(std::deque<QString>& queue, Kind kind, const QString& title)
{
    // Path dialogs are recorded with an empty text, and their title is what names them in
    // unanswered.
    record(kind, title, QString());
    if (queue.empty()) {
        m_unanswered.append(title);
        return QString();
    }
    const QString path = queue.front();
    queue.pop_front();
    return path;
}

QString ScriptedPrompts::openFileName(const FileDialogSpec& spec)
{
    m_fileDialogs.append(spec);
    return nextPath(m_files, Kind::OpenFile, spec.title);
}

QString ScriptedPrompts::saveFileName(const FileDialogSpec& spec)
{
    m_fileDialogs.append(spec);
    return nextPath(m_files, Kind::SaveFile, spec.title);
}

QString ScriptedPrompts::existingFolder(const QString& title, const QString&)
{
    return nextPath(m_folders, Kind::Folder, title);
}

bool ScriptedPrompts::chooseColor(QColor& colour)
{
    // The text is the colour the dialog opens with.
    record(Kind::Colour, QString(), colour.name(QColor::HexArgb));
    if (m_colours.empty()) {
        m_unanswered.append(QStringLiteral("colour"));
        return false;
    }
    colour = m_colours.front();
    m_colours.pop_front();
    return true;
}

int ScriptedPrompts::exec(QDialog& dialog)
{
    // The dialog's object name is recorded as the text.
    record(Kind::Dialog, dialog.windowTitle(), dialog.objectName());
    if (m_dialogs.empty()) {
        m_unanswered.append(dialog.windowTitle());
        return QDialog::Rejected;
    }
    // The script is taken off the queue before it runs, so a dialog that the script opens takes
    // the next script in line.
    DialogScript script = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    // The result starts as Rejected, so a script that neither accepts nor rejects yields Rejected;
    // show makes the dialog visible to the script without a modal loop.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    script(dialog);
    dialog.hide();
    return dialog.result();
}
