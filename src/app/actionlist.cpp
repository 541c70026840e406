/*
 * Creates the main window's commands and the clipboard entries of the text fields' context menus,
 * all owned by this object. Window commands are added to the window, so their keys work wherever
 * the focus is inside it. Clipboard entries are not added to any widget. Instead, installEditMenu
 * lists them in a menu built on each right-click, and m_menuField records which field they act on
 * while that menu is open. After the menu closes, they do nothing.
 */
#include "actionlist.h"

#include "common/clipboardentries.h"
#include "common/screenreader.h"
#include "common/translate.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

ActionList::ActionList(QWidget* window) : QObject(window)
{
    setObjectName(QStringLiteral("ActionList"));
    // The window's actions use Qt's default window-wide shortcut context. Entries with an empty
    // text have only a key, with nothing to show in a menu.
    newFileAction = windowAction(window, "NewFileAction", translate("Новый"), {Qt::Key_F1});
    saveAction = windowAction(window, "SaveAction", translate("Сохранить"), {Qt::Key_F2});
    openAction = windowAction(window, "OpenAction", translate("Открыть"), {Qt::Key_F3});
    cancelEditAction =
        windowAction(window, "CancelEditAction", translate("Отменить (F5)"), {Qt::Key_F5});
    clearFieldsAction =
        windowAction(window, "ClearFieldsAction", translate("Очистить (F7)"), {Qt::Key_F7});
    quitAction = windowAction(window, "QuitAction", translate("Выход (F10)"), {Qt::Key_F10});
    focusItemListAction =
        windowAction(window, "FocusItemListAction", QString(), {QKeySequence(Qt::ALT | Qt::Key_C)});
    moveLineUpAction =
        windowAction(window, "MoveLineUpAction", QString(), {QKeySequence(Qt::CTRL | Qt::Key_Up)});
    moveLineDownAction = windowAction(window, "MoveLineDownAction", QString(),
                                      {QKeySequence(Qt::CTRL | Qt::Key_Down)});
    // A text field with the focus keeps Del for its own text; elsewhere Del deletes the item.
    deleteLineAction =
        windowAction(window, "DeleteLineAction", QString(),
                     {QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::Key_Delete)});
    checkAction = windowAction(window, "CheckAction", translate("Проверить (F9)"), {Qt::Key_F9});
    phoneViewAction =
        windowAction(window, "PhoneViewAction", translate("Телефон (F6)"), {Qt::Key_F6});
    // These three start disabled; they work only once something enables them.
    cancelEditAction->setEnabled(false);
    moveLineUpAction->setEnabled(false);
    moveLineDownAction->setEnabled(false);

    // The entries keep the order in which they are created here, and installEditMenu lists them in
    // that order.
    cutAction = editAction("CutAction", "Вырезать", QKeySequence::Cut, ClipboardCommand::Cut);
    copyAction = editAction("CopyAction", "Копировать", QKeySequence::Copy, ClipboardCommand::Copy);
    pasteAction =
        editAction("PasteAction", "Вставить", QKeySequence::Paste, ClipboardCommand::Paste);
    deleteTextAction =
        editAction("DeleteTextAction", "Удалить", QKeySequence::Delete, ClipboardCommand::Delete);
    selectAllAction = editAction("SelectAllAction", "Выделить все", QKeySequence::SelectAll,
                                 ClipboardCommand::SelectAll);
}

// Converts the Latin-1 object name so tests and callers can find the action by name. Each action
// is owned by this object, not by the window it is added to.
QAction* ActionList::windowAction(QWidget* window, const char* objectName, const QString& text,
                                  const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcuts(keys);
    window->addAction(action);
    return action;
}

QAction* ActionList::editAction(const char* objectName, const char* text, const QKeySequence& key,
                                ClipboardCommand command)
{
    // The text is translated here, so the caller passes the untranslated source string.
    auto* action = new QAction(translate(text), this);
    action->setObjectName(QString::fromLatin1(objectName));
    // The key is shown in the menu; the field itself handles it while it has the focus.
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    // The pair keeps the command with its action, so the menu can decide before each showing
    // whether the entry applies.
    m_editEntries.append({action, command});
    // Acts only on the field whose menu is open. m_menuField is null at any other time, so a
    // trigger then does nothing.
    connect(action, &QAction::triggered, this, [this, command] {
        if (m_menuField)
            runClipboardCommand(command, *m_menuField);
    });
    return action;
}

void ActionList::installEditMenu(QLineEdit* field)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& at) {
        // The field gets the focus before the menu appears, so the clipboard command works on the
        // field that was clicked.
        field->setFocus(Qt::PopupFocusReason);
        m_menuField = field;
        QMenu menu(field);
        menu.setObjectName(QStringLiteral("ClipboardMenu"));
        closePopupWhenChosen(menu);
        // The enabled state is worked out again on every opening, because the field's text,
        // selection and the clipboard can all change between openings.
        for (const auto& [entry, command] : std::as_const(m_editEntries)) {
            entry->setEnabled(clipboardCommandApplies(command, *field));
            menu.addAction(entry);
        }
        // exec blocks until the menu closes, and any chosen entry runs before it returns. Only
        // then is the field cleared, so the triggered handler still sees it.
        menu.exec(field->mapToGlobal(at));
        m_menuField = nullptr;
    });
}
