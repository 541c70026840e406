/*
 * Builds a text field's clipboard context menu. addClipboardEntries adds one action per command.
 * Triggering an action runs runClipboardCommand on the field, and just before each showing the
 * menu asks clipboardCommandApplies for every entry. setFieldContextMenu makes the field pop such
 * a menu up on its own context-menu request.
 */
#include "clipboardentries.h"

#include "translate.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

bool clipboardCommandApplies(ClipboardCommand command, const QLineEdit& field)
{
    const bool editable = !field.isReadOnly();
    switch (command) {
    case ClipboardCommand::Cut:
    case ClipboardCommand::Delete:
        return editable && field.hasSelectedText();
    case ClipboardCommand::Copy:
        return field.hasSelectedText();
    case ClipboardCommand::Paste:
        return editable;
    case ClipboardCommand::SelectAll:
        // Select-all needs only some text, so it stays offered in a read-only field, as copying
        // does.
        return !field.text().isEmpty();
    }
    // Only reached for a value outside the enumeration, which then counts as not applying.
    return false;
}

void runClipboardCommand(ClipboardCommand command, QLineEdit& field)
{
    switch (command) {
    case ClipboardCommand::Cut:
        field.cut();
        break;
    case ClipboardCommand::Copy:
        field.copy();
        break;
    case ClipboardCommand::Paste:
        field.paste();
        break;
    case ClipboardCommand::Delete:
        field.del();
        break;
    case ClipboardCommand::SelectAll:
        field.selectAll();
        break;
    }
}

void addClipboardEntries(QMenu& menu, QLineEdit& field)
{
    const std::pair<ClipboardCommand, QString> entries[] = {
        {ClipboardCommand::Cut, translate("&1 Вырезать")},
        {ClipboardCommand::Copy, translate("&2 Копировать")},
        {ClipboardCommand::Paste, translate("&3 Вставить")},
        {ClipboardCommand::Delete, translate("&4 Удалить")},
        {ClipboardCommand::SelectAll, translate("&5 Выделить все")},
    };
    for (const auto& [entryCommand, text] : entries) {
        // A structured binding cannot be captured by every compiler the fuzz build uses.
        const ClipboardCommand command = entryCommand;
        // The separator sets Select All apart from the four entries that use the clipboard or
        // delete.
        if (command == ClipboardCommand::SelectAll)
            menu.addSeparator();
        QAction* entry = menu.addAction(text);
        // The field is the connection's context object, so the connection is dropped if the field
        // is destroyed before the menu.
        QObject::connect(entry, &QAction::triggered, &field,
                         [&field, command] { runClipboardCommand(command, field); });
        // The enabled state is decided anew each time the menu is about to show, so it follows the
        // field's selection, text and read-only state at that moment.
        QObject::connect(&menu, &QMenu::aboutToShow, entry, [entry, &field, command] {
            entry->setEnabled(clipboardCommandApplies(command, field));
        });
    }
}

void setFieldContextMenu(QLineEdit& field, QMenu& menu)
{
    field.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&field, &QWidget::customContextMenuRequested, &menu,
                     [&field, &menu](const QPoint& at) {
                         // The field takes the focus first, so the commands act on the field that
                         // was clicked. The point is mapped from field to screen coordinates for
                         // popup.
                         field.setFocus(Qt::PopupFocusReason);
                         menu.popup(field.mapToGlobal(at));
                     });
}
