#pragma once

#include <functional>

class QAbstractItemView;
class QComboBox;
class QMenu;
class QModelIndex;

// A screen reader on Linux calls a drop-down list without free text by the entry it shows, and
// tells what the list is by the label that names it. A list with no caption on the screen gets
// such a label, never shown, with the list's accessible name, so it is told by that name
// whatever entry it shows.
void labelDropDownForScreenReaders(QComboBox* list);

// A screen reader's toggle selects an entry of a view but leaves the current entry and the
// focus where they were, where a click moves both. From then on an entry so chosen becomes the
// current one and the view takes the focus, so the view's keys (Enter, opening a node) act on it;
// chosen, when given, is told of it as of a click.
void followScreenReaderChoice(QAbstractItemView* view,
                              std::function<void(const QModelIndex&)> chosen = {});

// A screen reader's press on a popup entry runs its command and leaves the popup open, where a
// click closes it first. The popup, with the popups it was opened from, closes as soon as an
// entry is chosen, before the entry's command runs (which may open a dialog).
void closePopupWhenChosen(QMenu& menu);
