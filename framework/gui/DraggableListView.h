#pragma once

#include "framework/gui/ListView.h"

#include <QPoint>
#include <functional>

namespace framework {

// A list box whose rows the user drags into another order. Only the order
// changes: the cells and the selection travel with the rows, and rows never
// leave the list. A trembling hand on a click moves nothing.
class DraggableListView : public ListView
{
    Q_OBJECT

public:
    enum class DragStyle {
        // The row pressed follows the pointer while the button is held, the
        // rows between moving aside, and stays where the button is released.
        RowFollowsPointer,
        // Pressing a selected row and dragging it moves every selected row,
        // in their order, to where the button is released; a line shows
        // where they will land. A press on a selected row that does not move
        // selects that row alone, as any click does.
        SelectionDroppedOnRelease,
    };

    DraggableListView(ListBoxModel& model, DragStyle style, QWidget* parent);

    // Moves the selected rows before row before (ListCount() for the end),
    // keeping their order and their selection. The same rows stay selected,
    // so the list raises no Change.
    static void MoveSelectedRows(ListBoxModel& model, int before);

    // Moves row from to index to (both counted from 0, within the list) and
    // selects it there; nothing for an index outside the list.
    void MoveRow(int from, int to);

    // Raised after each MoveRow, with the row's new index.
    std::function<void(int row)> RowMoved;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether a press on row starts a drag; a press that does not is the
    // plain list's.
    bool pressStartsDrag(QMouseEvent* event, int row);
    void followPointer(const QPoint& at);
    // The row the dragged rows would go before, for a point at y.
    int dropRowAt(int y) const;
    void endDrag();

    const DragStyle style_;
    int pressedRow_ = -1;
    QPoint pressedAt_;
    bool moving_ = false;
    int dropRow_ = -1;
};

} // namespace framework
