#include "tests/windowing/WindowManagerFixture.h"

#include "register_window/OuvertureComptes.h"
#include "statistics/Statistiques.h"
#include "statistics/WStatResult.h"
#include "tests/statistics/StatistiquesTestSupport.h"

using namespace test_support;

namespace windowing_test {
namespace {

// The window on top at a point of the screen, as the display stacks them.
QWidget* auDessus(const QPoint& point)
{
    return QApplication::topLevelAt(point);
}

// A message about a window shown before that window is stays above it once
// both are up, with or without a window manager.
TEST_F(UnderWindowManager, AMessageShownWithItsWindowStaysAboveIt)
{
    Fenetre1* compte = OuvertureComptes::NewDoc();
    statistiques_test::remplit(compte->account(), {{"10/02/2003", "Alimentation", 12, 0, "Marché"}});
    compte->account().OublieModifications();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(compte, Patience));
    statistiques_test::periode("1", "6", "2005", "1", "1", "2004");
    Statistiques::DrawStatistiques(*compte);
    WStatResult* statistiques = WStatResult::Shared();
    ErreurWindow* message = ErreurWindow::Shared();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(statistiques, Patience));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(message, Patience));
    ASSERT_EQ(message->STerreur()->text(), Erreurs::erreur01());
    const QPoint milieu = message->geometry().center();
    EXPECT_TRUE(arrive([&] { return auDessus(milieu) == message; }, Patience))
        << "on top: " << (auDessus(milieu) ? auDessus(milieu)->metaObject()->className() : "nothing");
    message->PushButton1()->click();
    statistiques->Close();
    compte->Close();
}

} // namespace
} // namespace windowing_test
