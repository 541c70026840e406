#pragma once

class QComboBox;

// Says every interface text of the open windows again in the current language (reworded): the
// captions, labels, titles, hints, accessible names and placeholders of every widget, the tabs,
// the entries of popup menus and actions, and the items of list widgets and of drop-down lists
// without free text. A text no wording of translate begins (a file name, a path) stays as it is;
// the text typed in edit fields, the lines of documents (LineList) and the items of lists kept as
// data are user data and are never touched.
void rewordOpenWindows();

// Marks a drop-down list whose items are user data (the names of files): re-wording leaves them
// as they are, even one that begins like an interface text.
void keepItemsAsData(QComboBox& box);
