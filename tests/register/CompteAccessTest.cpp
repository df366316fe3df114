#include "register/Compte.h"
#include "register/DescriptionIndex.h"
#include "register/ModifiedFlag.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/TextColumn.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <type_traits>
#include <utility>
#include <vector>

// Whoever holds an account reads every value of its document and changes
// them only through the account's methods: a direct write does not compile.
namespace {
// Apart from the names of the other files a batch compiles with this one.
namespace writes_from_outside {

// The writes tried from outside, one per kind of value. Each is tried on
// the value as whoever holds the account reaches it, where it must be
// refused, and on the same value as the account's own code holds it (a
// plain lvalue of its type), where it must be accepted: a write refused for
// any other reason than the account's protection (a misspelt member, a
// wrong argument) fails the second trial instead of passing the first.
template <class Liste>
    struct AjouteLigne : std::bool_constant < requires
{
    std::declval<Liste>().AddRow();
} > {};
template <class Liste>
    struct EcritCellule : std::bool_constant < requires
{
    std::declval<Liste>().SetCell(0, 0, QString());
} > {};
template <class Liste>
    struct Selectionne : std::bool_constant < requires
{
    std::declval<Liste>().SetListIndex(0);
} > {};
template <class Drapeau>
    struct Leve : std::bool_constant < requires
{
    std::declval<Drapeau>() = true;
} > {};
template <class Drapeau>
    struct Ecoute : std::bool_constant < requires
{
    std::declval<Drapeau>().OnChange({});
} > {};
template <class Texte>
    struct EcritTexte : std::bool_constant < requires
{
    std::declval<Texte>() = QString();
} > {};
template <class Nombre>
    struct EcritNombre : std::bool_constant < requires
{
    std::declval<Nombre>() = 1;
} > {};
template <class Textes>
    struct AjouteTexte : std::bool_constant < requires
{
    std::declval<Textes>().append(QString());
} > {};
template <class Index>
    struct CompteTexte : std::bool_constant < requires
{
    std::declval<Index>().Change(QString(), 1);
} > {};

template <template <class> class Ecriture, class Valeur>
constexpr bool Refusee = !Ecriture<Valeur>::value;
template <template <class> class Ecriture, class Valeur>
constexpr bool AccepteeEnPropre = Ecriture<std::remove_cvref_t<Valeur>&>::value;

// Each value as whoever holds the account reaches it: a name the account
// does not offer does not compile here.
using Registre = decltype((std::declval<Compte&>().ListOperation));
using Modifie = decltype((std::declval<Compte&>().bmodif));
using OpAutoMois = decltype((std::declval<Compte&>().FieldOpAutoMois()));
using OpAutoAnnee = decltype((std::declval<Compte&>().FieldOpAutoAnnee()));
using Stock = decltype((std::declval<Compte&>().Store(Compte::AutomaticOperations::Yearly)));
using Fichier = decltype((std::declval<Compte&>().myFile()));
using Titre = decltype((std::declval<Compte&>().Title()));
using OrdreDate = decltype((std::declval<Compte&>().TriListOperation()));
using MoisAuto = decltype((std::declval<Compte&>().gDateAuto()));
using MoisSaisi = decltype((std::declval<Compte&>().moissaisie()));
using Cheque = decltype((std::declval<Compte&>().numerocheque()));
using Budget = decltype((std::declval<Compte&>().ListeBudget()));
using Descriptions = decltype((std::declval<Compte&>().Descriptions()));
using PlaceSaisie = decltype((std::declval<Compte&>().SaisieAutoMensLeft()));
using LigneEditee = decltype((std::declval<Compte&>().NumOpEdit()));
using SoldeInitial = decltype((std::declval<Compte&>().FieldSoldeInit()));
using Cadre = decltype((std::declval<Compte&>().WindowFrame().left));

#define TARVELIN_ECRITURE_REFUSEE(Ecriture, Valeur)                                                                    \
    static_assert(Refusee<Ecriture, Valeur>, #Valeur " takes " #Ecriture " from outside the account");                 \
    static_assert(AccepteeEnPropre<Ecriture, Valeur>, #Ecriture " is no write of " #Valeur " at all")

TARVELIN_ECRITURE_REFUSEE(AjouteLigne, Registre);
TARVELIN_ECRITURE_REFUSEE(EcritCellule, Registre);
TARVELIN_ECRITURE_REFUSEE(Selectionne, Registre);
TARVELIN_ECRITURE_REFUSEE(Leve, Modifie);
TARVELIN_ECRITURE_REFUSEE(Ecoute, Modifie);
TARVELIN_ECRITURE_REFUSEE(AjouteLigne, OpAutoMois);
TARVELIN_ECRITURE_REFUSEE(AjouteLigne, OpAutoAnnee);
TARVELIN_ECRITURE_REFUSEE(AjouteLigne, Stock);
TARVELIN_ECRITURE_REFUSEE(EcritTexte, Fichier);
TARVELIN_ECRITURE_REFUSEE(EcritTexte, Titre);
TARVELIN_ECRITURE_REFUSEE(EcritNombre, OrdreDate);
TARVELIN_ECRITURE_REFUSEE(EcritNombre, MoisAuto);
TARVELIN_ECRITURE_REFUSEE(EcritTexte, MoisSaisi);
TARVELIN_ECRITURE_REFUSEE(EcritTexte, Cheque);
TARVELIN_ECRITURE_REFUSEE(AjouteTexte, Budget);
TARVELIN_ECRITURE_REFUSEE(CompteTexte, Descriptions);
TARVELIN_ECRITURE_REFUSEE(EcritNombre, PlaceSaisie);
TARVELIN_ECRITURE_REFUSEE(EcritNombre, LigneEditee);
TARVELIN_ECRITURE_REFUSEE(EcritTexte, SoldeInitial);
TARVELIN_ECRITURE_REFUSEE(EcritNombre, Cadre);

#undef TARVELIN_ECRITURE_REFUSEE

} // namespace writes_from_outside

// The methods turn the flag, the list follows the user's gestures through
// them, and both views show it at once.
TEST(CompteAccess, TheMethodsChangeWhatTheViewsShow)
{
    Compte compte;
    std::vector<framework::TextColumn> columns(8);
    for (const QStringList& row : {QStringList{" ", "02/03/2024", "CB", "b", "", "1,00", "", ""},
                                   {" ", "01/03/2024", "CB", "a", "", "2,00", "", ""}}) {
        for (qsizetype column = 0; column < row.size(); ++column)
            columns[size_t(column)].Append(row[column]);
    }
    std::vector<Compte::ColonnesDOperations> parts;
    parts.push_back(std::move(columns));
    compte.AjouteOperations(std::move(parts));
    EXPECT_TRUE(compte.bmodif);
    compte.OublieModifications();
    EXPECT_FALSE(compte.bmodif);

    compte.TrieRegistre(Compte::ColDescription, framework::ListBoxModel::SortDescending);
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColDescription), "b");
    compte.SelectionneOperation(1);
    compte.ChangeSelection(0, true);
    EXPECT_EQ(compte.ListOperation.SelCount(), 2);
    EXPECT_FALSE(compte.bmodif) << "sorting and selecting change no text of the document";
}

} // namespace
