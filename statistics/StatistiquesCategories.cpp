#include "statistics/StatistiquesCategories.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/NumberText.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/mDialogs.h"

#include <cmath>

namespace {

constexpr double JoursParAn = 365;
constexpr double MoisParAn = 12;

bool memeNom(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Adds amount to the display-form sum held in a cell.
void ajouteA(framework::ListBoxModel& liste, int row, int column, double amount)
{
    liste.SetCell(row, column, routines::Dble2Util(amount + routines::Util2Dble(liste.CellRef(row, column))));
}

} // namespace

StatistiquesCategories::Issue StatistiquesCategories::Calcule(Compte& compte, framework::ListBoxModel& liste,
                                                              const Avancement& avancement)
{
    TotalDebit = 0;
    TotalCredit = 0;
    liste.DeleteAllRows();
    if (compte.ListOperation.ListCount() == 0)
        return Issue::RegistreVide;

    indexDebut = compte.CalIndexDebut(routines::StatJourDebut, routines::StatMoisDebut, routines::statAnneeDebut);
    indexFin = compte.CalIndexFin(routines::StatJourFin, routines::statMoisFin, routines::statAnneeFin);
    if (indexFin < indexDebut)
        return Issue::PeriodeVide;

    ajouteLignes(liste);
    ecritBudgets(compte, liste);
    if (!additionne(compte, liste, avancement))
        return Issue::Arretee;
    const int total = routines::NbCategories + 1;
    liste.SetCell(total, ColDebit, routines::Dble2Util(TotalDebit));
    liste.SetCell(total, ColCredit, routines::Dble2Util(TotalCredit));
    return Issue::Calculee;
}

void StatistiquesCategories::ajouteLignes(framework::ListBoxModel& liste) const
{
    for (int k = 0; k < routines::NbCategories; ++k)
        liste.AddRow(routines::ListeCategories.value(k));
    liste.AddRow(mDialogs::AutresCodes());
    liste.AddRow(mDialogs::Total());
}

void StatistiquesCategories::ecritBudgets(const Compte& compte, framework::ListBoxModel& liste) const
{
    const double annees = DureeAnnees();
    const int lignes = int(std::min<qsizetype>(compte.NbBudget, compte.ListeBudget.size()));
    for (int i = 0; i < lignes; ++i) {
        const QString& ligne = compte.ListeBudget.at(i);
        const QString nom = ligne.section(QLatin1Char('\t'), 0, 0);
        // The budget editor stores amounts as the user typed them, with the
        // decimal separator of the day: read them as the document reads amounts.
        const double mensuel = routines::Asc2Dble(ligne.section(QLatin1Char('\t'), 1, 1));
        const double annuel = routines::Asc2Dble(ligne.section(QLatin1Char('\t'), 2, 2));
        const QString budget = routines::Dble2Util(BudgetPeriode(mensuel, annuel, annees));
        for (int j = 0; j < liste.ListCount(); ++j) {
            if (memeNom(liste.CellRef(j, ColNom), nom))
                liste.SetCell(j, ColBudget, budget);
        }
    }
}

bool StatistiquesCategories::additionne(const Compte& compte, framework::ListBoxModel& liste,
                                        const Avancement& avancement)
{
    const framework::ListBoxModel& registre = compte.ListOperation;
    const int autres = routines::NbCategories;
    // Rows that the register no longer has are not read.
    const qint32 fin = std::min(indexFin, registre.ListCount());
    const qint32 debut = std::max(indexDebut, 1);
    const qint64 operations = qMax<qint64>(fin - debut + 1, 0);
    const qint64 pas = qMax<qint64>(operations / 100, 1);
    // The amounts of a document read wait as numbers: making their texts
    // only to read them back would cost more than the sums.
    const framework::NumberSeparators separators = framework::NumberSeparators::System();
    for (qint32 r = debut; r <= fin; ++r) {
        if (avancement && (r - debut) % pas == 0 && !avancement(r - debut, operations))
            return false;
        const QString& categorie = registre.CellRef(r - 1, Compte::ColCategorie);
        const double debit = compte.Montant(r - 1, Compte::ColDebit, separators);
        const double credit = compte.Montant(r - 1, Compte::ColCredit, separators);
        TotalDebit += debit;
        TotalCredit += credit;
        bool trouvee = false;
        for (int k = 0; k < routines::NbCategories; ++k) {
            if (!memeNom(categorie, routines::ListeCategories.value(k)))
                continue;
            ajouteA(liste, k, ColDebit, debit);
            ajouteA(liste, k, ColCredit, credit);
            trouvee = true;
        }
        if (!trouvee) {
            ajouteA(liste, autres, ColDebit, debit);
            ajouteA(liste, autres, ColCredit, credit);
        }
    }
    return !avancement || avancement(operations, operations);
}

QDate StatistiquesCategories::DatePeriode(const QString& jour, const QString& mois, const QString& annee)
{
    const int year = framework::ToInt32(framework::Val(annee));
    const int month = framework::ToInt32(framework::Val(mois));
    const int day = framework::ToInt32(framework::Val(jour));
    const QDate debutAnnee(year, 1, 1);
    if (!debutAnnee.isValid())
        return {};
    return debutAnnee.addMonths(month - 1).addDays(day - 1);
}

double StatistiquesCategories::DureeAnnees()
{
    const QDate debut = DatePeriode(routines::StatJourDebut, routines::StatMoisDebut, routines::statAnneeDebut);
    const QDate fin = DatePeriode(routines::StatJourFin, routines::statMoisFin, routines::statAnneeFin);
    if (!debut.isValid() || !fin.isValid() || fin < debut)
        return 0;
    // The last day belongs to the period as much as the first.
    return static_cast<double>(debut.daysTo(fin) + 1) / JoursParAn;
}

double StatistiquesCategories::BudgetPeriode(double mensuel, double annuel, double annees)
{
    const double parAn = annuel != 0 ? annuel : mensuel * MoisParAn;
    const double parMois = mensuel != 0 ? mensuel : annuel / MoisParAn;
    const double anneesEntieres = std::floor(annees);
    const double moisRestants = (annees - anneesEntieres) * MoisParAn;
    return anneesEntieres * parAn + moisRestants * parMois;
}
