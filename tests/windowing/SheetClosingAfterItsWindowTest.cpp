#include "tests/windowing/WindowManagerFixture.h"

#include "app/ErreurWindow.h"
#include "entry/wSaisie.h"
#include "framework/gui/Window.h"
#include "register_window/Fenetre1.h"
#include "register_window/OuvertureComptes.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/KeyboardEntry.h"
#include "tests/support/UserInput.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace test_support;

namespace windowing_test {
namespace {

// The title of the window holding the keys, as a failed check shows it.
QString quiALesTouches()
{
    QWindow* focused = QGuiApplication::focusWindow();
    return focused ? focused->title() : QStringLiteral("none");
}

// A sheet that opened a window gives the keys to it as it closes, but not
// once that window is hidden again: they go back to the window the sheet
// covered, here the entry window, which the window manager would pass over
// for the register window.
TEST_F(UnderWindowManager, ASheetWhoseWindowWasHiddenGivesTheKeysBackToTheWindowItCovered)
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
    active(sheet);

    // A window shown while the sheet holds the keys, then hidden.
    auto ouverte = std::make_unique<framework::Window>(framework::Window::Kind::Floating, 240, 120);
    ouverte->SetTitle(QStringLiteral("Ouverte"));
    ouverte->SetVisibleAtCreation(false);
    ouverte->FinishCreation();
    ouverte->Show();
    ASSERT_TRUE(montree(ouverte.get()));
    ASSERT_TRUE(arrive([&] { return QGuiApplication::focusWindow() == ouverte->windowHandle(); }, Patience))
        << "active: " << quiALesTouches().toStdString();
    ouverte->Hide();
    active(sheet);
    ASSERT_TRUE(arrive([&] { return QGuiApplication::focusWindow() == sheet->windowHandle(); }, Patience));

    touche(sheet, Qt::Key_Return);
    ASSERT_FALSE(sheet->isVisible());
    EXPECT_TRUE(gardeLesTouches(entree)) << "active: " << quiALesTouches().toStdString();
    ouverte.reset();
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
