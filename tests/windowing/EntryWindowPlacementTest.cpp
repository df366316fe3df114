#include "tests/windowing/WindowManagerFixture.h"

#include "register_window/OuvertureComptes.h"
#include "statistics/DetailStat.h"
#include "statistics/Statistiques.h"
#include "statistics/WStatResult.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/RegistreDeTest.h"

using namespace test_support;

namespace windowing_test {
namespace {

// The window manager places and confirms the entry window after the program
// has shown it; none of that is a move by the user.
TEST_F(UnderWindowManager, OpeningTheEntryWindowLeavesTheAccountUnchanged)
{
    for (int round = 0; round < 4; ++round) {
        Fenetre1* fenetre = OuvertureComptes::NewDoc();
        RegistreDeTest::SaisieLeft(fenetre->account()) = 450;
        ASSERT_TRUE(montree(fenetre));
        active(fenetre);
        ASSERT_FALSE(fenetre->account().bmodif);
        clique(fenetre->Boutonsaisie());
        QPointer<framework::Window> entree = fenetre->myWsaisie.data();
        ASSERT_TRUE(entree);
        ASSERT_TRUE(montree(entree));
        EXPECT_FALSE(arrive([&] { return bool(fenetre->account().bmodif); })) << "round " << round;
        EXPECT_EQ(QPoint(entree->Left(), entree->Top()), QPoint(450, 50));
        EXPECT_EQ(QPoint(fenetre->account().SaisieLeft(), fenetre->account().SaisieTop()), QPoint(450, 50));

        // Moved by the user, the window marks the account and keeps its place.
        entree->windowHandle()->setPosition(entree->windowHandle()->position() + QPoint(40, 30));
        EXPECT_TRUE(arrive([&] { return bool(fenetre->account().bmodif); }, Patience)) << "round " << round;
        EXPECT_TRUE(arrive(
            [&] { return QPoint(fenetre->account().SaisieLeft(), fenetre->account().SaisieTop()) == QPoint(490, 80); },
            Patience));
        fermeSansQuestion(fenetre);
    }
}

// Windows open wholly on the screen (1024 x 768 here), moved before they
// are shrunk.
TEST_F(UnderWindowManager, WindowsOpenWhollyOnTheScreen)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    struct Cadre
    {
        const char* name;
        QRect stored;
        bool shrunk;
    };
    const Cadre cadres[] = {
        {"stored on a larger screen", QRect(1900, 1300, 800, 420), false},
        {"past the bottom", QRect(100, 600, 700, 400), false},
        {"taller than the screen", QRect(20, 40, 700, 1500), true},
    };
    for (const Cadre& cadre : cadres) {
        auto* fenetre = framework::Window::Create<Fenetre1>();
        ASSERT_TRUE(montree(fenetre));
        RegistreDeTest::Frame(fenetre->account()).left = cadre.stored.x();
        RegistreDeTest::Frame(fenetre->account()).top = cadre.stored.y();
        RegistreDeTest::Frame(fenetre->account()).width = cadre.stored.width();
        RegistreDeTest::Frame(fenetre->account()).height = cadre.stored.height();
        fenetre->AfficheCompte();
        EXPECT_TRUE(arrive([&] { return ecran.contains(fenetre->frameGeometry()); }, Patience))
            << cadre.name << ": " << fenetre->frameGeometry().x() << "," << fenetre->frameGeometry().y();
        EXPECT_EQ(fenetre->Width(), cadre.stored.width()) << cadre.name;
        EXPECT_EQ(fenetre->Height() < cadre.stored.height(), cadre.shrunk) << cadre.name;
        // The place it was fitted to is not the user's choice: the document
        // keeps its frame, also once the window manager's late reports came.
        const auto stored = [fenetre] {
            return QRect(fenetre->account().WindowFrame().left, fenetre->account().WindowFrame().top,
                         fenetre->account().WindowFrame().width, fenetre->account().WindowFrame().height);
        };
        EXPECT_FALSE(arrive([&] { return stored() != cadre.stored; })) << cadre.name;
        EXPECT_EQ(texte(stored()), texte(cadre.stored)) << cadre.name;

        // Moved by the user, the window's frame is the document's.
        fenetre->windowHandle()->setPosition(fenetre->windowHandle()->position() + QPoint(-10, 0));
        const auto montre = [fenetre] {
            return QRect(fenetre->Left(), fenetre->Top(), fenetre->Width(), fenetre->Height());
        };
        EXPECT_TRUE(arrive([&] { return stored() == montre(); }, Patience))
            << cadre.name << ": " << texte(stored()) << " for " << texte(montre());
        EXPECT_TRUE(ecran.contains(stored())) << cadre.name;
        fermeSansQuestion(fenetre);
    }
}

// The statistics window and the detail of a category open wholly on a
// screen smaller than their design (1024 x 768 here).
TEST_F(UnderWindowManager, StatisticsWindowsOpenWhollyOnASmallScreen)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    Fenetre1* compte = OuvertureComptes::NewDoc();
    ASSERT_TRUE(montree(compte));
    struct Ouverture
    {
        const char* name;
        std::function<framework::Window*()> open;
    };
    const Ouverture ouvertures[] = {
        {"statistics",
         [&] {
             Statistiques::DrawStatistiques(*compte);
             return static_cast<framework::Window*>(WStatResult::Shared());
         }},
        {"category detail",
         [&] {
             DetailStat* window = DetailStat::Shared();
             window->Get(compte, 1, compte->account().ListOperation.ListCount(), QStringLiteral("Loisirs"));
             window->Show();
             return static_cast<framework::Window*>(window);
         }},
    };
    for (const Ouverture& ouverture : ouvertures) {
        framework::Window* window = ouverture.open();
        ASSERT_TRUE(montree(window)) << ouverture.name;
        EXPECT_TRUE(arrive([&] { return ecran.contains(window->frameGeometry()); }, Patience))
            << ouverture.name << ": " << texte(window->frameGeometry()) << " on " << texte(ecran);
        window->Close();
    }
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
