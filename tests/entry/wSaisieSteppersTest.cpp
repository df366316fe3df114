/*
 * Tests for the entry window's date steppers, arrow handlers and description menu, and for the
 * button that writes the monthly automatic operations. A fixture reads and writes the day, month
 * and year fields as raw text, so the expected dates show exactly what each step leaves behind.
 * The month-button tests add one automatic operation and compare the month shown with the
 * account's last month written (gDateAuto). They reach the button through every path that changes
 * either value, and through pointer, Option key and wheel events. Each of these paths must leave
 * the button's enabled state matching whether the month is due.
 */
#include "EntryFixture.h"

#include "tests/support/ListColumn.h"
#include "tests/support/RegistreDeTest.h"
#include "text/ErreursTexts.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

using namespace test_support;

namespace entry_test {
namespace {

class SteppersTest : public EntryTest
{
protected:
    // Sets the three fields as plain text with no check, so invalid or empty parts can be given to
    // the steppers.
    void date(const QString& jour, const QString& mois, const QString& annee)
    {
        saisie->FieldJour()->setText(jour);
        saisie->FieldMois()->setText(mois);
        saisie->FieldAnnee()->setText(annee);
    }

    // Joins the field texts unchanged, so a result such as "10/3/2024" also shows that a step
    // drops a leading zero.
    QString date() const
    {
        return saisie->FieldJour()->text() + "/" + saisie->FieldMois()->text() + "/" + saisie->FieldAnnee()->text();
    }

    // The enabled state of the month button stands for "the month shown is still due".
    bool boutonMois() const { return saisie->EcritOpMens()->isEnabled(); }
};

TEST_F(SteppersTest, StepsWithTheirCarries)
{
    struct Step
    {
        const char* from;
        // A member-function pointer, so a single table covers all six steppers.
        void (wSaisie::*step)();
        const char* to;
    };
    // From the rows: a day above 31 going up carries to day 1 of the next month ("45/3" up gives
    // "1/4"). A day going down below 1 wraps to 31 of the previous month, whatever that month's
    // length ("1/3" down gives "31/2"). Empty or non-numeric parts count as 0 ("/3" up gives 1,
    // "5/3/" down gives year -1). Steps away from a boundary are plain additions ("45/3" down
    // gives 44, "-3" up gives -2).
    const Step steps[] = {
        {"31/3/2024", &wSaisie::JourUp, "1/4/2024"},    {"1/3/2024", &wSaisie::JourDown, "31/2/2024"},
        {"09/3/2024", &wSaisie::JourUp, "10/3/2024"},   {"05/3/2024", &wSaisie::JourDown, "4/3/2024"},
        {"/3/2024", &wSaisie::JourUp, "1/3/2024"},      {"x/3/2024", &wSaisie::JourDown, "31/2/2024"},
        {"45/3/2024", &wSaisie::JourDown, "44/3/2024"}, {"45/3/2024", &wSaisie::JourUp, "1/4/2024"},
        {"-3/3/2024", &wSaisie::JourUp, "-2/3/2024"},   {"-3/3/2024", &wSaisie::JourDown, "31/2/2024"},
        {"5/12/2024", &wSaisie::MoisUp, "5/1/2025"},    {"5/1/2024", &wSaisie::MoisDown, "5/12/2023"},
        {"5//2024", &wSaisie::MoisUp, "5/1/2024"},      {"5//2024", &wSaisie::MoisDown, "5/12/2023"},
        {"5/3/", &wSaisie::AnneeUp, "5/3/1"},           {"5/3/", &wSaisie::AnneeDown, "5/3/-1"},
        {"31/12/2009", &wSaisie::JourUp, "1/1/2010"},   {"1/1/2010", &wSaisie::JourDown, "31/12/2009"},
    };
    for (const Step& step : steps) {
        // split keeps empty parts, so "5//2024" and "5/3/" still give three elements and parts[2]
        // exists.
        const QStringList parts = QString(step.from).split(u'/');
        date(parts[0], parts[1], parts[2]);
        (saisie->*step.step)();
        EXPECT_EQ(date(), step.to) << "from " << step.from;
    }
}

TEST_F(SteppersTest, ArrowsStepTheirField)
{
    // Each arrow handler moves only its own field: 5/3/2024 becomes 6/2/2025, then the opposite
    // arrows restore it.
    date("5", "3", "2024");
    saisie->ArrowsJour_Up();
    saisie->ArrowsMois_Down();
    saisie->ArrowsAnnee_Up();
    EXPECT_EQ(date(), "6/2/2025");
    saisie->ArrowsJour_Down();
    saisie->ArrowsMois_Up();
    saisie->ArrowsAnnee_Down();
    EXPECT_EQ(date(), "5/3/2024");
}

TEST_F(SteppersTest, StepsRefreshTheMonthButtonAsTheMonthShownChanges)
{
    // gDateAuto is February 2024.
    date("5", "2", "2024");
    // From 5/2/2024, MoisUp shows March, which is after the last month written (February), so the
    // button turns on; MoisDown turns it off again.
    saisie->MoisUp();
    EXPECT_TRUE(boutonMois());
    saisie->MoisDown();
    EXPECT_FALSE(boutonMois());
    saisie->JourUp();
    EXPECT_FALSE(boutonMois()) << "a day step without carry keeps the month";
    // A day carry changes the month shown, so it must refresh the button: 31/2 up gives 1/3 (due),
    // and back down gives 31/2 (not due).
    date("31", "2", "2024");
    saisie->JourUp();
    EXPECT_TRUE(boutonMois()) << "carried into March";
    saisie->JourDown();
    EXPECT_FALSE(boutonMois()) << "carried back into February";
    date("5", "3", "2024");
    // The year step also refreshes: March 2023 is not after February 2024, but March 2024 is.
    saisie->AnneeDown();
    EXPECT_FALSE(boutonMois());
    saisie->AnneeUp();
    EXPECT_TRUE(boutonMois());
}

TEST_F(SteppersTest, LibelleMenuFillsTheFormAndOnlyEmptyAmounts)
{
    // Entry 0 fills the description, category, nature and debit; the credit stays empty.
    saisie->MenuLibelle()->SetListIndex(0);
    EXPECT_EQ(saisie->FieldLibelle()->Text(), "Loyer");
    EXPECT_EQ(saisie->MenuCategorie()->Text(), "Logement");
    EXPECT_EQ(saisie->MenuType()->Text(), "Virement");
    EXPECT_EQ(saisie->FieldDebit()->text(), montant(650));
    EXPECT_EQ(saisie->FieldCredit()->text(), "");

    // A debit typed beforehand is kept, while the empty credit is filled from entry 1: only empty
    // amounts are filled.
    saisie->FieldDebit()->setText("10");
    saisie->MenuLibelle()->SetListIndex(1);
    EXPECT_EQ(saisie->FieldLibelle()->Text(), "Paie");
    EXPECT_EQ(saisie->FieldDebit()->text(), "10");
    EXPECT_EQ(saisie->FieldCredit()->text(), montant(2100.5));

    // Names no longer in the lists choose nothing, even after a choice.
    saisie->FieldDebit()->clear();
    saisie->FieldCredit()->clear();
    // For entry 3, the category and nature are not in the menus, so both menus end at index -1 and
    // nothing is selected.
    saisie->MenuLibelle()->SetListIndex(3);
    EXPECT_EQ(saisie->FieldLibelle()->Text(), "Inconnu");
    EXPECT_EQ(saisie->MenuCategorie()->ListIndex(), -1);
    EXPECT_EQ(saisie->MenuType()->ListIndex(), -1);
    EXPECT_EQ(saisie->FieldDebit()->text() + saisie->FieldCredit()->text(), "") << "a zero amount is no amount";

    saisie->MenuLibelle()->SetListIndex(2);
    EXPECT_EQ(saisie->FieldLibelle()->Text(), "Sans champs");

    // Index -1 chooses no entry: the description and date are left as they were.
    saisie->MenuLibelle()->SetListIndex(-1);
    EXPECT_EQ(saisie->FieldLibelle()->Text(), "Sans champs");
    EXPECT_EQ(saisie->FieldJour()->text(), "7") << "the date is not touched";
}

TEST_F(SteppersTest, LibellesRemovedWhileTheWindowLives)
{
    // The libelle count is lowered while the window is open. Choosing index 3 must then rebuild
    // the menu to one item and not apply the removed entry.
    routines::NbLibelles = 1;
    saisie->MenuLibelle()->setCurrentIndex(3);
    EXPECT_EQ(saisie->MenuLibelle()->ListCount(), 1);
    EXPECT_NE(saisie->FieldLibelle()->Text(), "Inconnu");
}

class MonthButtonTest : public SteppersTest
{
protected:
    // One automatic monthly operation on day 15, so each write adds a row that dates() can see.
    void SetUp() override
    {
        SteppersTest::SetUp();
        RegistreDeTest::FieldOpAutoMois(registre->account())
            .AddRowCells({"", "15", "Virt. Auto", "Assurance", "Logement", "30,00", ""});
    }

    // The date column of every row in the account's operation list.
    QStringList dates() const { return colonne(registre->account().ListOperation, Compte::ColDate); }
};

TEST_F(MonthButtonTest, WrongMonthOrYearWritesNothing)
{
    struct Case
    {
        const char* mois;
        const char* annee;
        // A function pointer rather than a string, so the pointer comparison further down can pick
        // the field that should get focus.
        QString (*message)();
    };
    // A month outside 1 to 12, empty, or a fraction gives erreur03; a year outside 1900 to 2100
    // gives erreur04.
    const Case cases[] = {
        {"13", "2024", Erreurs::erreur03},  {"0", "2024", Erreurs::erreur03}, {"", "2024", Erreurs::erreur03},
        {"5,7", "2024", Erreurs::erreur03}, {"5", "1899", Erreurs::erreur04}, {"5", "2101", Erreurs::erreur04},
    };
    for (const Case& test : cases) {
        errors.clear();
        date("1", test.mois, test.annee);
        // The wheel forces the button on, so the click reaches the date checks even for a month
        // that is not due.
        saisie->EcritOpMens_MouseWheel(0, 0, 0, 120);
        saisie->EcritOpMens()->click();
        EXPECT_EQ(errors, QStringList{test.message()}) << test.mois << "/" << test.annee;
        // After a rejected date the button stays enabled, so the user can correct the date and
        // press again.
        EXPECT_TRUE(boutonMois());
        // The keys go to the field the message names.
        EXPECT_EQ(saisie->focusWidget(),
                  test.message == Erreurs::erreur03 ? saisie->FieldMois() : saisie->FieldAnnee());
    }
    // Nothing was written: the last month written stays 202402 and the remembered month stays "3",
    // not the rejected text.
    EXPECT_EQ(registre->account().ListOperation.ListCount(), 0);
    EXPECT_EQ(registre->account().gDateAuto(), 202402);
    EXPECT_EQ(registre->account().moissaisie(), "3");
}

TEST_F(MonthButtonTest, WritesTheMonthShownAndNeverRewindsTheKey)
{
    date("9", "5", "2024");
    // 9/5/2024 writes the operation on its own day 15, gives 15/05/2024, and moves the last month
    // written to 202405.
    saisie->EcritOpMens()->click();
    EXPECT_EQ(dates(), QStringList{"15/05/2024"});
    EXPECT_EQ(registre->account().gDateAuto(), 202405);
    EXPECT_EQ(registre->account().moissaisie(), "5");
    EXPECT_EQ(registre->account().anneesaisie(), "2024");
    EXPECT_EQ(registre->account().joursaisie(), "7") << "the day is left alone";
    EXPECT_FALSE(boutonMois());
    EXPECT_EQ(registre->account().ListOperation.Cell(0, Compte::ColSolde), montant(970)) << "balances recomputed";

    // An earlier month, with the button enabled by the wheel: written, but
    // the months after it are not due again.
    date("9", "3", "2005");
    saisie->EcritOpMens_MouseWheel(0, 0, 0, 120);
    saisie->EcritOpMens()->click();
    EXPECT_EQ(dates(), QStringList({"15/03/2005", "15/05/2024"}));
    EXPECT_EQ(registre->account().gDateAuto(), 202405);
    EXPECT_EQ(registre->account().moissaisie(), "3");

    // December 2100 is the last valid month; it is due and writes without error, moving the key to
    // 210012.
    date("1", "12", "2100");
    EXPECT_TRUE(boutonMois());
    saisie->EcritOpMens()->click();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(registre->account().gDateAuto(), 210012);
}

// The pointer and the wheel reach the disabled button through the window,
// the way the window system delivers them.
TEST_F(MonthButtonTest, PointerAndWheelOverTheDisabledButton)
{
    // A real show creates the QWindow. Events are sent to that window, not the button, so Qt
    // routes them to the widget under the point.
    saisie->show();
    QWindow* window = saisie->windowHandle();
    ASSERT_TRUE(window);
    framework::PushButton* button = saisie->EcritOpMens();
    // A point inside the button, converted to window coordinates for the synthetic events.
    const QPointF inWindow = button->mapTo(saisie, QPoint(20, 10));
    // Sends a move with no button pressed and the given modifiers; Qt::AltModifier is the Option
    // key on macOS.
    const auto move = [&](Qt::KeyboardModifiers modifiers) {
        QMouseEvent event(QEvent::MouseMove, inWindow, window->mapToGlobal(inWindow), Qt::NoButton, Qt::NoButton,
                          modifiers);
        QApplication::sendEvent(window, &event);
    };

    date("1", "2", "2024");
    button->setEnabled(false);
    move(Qt::AltModifier);
    EXPECT_TRUE(button->isEnabled()) << "Option held";
    move(Qt::NoModifier);
    // Without Option, the move brings the button back to the computed state: February 2024 is not
    // due.
    EXPECT_FALSE(button->isEnabled()) << "February 2024 is written already";
    QWheelEvent wheel(inWindow, window->mapToGlobal(inWindow), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &wheel);
    EXPECT_TRUE(button->isEnabled()) << "the wheel enables it";
    date("1", "3", "2024");
    // The button is switched off by hand, so only the refresh on the move can switch it back on
    // for March.
    button->setEnabled(false);
    move(Qt::NoModifier);
    EXPECT_TRUE(button->isEnabled()) << "March 2024 is due";
}

// Whatever changes the month shown or the last month written refreshes the
// button at once: each road starts from the opposite state, as a road that
// forgot the refresh would leave it.
TEST_F(MonthButtonTest, EveryRoadThatChangesTheMonthOrTheLastMonthWrittenRefreshesTheButton)
{
    Compte& compte = registre->account();
    // Writes a dated operation through the account. The February and March rows let Get(0) and
    // Get(1) load one of each month.
    const auto operation = [&compte](const char* jour, const char* mois) {
        oLigne ligne;
        ligne.jour = jour;
        ligne.mois = mois;
        ligne.annee = "2024";
        ligne.nature = "Carte";
        ligne.description = QString("Pharmacie du %1/%2").arg(jour, mois);
        ligne.code = "Santé";
        ligne.debit = "18,40";
        compte.EcritOperation(ligne);
    };
    operation("12", "02");
    operation("04", "03");
    // Selects the field and types into it as keystrokes, so the change goes through the field's
    // editing path and not a direct setText.
    const auto typed = [](framework::TextField* field, const char* text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    };
    struct Road
    {
        const char* name;
        std::function<void()> take;
        bool due;
    };
    // gDateAuto is February 2024 until the last roads move it.
    const Road roads[] = {
        {"month typed 2", [&] { typed(saisie->FieldMois(), "2"); }, false},
        {"month typed 3", [&] { typed(saisie->FieldMois(), "3"); }, true},
        {"year typed 2023", [&] { typed(saisie->FieldAnnee(), "2023"); }, false},
        {"year typed 2025", [&] { typed(saisie->FieldAnnee(), "2025"); }, true},
        {"month stepped down to February",
         [&] {
             date("5", "3", "2024");
             saisie->EcritOpMens()->setEnabled(true);
             saisie->MoisDown();
         },
         false},
        {"Aujourd'hui in February",
         [&] {
             // Fixes the date the Today button reads, so the month it sets is known in advance.
             framework::Clock::SetTodaySource([] { return QDate(2024, 2, 20); });
             saisie->PushButtonToday()->click();
         },
         false},
        {"Aujourd'hui in March",
         [&] {
             framework::Clock::SetTodaySource([] { return QDate(2024, 3, 7); });
             saisie->PushButtonToday()->click();
         },
         true},
        {"the February row loaded", [&] { saisie->Get(0); }, false},
        {"the March row loaded", [&] { saisie->Get(1); }, true},
        {"a new operation dated February",
         [&] {
             // The remembered month is set before Get(-1), because a new operation takes its date
             // from it.
             RegistreDeTest::moissaisie(compte) = "2";
             saisie->Get(-1);
         },
         false},
        {"a new operation dated March",
         [&] {
             RegistreDeTest::moissaisie(compte) = "3";
             saisie->Get(-1);
         },
         true},
        {"March written by a catch-up", [&] { compte.AjouteOpAuto(202403); }, false},
        {"April typed", [&] { typed(saisie->FieldMois(), "4"); }, true},
        {"April written elsewhere", [&] { compte.AutomaticOperationsWrittenFor(202404); }, false},
    };
    for (const Road& road : roads) {
        // Each road starts with the button in the wrong state, so only a refresh inside the road
        // can make the check pass.
        saisie->EcritOpMens()->setEnabled(!road.due);
        road.take();
        EXPECT_EQ(boutonMois(), road.due) << road.name;
    }
}

// Every showing of the window, as "Saisie" shows it, starts from the month
// shown against the last month written as they are then.
TEST_F(MonthButtonTest, EveryShowingRefreshesTheButton)
{
    Compte& compte = registre->account();
    const qint32 lastWritten[] = {202403, 202402, 202403};
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        saisie->Hide();
        // The check treats a last month written before 202403 as due: the second showing (202402)
        // expects the button on, the first and third expect it off.
        const bool due = lastWritten[showing - 1] < 202403;
        RegistreDeTest::gDateAuto(compte) = lastWritten[showing - 1];
        saisie->EcritOpMens()->setEnabled(!due);
        saisie->Show();
        saisie->NouvelleOperation();
        EXPECT_EQ(boutonMois(), due);
        // An operation begun is kept, and the button refreshed all the same.
        saisie->FieldLibelle()->SetText("Boulangerie Martin");
        // The button is set wrong again so the second showing must refresh it, even though
        // NouvelleOperation keeps the started text.
        saisie->EcritOpMens()->setEnabled(!due);
        saisie->Hide();
        saisie->Show();
        saisie->NouvelleOperation();
        EXPECT_EQ(saisie->FieldLibelle()->Text(), "Boulangerie Martin");
        EXPECT_EQ(boutonMois(), due);
        // Clears the description so the next showing starts from an empty form.
        saisie->FieldLibelle()->SetText(QString());
    }
}

// Pressed on a month written already, the button writes nothing, even
// enabled by a road that forgot to refresh it; the Option key and the wheel
// still make it write that month again, as the user asked.
TEST_F(MonthButtonTest, OnlyTheOptionKeyOrTheWheelWritesAMonthAgain)
{
    date("9", "3", "2024");
    saisie->EcritOpMens()->click();
    ASSERT_EQ(dates(), QStringList{"15/03/2024"});
    // Switched on by hand on a month already written, the button still writes nothing, and the
    // click turns it back off.
    saisie->EcritOpMens()->setEnabled(true);
    saisie->EcritOpMens()->click();
    EXPECT_EQ(dates(), QStringList{"15/03/2024"}) << "enabled by no one";
    EXPECT_FALSE(boutonMois());

    // The wheel and then an Option move each force one more write of March, making two and then
    // three rows.
    saisie->EcritOpMens_MouseWheel(0, 0, 0, 120);
    saisie->EcritOpMens()->click();
    EXPECT_EQ(dates(), QStringList({"15/03/2024", "15/03/2024"})) << "the wheel";
    saisie->EcritOpMens_MouseMove(0, 0, true);
    saisie->EcritOpMens()->click();
    EXPECT_EQ(dates().size(), 3) << "the Option key";

    // The pointer moved on without the Option key: no longer forced.
    saisie->EcritOpMens_MouseMove(0, 0, true);
    saisie->EcritOpMens_MouseMove(0, 0, false);
    saisie->EcritOpMens()->setEnabled(true);
    saisie->EcritOpMens()->click();
    EXPECT_EQ(dates().size(), 3);
    // Forced, then the month typed again: the dates decide once more.
    saisie->EcritOpMens_MouseWheel(0, 0, 0, 120);
    date("9", "03", "2024");
    saisie->EcritOpMens()->setEnabled(true);
    saisie->EcritOpMens()->click();
    EXPECT_EQ(dates().size(), 3);
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
} // namespace entry_test
