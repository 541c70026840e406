#pragma once

#include "linktypes.h"

#include <QString>

#include <optional>

// Where the user asked for a picker: the action button, or the parameter field itself (its
// double click, its caption, F8). The phone folder picker offers its Ok at once only from the
// button.
enum class PickerOpening
{
    ActionButton,
    ParameterField,
};

// A modal dialog that fills an item's parameter. Each is made once and keeps its state between
// uses; the link type commands open the one registered for the chosen type's PickerKind.
class ParameterPicker
{
public:
    virtual ~ParameterPicker() = default;

    // The user has just chosen a type this picker serves; a picker whose choices depend on the
    // files present (the shortcut platforms) looks at them now.
    virtual void linkTypeChosen(PickerKind) {}

    // Opens the picker; the new parameter when the user confirms, nothing when they cancel.
    virtual std::optional<QString> pick(PickerKind kind, PickerOpening opening) = 0;
};
