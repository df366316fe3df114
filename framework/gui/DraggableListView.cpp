/*
 * A ListView whose rows are reordered by dragging, in one of two styles. A press records the row
 * and the point; moves are ignored until the platform's drag distance is passed. Then either the
 * pressed row is moved live through MoveRow, or the drop position is tracked and drawn as a line
 * by paintEvent. The release ends the drag and, in the drop style, moves the selection with
 * MoveSelectedRows. A pressedRow_ of -1 means no drag, and endDrag resets every drag field before
 * the release is acted on.
 */
#include "framework/gui/DraggableListView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <utility>
#include <vector>

namespace framework {

DraggableListView::DraggableListView(ListBoxModel& model, DragStyle style, QWidget* parent)
    : ListView(model, parent), style_(style)
{
}

void DraggableListView::MoveSelectedRows(ListBoxModel& model, int before)
{
    // Rows are copied out as cells, the selected ones in list order, while insertAt counts the
    // unselected rows above before. With rows 1 and 2 of five selected and moved before 4,
    // insertAt is 2 (rows 0 and 3), giving the order 0, 3, 1, 2, 4.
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
    // Change is detached while the list is rebuilt, so the rebuild never calls it.
    ListBoxModel::EventHandler change = std::exchange(model.Change, nullptr);
    model.DeleteAllRows();
    for (int index = 0; index < insertAt; ++index)
        model.AddRowCells(staying[size_t(index)]);
    for (const QStringList& cells : moved)
        model.AddRowCells(cells);
    for (size_t index = size_t(insertAt); index < staying.size(); ++index)
        model.AddRowCells(staying[index]);
    for (int index = 0; index < int(moved.size()); ++index)
        model.SetSelected(insertAt + index, true);
    // The scroll position is saved and restored around the rebuild, so the view does not jump.
    model.SetScrollPosition(scrollPosition);
    model.Change = std::move(change);
}

void DraggableListView::MoveRow(int from, int to)
{
    ListBoxModel& list = Model();
    const int count = list.ListCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    const QStringList cells = list.RowCells(from);
    // The row is removed first and then inserted at to, so it lands at index to whichever way it
    // moves.
    list.RemoveRow(from);
    list.InsertRow(to);
    for (int column = 0; column < cells.size(); ++column)
        list.SetCell(to, column, cells[column]);
    list.SetListIndex(to);
    if (RowMoved)
        RowMoved(to);
}

bool DraggableListView::pressStartsDrag(QMouseEvent* event, int row)
{
    if (style_ == DragStyle::RowFollowsPointer) {
        // The press selects the row as in any list, then drags it.
        ListView::mousePressEvent(event);
        // pressedRow_ becomes the pressed row, so a press below the rows (row -1) starts no drag.
        return event->button() == Qt::LeftButton;
    }
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier));
    // Only a plain left press on a selected row is kept from the list, so the selection is not cut
    // down before the release shows whether the press was a click.
    if (event->button() != Qt::LeftButton || !plain || row < 0 || !Model().Selected(row)) {
        ListView::mousePressEvent(event);
        return false;
    }
    // The list never sees this press, so the focus is taken here.
    setFocus(Qt::MouseFocusReason);
    return true;
}

void DraggableListView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    pressedRow_ = pressStartsDrag(event, row) ? row : -1;
    pressedAt_ = at;
    moving_ = false;
}

void DraggableListView::mouseMoveEvent(QMouseEvent* event)
{
    // In the follow style the left button must still be held; the drop style follows any move
    // while pressedRow_ is set.
    const bool followedButton = style_ != DragStyle::RowFollowsPointer || (event->buttons() & Qt::LeftButton);
    if (pressedRow_ < 0 || !followedButton) {
        ListView::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // Below the drag distance nothing moves; once moving_ is set the distance no longer applies.
    if (!moving_ && (at - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    moving_ = true;
    if (style_ == DragStyle::RowFollowsPointer) {
        followPointer(at);
        return;
    }
    dropRow_ = dropRowAt(at.y());
    viewport()->update();
}

void DraggableListView::followPointer(const QPoint& at)
{
    int row = rowAt(at.y());
    if (row < 0)
        row = at.y() < 0 ? 0 : Model().ListCount() - 1;
    if (row == pressedRow_)
        return;
    MoveRow(pressedRow_, row);
    // pressedRow_ follows the row, so the next move starts from its new index.
    pressedRow_ = row;
    scrollTo(Model().index(row, 0));
}

int DraggableListView::dropRowAt(int y) const
{
    const int row = rowAt(y);
    // Above the rows the drop goes before the first row; below them it goes at the end,
    // ListCount().
    if (row < 0)
        return y < 0 ? 0 : Model().ListCount();
    // Past a row's middle the drop goes after it: for a row from 40 to 60, y 55 is past 50 and
    // gives row + 1.
    return y > rowViewportPosition(row) + rowHeight(row) / 2 ? row + 1 : row;
}

void DraggableListView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool dropping = pressedRow_ >= 0 && style_ == DragStyle::SelectionDroppedOnRelease;
    // The drag state is copied before endDrag resets it.
    const int pressedRow = pressedRow_;
    const bool moved = moving_;
    const int dropRow = dropRow_;
    endDrag();
    // Outside a drop-style drag the list handles the release; a drop-style press that never moved
    // is a click, which selects that row alone, as the press had held back.
    if (!dropping)
        ListView::mouseReleaseEvent(event);
    else if (moved)
        MoveSelectedRows(Model(), dropRow);
    else
        Model().SetListIndex(pressedRow);
}

void DraggableListView::endDrag()
{
    pressedRow_ = -1;
    moving_ = false;
    dropRow_ = -1;
    viewport()->update();
}

void DraggableListView::paintEvent(QPaintEvent* event)
{
    ListView::paintEvent(event);
    if (dropRow_ < 0)
        return;
    // A line where the rows will land.
    const int count = Model().ListCount();
    // A drop at the end is drawn under the last row, or at the top of an empty list.
    const int y = dropRow_ < count ? rowViewportPosition(dropRow_)
                                   : (count > 0 ? rowViewportPosition(count - 1) + rowHeight(count - 1) : 0);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}

} // namespace framework
