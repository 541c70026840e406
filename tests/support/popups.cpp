/*
 * Acts on popups and captions as user input would, by asking the application for its active popup
 * and sending events straight to widgets.
 */
#include "popups.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

QMenu* shownPopup()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void closePopups()
{
    // Closing one popup can leave another active beneath it, so the loop asks again until none is
    // left.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void rightClick(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

void clickCaptionOf(QWidget* field)
{
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>()) {
        if (label->buddy() == field) {
            QTest::mouseClick(label, Qt::LeftButton);
            return;
        }
    }
    qFatal("no caption for %s", qPrintable(field->objectName()));
}
