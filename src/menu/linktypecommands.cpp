/*
 * Governs the link type field of the item fields and the picker that fills the parameter. An event
 * filter on the type and parameter fields turns keys and double clicks into commands. The type is
 * set only through chooseLinkType, from a hot key or a menu entry, and that call also sets the
 * action button and tells the matching picker. One type menu serves the double click, the caption,
 * the keys and the explanation panel, while the type field's context menu holds the clipboard
 * entries and a submenu with the same types. Pickers are registered per kind after construction,
 * and openPicker looks one up from the type text in the field.
 */
#include "linktypecommands.h"

#include "common/clipboardentries.h"
#include "common/screenreader.h"
#include "common/translate.h"
#include "fieldpanel.h"
#include "links/linkhintpanel.h"
#include "menueditorpage.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// Space and Enter pop the type menu up a little to the right of F8's place.
constexpr int spaceMenuLeft = 10;
// Both values are x offsets inside the type field, and the menu's top is placed at the field's
// bottom edge.
constexpr int f8MenuLeft = 0;
} // namespace

LinkTypeCommands::LinkTypeCommands(AppState& state, MenuEditorPage& page, QObject* parent)
    : QObject(parent), m_state(state), m_page(page)
{
    setObjectName(u"LinkTypeCommands"_s);
    buildMenus();
    FieldPanel* fields = page.fieldPanel();
    // The filter sees the fields' events before the fields do, so a key it consumes never reaches
    // them.
    fields->typeField()->installEventFilter(this);
    fields->parameterField()->installEventFilter(this);
    connect(fields, &FieldPanel::typeCaptionClicked, this, &LinkTypeCommands::popUpTypeMenu);
    connect(fields, &FieldPanel::parameterCaptionClicked, this,
            &LinkTypeCommands::openPickerFromParameter);
    connect(fields->actionButton(), &QPushButton::clicked, this,
            &LinkTypeCommands::openPickerFromButton);
    setFieldContextMenu(*fields->typeField(), *m_typeFieldMenu);
    // The panel gives the screen point, and with m_typeMenu as the context the connection goes
    // away with the menu.
    connect(page.linkHint(), &LinkHintPanel::menuRequested, m_typeMenu,
            [this](const QPoint& at) { m_typeMenu->popup(at); });
}

void LinkTypeCommands::buildMenus()
{
    // Both menus are children of the page, which owns them.
    m_typeMenu = new QMenu(&m_page);
    m_typeMenu->setObjectName(u"TypeMenu"_s);
    closePopupWhenChosen(*m_typeMenu);
    addTypeEntries(*m_typeMenu, "ClearTypeEntry", translate("&C Очистить"));

    m_typeFieldMenu = new QMenu(&m_page);
    m_typeFieldMenu->setObjectName(u"TypeFieldMenu"_s);
    closePopupWhenChosen(*m_typeFieldMenu);
    addClipboardEntries(*m_typeFieldMenu, *m_page.fieldPanel()->typeField());
    m_typeFieldMenu->addSeparator();
    QMenu* types = m_typeFieldMenu->addMenu(translate("&6 Тип ссылки..."));
    closePopupWhenChosen(*types);
    addTypeEntries(*types, "ClearTypeFieldEntry", translate("Очистить"));
}

void LinkTypeCommands::addTypeEntries(QMenu& menu, const char* clearObjectName,
                                      const QString& clearText)
{
    // Each menu gets one entry per link type in table order, then a separator and the clear entry,
    // whose object name tells the two menus' clear entries apart.
    for (const LinkType& type : linkTypes()) {
        QAction* entry = menu.addAction(translate(type.popupEntry));
        // The lambda keeps a reference to the table entry, not a copy of it.
        connect(entry, &QAction::triggered, this, [this, &type] { chooseLinkType(type); });
    }
    menu.addSeparator();
    QAction* clear = menu.addAction(clearText);
    clear->setObjectName(QString::fromLatin1(clearObjectName));
    connect(clear, &QAction::triggered, this, &LinkTypeCommands::clearLinkType);
}

void LinkTypeCommands::setPicker(PickerKind kind, ParameterPicker& picker)
{
    // A second call for the same kind replaces the earlier picker.
    m_pickers[kind] = &picker;
}

ParameterPicker* LinkTypeCommands::pickerFor(PickerKind kind) const
{
    const auto found = m_pickers.find(kind);
    // Gives nullptr when no picker was registered for the kind.
    return found == m_pickers.end() ? nullptr : found->second;
}

bool LinkTypeCommands::eventFilter(QObject* watched, QEvent* event)
{
    FieldPanel* fields = m_page.fieldPanel();
    // Only key presses and double clicks are taken, and every other event goes on to the base
    // filter.
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (watched == fields->typeField()) {
        if (event->type() == QEvent::KeyPress)
            return typeFieldKeyPressed(*static_cast<QKeyEvent*>(event));
        if (doubleClick) {
            popUpTypeMenu();
            return true;
        }
    } else if (watched == fields->parameterField()) {
        // On the parameter field only F8 and the double click are taken, and typing goes through.
        const bool f8 = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F8;
        if (f8 || doubleClick) {
            openPickerFromParameter();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The type is never typed: its hot keys choose it and Space, Enter and F8 show the type menu.
// Other keys go on to the read-only field (Tab, copying, moving the cursor).
bool LinkTypeCommands::typeFieldKeyPressed(const QKeyEvent& event)
{
    const QString text = event.text();
    const bool commandModifier = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Shift is not excluded, but with Ctrl or Alt held the key is not a hot key, so shortcuts
    // still work. Hot keys are checked before Space and Enter.
    if (text.size() == 1 && !commandModifier) {
        if (const LinkType* type = linkTypeForKey(text.front())) {
            chooseLinkType(*type);
            return true;
        }
    }
    switch (event.key()) {
    case Qt::Key_Space:
        popUpTypeMenuBelowField(spaceMenuLeft);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on an empty type field offers the menu, and once a type is set it moves on to the
        // parameter.
        if (m_page.fieldPanel()->typeField()->text().isEmpty())
            popUpTypeMenuBelowField(spaceMenuLeft);
        else
            m_page.fieldPanel()->parameterField()->setFocus();
        return true;
    case Qt::Key_F8:
        popUpTypeMenuBelowField(f8MenuLeft);
        return true;
    default:
        return false;
    }
}

void LinkTypeCommands::chooseLinkType(const LinkType& type)
{
    FieldPanel* fields = m_page.fieldPanel();
    fields->typeField()->setText(type.text());
    // The picker's files are looked for now, and not again until a type is chosen anew.
    const ActionButtonState button = chosenTypeActionButton(type, m_state);
    fields->setActionButton(button.caption, button.enabled);
    // A type whose kind has no picker still sets the text and the button.
    if (ParameterPicker* picker = pickerFor(type.picker))
        picker->linkTypeChosen(type.picker);
    fields->parameterField()->setFocus();
}

void LinkTypeCommands::clearLinkType()
{
    m_page.fieldPanel()->typeField()->clear();
}

void LinkTypeCommands::popUpTypeMenu()
{
    m_typeMenu->popup(QCursor::pos());
}

void LinkTypeCommands::popUpTypeMenuBelowField(int left)
{
    const QLineEdit* type = m_page.fieldPanel()->typeField();
    // The point at the field's bottom edge, shifted right by left, is mapped to screen
    // coordinates.
    m_typeMenu->popup(type->mapToGlobal(QPoint(left, type->height())));
}

void LinkTypeCommands::focusTypeField()
{
    QLineEdit* type = m_page.fieldPanel()->typeField();
    type->setFocus();
    if (type->text().isEmpty())
        popUpTypeMenuBelowField(spaceMenuLeft);
}

void LinkTypeCommands::openPickerFromButton()
{
    openPicker(PickerOpening::ActionButton);
}

void LinkTypeCommands::openPickerFromParameter()
{
    // chooseLinkType sets the button's enabled state from the chosen type, and the field's F8 and
    // double click follow that state.
    if (m_page.fieldPanel()->actionButton()->isEnabled())
        openPicker(PickerOpening::ParameterField);
}

// The picker is the one of the type now in the field, whatever the action button reads: a
// cleared type opens nothing.
void LinkTypeCommands::openPicker(PickerOpening opening)
{
    // linkTypeNamed matches the field's text, so a cleared or unknown text gives no type and no
    // picker.
    const LinkType* type = linkTypeNamed(m_page.fieldPanel()->typeField()->text());
    ParameterPicker* picker = type ? pickerFor(type->picker) : nullptr;
    if (!picker)
        return;
    // When the picker returns no value, the parameter field is left untouched.
    const std::optional<QString> parameter = picker->pick(type->picker, opening);
    if (!parameter)
        return;
    QLineEdit* field = m_page.fieldPanel()->parameterField();
    field->setText(*parameter);
    field->setFocus();
    // The new parameter is selected so that typing replaces it.
    field->selectAll();
}
