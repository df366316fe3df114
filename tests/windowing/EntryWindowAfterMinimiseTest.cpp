#include "tests/windowing/ServerKeys.h"
#include "tests/windowing/WindowManagerFixture.h"
#include "tests/windowing/WindowManagerRequests.h"

#include "register_window/OuvertureComptes.h"
#include "tests/support/ClosingWindows.h"

#include <QPointer>

using namespace test_support;

namespace windowing_test {
namespace {

constexpr xcb_keysym_t ToucheAlt = 0xffe9;
constexpr xcb_keysym_t ToucheS = 0x73;

QString titreActif()
{
    QWindow* focused = QGuiApplication::focusWindow();
    return focused ? focused->title() : QStringLiteral("none");
}

// The register window minimised and brought back through the window
// manager hid its entry window; « Saisie » shows the entry window again
// above it, with the keys, and leaves the register window shown: a window
// manager minimises a window's whole family when one of them asks to be
// mapped minimised. Three times over, by keys and by mouse.
TEST_F(UnderWindowManager, SaisieAfterTheRegisterWasMinimisedShowsTheEntryWindow)
{
    struct Cas
    {
        const char* name;
        std::function<void(Fenetre1&)> saisie;
    };
    const Cas cas[] = {
        {"Alt+S on the X server",
         [](Fenetre1&) {
             ASSERT_TRUE(frappeSurLeServeur({ToucheAlt, ToucheS})) << "the X server lacks a key or its test extension";
         }},
        {"Saisie clicked", [](Fenetre1& compte) { clique(compte.Boutonsaisie()); }},
    };
    for (const Cas& un : cas) {
        QPointer<Fenetre1> compte = OuvertureComptes::NewDoc();
        ASSERT_TRUE(montree(compte)) << un.name;
        active(compte);
        un.saisie(*compte);
        // In front with the keys before the next request: the window manager
        // would bring the register window back to give them.
        ASSERT_TRUE(arrive(
            [&] {
                return compte->myWsaisie && compte->myWsaisie->isVisible()
                       && QGuiApplication::focusWindow() == compte->myWsaisie->windowHandle();
            },
            Patience))
            << un.name;
        for (int fois = 1; fois <= 3; ++fois) {
            SCOPED_TRACE(testing::Message() << un.name << ", time " << fois);
            ASSERT_TRUE(reduitParLeGestionnaire(compte));
            ASSERT_TRUE(arrive([&] { return compte->isMinimized(); }, Patience))
                << "entry window shown: " << compte->myWsaisie->isVisible()
                << ", active: " << titreActif().toStdString();
            ASSERT_TRUE(rameneParLeGestionnaire(compte));
            ASSERT_TRUE(arrive(
                [&] { return !compte->isMinimized() && QGuiApplication::focusWindow() == compte->windowHandle(); },
                Patience))
                << "active: " << titreActif().toStdString();

            un.saisie(*compte);
            QPointer<framework::Window> saisie = compte->myWsaisie.data();
            ASSERT_TRUE(saisie);
            EXPECT_TRUE(
                arrive([&] { return saisie->isVisible() && QGuiApplication::focusWindow() == saisie->windowHandle(); },
                       Patience))
                << "active: " << titreActif().toStdString();
            // The window manager answers late: the register window stays shown.
            // Timing-dependent: a second is waited for what must not happen.
            EXPECT_FALSE(arrive([&] { return compte->isMinimized() || !saisie->isVisible(); }))
                << "the register window was minimised again";
            ASSERT_FALSE(compte->isMinimized());
        }
        fermeSansQuestion(compte);
    }
}

} // namespace
} // namespace windowing_test
