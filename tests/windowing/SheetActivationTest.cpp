#include "tests/windowing/WindowManagerFixture.h"

#include "framework/gui/PopupMenu.h"
#include "register_window/OuvertureComptes.h"
#include "tests/support/ClosingWindows.h"

using namespace test_support;

namespace windowing_test {
namespace {

// The error sheet of the entry window, once dismissed, gives the keys back to
// the entry window, in the field the message names: the window manager would hand them to the register
// window, which a floating window's sheet does not come back to by itself,
// and it ignores a request for the keys stamped before its own choice.
TEST_F(UnderWindowManager, DismissingASheetGivesTheKeysBackToTheWindowItCovered)
{
    Fenetre1* compte = OuvertureComptes::NewDoc();
    ASSERT_TRUE(montree(compte));
    active(compte);
    clique(compte->Boutonsaisie());
    auto* entree = qobject_cast<wSaisie*>(compte->myWsaisie.data());
    ASSERT_TRUE(entree);
    ASSERT_TRUE(montree(entree));
    active(entree);
    entree->FieldLibelle()->setFocus();
    tape(entree, QStringLiteral("Loyer"));
    touche(entree, Qt::Key_Return);
    ErreurWindow* sheet = ErreurWindow::Shared();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet, Patience));
    ASSERT_FALSE(erreurAffichee().isEmpty());
    active(sheet);
    touche(sheet, Qt::Key_Return);
    ASSERT_FALSE(sheet->isVisible());

    EXPECT_TRUE(gardeLesTouches(entree)) << "active: "
                                         << (QApplication::activeWindow()
                                                 ? QApplication::activeWindow()->windowTitle().toStdString()
                                                 : "none");
    // In the field the message names: no nature was chosen.
    EXPECT_TRUE(entree->MenuType()->hasFocus());
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
