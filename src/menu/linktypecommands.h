#pragma once

#include "links/parameterpicker.h"

#include <QObject>

#include <map>

class AppState;
class MenuEditorPage;
class QKeyEvent;
class QMenu;

// The link type of the item in the fields: choosing it by its hot key, by the type menus or the
// explanation panel, clearing it, the action button that follows it, and opening the picker that
// fills the parameter for it. Every step reads the one table of link types.
class LinkTypeCommands : public QObject
{
    Q_OBJECT

public:
    LinkTypeCommands(AppState& state, MenuEditorPage& page, QObject* parent = nullptr);

    // The pickers are dialogs made after the main window; each serves the types of its kind. A
    // type whose kind has no picker opens nothing.
    void setPicker(PickerKind kind, ParameterPicker& picker);

    // What a type's hot key and its entries in the type menus do.
    void chooseLinkType(const LinkType& type);
    // "&C Очистить" and "Очистить": only the type field is emptied; the action button stays.
    void clearLinkType();
    // Pops the type menu up at the mouse.
    void popUpTypeMenu();
    void openPickerFromButton();
    // The parameter field's way to its picker; nothing while the action button is disabled.
    void openPickerFromParameter();

    // Gives the type field the focus; while it is empty, the type menu pops up below it.
    void focusTypeField();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool typeFieldKeyPressed(const QKeyEvent& event);
    void popUpTypeMenuBelowField(int left);
    void openPicker(PickerOpening opening);
    ParameterPicker* pickerFor(PickerKind kind) const;
    void buildMenus();
    void addTypeEntries(QMenu& menu, const char* clearObjectName, const QString& clearText);

    AppState& m_state;
    MenuEditorPage& m_page;
    std::map<PickerKind, ParameterPicker*> m_pickers;
    QMenu* m_typeMenu = nullptr;
    QMenu* m_typeFieldMenu = nullptr;
};
