/*
 * Wraps a QStringListModel in a single-selection list view that reports changes through signals,
 * and packs a dragged line into a private MIME format. Every model signal that can change rows or
 * text is forwarded as linesChanged. Selection changes by mouse, keys or a screen reader become
 * userSelected, while selectRow called from code emits nothing. A drag carries the source list's
 * object name, the row and the text, so a drop target can tell where the line came from.
 * fixedPitchFont picks the monospace font of the lists.
 */
#include "linelist.h"

#include "screenreader.h"

#include <QDataStream>
#include <QDrag>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QStringListModel>

std::optional<DraggedLine> DraggedLine::fromMime(const QMimeData* data)
{
    const QString format = QString::fromLatin1(mimeType);
    if (!data || !data->hasFormat(format))
        return std::nullopt;
    QByteArray bytes = data->data(format);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    DraggedLine line;
    // The fields are read in the order toMime writes them. Data that is cut short or malformed
    // leaves a non-Ok status and gives no line.
    stream >> line.source >> line.row >> line.text;
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    return line;
}

QMimeData* DraggedLine::toMime() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << source << row << text;
    // The caller takes over the returned object; startDrag hands it to QDrag, which owns it from
    // then on.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(mimeType), bytes);
    return data;
}

LineList::LineList(QWidget* parent) : QListView(parent), m_model(new QStringListModel(this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Dragging out stays off until setDragSource, and this list takes no drops itself.
    setDragDropMode(QAbstractItemView::NoDragDrop);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &LineList::linesChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &LineList::linesChanged);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &LineList::linesChanged);
    // dataChanged covers replaceLine and the text that insertLine writes into its new row.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &LineList::linesChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, &LineList::linesChanged);
    // A line a screen reader chose is the user's choice, as a clicked one is.
    followScreenReaderChoice(this,
                             [this](const QModelIndex& line) { Q_EMIT userSelected(line.row()); });
}

QStringList LineList::lines() const
{
    return m_model->stringList();
}

void LineList::setLines(const QStringList& lines)
{
    m_model->setStringList(lines);
}

int LineList::count() const
{
    return m_model->rowCount();
}

QString LineList::line(int row) const
{
    return m_model->index(row).data().toString();
}

void LineList::appendLine(const QString& text)
{
    insertLine(count(), text);
}

void LineList::insertLine(int row, const QString& text)
{
    // The row goes in empty and is filled afterwards, so linesChanged fires twice: the first time,
    // the new line is still empty.
    m_model->insertRows(row, 1);
    m_model->setData(m_model->index(row), text);
}

void LineList::replaceLine(int row, const QString& text)
{
    m_model->setData(m_model->index(row), text);
}

void LineList::removeLine(int row)
{
    m_model->removeRows(row, 1);
}

void LineList::moveLine(int from, int to)
{
    if (from == to)
        return;
    // moveRows takes the row before which the line goes, counted before the move.
    m_model->moveRows(QModelIndex(), from, 1, QModelIndex(), to > from ? to + 1 : to);
}

int LineList::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // With single selection there is at most one selected index.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void LineList::selectRow(int row)
{
    const QModelIndex index = m_model->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

int LineList::rowAt(const QPoint& viewportPoint) const
{
    // Points outside the viewport give -1 outright. Inside it, below the last line, indexAt gives
    // an invalid index whose row is also -1.
    if (!viewport()->rect().contains(viewportPoint))
        return -1;
    return indexAt(viewportPoint).row();
}

bool LineList::isBelowLastLine(const QPoint& viewportPoint) const
{
    if (!viewport()->rect().contains(viewportPoint))
        return false;
    // An empty list counts as below its last line wherever the point is inside the viewport.
    if (count() == 0)
        return true;
    const QRect last = visualRect(m_model->index(count() - 1));
    // The last line's rectangle is in viewport coordinates, so the test follows scrolling.
    return viewportPoint.y() > last.bottom();
}

void LineList::setDragSource(bool enabled)
{
    setDragEnabled(enabled);
}

std::optional<DraggedLine> LineList::selectedLineForDrag() const
{
    const int row = selectedRow();
    if (row < 0)
        return std::nullopt;
    return DraggedLine{objectName(), row, line(row)};
}

void LineList::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    // Qt makes the first line current, unselected, when the list gets the focus; the first
    // arrow key would then skip it. Without a selection the keys start from the top.
    if (selectedRow() < 0)
        selectionModel()->clearCurrentIndex();
}

void LineList::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    // The base handler updates the selection first. A click that leaves nothing selected emits
    // nothing, and a click on the line already selected emits again.
    const int row = selectedRow();
    if (row >= 0)
        Q_EMIT userSelected(row);
}

void LineList::keyPressEvent(QKeyEvent* event)
{
    // Only a key that changes the selected row reports it; Down on the last line, for example,
    // leaves before equal to after.
    const int before = selectedRow();
    QListView::keyPressEvent(event);
    const int after = selectedRow();
    if (after >= 0 && after != before)
        Q_EMIT userSelected(after);
}

void LineList::startDrag(Qt::DropActions)
{
    const std::optional<DraggedLine> dragged = selectedLineForDrag();
    if (!dragged)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(dragged->toMime());
    // Move is the default action, with copy allowed. The source does nothing with the result.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

QFont fixedPitchFont(int pixelSize)
{
    QFont font(QStringLiteral("Courier New"));
    // Courier New is used only when it resolves to a fixed-pitch font; otherwise the system's
    // fixed font is used. The pixel size is set after the choice, so either font gets it.
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixelSize);
    return font;
}
