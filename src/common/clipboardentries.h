#pragma once

#include <QList>

class QAction;
class QLineEdit;
class QMenu;

// The clipboard commands of a text field, in the order its context menus list them.
enum class ClipboardCommand
{
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
};

// Whether a command can act on the field now: cutting, pasting and deleting need an editable
// field, cutting, copying and deleting a selection, selecting all some text.
bool clipboardCommandApplies(ClipboardCommand command, const QLineEdit& field);
void runClipboardCommand(ClipboardCommand command, QLineEdit& field);

// Adds the numbered clipboard entries "&1 Вырезать" to "&5 Выделить все" for one field to its
// own context menu; each is enabled, as the menu opens, while it applies.
void addClipboardEntries(QMenu& menu, QLineEdit& field);

// Makes menu the field's context menu: a right click or the menu key focuses the field and pops
// the menu up at the pointer.
void setFieldContextMenu(QLineEdit& field, QMenu& menu);
