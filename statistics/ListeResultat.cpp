/*
 * Helpers for the statistics list that read its cells through the column numbers of
 * StatistiquesCategories and the categories of the settings.
 */
#include "statistics/ListeResultat.h"

#include "framework/core/ListBoxModel.h"
#include "settings/Settings.h"
#include "statistics/StatistiquesCategories.h"
#include "text/AmountText.h"

namespace ListeResultat {

bool CompareRows(const framework::ListBoxModel& liste, int row1, int row2, int column, int& result)
{
    if (column != StatistiquesCategories::ColDebit && column != StatistiquesCategories::ColCredit)
        return false;
    const double amount1 = routines::Util2Dble(liste.CellRef(row1, column));
    const double amount2 = routines::Util2Dble(liste.CellRef(row2, column));
    result = amount1 > amount2 ? 1 : -1;
    return true;
}

QString TexteCopie(const framework::ListBoxModel& liste)
{
    QString text;
    if (liste.SelCount() == 0)
        return text;
    const QChar tab(u'\t');
    // The bound stops at position NbCategories, the other-codes row, so the total row that follows
    // is never copied even when selected.
    for (int i = 0; i <= routines::NbCategories && i < liste.ListCount(); ++i) {
        if (!liste.Selected(i))
            continue;
        text += liste.CellRef(i, StatistiquesCategories::ColNom) + tab
                + liste.CellRef(i, StatistiquesCategories::ColDebit) + tab
                + liste.CellRef(i, StatistiquesCategories::ColCredit) + QChar(u'\r');
    }
    return text;
}

bool EstCategorie(const QString& name)
{
    // A linear scan of the settings' categories for every call.
    for (int k = 0; k < routines::NbCategories; ++k) {
        if (name.compare(routines::ListeCategories.value(k), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace ListeResultat
