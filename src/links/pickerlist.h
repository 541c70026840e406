#pragma once

class LineList;
class QEvent;
class QString;
class QWidget;

// The lists of the pickers: white, in the fixed-pitch font, one entry a row of 16 pixels, in the
// order they are filled.
LineList* newPickerList(const QString& objectName, const QString& accessibleName, QWidget* parent);

// The pickers' rows are this high.
constexpr int pickerRowHeight = 16;

// True for a press of Enter or Return, the key that confirms or moves on in the pickers.
bool isEnterPress(const QEvent* event);
