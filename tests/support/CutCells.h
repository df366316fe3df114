#pragma once

#include "framework/core/ListBoxModel.h"
#include "framework/gui/ListView.h"
#include "framework/gui/ListViewDelegate.h"

#include <QFontMetrics>
#include <QStringList>
#include <initializer_list>

namespace test_support {

// "row, column: shown" for every cell of columns that the list shows
// shortened, among the rows in sight; a text that runs past the list's
// right edge shows cut there.
inline QStringList cellulesCoupees(framework::ListView& view, const framework::ListBoxModel& model,
                                   std::initializer_list<int> columns)
{
    QStringList cut;
    auto* delegate = qobject_cast<framework::ListViewDelegate*>(view.itemDelegate());
    const QFontMetrics metrics(view.font());
    for (int row = 0; row < model.ListCount(); ++row) {
        for (const int column : columns) {
            const QString text = model.Cell(row, column);
            const QRect cell = view.CellRect(row, column);
            if (text.isEmpty() || cell.isEmpty())
                continue;
            const QPoint origin = delegate->TextOrigin(cell, column, text, metrics);
            const QRect inSight = cell.intersected(QRect(0, cell.top(), view.viewport()->width(), cell.height()));
            const QString shown = framework::ListViewDelegate::ShownText(inSight, origin, text, metrics);
            if (shown != text)
                cut << QStringLiteral("%1, %2: %3").arg(row).arg(column).arg(shown);
        }
    }
    return cut;
}

} // namespace test_support
