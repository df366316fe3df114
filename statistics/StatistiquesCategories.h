#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>

class Compte;

namespace framework {
class ListBoxModel;
}

// The statistics of one account over the statistics period of the settings:
// per category the sums of the debits and of the credits of the period's
// operations, the same sums for the operations of no listed category, the
// grand totals, and each category's budget for the period. They are written
// as the rows of the statistics list, one per category in the order of the
// settings, then the other-codes row and the total row; each partial sum of
// a row takes the two decimals of the display form, as if written to its
// cell and read back at every addition.
class StatistiquesCategories
{
public:
    enum Colonne : int { ColNom = 0, ColDebit = 1, ColCredit = 2, ColBudget = 3 };
    static constexpr int NbColonnes = 4;

    enum class Issue {
        // The register has no row: nothing computed, nothing to report.
        RegistreVide,
        // No operation lies within the period (or it ends before it starts).
        PeriodeVide,
        Calculee,
        // The user stopped the computation: liste is to be dropped.
        Arretee,
    };

    // Told of the period's operations added up so far out of all of them,
    // at every hundredth of the period and once all are; the computation
    // stops while it answers false, the last time included.
    using Avancement = std::function<bool(qint64 operation, qint64 operations)>;

    // Empties liste and fills it for compte; sorts compte's register by date
    // first when it is not in date order.
    Issue Calcule(Compte& compte, framework::ListBoxModel& liste, const Avancement& avancement = {});

    // Sums of the period's operations.
    double TotalDebit = 0;
    double TotalCredit = 0;
    // Register rows, counted from 1, of the period's first and last
    // operations; indexFin is 0 when no operation is dated on or before the
    // period's end.
    qint32 indexDebut = 0;
    qint32 indexFin = 0;

    // A date of the period from its whole-number texts. A day or a month
    // beyond its range runs on into the next month or year, as a calendar
    // date object does (31 April is 1 May); invalid when the year is not.
    static QDate DatePeriode(const QString& jour, const QString& mois, const QString& annee);
    // The length in months of the statistics period, its first and last day
    // included: MoisPeriode of its two dates.
    static double DureeMois();
    // The length in months of the days from debut to fin, both included:
    // each calendar month covered whole counts one, and the days covered of
    // a month covered in part count as their share of that month's length.
    // So whole calendar months and years, leap or not, count exactly 1 and
    // 12. 0 when either date is not a date or fin comes before debut.
    static double MoisPeriode(QDate debut, QDate fin);
    // The budget of a period mois months long: the annual amount for every
    // whole twelve months, the monthly amount for every month left, a part
    // of a month as that part of the monthly amount. A budget given only by
    // month counts twelve months a year, one given only by year a twelfth of
    // it a month.
    static double BudgetPeriode(double mensuel, double annuel, double mois);

private:
    void ajouteLignes(framework::ListBoxModel& liste) const;
    void ecritBudgets(const Compte& compte, framework::ListBoxModel& liste) const;
    // False when avancement stopped it.
    bool additionne(const Compte& compte, framework::ListBoxModel& liste, const Avancement& avancement);
};
