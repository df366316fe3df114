#include "tests/windowing/WindowManagerFixture.h"

#include "register_window/DialChercher.h"
#include "register_window/OuvertureComptes.h"

namespace windowing_test {
namespace {

// The windows that serve a register window stay above it when the user
// brings the register window to the front.
TEST_F(UnderWindowManager, WindowsServingARegisterStayAboveIt)
{
    Fenetre1* compte = OuvertureComptes::NewDoc();
    compte->SaisieLeft = 150;
    compte->SaisieTop = 150;
    ASSERT_TRUE(montree(compte));
    active(compte);
    struct Servant
    {
        const char* name;
        std::function<framework::Window*()> open;
    };
    const Servant servants[] = {
        {"entry window", [&] {
             clique(compte->Boutonsaisie());
             return compte->myWsaisie.data();
         }},
        {"find palette", [&] {
             clique(compte->ButtonChercher());
             return static_cast<framework::Window*>(DialChercher::Shared());
         }},
    };
    for (const Servant& servant : servants) {
        framework::Window* window = servant.open();
        ASSERT_TRUE(window) << servant.name;
        ASSERT_TRUE(montree(window)) << servant.name;
        window->windowHandle()->setPosition(compte->frameGeometry().center() - QPoint(50, 50));
        compte->raise();
        compte->activateWindow();
        QTest::qWait(300);
        EXPECT_TRUE(arrive([&] { return QApplication::topLevelAt(window->geometry().center()) == window; }, Patience))
            << servant.name << " went behind the register window";
        window->Hide();
    }
    compte->bmodif = false;
    compte->Close();
}

} // namespace
} // namespace windowing_test
