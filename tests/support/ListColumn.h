#pragma once

#include "framework/core/ListBoxModel.h"

#include <QStringList>

namespace test_support {

// The texts of one column of a list, row after row: what most list tests
// compare, the whole column at once so that a failure shows every row.
inline QStringList colonne(const framework::ListBoxModel& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.ListCount(); ++row)
        texts << list.Cell(row, column);
    return texts;
}

} // namespace test_support
