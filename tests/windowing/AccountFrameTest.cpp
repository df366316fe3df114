#include "tests/windowing/WindowManagerFixture.h"

#include "preferences/Preferences.h"
#include "register_window/OuvertureComptes.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/RegistreDeTest.h"

using namespace test_support;

namespace windowing_test {
namespace {

// An account opens at the frame its document stores, however late the
// window manager answers the showing of its window and the placing that
// follows it (the first window after the window manager starts is framed
// last of all).
TEST_F(UnderWindowManager, AnAccountOpensAtItsStoredFrame)
{
    const QRect stored(60, 90, 700, 350);
    for (int round = 0; round < 5; ++round) {
        auto* fenetre = framework::Window::Create<Fenetre1>();
        RegistreDeTest::Frame(fenetre->account()).left = stored.x();
        RegistreDeTest::Frame(fenetre->account()).top = stored.y();
        RegistreDeTest::Frame(fenetre->account()).width = stored.width();
        RegistreDeTest::Frame(fenetre->account()).height = stored.height();
        fenetre->AfficheCompte();
        ASSERT_TRUE(montree(fenetre)) << "round " << round;
        const auto montre = [fenetre] {
            return QRect(fenetre->Left(), fenetre->Top(), fenetre->Width(), fenetre->Height());
        };
        EXPECT_TRUE(arrive([&] { return montre() == stored; }, Patience))
            << "round " << round << ": " << texte(montre());
        EXPECT_FALSE(arrive([&] { return montre() != stored; })) << "round " << round << ": " << texte(montre());
        fermeSansQuestion(fenetre);
    }
}

// Without a window manager to bring it back, a window whose frame was stored
// on a larger screen opens on this one (1024 x 768 here).
TEST_F(UnderWindowManager, AFrameStoredOffTheScreenOpensOnIt)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    auto* fenetre = framework::Window::Create<Fenetre1>();
    RegistreDeTest::Frame(fenetre->account()).left = 5000;
    RegistreDeTest::Frame(fenetre->account()).top = 5000;
    RegistreDeTest::Frame(fenetre->account()).width = 700;
    RegistreDeTest::Frame(fenetre->account()).height = 350;
    fenetre->AfficheCompte();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre, Patience));
    EXPECT_TRUE(arrive([&] { return ecran.contains(fenetre->frameGeometry()); }, Patience))
        << texte(fenetre->frameGeometry()) << " on " << texte(ecran);
    EXPECT_FALSE(arrive([&] { return !ecran.contains(fenetre->frameGeometry()); }));
    EXPECT_EQ(QSize(fenetre->Width(), fenetre->Height()), QSize(700, 350));
    fermeSansQuestion(fenetre);
}

// Windows that the program places where a stored frame says, off the
// screen, open wholly on it: as they are shown, before any window manager
// frames them, and on a bare display where none ever does.
TEST_F(UnderWindowManager, WindowsPlacedOffTheScreenOpenOnIt)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    Fenetre1* compte = OuvertureComptes::NewDoc();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(compte, Patience));
    struct Ouverture
    {
        const char* name;
        std::function<QWidget*()> open;
    };
    const Ouverture ouvertures[] = {
        {"entry window",
         [&]() -> QWidget* {
             RegistreDeTest::SaisieLeft(compte->account()) = 5000;
             RegistreDeTest::SaisieTop(compte->account()) = 4000;
             clique(compte->Boutonsaisie());
             return compte->myWsaisie.data();
         }},
        {"preferences window",
         [&]() -> QWidget* {
             routines::gPrefsLeft = -3000;
             routines::gPrefsTop = 2500;
             capp->_OptPrefs_Action();
             return framework::SharedWindow<Preferences>::Existing();
         }},
    };
    for (const Ouverture& ouverture : ouvertures) {
        active(compte);
        QWidget* fenetre = ouverture.open();
        ASSERT_TRUE(fenetre && fenetre->isVisible()) << ouverture.name;
        EXPECT_TRUE(ecran.contains(fenetre->geometry()))
            << ouverture.name << ": shown at " << texte(fenetre->geometry());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre, Patience)) << ouverture.name;
        EXPECT_TRUE(arrive([&] { return ecran.contains(fenetre->frameGeometry()); }, Patience))
            << ouverture.name << ": " << texte(fenetre->frameGeometry()) << " on " << texte(ecran);
        EXPECT_FALSE(arrive([&] { return !ecran.contains(fenetre->frameGeometry()); })) << ouverture.name;
        fenetre->close();
    }
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
