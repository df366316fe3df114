#pragma once

#include <QAbstractItemDelegate>

namespace framework {

class ListView;

// Draws one cell of a ListView: the model's CellBackgroundColor, else the
// palette's base (the selection highlight for selected rows), then the
// model's CellBackgroundPaint, the grid lines, and the text in the colour the
// model's CellTextPaint leaves on the painter, made to read on that
// background, unless that handler drew the text itself. Each call looks at
// its own cell only.
class ListViewDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit ListViewDelegate(ListView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Horizontal room kept between a cell's edges and its text.
    static constexpr int TextMargin = 3;

    // Where the text of a cell starts (x) and its base line (y), for the
    // column's alignment and offset.
    QPoint TextOrigin(const QRect& cell, int column, const QString& text, const QFontMetrics& metrics) const;
    // The narrowest cell of column that shows text whole from TextOrigin.
    int WidthShowing(int column, const QString& text, const QFontMetrics& metrics) const;
    // The text as drawn from origin: whole when it fits the cell, else
    // shortened with an ellipsis.
    static QString ShownText(const QRect& cell, const QPoint& origin, const QString& text, const QFontMetrics& metrics);

private:
    void paintGrid(QPainter& painter, const QRect& cell) const;

    ListView& view_;
};

} // namespace framework
