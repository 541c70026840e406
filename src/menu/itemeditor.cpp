/*
 * Connects the panel's buttons, the item list's double click and the shared cancel action to the
 * editing steps. Loading keeps the chosen row as a persistent model index and turns on Change,
 * Cancel and the page's delete button. Add appends a line and Change replaces the indexed row,
 * both through the page history. Both then end in leaveChanging, which drops the index and turns
 * Change and Cancel off. m_collapseAfterEdit links editing to the panel's folding: collapsing the
 * panel sets it, and finishEdit and addItem then fold the panel again after each edit.
 */
#include "itemeditor.h"

#include "buffercommands.h"
#include "common/appstate.h"
#include "common/documenthistory.h"
#include "common/screenreader.h"
#include "common/translate.h"
#include "fieldpanel.h"
#include "iconfieldcommands.h"
#include "itemlist.h"
#include "links/linktypes.h"
#include "menueditorpage.h"
#include "platform/prompts.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringListModel>
#include <QToolButton>

using namespace Qt::StringLiterals;

ItemEditor::ItemEditor(AppState& state, Prompts& prompts, MenuEditorPage& page,
                       BufferCommands& buffer, IconFieldCommands& iconField, QAction& cancelAction,
                       QObject* parent)
    : QObject(parent), m_state(state), m_prompts(prompts), m_page(page), m_buffer(buffer),
      m_iconField(iconField), m_cancelAction(cancelAction), m_addOrChangeMenu(new QMenu(&page))
{
    setObjectName(u"ItemEditor"_s);
    m_addOrChangeMenu->setObjectName(u"AddOrChangeMenu"_s);
    closePopupWhenChosen(*m_addOrChangeMenu);
    connect(m_addOrChangeMenu->addAction(translate("&1 Добавить")), &QAction::triggered, this,
            &ItemEditor::addItem);
    connect(m_addOrChangeMenu->addAction(translate("&2 Изменить")), &QAction::triggered, this,
            &ItemEditor::changeItem);
    FieldPanel* fields = page.fieldPanel();
    connect(fields->addButton(), &QPushButton::clicked, this, &ItemEditor::addItem);
    connect(fields->changeButton(), &QPushButton::clicked, this, &ItemEditor::changeItem);
    // The Cancel button stands for the F5 command and follows its state.
    connect(fields->cancelButton(), &QPushButton::clicked, &cancelAction, &QAction::trigger);
    connect(&cancelAction, &QAction::enabledChanged, fields->cancelButton(),
            &QPushButton::setEnabled);
    // enabledChanged reports only later changes, so the button is matched once here to the
    // action's current state.
    fields->cancelButton()->setEnabled(cancelAction.isEnabled());
    connect(fields->clearButton(), &QPushButton::clicked, this, &ItemEditor::clearFields);
    connect(fields->showHideButton(), &QToolButton::clicked, this, &ItemEditor::toggleFields);
    connect(page.itemList(), &ItemList::doubleClicked, this, &ItemEditor::loadChosenItem);
    fields->nameField()->installEventFilter(this);
    fields->parameterField()->installEventFilter(this);
    // The panel is filtered for double clicks on its free area; the name and parameter fields are
    // filtered for Enter.
    fields->installEventFilter(this);

    QStringListModel* lines = page.itemList()->lineModel();
    // A persistent index on a removed row, or on any row after a reset, turns invalid, while one
    // on a later row just moves up. For example, with row 5 loaded, removing row 2 leaves the
    // index valid at row 4, but removing row 5 turns Change off.
    connect(lines, &QAbstractItemModel::rowsRemoved, this,
            &ItemEditor::disableChangeWhenItemIsGone);
    connect(lines, &QAbstractItemModel::modelReset, this, &ItemEditor::disableChangeWhenItemIsGone);
}

bool ItemEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Other events reach the filter while the page is being taken down too, when the page may
    // no longer be asked for its panel.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    FieldPanel* fields = m_page.fieldPanel();
    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    // Returning true swallows Enter, so the field itself never acts on it.
    if (watched == fields->nameField() && enter) {
        // Enter in the name field moves on to the icon; it never adds an item.
        fields->iconField()->setFocus();
        return true;
    } else if (watched == fields->parameterField() && enter) {
        confirmParameter();
        return true;
    } else if (watched == fields && event->type() == QEvent::MouseButtonDblClick) {
        // A double click on the panel's free area, its hint line or the name's caption shows
        // or hides the fields; the other captions have commands of their own.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // childAt gives null on the panel's free area.
        const QWidget* under = fields->childAt(at);
        if (!under || under == fields->keepHint() || under == fields->nameCaption()) {
            toggleFields();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ItemEditor::loadChosenItem()
{
    ItemList* items = m_page.itemList();
    const int row = items->selectedRow();
    // With no selection (row -1), nothing is loaded.
    if (row < 0)
        return;
    FieldPanel* fields = m_page.fieldPanel();
    const MenuItem item = splitMenuLine(items->line(row));
    fields->setItem(item);
    // The index, not the row number, is kept, so later row changes in the model are followed.
    m_loadedItem = QPersistentModelIndex(items->lineModel()->index(row));
    fields->changeButton()->setEnabled(true);
    m_cancelAction.setEnabled(true);
    m_page.deleteLineButton()->show();
    const ActionButtonState action = loadedItemActionButton(item.type);
    fields->setActionButton(action.caption, action.enabled);
    m_buffer.offerCopyToBuffer(true);
    m_iconField.showIconPreview(item.icon);
    // Change is already on at this point, so toggleFields opening a collapsed panel leaves
    // m_collapseAfterEdit set, and the panel folds again after this item is changed.
    if (fields->isExpanded())
        fields->nameField()->setFocus();
    else
        toggleFields();
}

void ItemEditor::addItem()
{
    // Folds only when the item was added and the user keeps the panel collapsed.
    if (addItemKeepingPanel() && m_collapseAfterEdit)
        toggleFields();
}

bool ItemEditor::addItemKeepingPanel()
{
    FieldPanel* fields = m_page.fieldPanel();
    const MenuItem item = fields->item();
    // A refused item leaves the fields, the list and the loaded index as they were.
    if (refusedAsSubmenu(item))
        return false;
    const QString line = joinMenuLine(item);
    m_page.history().record(translate("Добавить"), [&] { m_page.itemList()->appendLine(line); });
    // The fields are cleared only after the line has been built from them.
    fields->clearKeptFields();
    // Adding while an item is loaded also drops that item, so Change no longer targets it.
    leaveChanging();
    fields->nameField()->setFocus();
    m_state.setMenuChanged(true);
    return true;
}

// A SUBMENU item may not open the main menu: the user is told, and nothing is added.
bool ItemEditor::refusedAsSubmenu(const MenuItem& item)
{
    if (!isForbiddenSubmenu(item))
        return false;
    m_prompts.warn(programCaption(), translate("Параметр main.mnu недопустим!"));
    return true;
}

void ItemEditor::confirmParameter()
{
    FieldPanel* fields = m_page.fieldPanel();
    for (QLineEdit* field : fields->fields()) {
        // Fields are checked in the order name, icon, type, parameter. With the icon empty, for
        // example, the focus goes there and nothing else happens.
        if (field->text().isEmpty()) {
            field->setFocus();
            return;
        }
    }
    if (refusedAsSubmenu(fields->item()))
        return;
    // Change being on means an item is loaded, so the choice is offered in a menu instead of
    // adding at once.
    if (fields->changeButton()->isEnabled()) {
        const QLineEdit* parameter = fields->parameterField();
        // The menu opens under the parameter field's lower edge, 14 pixels in from its left.
        m_addOrChangeMenu->popup(parameter->mapToGlobal(QPoint(14, parameter->height())));
        return;
    }
    addItemKeepingPanel();
}

void ItemEditor::changeItem()
{
    // Without a loaded item, or once its row is gone, nothing is written.
    if (!m_loadedItem.isValid())
        return;
    FieldPanel* fields = m_page.fieldPanel();
    const QString line = joinMenuLine(fields->item());
    m_page.history().record(translate("Изменить"),
                            [&] { m_page.itemList()->replaceLine(m_loadedItem.row(), line); });
    fields->clearKeptFields();
    leaveChanging();
    finishEdit();
    m_state.setMenuChanged(true);
}

void ItemEditor::cancelEdit()
{
    // F5 does nothing while the page is hidden or the cancel action is off.
    if (!m_page.isVisible() || !m_cancelAction.isEnabled())
        return;
    FieldPanel* fields = m_page.fieldPanel();
    fields->clearKeptFields();
    fields->changeButton()->setEnabled(false);
    m_cancelAction.setEnabled(false);
    fields->actionButton()->setEnabled(false);
    // Like leaveChanging, this drops the loaded item and turns Change and Cancel off, but the
    // action button is only disabled and keeps its caption.
    m_loadedItem = QPersistentModelIndex();
    finishEdit();
}

void ItemEditor::clearFields()
{
    if (!m_page.isVisible() ||
        !m_prompts.ask(programCaption(), translate("Вы уверены, что хотите очистить все поля?")))
        return;
    FieldPanel* fields = m_page.fieldPanel();
    // The loaded item and Change stay as they are; only the fields and the action button are
    // reset.
    fields->clearAllFields();
    const ActionButtonState idle = idleActionButton();
    fields->setActionButton(idle.caption, idle.enabled);
    finishEdit();
}

void ItemEditor::toggleFields()
{
    FieldPanel* fields = m_page.fieldPanel();
    if (fields->isExpanded()) {
        m_page.setFieldsExpanded(false);
        m_collapseAfterEdit = true;
    } else {
        m_page.setFieldsExpanded(true);
        fields->nameField()->setFocus();
        // Opening clears the mark only when no item is loaded. If the panel was opened to work on
        // a loaded item, it still folds after the change.
        if (!fields->changeButton()->isEnabled())
            m_collapseAfterEdit = false;
    }
}

void ItemEditor::focusItemList()
{
    if (m_page.isVisible())
        m_page.itemList()->setFocus();
}

// Add and Change end the changing of an item: the action button, Change and Cancel go off.
void ItemEditor::leaveChanging()
{
    FieldPanel* fields = m_page.fieldPanel();
    const ActionButtonState idle = idleActionButton();
    fields->setActionButton(idle.caption, idle.enabled);
    fields->changeButton()->setEnabled(false);
    m_cancelAction.setEnabled(false);
    m_loadedItem = QPersistentModelIndex();
}

// A panel the user keeps collapsed closes again after an edit; an open one takes the focus back
// to the name.
void ItemEditor::finishEdit()
{
    if (m_collapseAfterEdit)
        toggleFields();
    else
        m_page.fieldPanel()->nameField()->setFocus();
}

void ItemEditor::disableChangeWhenItemIsGone()
{
    // leaveChanging already turns Change off itself; this covers the loaded row disappearing while
    // the item is still loaded.
    if (!m_loadedItem.isValid())
        m_page.fieldPanel()->changeButton()->setEnabled(false);
}
