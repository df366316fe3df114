#include "register/Compte.h"

#include <gtest/gtest.h>
#include <type_traits>
#include <utility>

// Whoever holds an account reads its register and its changed flag and
// changes them only through its methods: a direct write does not compile.
namespace {

using Liste = decltype((std::declval<Compte&>().ListOperation));
using Drapeau = decltype((std::declval<Compte&>().bmodif));

static_assert(std::is_const_v<std::remove_reference_t<Liste>>, "the register is read-only outside the account");
static_assert(!std::is_assignable_v<Drapeau, bool>, "the changed flag is read-only outside the account");
template <class List>
constexpr bool EcritCellule = requires(List liste)
{
    liste.SetCell(0, 0, QString());
};
template <class List>
constexpr bool Selectionne = requires(List liste)
{
    liste.SetListIndex(0);
};
template <class Flag>
constexpr bool Ecoute = requires(Flag drapeau)
{
    drapeau.OnChange({});
};
static_assert(!EcritCellule<Liste> && !Selectionne<Liste> && !Ecoute<Drapeau>);
static_assert(EcritCellule<framework::ListBoxModel&>, "the checks above would see a writable list");

// The methods turn the flag, the list follows the user's gestures through
// them, and both views show it at once.
TEST(CompteAccess, TheMethodsChangeWhatTheViewsShow)
{
    Compte compte;
    compte.AjouteOperations(
        {{" ", "02/03/2024", "CB", "b", "", "1,00", "", ""}, {" ", "01/03/2024", "CB", "a", "", "2,00", "", ""}});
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
