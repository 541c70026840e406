#pragma once

class LineList;
class QAbstractItemView;
class QPoint;
class QString;

// Mouse work on the lines of a list, as a user does it.
QPoint rowCenter(const LineList* list, int row);
void clickRow(LineList* list, int row);
void doubleClickRow(LineList* list, int row);

// A screen reader's "toggle" on the entry of a list or tree that shows this text.
void toggleEntryAccessibly(QAbstractItemView* view, const QString& text);
