#pragma once

#include "menuline.h"

#include <QObject>
#include <QPersistentModelIndex>

class AppState;
class BufferCommands;
class IconFieldCommands;
class MenuEditorPage;
class Prompts;
class QAction;
class QMenu;

// Composes one item in the four fields of the field panel and adds it to the item list, or
// writes it back over the item it was loaded from. Also shows and hides the field panel, and
// moves on by Enter from field to field: Enter in the filled parameter field adds the item.
//
// Change writes over the loaded item wherever the list commands have moved it; when that item
// is deleted or the list is replaced by another file, Change is disabled instead of writing over
// another line.
class ItemEditor : public QObject
{
    Q_OBJECT

public:
    ItemEditor(AppState& state, Prompts& prompts, MenuEditorPage& page, BufferCommands& buffer,
               IconFieldCommands& iconField, QAction& cancelAction, QObject* parent = nullptr);

    void loadChosenItem();
    void addItem();
    void changeItem();
    void cancelEdit();
    void clearFields();
    void toggleFields();
    void focusItemList();
    // Enter in the parameter field: the first empty field gets the focus; with all four filled
    // the item is added, without folding the panel, or, while an item is loaded, the menu asks
    // whether to add or to change.
    void confirmParameter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Add without the panel's folding; false when the item was refused.
    bool addItemKeepingPanel();
    bool refusedAsSubmenu(const MenuItem& item);
    void leaveChanging();
    void finishEdit();
    void disableChangeWhenItemIsGone();

    AppState& m_state;
    Prompts& m_prompts;
    MenuEditorPage& m_page;
    BufferCommands& m_buffer;
    IconFieldCommands& m_iconField;
    QAction& m_cancelAction;
    QMenu* m_addOrChangeMenu;
    QPersistentModelIndex m_loadedItem;
    // Set while the user keeps the panel collapsed: each edit then closes it again.
    bool m_collapseAfterEdit = false;
};
