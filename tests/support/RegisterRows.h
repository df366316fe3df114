#pragma once

#include "framework/core/NumberText.h"
#include "register/Compte.h"

#include <QStringList>

// "mark|date|nature|description|category|debit|credit|balance|rank" of
// every row of the register.
inline QStringList lignes(const Compte& compte)
{
    QStringList rows;
    for (int row = 0; row < compte.ListOperation.ListCount(); ++row) {
        QStringList cells;
        for (int column = Compte::ColPointage; column <= Compte::ColSolde; ++column)
            cells << compte.ListOperation.Cell(row, column);
        // The rank as a number: the document may write it in either form.
        cells << QString::number(qRound(framework::CDbl(compte.ListOperation.Cell(row, Compte::ColRangJour))));
        rows << cells.join(u'|');
    }
    return rows;
}
