#include "tests/windowing/WindowManagerFixture.h"

using namespace test_support;

namespace windowing_test {
namespace {

// A sheet wider than its window (the error sheet over the entry window) is
// centred on the window and kept on the screen.
TEST_F(UnderWindowManager, AWideSheetIsCentredOnItsWindowAndKeptOnScreen)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    struct Cas
    {
        const char* name;
        int windowLeft;
    };
    for (const Cas& cas : {Cas{"in the middle", 300}, Cas{"at the screen's left edge", ecran.left() + 10}}) {
        auto* fenetre = framework::Window::Create<framework::Window>(framework::Window::Kind::Floating, 422, 289);
        fenetre->SetLeft(cas.windowLeft);
        fenetre->SetTop(120);
        ASSERT_TRUE(montree(fenetre)) << cas.name;
        ErreurWindow* sheet = ErreurWindow::Shared();
        sheet->Initialisation(QStringLiteral("Message"));
        sheet->ShowWithin(fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet, Patience)) << cas.name;
        // From the window's place as asked: its reported place may still be
        // the one the window manager first gave it.
        const int centred = cas.windowLeft + (422 - sheet->Width()) / 2;
        const int expected = qMax(centred, ecran.left());
        // The window manager reports the sheet's place late, its former
        // place first: both coordinates come from one report.
        EXPECT_TRUE(arrive([&] { return sheet->Left() == expected && sheet->Top() == 120; }, Patience))
            << cas.name << ": " << sheet->Left() << "," << sheet->Top() << " instead of " << expected << ",120";
        EXPECT_TRUE(ecran.contains(sheet->frameGeometry())) << cas.name;
        sheet->PushButton1()->click();
        fenetre->Close();
    }
}

} // namespace
} // namespace windowing_test
