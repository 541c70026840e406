/*
 * Implements each Prompts call with a QMessageBox, QFileDialog or QColorDialog parented to
 * m_parent, turning carriage returns in texts into line feeds first; message and error take their
 * title from the application state.
 */
#include "qtprompts.h"

#include "common/appstate.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {
// Texts may end their lines with a lone carriage return, as the start-up warnings do; a message
// box breaks lines only at line feeds.
QString displayed(const QString& text)
{
    QString shown = text;
    // Pairs go first, so "a\r\nb" becomes "a\nb" with one break, not two; a lone \r then becomes
    // \n as well.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}
} // namespace

bool QtPrompts::ask(const QString& title, const QString& text)
{
    // Any answer but Yes returns false.
    return QMessageBox::question(m_parent, title, displayed(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void QtPrompts::warn(const QString& title, const QString& text)
{
    QMessageBox::warning(m_parent, title, displayed(text));
}

void QtPrompts::inform(const QString& title, const QString& text)
{
    QMessageBox::information(m_parent, title, displayed(text));
}

void QtPrompts::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, m_state.applicationTitle(), displayed(text),
                    QMessageBox::Ok, m_parent);
    box.exec();
}

void QtPrompts::error(const QString& text)
{
    QMessageBox::critical(m_parent, m_state.applicationTitle(), displayed(text));
}

QString QtPrompts::openFileName(const FileDialogSpec& spec)
{
    return QFileDialog::getOpenFileName(m_parent, spec.title, spec.folder, spec.filter);
}

QString QtPrompts::saveFileName(const FileDialogSpec& spec)
{
    QFileDialog dialog(m_parent, spec.title, spec.folder, spec.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The program asks its own questions about replacing; the dialog adds no suffix either.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // An empty defaultName leaves the dialog's own file choice untouched.
    if (!spec.defaultName.isEmpty())
        dialog.selectFile(spec.defaultName);
    // Cancelling, or accepting with no file selected, gives an empty string, as the interface
    // requires for a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtPrompts::existingFolder(const QString& title, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(m_parent, title, startFolder);
}

bool QtPrompts::chooseColor(QColor& colour)
{
    const QColor chosen = QColorDialog::getColor(colour, m_parent);
    // getColor returns an invalid colour on cancel; colour is then left as it was.
    if (!chosen.isValid())
        return false;
    colour = chosen;
    return true;
}

int QtPrompts::exec(QDialog& dialog)
{
    // Runs the dialog's own modal loop and blocks until it closes.
    return dialog.exec();
}
