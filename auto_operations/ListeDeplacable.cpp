/*
 * A list view whose pressed row follows the pointer while the left button is held, one step at a
 * time: each move to another row calls DeplaceLigne, which rebuilds the row at its new index and
 * reports it through RowMoved. The press records the row, the moves track its current index, and
 * the release ends the drag.
 */
#include "auto_operations/ListeDeplacable.h"

#include <QApplication>
#include <QMouseEvent>

ListeDeplacable::ListeDeplacable(framework::ListBoxModel& model, QWidget* parent)
    : ListView(model, parent)
{
}

void ListeDeplacable::DeplaceLigne(int from, int to)
{
    framework::ListBoxModel& list = Model();
    const int count = list.ListCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    // The cells are read before RemoveRow, which would lose them. Moving row 1 to 3 among five
    // rows: four rows remain, and inserting at 3 puts it at index 3.
    const QStringList cells = list.RowCells(from);
    list.RemoveRow(from);
    list.InsertRow(to);
    for (int column = 0; column < cells.size(); ++column)
        list.SetCell(to, column, cells[column]);
    list.SetListIndex(to);
    if (RowMoved)
        RowMoved(to);
}

void ListeDeplacable::mousePressEvent(QMouseEvent* event)
{
    ListView::mousePressEvent(event);
    const QPoint position = event->position().toPoint();
    ligneTiree_ = event->button() == Qt::LeftButton ? rowAt(position.y()) : -1;
    depart_ = position;
    tire_ = false;
}

void ListeDeplacable::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (ligneTiree_ < 0 || !(event->buttons() & Qt::LeftButton)) {
        ListView::mouseMoveEvent(event);
        return;
    }
    // A hand that trembles on a click moves nothing.
    if (!tire_ && (position - depart_).manhattanLength() < QApplication::startDragDistance())
        return;
    tire_ = true;
    int row = rowAt(position.y());
    // Pointer off the rows: above the top it goes to the first row, anywhere else to the last.
    if (row < 0)
        row = position.y() < 0 ? 0 : Model().ListCount() - 1;
    if (row == ligneTiree_)
        return;
    DeplaceLigne(ligneTiree_, row);
    ligneTiree_ = row;
    scrollTo(Model().index(row, 0));
}

void ListeDeplacable::mouseReleaseEvent(QMouseEvent* event)
{
    ligneTiree_ = -1;
    tire_ = false;
    ListView::mouseReleaseEvent(event);
}
