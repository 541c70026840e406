#pragma once

// Says every interface text of the open windows again in the current language (Reworded): the
// captions, labels, titles, hints, accessible names and placeholders of every widget, the tabs,
// the entries of popup menus and actions, and the items of list widgets and drop-down lists
// without free text that are whole interface texts. The text typed in edit fields and the lines
// of documents (LineList) are user data and stay as they are.
void rewordOpenWindows();
