#pragma once

#include "entry/EFCompletion.h"
#include "entry/wSaisie.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "framework/gui/WindowActivation.h"
#include "register_window/Fenetre1.h"
#include "tests/support/Patience.h"
#include "tests/support/UserInput.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace test_support {

// Asks for the keys as the program does, with the server's time of now:
// a window manager refuses a request dated before the keys last moved,
// as they do when it gives them to a window it has just mapped. Then
// waits for the window itself to hold the focus: Qt already calls a
// window active while only the window it stays above has the focus.
inline void active(QWidget* window)
{
    framework::WindowActivation::Request(window);
    ASSERT_TRUE(
        QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }, Patience))
        << window->windowTitle().toStdString();
}

// One operation as a person types it into the entry window.
struct SaisieClavier
{
    const char* jour;
    const char* mois;
    const char* annee;
    const char* description;
    const char* debit;
    bool pointee;
    // Presses of the down arrow that choose the nature and the category
    // in their menus, from no row.
    int nature;
    int categorie;
};

// "Saisie" clicked in the register window, then the form filled field
// after field with Tab in the order the window reads, and Return.
inline void saisitAuClavier(Fenetre1* fenetre, const SaisieClavier& saisie)
{
    active(fenetre);
    clique(fenetre->Boutonsaisie());
    auto* entree = qobject_cast<wSaisie*>(fenetre->myWsaisie.data());
    ASSERT_TRUE(entree);
    active(entree);
    ASSERT_TRUE(entree->FieldJour()->hasFocus());
    tape(entree, saisie.jour);
    touche(entree, Qt::Key_Tab);
    tape(entree, saisie.mois);
    touche(entree, Qt::Key_Tab);
    tape(entree, saisie.annee);
    touche(entree, Qt::Key_Tab); // nature
    for (int press = 0; press < saisie.nature; ++press)
        touche(entree, Qt::Key_Down);
    touche(entree, Qt::Key_Tab); // "Aujourd'hui"
    touche(entree, Qt::Key_Tab); // cheque number
    touche(entree, Qt::Key_Tab);
    ASSERT_TRUE(entree->FieldLibelle()->hasFocus());
    tape(entree, saisie.description);
    touche(entree, Qt::Key_Tab); // category
    for (int press = 0; press < saisie.categorie; ++press)
        touche(entree, Qt::Key_Down);
    touche(entree, Qt::Key_Tab); // libelle
    touche(entree, Qt::Key_Tab);
    ASSERT_TRUE(entree->FieldDebit()->hasFocus());
    tape(entree, saisie.debit);
    touche(entree, Qt::Key_Tab); // pointing box
    if (saisie.pointee)
        touche(entree, Qt::Key_Space);
    touche(entree, Qt::Key_Return);
}

} // namespace test_support
