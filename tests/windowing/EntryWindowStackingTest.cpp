/*
 * Checks, under a running window manager, that windows serving a register window stay stacked
 * above it after the register window is raised and activated. Each case opens the servant, moves
 * it onto the register window, raises and activates the register window, then asks Qt which
 * top-level window lies at the servant's centre. The first test covers the entry window and the
 * find palette; the second covers the automatic operations' entry windows, opened from their
 * monthly or yearly lists.
 */
#include "tests/windowing/WindowManagerFixture.h"

#include "auto_operations/SaisieAutoAnnee.h"
#include "auto_operations/SaisieAutoMois.h"
#include "auto_operations/WAutoAnnee.h"
#include "auto_operations/WAutoMois.h"
#include "register_window/DialChercher.h"
#include "register_window/OuvertureComptes.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/RegistreDeTest.h"

using namespace test_support;

namespace windowing_test {
namespace {

// The windows that serve a register window stay above it when the user
// brings the register window to the front.
TEST_F(UnderWindowManager, WindowsServingARegisterStayAboveIt)
{
    Fenetre1* compte = OuvertureComptes::NewDoc();
    // The entry window's place is stored in the account before the register window shows, so the
    // entry window opens at 150,150.
    RegistreDeTest::SaisieLeft(compte->account()) = 150;
    RegistreDeTest::SaisieTop(compte->account()) = 150;
    ASSERT_TRUE(montree(compte));
    active(compte);
    struct Servant
    {
        const char* name;
        std::function<framework::Window*()> open;
    };
    const Servant servants[] = {
        {"entry window",
         [&] {
             clique(compte->Boutonsaisie());
             return compte->myWsaisie.data();
         }},
        {"find palette",
         [&] {
             clique(compte->ButtonChercher());
             return static_cast<framework::Window*>(DialChercher::Shared());
         }},
    };
    for (const Servant& servant : servants) {
        framework::Window* window = servant.open();
        ASSERT_TRUE(window) << servant.name;
        ASSERT_TRUE(montree(window)) << servant.name;
        // The servant's top left corner goes 50 pixels above and left of the register window's
        // centre, so the two overlap and the register window would hide the servant's centre if
        // stacked over it.
        window->windowHandle()->setPosition(compte->frameGeometry().center() - QPoint(50, 50));
        compte->raise();
        compte->activateWindow();
        // A fixed pause lets the window manager act on the raise; arrive then keeps checking for
        // up to Patience.
        QTest::qWait(300);
        EXPECT_TRUE(arrive([&] { return QApplication::topLevelAt(window->geometry().center()) == window; }, Patience))
            << servant.name << " went behind the register window";
        // Hidden so the servant does not stand over the next case's window.
        window->Hide();
    }
    fermeSansQuestion(compte);
}

// An automatic operation's entry window, opened from its list, stays above
// the register window whose operations it enters.
TEST_F(UnderWindowManager, AutomaticOperationEntryWindowsStayAboveTheirRegisterWindow)
{
    Fenetre1* compte = OuvertureComptes::NewDoc();
    ASSERT_TRUE(montree(compte));
    active(compte);
    struct Liste
    {
        const char* name;
        const char* menuItem;
        std::function<ListeOpAutos*()> liste;
        std::function<framework::Window*()> saisie;
    };
    const Liste listes[] = {
        {"monthly", "OpAutoMois", [] { return static_cast<ListeOpAutos*>(WAutoMois::Existing()); },
         [] { return static_cast<framework::Window*>(SaisieAutoMois::Existing()); }},
        {"yearly", "OpAutoAnnee", [] { return static_cast<ListeOpAutos*>(WAutoAnnee::Existing()); },
         [] { return static_cast<framework::Window*>(SaisieAutoAnnee::Existing()); }},
    };
    for (const Liste& liste : listes) {
        // The menu command is chosen by this name; the list window is then found through Existing,
        // not through a return value.
        ASSERT_TRUE(choisit(compte, liste.menuItem)) << liste.name;
        ListeOpAutos* fenetreListe = liste.liste();
        ASSERT_TRUE(fenetreListe) << liste.name;
        ASSERT_TRUE(montree(fenetreListe)) << liste.name;
        clique(fenetreListe->Boutonsaisie());
        framework::Window* saisie = liste.saisie();
        ASSERT_TRUE(saisie) << liste.name;
        ASSERT_TRUE(montree(saisie)) << liste.name;
        saisie->windowHandle()->setPosition(compte->frameGeometry().center() - QPoint(50, 50));
        compte->raise();
        compte->activateWindow();
        QTest::qWait(300);
        EXPECT_TRUE(arrive([&] { return QApplication::topLevelAt(saisie->geometry().center()) == saisie; }, Patience))
            << liste.name << " entry window went behind the register window";
        // Closing the list leaves the next case to open its own.
        fenetreListe->Close();
    }
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
