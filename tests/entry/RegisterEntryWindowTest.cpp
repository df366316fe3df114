/*
 * Checks how a register window creates, reuses, brings back and closes its entry window through
 * its Saisie and Modif. buttons. The entry-window services are installed as in the application.
 * Each test starts from reset settings and a register holding one operation, a 720 debit for Loyer
 * on 04/03/2024, with its modified flag cleared. Closed windows are destroyed only when the posted
 * deferred deletions are sent, so tests call detruitLesFermees before checking a pointer.
 */
#include "entry/EFCompletion.h"
#include "entry/wSaisie.h"
#include "framework/core/ListBoxModel.h"
#include "framework/core/SoundPlayer.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "settings/Settings.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/HideCounter.h"
#include "tests/support/WholeText.h"
#include "text/AmountText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace test_support;

namespace {

// A register window with the real entry window behind its "Saisie" and
// "Modif." buttons.
class RegisterEntryWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        routines::ResetSettings();
        // Installs the entry window as the one the register's buttons open. TearDown empties the
        // services again so other tests start without it.
        wSaisie::Installe(Fenetre1Services::Installed());
        fenetre = framework::Window::Create<Fenetre1>();
        oLigne ligne;
        ligne.jour = QStringLiteral("04");
        ligne.mois = QStringLiteral("03");
        ligne.annee = QStringLiteral("2024");
        ligne.pointage = QStringLiteral(" ");
        ligne.description = QStringLiteral("Loyer");
        ligne.debit = routines::Dble2Util(720);
        fenetre->account().EcritOperation(ligne);
        // Clears the modified flag left by writing the row, so a later check of bmodif sees only
        // what the test did.
        fenetre->account().OublieModifications();
    }

    void TearDown() override
    {
        fermeSansQuestion(fenetre);
        // Closed windows are deleted later; sending the deferred deletions destroys them before
        // the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fenetre1Services::Installed() = {};
    }

    static void detruitLesFermees() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QPointer<Fenetre1> fenetre;
};

TEST_F(RegisterEntryWindowTest, SaisieTwiceReusesTheEntryWindowAndANewOneFollowsItsClosing)
{
    fenetre->Boutonsaisie()->click();
    QPointer<wSaisie> premiere = qobject_cast<wSaisie*>(fenetre->myWsaisie.data());
    ASSERT_TRUE(premiere);
    EXPECT_EQ(premiere->Registre(), fenetre.data());
    EXPECT_TRUE(premiere->isVisible());
    EXPECT_EQ(premiere->pNumOp, -1);

    // A hidden entry window is reused by the next click rather than replaced.
    premiere->Hide();
    fenetre->Boutonsaisie()->click();
    EXPECT_EQ(fenetre->myWsaisie, premiere);
    EXPECT_TRUE(premiere->isVisible());

    // Once closed and destroyed, the register's pointer reads null, and the next click makes a new
    // window.
    premiere->Close();
    detruitLesFermees();
    EXPECT_FALSE(fenetre->myWsaisie);
    fenetre->Boutonsaisie()->click();
    ASSERT_TRUE(fenetre->myWsaisie);
    EXPECT_NE(fenetre->myWsaisie, premiere);
}

// An amount typed or shown in the entry window keeps its sign and its
// cents in sight however many digits it has, where the field scrolled it.
TEST_F(RegisterEntryWindowTest, TheAmountFieldsShowTheirWholeAmount)
{
    fenetre->Boutonsaisie()->click();
    auto* saisie = qobject_cast<wSaisie*>(fenetre->myWsaisie.data());
    ASSERT_TRUE(saisie);
    // Both amount fields get two checks: keys typed by the user and text set by the program. Each
    // amount has a minus sign and nine or ten digits before the comma.
    for (framework::TextField* champ : {saisie->FieldDebit(), saisie->FieldCredit()}) {
        champ->setFocus();
        champ->clear();
        QTest::keyClicks(champ, QStringLiteral("-123456789,01"));
        EXPECT_TRUE(texteEntier(*champ)) << champ->accessibleName().toStdString();
        champ->setText(routines::Dble2Util(-1234567890.12));
        EXPECT_TRUE(texteEntier(*champ)) << champ->accessibleName().toStdString();
    }
}

// "Saisie" brings back a hidden or covered entry window: a new operation
// begun there keeps what was typed; a modification gives way to a new one.
TEST_F(RegisterEntryWindowTest, SaisieBringsBackTheEntryWindowWithWhatWasTyped)
{
    struct Cas
    {
        const char* name;
        int row;
        QString description;
    };
    // A new operation gets back its typed description and debit. A loaded row 0 instead has both
    // fields cleared and returns to a new operation, as pNumOp -1 shows.
    const Cas cas[] = {
        {"new operation", -1, QStringLiteral("Courses")},
        {"modification", 0, QString()},
    };
    for (const Cas& c : cas) {
        fenetre->Boutonsaisie()->click();
        auto* saisie = qobject_cast<wSaisie*>(fenetre->myWsaisie.data());
        ASSERT_TRUE(saisie) << c.name;
        saisie->Get(c.row);
        saisie->FieldLibelle()->SetText(QStringLiteral("Courses"));
        saisie->FieldDebit()->setText(QStringLiteral("12,50"));
        saisie->Hide();

        fenetre->Boutonsaisie()->click();
        EXPECT_EQ(fenetre->myWsaisie, saisie) << c.name;
        EXPECT_TRUE(saisie->isVisible()) << c.name;
        EXPECT_EQ(saisie->pNumOp, -1) << c.name;
        EXPECT_EQ(saisie->FieldLibelle()->Text(), c.description) << c.name;
        EXPECT_EQ(saisie->FieldDebit()->text(), c.description.isEmpty() ? QString() : QStringLiteral("12,50"))
            << c.name;
        saisie->Close();
        detruitLesFermees();
    }
}

// The entry window is shown a single time, already above its register.
TEST_F(RegisterEntryWindowTest, TheNewEntryWindowIsShownOnceAboveItsRegister)
{
    int hides = 0;
    {
        // The counter lives only around the click, so it counts hides of entry windows during
        // their creation and first showing.
        HideCounter<wSaisie> counter;
        fenetre->Boutonsaisie()->click();
        hides = counter.Hides();
    }
    ASSERT_TRUE(fenetre->myWsaisie);
    EXPECT_TRUE(fenetre->myWsaisie->isVisible());
    // The entry window's native window is transient for the register's, which keeps it above the
    // register.
    EXPECT_EQ(fenetre->myWsaisie->windowHandle()->transientParent(), fenetre->windowHandle());
    EXPECT_EQ(hides, 0);
}

TEST_F(RegisterEntryWindowTest, ModifLoadsTheSelectedOperation)
{
    fenetre->account().SelectionneOperation(0);
    fenetre->ButtonModif()->click();
    auto* saisie = qobject_cast<wSaisie*>(fenetre->myWsaisie.data());
    ASSERT_TRUE(saisie);
    EXPECT_EQ(saisie->pNumOp, 0);
    EXPECT_EQ(saisie->FieldDebit()->text(), routines::Dble2Util(720));
    // SetUp cleared the modified flag, so it was set by the selection and the Modif. load.
    EXPECT_TRUE(fenetre->account().bmodif);
}

TEST_F(RegisterEntryWindowTest, ClosingTheRegisterWindowClosesItsEntryWindow)
{
    fenetre->Boutonsaisie()->click();
    QPointer<framework::Window> saisie = fenetre->myWsaisie.data();
    // Close returns true when the register closes. Once deferred deletions run, its entry window
    // is gone too.
    ASSERT_TRUE(fenetre->Close());
    detruitLesFermees();
    EXPECT_FALSE(saisie);
}

} // namespace
