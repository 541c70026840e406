/*
 * Creates a hidden QLabel beside the list, naming it by its accessible name as its buddy.
 */
#include "dropdownlabel.h"

#include <QComboBox>
#include <QLabel>

void labelDropDownForScreenReaders(QComboBox* list)
{
    auto* label = new QLabel(list->accessibleName(), list->parentWidget());
    label->setBuddy(list);
    label->hide();
}
