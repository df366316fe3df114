#pragma once

#include <QString>
#include <QStringList>

class Compte;

namespace framework {
class ListBoxModel;
}

// The budget lines of an account ("category TAB monthly TAB annual") and the
// budget editor's list of the categories with their two amount texts. An
// amount text is "" when never set, " " for a validated zero, else the
// amount: in the list in display form ("1 200,00"), in the budget lines in
// file form ("1200.00"). A stored text that holds no amount is shown and
// stored back as it is.
namespace LignesBudget {

enum Colonne : int { ColCategorie = 0, ColMensuel = 1, ColAnnuel = 2 };
inline constexpr int NbColonnes = 3;

// Empties liste, lists every category of the settings with empty amounts,
// then writes the amounts of compte's budget lines, in display form, into every row of their
// category (case ignored; a later line for a category overwrites an earlier
// one; a line of no listed category is not shown).
void Remplit(const Compte& compte, framework::ListBoxModel& liste);

// An amount as typed, in display form when it is a valid amount; " " when it
// reads as 0. refused tells that the text was not a valid amount, which the
// editor then does not take.
QString Valide(const QString& typed, bool& refused);

// The budget lines of the rows with at least one amount text (" " counts),
// in list order, with the names as the list spells them and the amounts in
// file form.
QStringList Lignes(const framework::ListBoxModel& liste);

// Replaces compte's budget lines by those of liste and marks it changed.
void Ecrit(const framework::ListBoxModel& liste, Compte& compte);

} // namespace LignesBudget
