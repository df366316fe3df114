#include "statistics/LignesBudget.h"

#include "framework/core/ListBoxModel.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"

namespace LignesBudget {
namespace {

const QChar Tab(u'\t');

QString Champ(const QString& ligne, int index)
{
    return ligne.section(Tab, index, index);
}

// The display form of a stored amount text, read as the statistics read it.
// "", " " and a text that holds no amount are shown as they are.
QString Affiche(const QString& stocke)
{
    const double montant = routines::Asc2Dble(stocke);
    return montant == 0 ? stocke : routines::Dble2Util(montant);
}

// The file form of an amount the list shows. "", " " and a stored text that
// holds no amount are stored as they are.
QString EnFichier(const QString& affiche)
{
    QString montant = affiche;
    if (affiche.trimmed().isEmpty() || !routines::CheckFloat(montant))
        return affiche;
    return routines::Util2File(montant);
}

} // namespace

void Remplit(const Compte& compte, framework::ListBoxModel& liste)
{
    liste.DeleteAllRows();
    for (int i = 0; i < routines::NbCategories; ++i)
        liste.AddRow(routines::ListeCategories.value(i));
    for (const QString& ligne : compte.LignesBudget()) {
        const QString categorie = Champ(ligne, 0);
        for (int j = 0; j < liste.ListCount(); ++j) {
            if (categorie.compare(liste.CellRef(j, ColCategorie), Qt::CaseInsensitive) != 0)
                continue;
            liste.SetCell(j, ColMensuel, Affiche(Champ(ligne, 1)));
            liste.SetCell(j, ColAnnuel, Affiche(Champ(ligne, 2)));
        }
    }
}

QString Valide(const QString& typed, bool& refused)
{
    QString amount = typed;
    refused = !routines::CheckFloat(amount);
    const double value = routines::Util2Dble(amount);
    if (value == 0)
        return QStringLiteral(" ");
    return refused ? amount : routines::Dble2Util(value);
}

QStringList Lignes(const framework::ListBoxModel& liste)
{
    QStringList lignes;
    for (int j = 0; j < liste.ListCount(); ++j) {
        const QString& mensuel = liste.CellRef(j, ColMensuel);
        const QString& annuel = liste.CellRef(j, ColAnnuel);
        if (!mensuel.isEmpty() || !annuel.isEmpty())
            lignes.append(liste.CellRef(j, ColCategorie) + Tab + EnFichier(mensuel) + Tab + EnFichier(annuel));
    }
    return lignes;
}

void Ecrit(const framework::ListBoxModel& liste, Compte& compte)
{
    compte.ChangeBudget(Lignes(liste));
}

} // namespace LignesBudget
