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
    NewAct = windowAction(window, "NewAct", Translate("Новый"), {Qt::Key_F1});
    SaveAct = windowAction(window, "SaveAct", Translate("Сохранить"), {Qt::Key_F2});
    OpenAct = windowAction(window, "OpenAct", Translate("Открыть"), {Qt::Key_F3});
    CancelAct = windowAction(window, "CancelAct", Translate("Отменить (F5)"), {Qt::Key_F5});
    ClearFileds = windowAction(window, "ClearFileds", Translate("Очистить (F7)"), {Qt::Key_F7});
    QuitAct = windowAction(window, "QuitAct", Translate("Выход (F10)"), {Qt::Key_F10});
    FocusOnCF = windowAction(window, "FocusOnCF", QString(), {QKeySequence(Qt::ALT | Qt::Key_C)});
    MoveStringUp =
        windowAction(window, "MoveStringUp", QString(), {QKeySequence(Qt::CTRL | Qt::Key_Up)});
    MoveStringDown =
        windowAction(window, "MoveStringDown", QString(), {QKeySequence(Qt::CTRL | Qt::Key_Down)});
    // A text field with the focus keeps Del for its own text; elsewhere Del deletes the item.
    DelAct = windowAction(window, "DelAct", QString(),
                          {QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::Key_Delete)});
    CheckAct = windowAction(window, "CheckAct", Translate("Проверить (F9)"), {Qt::Key_F9});
    CancelAct->setEnabled(false);
    MoveStringUp->setEnabled(false);
    MoveStringDown->setEnabled(false);

    EditCut1 = editAction("EditCut1", "Вырезать", QKeySequence::Cut, ClipboardCommand::Cut);
    EditCopy1 = editAction("EditCopy1", "Копировать", QKeySequence::Copy, ClipboardCommand::Copy);
    EditPaste1 = editAction("EditPaste1", "Вставить", QKeySequence::Paste, ClipboardCommand::Paste);
    EditDelete1 =
        editAction("EditDelete1", "Удалить", QKeySequence::Delete, ClipboardCommand::Delete);
    EditSelectAll1 = editAction("EditSelectAll1", "Выделить все", QKeySequence::SelectAll,
                                ClipboardCommand::SelectAll);
}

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
    auto* action = new QAction(Translate(text), this);
    action->setObjectName(QString::fromLatin1(objectName));
    // The key is shown in the menu; the field itself handles it while it has the focus.
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    m_editEntries.append({action, command});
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
        field->setFocus(Qt::PopupFocusReason);
        m_menuField = field;
        QMenu menu(field);
        menu.setObjectName(QStringLiteral("StEditMenu"));
        closePopupWhenChosen(menu);
        for (const auto& [entry, command] : std::as_const(m_editEntries)) {
            entry->setEnabled(clipboardCommandApplies(command, *field));
            menu.addAction(entry);
        }
        menu.exec(field->mapToGlobal(at));
        m_menuField = nullptr;
    });
}
