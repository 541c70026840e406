/*
 * Builds the menu editor page by hand at fixed pixel positions taken from PageGeometry, and keeps
 * two layout states. The field panel is either expanded or collapsed, and the item buffer is
 * either shown beside the list or parked beyond the right edge. The toolbar is laid out left to
 * right, the undo and redo buttons are placed leftward from the buffer button, and the item list's
 * history is attached to those two buttons. The changed mark follows the application state's
 * changed flag, and the link type explanation is shown or hidden on every focus change in the
 * application. Other objects reach the widgets through the accessors.
 */
#include "menueditorpage.h"

#include "buffergroup.h"
#include "common/appstate.h"
#include "common/documenthistory.h"
#include "common/rewording.h"
#include "common/screenreader.h"
#include "common/statusline.h"
#include "common/toolbutton.h"
#include "common/translate.h"
#include "fieldpanel.h"
#include "itemlist.h"
#include "links/linkhintpanel.h"
#include "pagegeometry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

using namespace PageGeometry;

MenuEditorPage::MenuEditorPage(AppState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("MenuEditorPage"));
    // A fixed size keeps every hand-placed coordinate valid, since no layout manager places
    // anything.
    setFixedSize(pageWidth, pageHeight);

    m_helpLine = new StatusLine("Alt+C - установить фокус; F1 - новый, F2 - сохранить, F3 - "
                                "открыть; Ctrl+Вверх/вниз - перемещение, Ctrl+D - удалить",
                                this);
    m_helpLine->setObjectName(QStringLiteral("HelpLine"));
    m_helpLine->setAutoFillBackground(true);
    QFont helpFont = m_helpLine->font();
    helpFont.setPixelSize(10);
    m_helpLine->setFont(helpFont);
    QPalette helpPalette = m_helpLine->palette();
    helpPalette.setColor(QPalette::Window, QColor(255, 255, 160));
    m_helpLine->setPalette(helpPalette);
    // The help line spans the width of the list alone, at the top of the page.
    m_helpLine->setGeometry(listLeft, 1, listWidthAlone, 16);

    m_new = pictureButton(this, "NewButton", "Новый", QStyle::SP_FileIcon);
    m_open = pictureButton(this, "OpenButton", "Открыть", QStyle::SP_DialogOpenButton);
    m_save = pictureButton(this, "SaveButton", "Сохранить", QStyle::SP_DialogSaveButton);
    m_deleteLine =
        pictureButton(this, "DeleteLineButton", "Удалить", QStyle::SP_DialogDiscardButton);
    m_moveUp = pictureButton(this, "MoveUpButton", "Переместить вверх", QStyle::SP_ArrowUp);
    m_moveDown = pictureButton(this, "MoveDownButton", "Переместить вниз", QStyle::SP_ArrowDown);
    // Delete and both moves start off, since no line is chosen yet.
    m_deleteLine->setEnabled(false);
    m_moveUp->setEnabled(false);
    m_moveDown->setEnabled(false);

    m_quickOpen = new QComboBox(this);
    m_quickOpen->setObjectName(QStringLiteral("QuickOpenList"));
    keepItemsAsData(*m_quickOpen);
    m_quickOpen->setToolTip(translate("Быстрое открытие"));
    m_quickOpen->setAccessibleName(m_quickOpen->toolTip());
    labelDropDownForScreenReaders(m_quickOpen);
    m_quickOpen->setMaxVisibleItems(38);
    m_quickOpen->setFixedSize(170, 24);

    m_deleteFile =
        pictureButton(this, "DeleteFileButton", "Удалить текущий файл", QStyle::SP_TrashIcon);
    // Delete file starts off and is enabled only while a file is bound.
    m_deleteFile->setEnabled(false);

    m_changedMark = new QLabel(translate("  Изменен "), this);
    m_changedMark->setObjectName(QStringLiteral("MenuChangedMark"));
    QFont markFont = m_changedMark->font();
    markFont.setPixelSize(16);
    markFont.setBold(true);
    m_changedMark->setFont(markFont);
    QPalette markPalette = m_changedMark->palette();
    markPalette.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
    markPalette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::red);
    // The mark is always present: disabled it shows grey and enabled it shows red, so its colour
    // tells whether the menu has changed.
    markPalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
    m_changedMark->setPalette(markPalette);
    // The mark is set once from the state now, and the signal keeps it in step afterwards.
    m_changedMark->setEnabled(state.menuChanged());
    connect(&state, &AppState::menuChangedChanged, m_changedMark, &QLabel::setEnabled);

    m_showBuffer = pictureButton(this, "ShowBufferButton", "Показать/скрыть буфер",
                                 QStyle::SP_FileDialogDetailedView);

    int left = listLeft;
    constexpr int toolbarTop = 18;
    for (QWidget* tool :
         std::initializer_list<QWidget*>{m_new, m_open, m_save, m_deleteLine, m_moveUp, m_moveDown,
                                         m_quickOpen, m_deleteFile, m_changedMark}) {
        // Each tool starts 2 pixels after the previous one, and the mark sits 2 pixels higher than
        // the buttons.
        tool->move(left, toolbarTop - (tool == m_changedMark ? 2 : 0));
        // The label's width is taken from its size hint, the width its text needs, while the other
        // tools use their own widths.
        left += (tool == m_changedMark ? m_changedMark->sizeHint().width() : tool->width()) + 2;
    }
    m_showBuffer->move(listLeft + listWidthAlone - m_showBuffer->width(), toolbarTop);
    m_undo =
        pictureButton(this, "UndoMenuButton", "Отменить изменение (Ctrl+Z)", QStyle::SP_ArrowBack);
    m_redo = pictureButton(this, "RedoMenuButton", "Вернуть изменение (Ctrl+Shift+Z)",
                           QStyle::SP_ArrowForward);
    // Redo sits 8 pixels left of the buffer button and undo 2 pixels left of redo, so the pair
    // ends beside the buffer button at the list's right edge.
    m_redo->move(m_showBuffer->x() - 8 - m_redo->width(), toolbarTop);
    m_undo->move(m_redo->x() - 2 - m_undo->width(), toolbarTop);

    m_items = new ItemList(this);
    m_items->setAccessibleName(translate("Пункты меню"));
    m_items->setGeometry(listLeft, listTop, listWidthAlone, listHeightExpanded);
    // The history is built on the list, so it is created after it.
    m_history = new DocumentHistory(*m_items, this);
    m_history->attachControls(*m_undo, *m_redo);

    m_buffer = new BufferGroup(this);
    m_buffer->setGeometry(bufferLeftHidden, bufferTop, bufferWidth, bufferHeightExpanded);
    // The buffer starts hidden at bufferLeftHidden and disabled, which is the same state
    // setBufferShown(false) gives.
    m_buffer->setEnabled(false);

    m_fields = new FieldPanel(this);
    // The panel fills the page from its expanded top down to the bottom.
    m_fields->setGeometry(listLeft, panelTopExpanded, listWidthAlone,
                          pageHeight - panelTopExpanded);

    m_hint = new LinkHintPanel(this);
    m_hint->move(hintLeft, hintTop);
    m_hint->hide();
    // A screen reader cannot see the panel beside the field; it reads the field's description.
    m_fields->typeField()->setAccessibleDescription(m_hint->explanation());
    connect(m_hint, &LinkHintPanel::explanationChanged, m_fields->typeField(),
            &QWidget::setAccessibleDescription);
    // Every focus change in the application checks again whether the type field has the focus.
    connect(qApp, &QApplication::focusChanged, this, &MenuEditorPage::applyHintRule);
}

// Taking the page's widgets down moves the focus; the rule must not look at them then.
MenuEditorPage::~MenuEditorPage()
{
    disconnect(qApp, nullptr, this, nullptr);
}

void MenuEditorPage::applyHintRule()
{
    if (m_fields->typeField()->hasFocus()) {
        // The panel is moved and raised each time, so it lies over the list rather than under it.
        m_hint->move(hintLeft, hintTop);
        m_hint->raise();
        m_hint->show();
    } else {
        m_hint->hide();
    }
}

const LineList& MenuEditorPage::menuLines() const
{
    return *m_items;
}

void MenuEditorPage::showStatus(const QString& text)
{
    m_helpLine->showStatus(text);
}

QList<QLineEdit*> MenuEditorPage::clipboardMenuFields() const
{
    return {m_fields->nameField(), m_fields->parameterField()};
}

void MenuEditorPage::setFieldsExpanded(bool expanded)
{
    m_fields->setExpanded(expanded);
    // Expanded and collapsed differ only in the panel's top and in the heights of the list and the
    // buffer, while widths and left edges stay.
    m_fields->move(listLeft, expanded ? panelTopExpanded : panelTopCollapsed);
    m_items->resize(m_items->width(), expanded ? listHeightExpanded : listHeightCollapsed);
    m_buffer->resize(m_buffer->width(), expanded ? bufferHeightExpanded : bufferHeightCollapsed);
}

bool MenuEditorPage::isBufferShown() const
{
    // Whether the buffer is shown is read from its position, so moving it by any other means
    // changes what this returns.
    return m_buffer->x() == bufferLeftShown;
}

void MenuEditorPage::setBufferShown(bool shown)
{
    m_buffer->move(shown ? bufferLeftShown : bufferLeftHidden, bufferTop);
    // Hidden, the buffer is also disabled, so it takes no input while it is off the page.
    m_buffer->setEnabled(shown);
    // The list's height stays, and only its width changes.
    m_items->resize(shown ? listWidthBesideBuffer : listWidthAlone, m_items->height());
}

void MenuEditorPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each time the page is shown, the name field gets the focus.
    focusNameField();
}

void MenuEditorPage::focusNameField()
{
    m_fields->nameField()->setFocus();
}
