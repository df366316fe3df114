#include "framework/gui/ListViewDelegate.h"

#include "framework/core/Contrast.h"
#include "framework/gui/ListView.h"
#include "framework/gui/QtColor.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace framework {

ListViewDelegate::ListViewDelegate(ListView& view) : QAbstractItemDelegate(&view), view_(view)
{
}

void ListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    ListBoxModel& model = view_.Model();
    const int row = index.row();
    const int column = index.column();
    const QRect cell = option.rect;
    const bool selected = model.Selected(row);
    const QPalette& palette = view_.palette();

    // The palette's text on the palette's background; a text colour of its
    // own on a background of its own.
    Color background = FromQColor(palette.color(selected ? QPalette::Highlight : QPalette::Base));
    Color textColor = FromQColor(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    if (const std::optional<Color> own = model.CellBackgroundColor ? model.CellBackgroundColor(row, column)
                                                                   : std::nullopt) {
        background = *own;
        textColor = Contrast::TextOn(*own);
    }

    painter->save();
    painter->setClipRect(cell);
    painter->fillRect(cell, ToQColor(background));
    if (model.CellBackgroundPaint)
        model.CellBackgroundPaint(*painter, cell, row, column);
    paintGrid(*painter, cell);

    const QString& text = model.CellRef(row, column);
    painter->setFont(view_.font());
    painter->setPen(ToQColor(textColor));
    const QFontMetrics metrics(view_.font());
    const QPoint origin = TextOrigin(cell, column, text, metrics);
    const bool drawnByHandler = model.CellTextPaint
                                && model.CellTextPaint(*painter, cell, row, column, origin.x(), origin.y());
    // A colour the handler chose reads on the background all the same; the
    // palette's own pair is the palette's.
    if (const QColor chosen = painter->pen().color(); chosen != ToQColor(textColor))
        painter->setPen(ToQColor(Contrast::ReadableOn(FromQColor(chosen), background)));
    if (!drawnByHandler && !text.isEmpty())
        painter->drawText(origin, ShownText(cell, origin, text, metrics));
    painter->restore();
}

QString ListViewDelegate::ShownText(const QRect& cell, const QPoint& origin, const QString& text,
                                    const QFontMetrics& metrics)
{
    // Amounts too: one cut at the cell's edge would read as another amount,
    // the ellipsis says it is not whole.
    if (origin.x() + metrics.horizontalAdvance(text) <= cell.right() + 1)
        return text;
    const int room = cell.right() + 1 - TextMargin - origin.x();
    return metrics.elidedText(text, Qt::ElideRight, std::max(room, 0));
}

QSize ListViewDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(view_.columnWidth(0), view_.RowHeight());
}

QPoint ListViewDelegate::TextOrigin(const QRect& cell, int column, const QString& text,
                                    const QFontMetrics& metrics) const
{
    const int baseline = cell.top() + (cell.height() - metrics.height()) / 2 + metrics.ascent();
    const int left = cell.left() + TextMargin;
    const int offset = view_.ColumnAlignmentOffset(column);
    int x = left;
    switch (view_.ColumnAlignment(column)) {
    case ListView::Alignment::Default:
    case ListView::Alignment::Left: {
        // A text only its margins too wide gives them up rather than be
        // shortened: a date cut to "02/03/20…" loses its year.
        const int width = metrics.horizontalAdvance(text);
        x = left + offset;
        if (x + width > cell.right() + 1 - TextMargin && width <= cell.width())
            return QPoint(std::min(x, cell.right() + 1 - width), baseline);
        break;
    }
    case ListView::Alignment::Center:
        x = cell.left() + (cell.width() - metrics.horizontalAdvance(text)) / 2 + offset;
        break;
    case ListView::Alignment::Right:
        x = cell.right() + 1 - TextMargin - metrics.horizontalAdvance(text) + offset;
        break;
    case ListView::Alignment::Decimal: {
        // The separator (the system's, as the display form writes it) ends
        // on the alignment line and the decimals follow it; a text without
        // one ends on the line.
        const qsizetype point = text.lastIndexOf(QLocale().decimalPoint());
        const QString upToLine = point < 0 ? text : text.left(point + 1);
        x = cell.right() + 1 + offset - metrics.horizontalAdvance(upToLine);
        break;
    }
    }
    return QPoint(std::max(x, left), baseline);
}

int ListViewDelegate::WidthShowing(int column, const QString& text, const QFontMetrics& metrics) const
{
    const int width = metrics.horizontalAdvance(text);
    const int offset = view_.ColumnAlignmentOffset(column);
    switch (view_.ColumnAlignment(column)) {
    case ListView::Alignment::Default:
    case ListView::Alignment::Left:
        // The margins are given up before the text is shortened.
        return width + std::max(offset, 0);
    case ListView::Alignment::Center:
        return width + 2 * (TextMargin + std::abs(offset));
    case ListView::Alignment::Right:
        return width + 2 * TextMargin - std::min(offset, 0);
    case ListView::Alignment::Decimal: {
        // From the left margin to the alignment line; what follows the line
        // lies within the offset.
        const qsizetype point = text.lastIndexOf(QLocale().decimalPoint());
        const int upToLine = point < 0 ? width : metrics.horizontalAdvance(text.left(point + 1));
        return TextMargin + upToLine - std::min(offset, 0);
    }
    }
    return width;
}

void ListViewDelegate::paintGrid(QPainter& painter, const QRect& cell) const
{
    if (view_.GridLinesHorizontal() == ListView::GridNone && view_.GridLinesVertical() == ListView::GridNone)
        return;
    QPen pen(view_.palette().color(QPalette::Mid));
    pen.setStyle(Qt::DotLine);
    pen.setWidth(0);
    painter.setPen(pen);
    if (view_.GridLinesHorizontal() != ListView::GridNone)
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    if (view_.GridLinesVertical() != ListView::GridNone)
        painter.drawLine(cell.topRight(), cell.bottomRight());
}

} // namespace framework
