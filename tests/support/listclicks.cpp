#include "listclicks.h"

#include "common/linelist.h"

#include <QAccessible>
#include <QTest>

QPoint rowCenter(const LineList* list, int row)
{
    return list->visualRect(list->model()->index(row, 0)).center();
}

void clickRow(LineList* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(list, row));
}

void doubleClickRow(LineList* list, int row)
{
    clickRow(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCenter(list, row));
}

void toggleEntryAccessibly(QAbstractItemView* view, const QString& text)
{
    // With no screen reader running, a view does not renew its accessible entries when its lines
    // change: the entries are made afresh here, as a running screen reader would have them.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(view)));
    QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; i < entries->childCount(); ++i) {
        QAccessibleInterface* entry = entries->child(i);
        const bool isEntry =
            entry->role() == QAccessible::ListItem || entry->role() == QAccessible::TreeItem;
        if (isEntry && entry->text(QAccessible::Name) == text) {
            entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no entry ") + text));
}
