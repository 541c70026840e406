#pragma once

class QComboBox;

// A screen reader on Linux calls a drop-down list without free text by the entry it shows, and
// tells what the list is by the label that names it. A list with no caption on the screen gets
// such a label, never shown, with the list's accessible name, so it is told by that name
// whatever entry it shows.
void labelDropDownForScreenReaders(QComboBox* list);
