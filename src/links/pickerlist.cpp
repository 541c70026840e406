/*
 * Builds the pickers' lists with one shared look and a fixed row height, and recognises the
 * confirming key.
 */
#include "pickerlist.h"

#include "common/linelist.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {
class FixedRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Keeps the style's width but forces each row to pickerRowHeight, so rows stay the same
        // height whatever the font or text.
        return {QStyledItemDelegate::sizeHint(option, index).width(), pickerRowHeight};
    }
};
} // namespace

LineList* newPickerList(const QString& objectName, const QString& accessibleName, QWidget* parent)
{
    auto* list = new LineList(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    // The font gets the row height less 4, which is 12 for rows of 16.
    list->setFont(fixedPitchFont(pickerRowHeight - 4));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, Qt::white);
    list->setPalette(palette);
    list->setItemDelegate(new FixedRowDelegate(list));
    return list;
}

bool isEnterPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast holds because the type was checked as KeyPress; Key_Enter is the keypad's key.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
