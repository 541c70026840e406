/*
 * Builds a 24 by 22 tool button whose translated hint is also its screen-reader name; parent must
 * be non-null, since its style supplies the icon.
 */
#include "toolbutton.h"

#include "translate.h"

#include <QToolButton>

QToolButton* pictureButton(QWidget* parent, const char* objectName, const char* hint,
                           QStyle::StandardPixmap picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setToolTip(translate(hint));
    button->setAccessibleName(button->toolTip());
    button->setIcon(parent->style()->standardIcon(picture));
    button->setFixedSize(24, 22);
    return button;
}
