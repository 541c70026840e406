#pragma once

class QMenu;
class QWidget;

// The popup menu showing now, or null.
QMenu* shownPopup();
// Closes every popup menu, as Esc does.
void closePopups();

// What the window system sends on a right click: the context menu event, at the widget's centre.
void rightClick(QWidget* widget);

// Clicks the caption label of a field (the label whose buddy it is).
void clickCaptionOf(QWidget* field);
