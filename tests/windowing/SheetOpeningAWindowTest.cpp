/*
 * Opens the statistics period sheet from the register window's menu five times and answers it with
 * a click or a key each time. After an answer that opens a window, the shared statistics window
 * must hold the keys and stand above the register window. After a cancelling answer, the register
 * window must get the keys back. The statistics window stays open between cases, so later opening
 * cases find it behind the register window that active raised.
 */
#include "tests/windowing/WindowManagerFixture.h"

#include "register_window/OuvertureComptes.h"
#include "statistics/DialStat.h"
#include "statistics/WStatResult.h"
#include "tests/statistics/StatistiquesTestSupport.h"
#include "tests/support/ClosingWindows.h"
#include "text/MenuItems.h"

using namespace test_support;

namespace windowing_test {
namespace {

// Gives the title of the focus window, or none, and is used only in failure messages.
QString fenetreActive()
{
    QWindow* focused = QGuiApplication::focusWindow();
    return focused ? focused->title() : QStringLiteral("none");
}

// The statistics period sheet, answered with a key or a button: the window
// its OK opens comes in front of the register window and takes the keys,
// the first time as every other; Annuler opens nothing and gives the keys
// back to the register window.
TEST_F(UnderWindowManager, AWindowASheetOpensComesInFrontWithTheKeys)
{
    Fenetre1* compte = OuvertureComptes::NewDoc();
    statistiques_test::remplit(compte->account(), {{"10/02/2024", "Alimentation", 12, 0, "Marché"},
                                                   {"12/02/2024", "Loisirs", 30, 0, "Cinéma"}});
    compte->account().OublieModifications();
    statistiques_test::periode("1", "1", "2024", "31", "12", "2024");
    ASSERT_TRUE(montree(compte));
    struct Cas
    {
        const char* name;
        std::function<void(DialStat&)> repond;
        bool ouvre;
    };
    const Cas cas[] = {
        {"OK clicked, statistics window new", [](DialStat& sheet) { clique(sheet.PushButton1()); }, true},
        {"Return, statistics window behind the register", [](DialStat& sheet) { touche(&sheet, Qt::Key_Return); },
         true},
        {"Annuler clicked", [](DialStat& sheet) { clique(sheet.PushButton2()); }, false},
        {"Escape", [](DialStat& sheet) { touche(&sheet, Qt::Key_Escape); }, false},
        {"Enter of the keypad, statistics window behind the register",
         [](DialStat& sheet) { touche(&sheet, Qt::Key_Enter, Qt::KeypadModifier); }, true},
    };
    for (const Cas& un : cas) {
        active(compte);
        ASSERT_TRUE(choisit(compte, MenuItems::CalculStatistiques)) << un.name;
        DialStat* sheet = DialStat::Shared();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet, Patience)) << un.name;
        // The answer is sent only once the sheet holds the keys, so it cannot reach the register
        // window instead.
        ASSERT_TRUE(arrive([&] { return QGuiApplication::focusWindow() == sheet->windowHandle(); }, Patience))
            << un.name << ": the sheet came without the keys, active: " << fenetreActive().toStdString();
        un.repond(*sheet);
        ASSERT_FALSE(sheet->isVisible()) << un.name;
        // The register window is expected by default and is replaced by the statistics window when
        // the answer opens one.
        QWidget* attendue = compte;
        if (un.ouvre) {
            attendue = framework::SharedWindow<WStatResult>::Existing();
            ASSERT_TRUE(attendue && attendue->isVisible()) << un.name;
        }
        EXPECT_TRUE(gardeLesTouches(attendue)) << un.name << ", active: " << fenetreActive().toStdString();
        if (un.ouvre) {
            EXPECT_TRUE(arrive([&] { return auDessusDe(attendue, compte); }, Patience))
                << un.name << ": the statistics window is behind its register window";
        }
    }
    // The statistics window is closed only if some case created it.
    if (WStatResult* statistiques = framework::SharedWindow<WStatResult>::Existing())
        statistiques->Close();
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
