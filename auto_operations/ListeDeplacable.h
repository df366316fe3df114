#pragma once

#include "framework/gui/ListView.h"

#include <functional>

// A list box whose rows the user drags into another order: the row pressed
// follows the pointer while the button is held, the rows between moving
// aside, and stays where the button is released. Only the order changes;
// the cells and the selection travel with the row.
class ListeDeplacable : public framework::ListView
{
    Q_OBJECT

public:
    ListeDeplacable(framework::ListBoxModel& model, QWidget* parent);

    // Moves row from to index to (both counted from 0, within the list) and
    // selects it there; nothing for an index outside the list.
    void DeplaceLigne(int from, int to);

    // Raised after each move, with the row's new index.
    std::function<void(int row)> RowMoved;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int ligneTiree_ = -1;
    QPoint depart_;
    bool tire_ = false;
};
