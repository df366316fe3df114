#include "statistics/StatistiquesCategories.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/NumberText.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/mDialogs.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int MoisParAn = 12;

bool memeNom(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A sum of a category row as its cell would hold it were each addition
// written there and read back: every partial sum takes the two decimals of
// the display form, and the cell shows the last one unread ("0,00" for a
// sum a hair off zero, nothing for exactly zero).
class Somme
{
public:
    void Ajoute(double montant, const framework::NumberSeparators& separators, bool seRelit)
    {
        ecrite_ = montant + lue_;
        lue_ = routines::Dble2Util2Dble(ecrite_, separators, seRelit);
    }
    QString Texte(const framework::NumberSeparators& separators) const
    {
        return routines::Dble2Util(ecrite_, separators);
    }

private:
    double lue_ = 0;
    double ecrite_ = 0;
};

struct SommesLigne
{
    Somme debit;
    Somme credit;
};

// The rows an operation of a category adds to: every category row whose
// name is the category whatever the case (a name listed twice, each of its
// rows), else the other-codes row, which follows them. Compared once per
// text: a register repeats a few categories over all its operations. The
// rows of a register that hold the same text mostly share its characters,
// so a text is first looked up by where its characters are and how many
// there are, which costs no hashing of them. Each copy met is held, so no
// other text can take its characters' place while the computation lasts,
// even when the register changes meanwhile.
class LignesDesCategories
{
public:
    explicit LignesDesCategories(const std::vector<QString>& noms) : noms_(noms) {}

    const std::vector<size_t>& De(const QString& categorie)
    {
        const Copie copie{categorie.constData(), categorie.size()};
        if (const auto connue = parCopie_.constFind(copie); connue != parCopie_.cend())
            return lignes_[connue->lignes];
        const size_t texte = parTexte(categorie);
        parCopie_.insert(copie, {categorie, texte});
        return lignes_[texte];
    }

private:
    using Copie = std::pair<const QChar*, qsizetype>;
    struct Connue
    {
        // Held so that its characters stay where they are.
        QString texte;
        size_t lignes = 0;
    };

    size_t parTexte(const QString& categorie)
    {
        if (const auto connue = parTexte_.constFind(categorie); connue != parTexte_.cend())
            return *connue;
        std::vector<size_t> lignes;
        for (size_t k = 0; k < noms_.size(); ++k) {
            if (memeNom(categorie, noms_[k]))
                lignes.push_back(k);
        }
        if (lignes.empty())
            lignes.push_back(noms_.size());
        lignes_.push_back(std::move(lignes));
        parTexte_.insert(categorie, lignes_.size() - 1);
        return lignes_.size() - 1;
    }

    const std::vector<QString>& noms_;
    // The rows of each text met, by the order they were met in.
    std::vector<std::vector<size_t>> lignes_;
    QHash<QString, size_t> parTexte_;
    QHash<Copie, Connue> parCopie_;
};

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
    const double mois = DureeMois();
    for (const QString& ligne : compte.LignesBudget()) {
        const QString nom = ligne.section(QLatin1Char('\t'), 0, 0);
        // The budget editor stores amounts as the user typed them, with the
        // decimal separator of the day: read them as the document reads amounts.
        const double mensuel = routines::Asc2Dble(ligne.section(QLatin1Char('\t'), 1, 1));
        const double annuel = routines::Asc2Dble(ligne.section(QLatin1Char('\t'), 2, 2));
        const QString budget = routines::Dble2Util(BudgetPeriode(mensuel, annuel, mois));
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
    std::vector<QString> noms;
    noms.reserve(size_t(std::max(routines::NbCategories, 0)));
    for (int k = 0; k < routines::NbCategories; ++k)
        noms.push_back(routines::ListeCategories.value(k));
    std::vector<SommesLigne> sommes(noms.size() + 1);
    LignesDesCategories categories(noms);
    // Rows that the register no longer has are not read.
    const qint32 fin = std::min(indexFin, registre.ListCount());
    const qint32 debut = std::max(indexDebut, 1);
    const qint64 operations = qMax<qint64>(fin - debut + 1, 0);
    const qint64 pas = qMax<qint64>(operations / 100, 1);
    // The amounts of a document read wait as numbers: making their texts
    // only to read them back would cost more than the sums.
    const framework::NumberSeparators separators = framework::NumberSeparators::System();
    const bool seRelit = routines::DisplayReadsBack(separators);
    const auto ecritSommes = [&] {
        for (size_t row = 0; row < sommes.size(); ++row) {
            liste.SetCell(int(row), ColDebit, sommes[row].debit.Texte(separators));
            liste.SetCell(int(row), ColCredit, sommes[row].credit.Texte(separators));
        }
    };
    for (qint32 r = debut; r <= fin; ++r) {
        if (avancement && (r - debut) % pas == 0 && !avancement(r - debut, operations)) {
            ecritSommes();
            return false;
        }
        const QString& categorie = registre.CellRef(r - 1, Compte::ColCategorie);
        const double debit = compte.Montant(r - 1, Compte::ColDebit, separators);
        const double credit = compte.Montant(r - 1, Compte::ColCredit, separators);
        TotalDebit += debit;
        TotalCredit += credit;
        for (const size_t ligne : categories.De(categorie)) {
            sommes[ligne].debit.Ajoute(debit, separators, seRelit);
            sommes[ligne].credit.Ajoute(credit, separators, seRelit);
        }
    }
    ecritSommes();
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

double StatistiquesCategories::DureeMois()
{
    return MoisPeriode(DatePeriode(routines::StatJourDebut, routines::StatMoisDebut, routines::statAnneeDebut),
                       DatePeriode(routines::StatJourFin, routines::statMoisFin, routines::statAnneeFin));
}

double StatistiquesCategories::MoisPeriode(QDate debut, QDate fin)
{
    if (!debut.isValid() || !fin.isValid() || fin < debut)
        return 0;
    const int moisDebut = debut.year() * MoisParAn + debut.month();
    const int moisFin = fin.year() * MoisParAn + fin.month();
    if (moisDebut == moisFin)
        return static_cast<double>(debut.daysTo(fin) + 1) / debut.daysInMonth();
    const double premier = static_cast<double>(debut.daysInMonth() - debut.day() + 1) / debut.daysInMonth();
    const double dernier = static_cast<double>(fin.day()) / fin.daysInMonth();
    // The two parts first: when they make one whole month, their sum is
    // exactly 1, where adding them one by one to the whole months may not be
    // (2 January to 1 October would count 9.000000000000002 months).
    return (premier + dernier) + (moisFin - moisDebut - 1);
}

double StatistiquesCategories::BudgetPeriode(double mensuel, double annuel, double mois)
{
    const double parAn = annuel != 0 ? annuel : mensuel * MoisParAn;
    const double parMois = mensuel != 0 ? mensuel : annuel / MoisParAn;
    const double anneesEntieres = std::floor(mois / MoisParAn);
    const double moisRestants = mois - anneesEntieres * MoisParAn;
    return anneesEntieres * parAn + moisRestants * parMois;
}
