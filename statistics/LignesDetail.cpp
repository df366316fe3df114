/*
 * Fills the category detail list from a register and serves its sorting, column sizing and row
 * colours. Remplit copies the matching register rows and appends the separator and total rows. It
 * then hands the list to CalCumul, which writes the running balance into each row but those two.
 * The three ranges it gathers feed PlusLarges, so column widths come from two amounts instead of
 * every cell. EstLignePuce finds the two appended rows by the bullet that starts their date cell,
 * and CalCumul and CompareRows both rely on it, while Fond and FondImprime share CouleurMontants
 * and Melange.
 */
#include "statistics/LignesDetail.h"

#include "framework/core/ListBoxModel.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/DateText.h"

#include <algorithm>

namespace LignesDetail {
namespace {

using framework::Color;

// Each channel of couleur darkened by the setting: c + p - 255, not below 0.
Color Melange(Color couleur, Color reglage)
{
    // Example: a channel of 200 with a setting of 230 gives 200 + 230 - 255 = 175; a setting of
    // 255 leaves the channel as it is.
    return Color(couleur.red() + reglage.red() - 255, couleur.green() + reglage.green() - 255,
                 couleur.blue() + reglage.blue() - 255);
}

// White, or the debit or credit colour of a row holding only that amount.
Color CouleurMontants(const framework::ListBoxModel& liste, int row)
{
    const double debit = routines::Util2Dble(liste.CellRef(row, ColDebit));
    const double credit = routines::Util2Dble(liste.CellRef(row, ColCredit));
    // Exact comparisons: any nonzero amount counts, and a row with both amounts or neither stays
    // white.
    if (debit != 0 && credit == 0)
        return routines::gColorDebit;
    if (debit == 0 && credit != 0)
        return routines::gColorCredit;
    return Color::White();
}

} // namespace

Etendues Remplit(const framework::ListBoxModel& registre, int first, int last, const QString& categorie,
                 framework::ListBoxModel& liste)
{
    liste.DeleteAllRows();
    Etendues etendues;
    double totalDebit = 0;
    double totalCredit = 0;
    // With first 0, last 500 and a 300-row register, rows 1 to 300 are read; a first beyond the
    // register's end reads none.
    const int fin = std::min(last, registre.ListCount());
    for (int r = std::max(first, 1); r <= fin; ++r) {
        // Register rows are counted from 1 here while the model indexes from 0, hence r - 1
        // throughout.
        if (categorie.compare(registre.CellRef(r - 1, Compte::ColCategorie), Qt::CaseInsensitive) != 0)
            continue;
        const QString& debit = registre.CellRef(r - 1, Compte::ColDebit);
        const QString& credit = registre.CellRef(r - 1, Compte::ColCredit);
        liste.AddRowCells({registre.CellRef(r - 1, Compte::ColPointage), registre.CellRef(r - 1, Compte::ColDate),
                           registre.CellRef(r - 1, Compte::ColNature), registre.CellRef(r - 1, Compte::ColDescription),
                           debit, credit});
        const double montantDebit = routines::Util2Dble(debit);
        const double montantCredit = routines::Util2Dble(credit);
        etendues.debit.Take(montantDebit);
        etendues.credit.Take(montantCredit);
        totalDebit += montantDebit;
        totalCredit += montantCredit;
    }
    // The totals join the ranges because the total row shows them, and they can lie outside every
    // single amount.
    etendues.debit.Take(totalDebit);
    etendues.credit.Take(totalCredit);
    const QString puce = QString::fromUtf16(Puce);
    const QString tirets = QString::fromUtf16(Tirets);
    // The separator row: a bullet date and dashes in both amount columns.
    liste.AddRowCells({QStringLiteral(" "), puce, QString(), QString(), tirets, tirets});
    // The total row's date is the bullet plus a space, so a date sort by text puts it after the
    // separator row.
    liste.AddRowCells({QStringLiteral(" "), puce + u' ', QString(), QStringLiteral("Total"),
                       routines::Dble2Util(totalDebit), routines::Dble2Util(totalCredit)});
    // Computed after the bullet rows exist, which CalCumul skips, so neither of them gets a cumul
    // cell.
    etendues.cumul = CalCumul(liste);
    return etendues;
}

RunningBalances::Range CalCumul(framework::ListBoxModel& liste)
{
    RunningBalances::Range etendue;
    double solde = 0;
    // Follows the list in whatever order it holds at the call.
    for (int i = 0; i < liste.ListCount(); ++i) {
        if (EstLignePuce(liste, i))
            continue;
        // Example: a debit of 50 then a credit of 80 give balances -50 and 30.
        solde = (solde - routines::Util2Dble(liste.CellRef(i, ColDebit)))
                + routines::Util2Dble(liste.CellRef(i, ColCredit));
        etendue.Take(solde);
        liste.SetCell(i, ColCumul, routines::Dble2Util(solde));
    }
    return etendue;
}

QStringList PlusLarges(const Etendues& etendues, int column)
{
    // Any column other than debit or credit falls back to the cumul range.
    const RunningBalances::Range& etendue = column == ColDebit    ? etendues.debit
                                            : column == ColCredit ? etendues.credit
                                                                  : etendues.cumul;
    // Every amount between the two has no more digits than one of them,
    // and a minus sign only where the lowest has one.
    return {routines::Dble2Util(etendue.lowest), routines::Dble2Util(etendue.highest), QString::fromUtf16(Tirets)};
}

bool EstLignePuce(const framework::ListBoxModel& liste, int row)
{
    // Only the first character of Puce is tested.
    return liste.CellRef(row, ColDate).startsWith(QChar(Puce[0]));
}

bool CompareRows(const framework::ListBoxModel& liste, int row1, int row2, int column, int& result)
{
    if (column == ColDate) {
        const bool puce1 = EstLignePuce(liste, row1);
        const bool puce2 = EstLignePuce(liste, row2);
        // Two bullet rows order by their date text, so the separator row comes before the total
        // row.
        if (puce1 && puce2)
            result = liste.CellRef(row1, ColDate).compare(liste.CellRef(row2, ColDate), Qt::CaseInsensitive) > 0 ? 1
                                                                                                                 : -1;
        else if (puce1)
            result = 1;
        else if (puce2)
            result = -1;
        else
            result = routines::DateNum(liste.CellRef(row2, ColDate)) < routines::DateNum(liste.CellRef(row1, ColDate))
                         ? 1
                         : -1;
        return true;
    }
    if (column == ColDebit || column == ColCredit || column == ColCumul) {
        const double amount1 = routines::Util2Dble(liste.CellRef(row1, column));
        const double amount2 = routines::Util2Dble(liste.CellRef(row2, column));
        result = amount1 > amount2 ? 1 : -1;
        return true;
    }
    return false;
}

std::optional<framework::Color> Fond(const framework::ListBoxModel& liste, int row)
{
    if (row < 0 || row >= liste.ListCount() || liste.Selected(row))
        return std::nullopt;
    const Color couleur = CouleurMontants(liste, row);
    // Even list rows, counted from 0, are darkened on screen.
    return row % 2 == 0 ? Melange(couleur, routines::gColorPaires) : couleur;
}

framework::Color FondImprime(const framework::ListBoxModel& liste, int r)
{
    if (routines::gNoPrintColor)
        return Color::White();
    // The parity uses the printed number r, not r - 1, so printed row 2 (list row 1) is darkened,
    // where on screen list row 0 is.
    const Color couleur = CouleurMontants(liste, r - 1);
    return r % 2 == 0 ? Melange(couleur, routines::gColorPaires) : couleur;
}

} // namespace LignesDetail
