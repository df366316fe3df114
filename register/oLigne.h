#pragma once

#include <QString>

// One operation on its way into the register: the entry window and the
// automatic operations fill one and hand it over; the register copies its
// texts into a row and keeps no reference to it.
class oLigne
{
public:
    QString jour;
    QString mois;
    QString annee;
    // " " or "" not pointed, "x" or "X" pointed.
    QString pointage;
    QString nature;
    QString description;
    // The category.
    QString code;
    // Amounts in display form, "" for none.
    QString debit;
    QString credit;
    QString solde;
};
