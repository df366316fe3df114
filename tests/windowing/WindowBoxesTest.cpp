#include "tests/windowing/WindowManagerFixture.h"

#include "preferences/Preferences.h"
#include "register_window/DialChercher.h"
#include "register_window/OuvertureComptes.h"
#include "statistics/WBudget.h"
#include "tests/support/ClosingWindows.h"

using namespace test_support;

namespace windowing_test {
namespace {

// Whether the window's Motif hints let the window manager offer a box:
// the field (1 functions, 2 decorations) is not given, holds every box or
// holds that one.
bool boxDemandee(const QString& motifHints, int field, uint box)
{
    const QStringList fields = motifHints.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    if (fields.size() <= field)
        return true;
    const uint given = fields[0].trimmed().toUInt(nullptr, 16);
    const uint boxes = fields[field].trimmed().toUInt(nullptr, 16);
    constexpr uint Every = 0x1;
    return !(given & (1u << (field - 1))) || (boxes & (Every | box));
}

// The boxes a window's title bar offers are those the window manager
// allows: a window without a close or zoom box offers neither.
TEST_F(UnderWindowManager, WindowsShowOnlyTheBoxesTheirFormHas)
{
    Fenetre1* compte = OuvertureComptes::NewDoc();
    ASSERT_TRUE(montree(compte));
    struct Boxes
    {
        const char* name;
        std::function<framework::Window*()> open;
        bool close;
        bool zoom;
    };
    const Boxes cases[] = {
        {"register", [&] { return static_cast<framework::Window*>(compte); }, true, true},
        {"preferences",
         [] {
             Preferences* window = Preferences::Shared();
             window->Show();
             return static_cast<framework::Window*>(window);
         },
         false, false},
        {"budget editor",
         [&] {
             WBudget* window = WBudget::Shared();
             window->Init(*compte);
             window->Show();
             return static_cast<framework::Window*>(window);
         },
         true, false},
        {"find palette",
         [] {
             DialChercher* window = DialChercher::Shared();
             window->Show();
             return static_cast<framework::Window*>(window);
         },
         true, false},
    };
    for (const Boxes& boxes : cases) {
        framework::Window* window = boxes.open();
        ASSERT_TRUE(montree(window)) << boxes.name;
        QString allowed;
        ASSERT_TRUE(arrive(
            [&] {
                allowed = proprieteCadre(window, "_NET_WM_ALLOWED_ACTIONS");
                return allowed.contains(QLatin1String("_NET_WM_ACTION_MOVE"));
            },
            Patience))
            << boxes.name << ": " << allowed.toStdString();
        // Openbox keeps a close box and its maximize actions whatever a
        // window asks: the window's own request is checked beside them.
        const QString motif = proprieteCadre(window, "_MOTIF_WM_HINTS");
        constexpr int Functions = 1, Decorations = 2;
        constexpr uint CloseFunction = 0x20, MaximizeFunction = 0x10, MaximizeDecoration = 0x40;
        EXPECT_EQ(boxDemandee(motif, Functions, CloseFunction), boxes.close)
            << boxes.name << ": " << motif.toStdString();
        EXPECT_EQ(boxDemandee(motif, Functions, MaximizeFunction), boxes.zoom)
            << boxes.name << ": " << motif.toStdString();
        EXPECT_EQ(boxDemandee(motif, Decorations, MaximizeDecoration), boxes.zoom)
            << boxes.name << ": " << motif.toStdString();
        if (window != compte)
            window->Close();
    }
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
