#include "tests/windowing/ServerKeys.h"
#include "tests/windowing/WindowManagerFixture.h"

#include "auto_operations/SaisieAutoAnnee.h"
#include "auto_operations/SaisieAutoMois.h"
#include "auto_operations/WAutoAnnee.h"
#include "auto_operations/WAutoMois.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/SharedWindow.h"
#include "preferences/Preferences.h"
#include "register_window/OuvertureComptes.h"
#include "tests/support/ClosingWindows.h"
#include "text/MenuItems.h"

#include <QPointer>

using namespace test_support;

namespace windowing_test {
namespace {

constexpr xcb_keysym_t ToucheEchap = 0xff1b;

// The three entry windows of an account, opened as a person opens them.
class EntryWindowKeys : public UnderWindowManager
{
protected:
    void SetUp() override
    {
        UnderWindowManager::SetUp();
        compte = OuvertureComptes::NewDoc();
        ASSERT_TRUE(montree(compte));
    }

    void TearDown() override
    {
        fermeSansQuestion(compte);
        UnderWindowManager::TearDown();
    }

public:
    wSaisie* ouvreSaisie()
    {
        active(compte);
        clique(compte->Boutonsaisie());
        return enAvant(qobject_cast<wSaisie*>(compte->myWsaisie.data()));
    }

    SaisieAutoMois* ouvreSaisieMois()
    {
        active(compte);
        if (!choisit(compte, MenuItems::OpAutoMois) || !WAutoMois::Existing())
            return nullptr;
        active(WAutoMois::Existing());
        clique(WAutoMois::Existing()->Boutonsaisie());
        return enAvant(SaisieAutoMois::Existing());
    }

    SaisieAutoAnnee* ouvreSaisieAnnee()
    {
        active(compte);
        if (!choisit(compte, MenuItems::OpAutoAnnee) || !WAutoAnnee::Existing())
            return nullptr;
        active(WAutoAnnee::Existing());
        clique(WAutoAnnee::Existing()->Boutonsaisie());
        return enAvant(SaisieAutoAnnee::Existing());
    }

protected:
    // Waits for a window just opened to come in front with the keys, as a
    // person waits for it before going on: the window manager gives the keys
    // to a new window when it maps it, and would take them back from a
    // window asked for before that.
    template <typename Fenetre>
    static Fenetre* enAvant(Fenetre* window)
    {
        if (!window || !montree(window))
            return nullptr;
        active(window);
        return ::testing::Test::HasFatalFailure() ? nullptr : window;
    }

    QPointer<Fenetre1> compte;
};

// Escape closes each entry window as its close box does, whatever control
// holds the keys, and leaves the window behind it open.
TEST_F(EntryWindowKeys, EscapeClosesEveryEntryWindow)
{
    struct Cas
    {
        const char* name;
        std::function<framework::Window*(EntryWindowKeys&)> ouvre;
    };
    const Cas cas[] = {
        {"operation", [](EntryWindowKeys& t) -> framework::Window* { return t.ouvreSaisie(); }},
        {"monthly", [](EntryWindowKeys& t) -> framework::Window* { return t.ouvreSaisieMois(); }},
        {"yearly", [](EntryWindowKeys& t) -> framework::Window* { return t.ouvreSaisieAnnee(); }},
    };
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.name);
        const QPointer<framework::Window> saisie = each.ouvre(*this);
        ASSERT_TRUE(saisie);
        ASSERT_TRUE(montree(saisie));
        active(saisie);
        ASSERT_TRUE(frappeSurLeServeur({ToucheEchap})) << "the X server has no Escape key or no test extension";
        EXPECT_TRUE(arrive([&] { return !saisie || saisie->IsClosed(); }, Patience));
        ASSERT_TRUE(compte);
        EXPECT_FALSE(compte->IsClosed());
    }
}

// Natures, categories and libelles added in the preferences while the entry
// windows are open are found by the first letters typed in their pop-up
// menus, without the menus being opened first.
TEST_F(EntryWindowKeys, TypingInAPopUpFindsTheListsAsThePreferencesLeftThem)
{
    wSaisie* saisie = ouvreSaisie();
    SaisieAutoMois* mois = ouvreSaisieMois();
    SaisieAutoAnnee* annee = ouvreSaisieAnnee();
    ASSERT_TRUE(saisie && mois && annee);

    Preferences* fenetrePreferences = Preferences::Shared();
    ASSERT_TRUE(montree(fenetrePreferences));
    fenetrePreferences->EditTypes()->setText(QStringLiteral("Espèces"));
    fenetrePreferences->ButTypeNew()->click();
    for (const char* categorie : {"Animaux", "Cadeaux"}) {
        fenetrePreferences->EditCategories()->setText(QString::fromUtf8(categorie));
        fenetrePreferences->ButCatNew()->click();
    }
    fenetrePreferences->EditLibelles()->setText(QStringLiteral("Cinéma"));
    fenetrePreferences->ButLibNew()->click();
    fenetrePreferences->ButtonOK()->click();
    ASSERT_TRUE(routines::ListeCategories.contains(QStringLiteral("Animaux")));
    ASSERT_TRUE(arrive(
        [] {
            const Preferences* ouverte = framework::SharedWindow<Preferences>::Existing();
            return !ouverte || !ouverte->isVisible();
        },
        Patience));

    struct Cas
    {
        const char* name;
        framework::Window* window;
        framework::PopupMenu* menu;
        const char* typed;
        QString expected;
    };
    // Each menu once: a menu joins the letters typed in quick succession.
    const Cas cas[] = {
        {"operation: nature", saisie, saisie->MenuType(), "esp", QStringLiteral("Espèces")},
        {"operation: category", saisie, saisie->MenuCategorie(), "ani", QStringLiteral("Animaux")},
        {"operation: libelle", saisie, saisie->MenuLibelle(), "cin", QStringLiteral("Cinéma")},
        {"monthly: nature", mois, mois->MenuType(), "esp", QStringLiteral("Espèces")},
        {"monthly: category", mois, mois->MenuCategorie(), "cad", QStringLiteral("Cadeaux")},
        {"monthly: libelle", mois, mois->MenuLibelle(), "cin", QStringLiteral("Cinéma")},
        {"yearly: nature", annee, annee->MenuType(), "esp", QStringLiteral("Espèces")},
        {"yearly: category", annee, annee->MenuCategorie(), "ani", QStringLiteral("Animaux")},
        {"yearly: libelle", annee, annee->MenuLibelle(), "cin", QStringLiteral("Cinéma")},
    };
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.name);
        each.menu->setFocus();
        ASSERT_EQ(each.window->focusWidget(), each.menu);
        // Handed to the window as the X server hands them, but at once: keys
        // typed on the server reach the window whenever the window manager
        // has given it the keys, and those of one word may join the next.
        tape(each.window, QString::fromLatin1(each.typed));
        EXPECT_EQ(each.menu->Text(), each.expected);
    }
}

} // namespace
} // namespace windowing_test
