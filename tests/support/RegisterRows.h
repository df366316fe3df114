#pragma once

#include "framework/core/NumberText.h"
#include "register/Compte.h"
#include "register/oLigne.h"
#include "text/AmountText.h"

#include <QString>
#include <QStringList>

namespace test_support {

// An operation written into the register as the entry window hands one
// over: the date "dd/mm/yyyy", the amounts in display form.
inline void ecritOperation(Compte& compte, const QString& date, const QString& pointage, const QString& nature,
                           const QString& description, const QString& categorie, const QString& debit,
                           const QString& credit)
{
    oLigne ligne;
    ligne.jour = date.left(2);
    ligne.mois = date.mid(3, 2);
    ligne.annee = date.right(4);
    ligne.pointage = pointage;
    ligne.nature = nature;
    ligne.description = description;
    ligne.code = categorie;
    ligne.debit = debit;
    ligne.credit = credit;
    compte.EcritOperation(ligne);
}

// An amount as the entry window hands it over: "" for none.
inline QString montantOuRien(double value)
{
    return value != 0 ? routines::Dble2Util(value) : QString();
}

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

} // namespace test_support
