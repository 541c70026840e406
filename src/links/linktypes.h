#pragma once

#include <QString>

// The action button beside the parameter field: what it reads and whether it opens a picker.
struct ActionButtonState
{
    QString caption;
    bool enabled = false;
};

// One of the eleven link types of a menu item (stand-in until the link type table lands).
struct LinkType
{
    const char* word;
    QString text() const { return QString::fromLatin1(word); }
};

// The type stored as this word (letter case counting), or null.
const LinkType* linkTypeNamed(const QString& word);

// The button's state once an item of this type is loaded into the fields: the types with a
// picker get its caption, without checking that the picker's lists exist; the others, an empty
// or unknown type included, get "Нет действия", disabled.
ActionButtonState loadedItemActionButton(const QString& type);

// The button's state when no type is being worked on.
ActionButtonState idleActionButton();
