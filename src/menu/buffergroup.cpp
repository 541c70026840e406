/*
 * Lays out the buffer group box with fixed pixel geometry instead of a layout: a drop-down of menu
 * files on top, the line list under it, and a column of small square buttons to the list's left.
 * The constructor places the four transfer buttons once, from the list's top downward. resizeEvent
 * stretches the list to the group's height and stacks delete, clear and save upward from the
 * bottom edge. A double click that reaches the group itself is reported as freeAreaDoubleClicked
 * after the base handling.
 */
#include "buffergroup.h"

#include "common/linelist.h"
#include "common/rewording.h"
#include "common/screenreader.h"
#include "common/translate.h"

#include <QComboBox>
#include <QStyle>
#include <QToolButton>

namespace {
// Each button is this many pixels square; stacked buttons sit 4 pixels further apart, so one step
// is 29.
constexpr int buttonSize = 25;
constexpr int buttonLeft = 8;
// The buttons span x 8 to 33, which leaves a 7-pixel gap before the list and the drop-down at x
// 40.
constexpr int listLeft = 40;
constexpr int listWidth = 177;
constexpr int listTop = 48;
// The drop-down is 24 high from y 20, so it ends at 44, 4 pixels above the list's top at 48.
constexpr int menuFilesTop = 20;

// A button with a caption is found by it; a picture button by its hint.
QToolButton* bufferButton(const char* objectName, const QString& text, const QString& hint,
                          QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(text);
    // Only a button without a caption takes the hint as its accessible name; ">" and the other
    // captions serve as names themselves.
    if (text.isEmpty())
        button->setAccessibleName(hint);
    button->setToolTip(hint);
    button->setFixedSize(buttonSize, buttonSize);
    return button;
}
} // namespace

BufferGroup::BufferGroup(QWidget* parent) : QGroupBox(translate("Буфер"), parent)
{
    setObjectName(QStringLiteral("BufferGroup"));

    m_menuFiles = new QComboBox(this);
    m_menuFiles->setObjectName(QStringLiteral("BufferMenuFileList"));
    keepItemsAsData(*m_menuFiles);
    m_menuFiles->setToolTip(translate("Список ..\\mnu"));
    m_menuFiles->setAccessibleName(m_menuFiles->toolTip());
    labelDropDownForScreenReaders(m_menuFiles);
    m_menuFiles->setMaxVisibleItems(30);
    m_menuFiles->setGeometry(listLeft, menuFilesTop, listWidth, 24);

    m_buffer = new LineList(this);
    m_buffer->setObjectName(QStringLiteral("BufferList"));
    m_buffer->setFont(fixedPitchFont(13));
    m_buffer->setAccessibleName(title());
    m_buffer->setDragSource(true);

    m_toBuffer = bufferButton("ToBufferButton", QStringLiteral(">"), translate("В буфер"), this);
    m_allToBuffer =
        bufferButton("AllToBufferButton", QStringLiteral(">>"), translate("Всё в буфер"), this);
    m_fromBuffer =
        bufferButton("FromBufferButton", QStringLiteral("<"), translate("Из буфера"), this);
    m_allFromBuffer =
        bufferButton("AllFromBufferButton", QStringLiteral("<<"), translate("Всё из буфера"), this);
    m_saveBuffer = bufferButton("SaveBufferButton", QString(), translate("Сохранить буфер"), this);
    m_saveBuffer->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_clearBuffer =
        bufferButton("ClearBufferButton", QStringLiteral("CL"), translate("Очистить буфер"), this);
    m_deleteFromBuffer =
        bufferButton("DeleteFromBufferButton", QString(), translate("Удалить из буфера"), this);
    m_deleteFromBuffer->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    // Both "from" buttons start disabled; nothing in this class turns them on.
    m_fromBuffer->setEnabled(false);
    m_allFromBuffer->setEnabled(false);

    int top = listTop;
    // Steps of 29 put the transfer buttons at y 48, 77, 106 and 135.
    for (QToolButton* button : {m_toBuffer, m_allToBuffer, m_fromBuffer, m_allFromBuffer}) {
        button->move(buttonLeft, top);
        top += buttonSize + 4;
    }
}

void BufferGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    // The list follows the group's height; the bottom buttons keep their distance from its
    // lower edge.
    m_buffer->setGeometry(listLeft, listTop, listWidth, height() - listTop - 8);
    // For a group 300 high, the list is 244 high and ends at 292. Delete sits at 267, so it also
    // ends at 292; clear follows at 238 and save at 209.
    int top = height() - 8 - buttonSize;
    for (QToolButton* button : {m_deleteFromBuffer, m_clearBuffer, m_saveBuffer}) {
        button->move(buttonLeft, top);
        top -= buttonSize + 4;
    }
}

void BufferGroup::mouseDoubleClickEvent(QMouseEvent* event)
{
    QGroupBox::mouseDoubleClickEvent(event);
    Q_EMIT freeAreaDoubleClicked();
}
