/*
 * Lets the user drag the selected rows of a list to a new place. A plain left press on a selected
 * row is kept from the base view and recorded in pressedRow and pressedAt. Once the mouse has gone
 * the platform's drag distance, moving is set, and each move recomputes dropRow and repaints a
 * line there. The release either rebuilds the model through MoveSelectedRows or, with no drag,
 * sets the list index to the pressed row, and endMove then clears the state. Any other press, and
 * the moves and release after it, go to ListView unchanged.
 */
#include "preferences/DraggableRowsListView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <utility>
#include <vector>

namespace preferences {

DraggableRowsListView::DraggableRowsListView(framework::ListBoxModel& model, QWidget* parent)
    : ListView(model, parent)
{
}

void DraggableRowsListView::MoveSelectedRows(framework::ListBoxModel& model, int before)
{
    // Rows are split by selection, and insertAt counts the unselected rows above before. With rows
    // A to E, B and D selected and before 5, staying is A, C, E and insertAt is 3, so the rebuild
    // gives A, C, E, B, D with rows 3 and 4 selected.
    std::vector<QStringList> moved;
    std::vector<QStringList> staying;
    int insertAt = 0;
    for (int row = 0; row < model.ListCount(); ++row) {
        if (model.Selected(row)) {
            moved.push_back(model.RowCells(row));
        } else {
            staying.push_back(model.RowCells(row));
            if (row < before)
                ++insertAt;
        }
    }
    if (moved.empty())
        return;
    const int scrollPosition = model.ScrollPosition();
    // Change is detached while the list is emptied and refilled so that the rebuild raises none,
    // and it is put back after the scroll position read before the rebuild is restored.
    framework::ListBoxModel::EventHandler change = std::exchange(model.Change, nullptr);
    model.DeleteAllRows();
    for (int index = 0; index < insertAt; ++index)
        model.AddRowCells(staying[size_t(index)]);
    for (const QStringList& cells : moved)
        model.AddRowCells(cells);
    for (size_t index = size_t(insertAt); index < staying.size(); ++index)
        model.AddRowCells(staying[index]);
    for (int index = 0; index < int(moved.size()); ++index)
        model.SetSelected(insertAt + index, true);
    model.SetScrollPosition(scrollPosition);
    model.Change = std::move(change);
}

int DraggableRowsListView::dropRowAt(int y) const
{
    const int row = rowAt(y);
    // rowAt is negative off the rows: a point above them drops at the start, any other point at
    // the end.
    if (row < 0)
        return y < 0 ? 0 : Model().ListCount();
    // The lower half of a row drops after it: for a row at 40 that is 20 high, y 50 gives that row
    // and y 51 the next.
    return y > rowViewportPosition(row) + rowHeight(row) / 2 ? row + 1 : row;
}

void DraggableRowsListView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier));
    // The base press is skipped, so the other selected rows stay selected during the drag; focus
    // is taken here because the base handler does not run.
    if (event->button() != Qt::LeftButton || !plain || row < 0 || !Model().Selected(row)) {
        ListView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    pressedRow = row;
    pressedAt = at;
    moving = false;
}

void DraggableRowsListView::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedRow < 0) {
        ListView::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // Moves shorter than the drag distance are ignored until one exceeds it; after that every move
    // counts.
    if (!moving && (at - pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    moving = true;
    dropRow = dropRowAt(at.y());
    viewport()->update();
}

void DraggableRowsListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressedRow < 0) {
        ListView::mouseReleaseEvent(event);
        return;
    }
    if (moving)
        MoveSelectedRows(Model(), dropRow);
    else
        Model().SetListIndex(pressedRow);
    endMove();
}

void DraggableRowsListView::endMove()
{
    pressedRow = -1;
    moving = false;
    dropRow = -1;
    viewport()->update();
}

void DraggableRowsListView::paintEvent(QPaintEvent* event)
{
    ListView::paintEvent(event);
    if (!moving)
        return;
    // A line where the rows will land.
    const int count = Model().ListCount();
    // dropRow equal to the count draws under the last row; an empty list draws at 0.
    const int y = dropRow < count ? rowViewportPosition(dropRow)
                                  : (count > 0 ? rowViewportPosition(count - 1) + rowHeight(count - 1) : 0);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}

} // namespace preferences
