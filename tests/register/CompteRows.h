#pragma once

#include "register/Compte.h"
#include "tests/support/ListColumn.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RegistreDeTest.h"
#include "text/AmountText.h"

#include <QStringList>

// Building and reading register rows in the account tests.
namespace compte_rows {

// An operation dated "dd/mm/yyyy" with amounts as numbers (0 for none).
inline oLigne operation(const QString& date, const QString& description = QString(), double debit = 0,
                        double credit = 0, const QString& pointage = QStringLiteral(" "))
{
    oLigne ligne;
    ligne.jour = date.section(u'/', 0, 0);
    ligne.mois = date.section(u'/', 1, 1);
    ligne.annee = date.section(u'/', 2, 2);
    ligne.pointage = pointage;
    ligne.description = description;
    ligne.debit = routines::Dble2Util(debit);
    ligne.credit = routines::Dble2Util(credit);
    return ligne;
}

inline void ecrit(Compte& compte, const QString& date, const QString& description = QString())
{
    oLigne ligne = operation(date, description);
    compte.EcritOperation(ligne);
}

// "date#rank" of every register row.
inline QStringList datesEtRangs(const Compte& compte)
{
    QStringList texts;
    for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
        texts << compte.ListOperation.Cell(row, Compte::ColDate) + u'#'
                     + compte.ListOperation.Cell(row, Compte::ColRangJour);
    return texts;
}

// A register row set directly, as a document just read leaves it.
inline void ajouteLigne(Compte& compte, const QString& date, const QString& rang,
                        const QString& description = QString(), const QString& debit = QString())
{
    RegistreDeTest::Liste(compte).AddRowCells({" ", date, "", description, "", debit, "", "", rang});
}

} // namespace compte_rows
