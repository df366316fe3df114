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
            liste.SetCell(j, ColMensuel, Champ(ligne, 1));
            liste.SetCell(j, ColAnnuel, Champ(ligne, 2));
        }
    }
}

QString Valide(const QString& typed, bool& refused)
{
    QString amount = typed;
    refused = !routines::CheckFloat(amount);
    if (routines::Util2Dble(amount) == 0)
        return QStringLiteral(" ");
    return amount;
}

QStringList Lignes(const framework::ListBoxModel& liste)
{
    QStringList lignes;
    for (int j = 0; j < liste.ListCount(); ++j) {
        const QString& mensuel = liste.CellRef(j, ColMensuel);
        const QString& annuel = liste.CellRef(j, ColAnnuel);
        if (!mensuel.isEmpty() || !annuel.isEmpty())
            lignes.append(liste.CellRef(j, ColCategorie) + Tab + mensuel + Tab + annuel);
    }
    return lignes;
}

void Ecrit(const framework::ListBoxModel& liste, Compte& compte)
{
    compte.ChangeBudget(Lignes(liste));
}

} // namespace LignesBudget
