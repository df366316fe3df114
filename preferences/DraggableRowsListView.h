#pragma once

#include "framework/gui/ListView.h"

#include <QPoint>

namespace preferences {

// A list view whose rows the user can reorder: pressing a selected row and
// dragging it moves every selected row, in their order, to where the mouse
// is let go. Rows never leave the list. A press on a selected row that does
// not move selects that row alone, as any click does.
class DraggableRowsListView : public framework::ListView
{
    Q_OBJECT
public:
    DraggableRowsListView(framework::ListBoxModel& model, QWidget* parent);

    // Moves the selected rows before row before (ListCount() for the end),
    // keeping their order and their selection. The same rows stay selected,
    // so the list raises no Change.
    static void MoveSelectedRows(framework::ListBoxModel& model, int before);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The row the dragged rows would go before, for a point at y.
    int dropRowAt(int y) const;
    void endMove();

    int pressedRow = -1;
    QPoint pressedAt;
    bool moving = false;
    int dropRow = -1;
};

} // namespace preferences
