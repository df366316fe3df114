/*
 * Drives register windows (Fenetre1) through their commands as a user would: pointing, deleting
 * behind a confirmation sheet, the find palette, unlocking and confirming the initial balance
 * field, and opening the entry window. CommandesTest builds each register with known debits and
 * balances, counts beeps through the framework's beep handler, and reads the sounds played from
 * sons. RechercheTest, SoldeInitialTest and SaisieTest derive from it. The first adds known hits
 * for "ordinaire", the second makes the clock read a field so double clicks are timed by the test,
 * and the third installs services that record the entry windows made and the rows loaded into
 * them.
 */
#include "FenetreFixture.h"
#include "SheetTestSupport.h"

#include "framework/core/ListBoxModel.h"
#include "framework/gui/Beep.h"
#include "framework/gui/ListView.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/TextField.h"
#include "register_window/DialChercher.h"
#include "register_window/SaveChanges.h"
#include "register_window/Suppression.h"
#include "tests/support/HideCounter.h"
#include "tests/support/ListColumn.h"
#include "tests/support/Patience.h"
#include "tests/support/RegistreDeTest.h"
#include "text/MenuItems.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWindow>

using namespace test_support;

namespace {

using routines::Dble2Util;

// Base fixture. Every test builds its own windows through registre, while the sheets and the find
// palette are shared windows that can outlive a test.
class CommandesTest : public FenetreTest
{
protected:
    void SetUp() override
    {
        FenetreTest::SetUp();
        // The beep handler is replaced by a counter, so tests assert on beeps instead of listening
        // for them; this is set after the base SetUp.
        framework::SetBeepHandler([this] { ++beeps; });
    }

    void TearDown() override
    {
        // Existing gives the palette only if one was made; hiding it keeps a palette opened by one
        // test from staying visible in the next.
        if (DialChercher* palette = framework::SharedWindow<DialChercher>::Existing())
            palette->Hide();
        FenetreTest::TearDown();
    }

    // The name recorded in sons.joues for a sound slot: the slot's entry in gSonorisation followed
    // by ".mp3".
    static QString son(int slot) { return routines::gSonorisation.value(slot) + QStringLiteral(".mp3"); }

    // A register of rows numbered 0 to count - 1 ("Ligne 0"...), one a day,
    // each a debit of (row + 1) * 10, the initial balance 1000.
    Fenetre1* registre(int count)
    {
        Fenetre1* fenetre = nouvelle();
        for (int row = 0; row < count; ++row) {
            // Dates run from 01/03/2024, zero padded to two digits, one day per row.
            const QByteArray date = QStringLiteral("%1/03/2024").arg(row + 1, 2, 10, QLatin1Char('0')).toLatin1();
            const QByteArray description = QStringLiteral("Ligne %1").arg(row).toUtf8();
            // Row n debits (n + 1) * 10, so the balance after row n is 1000 - 10 * (n + 1) * (n +
            // 2) / 2; row 2 gives 1000 - 60 = 940.
            ajoute(fenetre->account(), {date.constData(), " ", description.constData(), (row + 1) * 10.0, 0});
        }
        // The initial balance is set after the rows are written, so the CalcSolde below starts
        // from 1000.
        RegistreDeTest::FieldSoldeInit(fenetre->account()) = routines::Dble2UtilSple(1000);
        fenetre->account().CalcSolde();
        fenetre->account().CalcSoldeBanque();
        fenetre->AfficheSoldes();
        // Clears the changed mark that building the register left, so bmodif afterwards reflects
        // only the command under test.
        fenetre->account().OublieModifications();
        return fenetre;
    }

    static void selectionne(Fenetre1& fenetre, std::initializer_list<int> rows)
    {
        // -1 clears any selection first; ChangeSelection then adds each row without dropping the
        // ones before it.
        fenetre.account().SelectionneOperation(-1);
        for (int row : rows)
            fenetre.account().ChangeSelection(row, true);
    }

    // Presses the delete button and answers the sheet with action.
    void supprime(Fenetre1& fenetre, const std::function<void(Suppression&)>& action)
    {
        // The sheet is shared, so the answer is bound to the same instance SupOperations shows;
        // pendantAffichage is given the answer and the gesture that brings up the sheet.
        Suppression* sheet = Suppression::Shared();
        pendantAffichage(
            sheet, [sheet, action] { action(*sheet); }, [&fenetre] { fenetre.SupOperations(); });
    }

    // Beeps counted since SetUp; tests that loop over cases reset it themselves.
    int beeps = 0;
};

TEST_F(CommandesTest, PointingMarksEverySelectedRowFromTheFirstOnesMark)
{
    Fenetre1* fenetre = registre(8);
    // Rows 5 and 3 are pointed before anything is selected; CalcSoldeBanque counts their debits,
    // 1000 - 60 - 40.
    RegistreDeTest::Liste(fenetre->account()).SetCell(5, Compte::ColPointage, QStringLiteral("X"));
    RegistreDeTest::Liste(fenetre->account()).SetCell(3, Compte::ColPointage, QStringLiteral("X"));
    fenetre->account().CalcSoldeBanque();
    selectionne(*fenetre, {2, 5, 6});
    ASSERT_TRUE(fenetre->ButtonPointage()->isEnabled());

    // Row 2, the first selected, is unpointed, so every selected row gets "x", even row 5, which
    // held "X"; row 3, not selected, keeps its "X".
    fenetre->ButtonPointage()->click();
    EXPECT_EQ(colonne(fenetre->account().ListOperation, Compte::ColPointage),
              QStringList({" ", " ", "x", "X", " ", "x", "x", " "}));
    EXPECT_EQ(fenetre->ButtonPointage()->text(), QStringLiteral("Dé&pointage"));
    // Rows 2, 3, 5 and 6 pointed: debits 30, 40, 60 and 70.
    EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), Dble2Util(1000 - 200));
    EXPECT_EQ(sons.joues, QStringList{son(routines::SonPointage)});
    EXPECT_TRUE(fenetre->account().bmodif);

    // Now the first selected row is pointed, so the click unpoints all three selected rows, and
    // the button turns back to pointing.
    fenetre->ButtonPointage()->click();
    EXPECT_EQ(colonne(fenetre->account().ListOperation, Compte::ColPointage),
              QStringList({" ", " ", " ", "X", " ", " ", " ", " "}));
    EXPECT_EQ(fenetre->ButtonPointage()->text(), QStringLiteral("&Pointage"));
    EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), Dble2Util(1000 - 40));
    // Each click plays one pointing sound.
    EXPECT_EQ(sons.joues.size(), 2);
    // Pointing leaves the running balances alone.
    EXPECT_EQ(fenetre->account().ListOperation.Cell(7, Compte::ColSolde), Dble2Util(1000 - 360));
}

TEST_F(CommandesTest, PointingWithoutASelectionDoesNothing)
{
    Fenetre1* fenetre = registre(3);
    // Called directly: with nothing selected, no mark changes, no sound plays and the account
    // stays unmodified.
    fenetre->PointageOperations();
    EXPECT_EQ(colonne(fenetre->account().ListOperation, Compte::ColPointage), QStringList({" ", " ", " "}));
    EXPECT_TRUE(sons.joues.isEmpty());
    EXPECT_FALSE(fenetre->account().bmodif);
}

TEST_F(CommandesTest, DeletingTakesTheSelectedRowsAfterConfirmationOnly)
{
    struct Cas
    {
        const char* nom;
        std::function<void(Suppression&)> reponse;
        bool supprime;
    };
    const Cas cas[] = {
        {"Supprimer", [](Suppression& sheet) { sheet.Save()->click(); }, true},
        {"Annuler", [](Suppression& sheet) { sheet.Cancel()->click(); }, false},
        {"Escape", [](Suppression& sheet) { QTest::keyClick(sheet.windowHandle(), Qt::Key_Escape); }, false},
        {"Return", [](Suppression& sheet) { QTest::keyClick(sheet.windowHandle(), Qt::Key_Return); }, true},
        // After a "Delete" above, a sheet closed without a button deletes nothing.
        {"closed", [](Suppression& sheet) { sheet.close(); }, false},
    };
    // Each answer gets a fresh register of six rows with rows 1, 2 and 4 selected.
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.nom);
        sons.joues.clear();
        Fenetre1* fenetre = registre(6);
        selectionne(*fenetre, {1, 2, 4});
        ASSERT_TRUE(fenetre->ButtonSup()->isEnabled());

        supprime(*fenetre, each.reponse);

        if (each.supprime) {
            // Rows 0, 3 and 5 remain, and their balances are recomputed: 1000 - 10 = 990, 990 - 40
            // = 950, 950 - 60 = 890.
            EXPECT_EQ(colonne(fenetre->account().ListOperation, Compte::ColDescription),
                      QStringList({"Ligne 0", "Ligne 3", "Ligne 5"}));
            EXPECT_EQ(colonne(fenetre->account().ListOperation, Compte::ColSolde),
                      QStringList({Dble2Util(990), Dble2Util(950), Dble2Util(890)}));
            // The alert sounds when the sheet appears, and the deletion sound follows only when
            // rows go.
            EXPECT_EQ(sons.joues, QStringList({son(routines::SonAlerte), son(routines::SonSupOpe)}));
            EXPECT_TRUE(fenetre->account().bmodif);
        } else {
            EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 6);
            // A refused deletion keeps the three rows selected as well as the rows themselves.
            EXPECT_EQ(fenetre->account().ListOperation.SelCount(), 3);
            EXPECT_EQ(sons.joues, QStringList{son(routines::SonAlerte)});
            EXPECT_FALSE(fenetre->account().bmodif);
        }
    }
}

// The button, the Suppr key in the register and the menu's Effacer ask the
// same question and delete alike; Suppr in a field is no deletion of rows.
TEST_F(CommandesTest, EveryWayToDeleteAsksTheSameQuestion)
{
    struct Cas
    {
        const char* nom;
        std::function<void(Fenetre1&)> geste;
        bool demande;
    };
    const Cas cas[] = {
        {"button", [](Fenetre1& f) { f.ButtonSup()->click(); }, true},
        {"Suppr in the register", [](Fenetre1& f) { QTest::keyClick(f.ListOperationView(), Qt::Key_Delete); }, true},
        {"keypad Suppr in the register",
         [](Fenetre1& f) { QTest::keyClick(f.ListOperationView(), Qt::Key_Delete, Qt::KeypadModifier); }, true},
        {"Effacer", [](Fenetre1& f) { f.HandleMenu(MenuItems::EditClear); }, true},
        {"Maj+Suppr in the register",
         [](Fenetre1& f) { QTest::keyClick(f.ListOperationView(), Qt::Key_Delete, Qt::ShiftModifier); }, false},
        {"Suppr in the bank balance", [](Fenetre1& f) { QTest::keyClick(f.FieldSoldeBanqueEdit(), Qt::Key_Delete); },
         false},
    };
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.nom);
        Fenetre1* fenetre = registre(4);
        selectionne(*fenetre, {1, 2});
        // Set only if the sheet is visible when the answer runs, so a gesture that asks nothing
        // leaves it false.
        bool demandee = false;
        Suppression* sheet = Suppression::Shared();
        pendantAffichage(
            sheet,
            [sheet, &demandee] {
                if (!sheet->isVisible())
                    return;
                demandee = true;
                sheet->Save()->click();
            },
            [&] { each.geste(*fenetre); });
        // The answer of a question never asked is dropped here.
        QCoreApplication::processEvents();
        EXPECT_EQ(demandee, each.demande);
        // Rows 1 and 2 are deleted only where the question was asked: two of four rows remain.
        EXPECT_EQ(fenetre->account().ListOperation.ListCount(), each.demande ? 2 : 4);
    }
}

TEST_F(CommandesTest, DeletingRecomputesTheBankBalance)
{
    Fenetre1* fenetre = registre(4);
    // Rows 0 and 2 are pointed, debits 10 and 30, so the bank balance is 1000 - 40.
    for (int row : {0, 2})
        RegistreDeTest::Liste(fenetre->account()).SetCell(row, Compte::ColPointage, QStringLiteral("X"));
    fenetre->account().CalcSoldeBanque();
    ASSERT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), Dble2Util(1000 - 40));
    selectionne(*fenetre, {2, 3});
    supprime(*fenetre, [](Suppression& sheet) { sheet.Save()->click(); });
    // Only row 0 is left pointed once rows 2 and 3 go, so the bank balance becomes 1000 - 10.
    EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), Dble2Util(1000 - 10));
}

// Rows deleted while the register is sorted by description leave it in
// date order, its balances and its bank balance those of the rows left, and
// the list shows them so.
TEST_F(CommandesTest, DeletingWhileSortedByDescriptionLeavesTheRegisterInDateOrder)
{
    Fenetre1* fenetre = registre(6);
    // Row 0 pointed so that the bank balance, 1000 - 10, must survive the deletion.
    RegistreDeTest::Liste(fenetre->account()).SetCell(0, Compte::ColPointage, QStringLiteral("X"));
    // Descending by description, the list reads Ligne 5, Ligne 4, ... Ligne 0, so list rows 1 and
    // 4 are Ligne 4 and Ligne 1.
    fenetre->account().TrieRegistre(Compte::ColDescription, framework::ListBoxModel::SortDescending);
    ASSERT_EQ(colonne(fenetre->account().ListOperation, Compte::ColDescription).first(), QStringLiteral("Ligne 5"));
    // "Ligne 4" and "Ligne 1", as the sorted list shows them.
    selectionne(*fenetre, {1, 4});

    supprime(*fenetre, [](Suppression& sheet) { sheet.Save()->click(); });

    EXPECT_EQ(colonne(fenetre->account().ListOperation, Compte::ColDescription),
              QStringList({"Ligne 0", "Ligne 2", "Ligne 3", "Ligne 5"}));
    // Recounted in date order over rows 0, 2, 3 and 5: 990, then 990 - 30 = 960, 960 - 40 = 920,
    // 920 - 60 = 860.
    EXPECT_EQ(colonne(fenetre->account().ListOperation, Compte::ColSolde),
              QStringList({Dble2Util(990), Dble2Util(960), Dble2Util(920), Dble2Util(860)}));
    EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), Dble2Util(1000 - 10));
    EXPECT_EQ(fenetre->account().TriListOperation(), 1);
    framework::ListView* liste = fenetre->ListOperationView();
    // Lets the view repaint before its cells are read back.
    QApplication::processEvents();
    // The fourth shown row holds Ligne 5, last in date order, so the view shows the new order and
    // not the sorted one.
    EXPECT_EQ(liste->indexAt(liste->CellRect(3, Compte::ColDescription).center()).data().toString(),
              QStringLiteral("Ligne 5"));
    // Saves a picture of the window to the test output directory; save fails if that directory
    // cannot be written.
    EXPECT_TRUE(fenetre->grab().save(QStringLiteral(TARVELIN_TEST_OUTPUT "/register_deleted_while_sorted.png")));
}

TEST_F(CommandesTest, DeletingWithoutASelectionStillAsksAndRecomputes)
{
    Fenetre1* fenetre = registre(3);
    // Row 1's balance is emptied to show that the deletion's pass recounts balances even when no
    // row goes.
    RegistreDeTest::Liste(fenetre->account()).SetCell(1, Compte::ColSolde, QString());
    supprime(*fenetre, [](Suppression& sheet) { sheet.Save()->click(); });
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 3);
    // Recounted from 1000: 1000 - 10 - 20 = 970.
    EXPECT_EQ(fenetre->account().ListOperation.Cell(1, Compte::ColSolde), Dble2Util(970));
    EXPECT_TRUE(fenetre->account().bmodif);
}

TEST_F(CommandesTest, DeletingAfterTheRegisterShrankUnderTheSheetStopsAtTheLastRow)
{
    // The entry window is not blocked by the sheet and may change the
    // register meanwhile.
    Fenetre1* fenetre = registre(6);
    // Rows 3, 4 and 5 are selected; the answer removes rows 5 and 4 before confirming, leaving row
    // 3 as the only selected row still in the register.
    selectionne(*fenetre, {3, 4, 5});
    supprime(*fenetre, [fenetre](Suppression& sheet) {
        RegistreDeTest::Liste(fenetre->account()).RemoveRow(5);
        RegistreDeTest::Liste(fenetre->account()).RemoveRow(4);
        sheet.Save()->click();
    });
    // Row 3 is deleted as well, and nothing past the three remaining rows is touched.
    EXPECT_EQ(colonne(fenetre->account().ListOperation, Compte::ColDescription),
              QStringList({"Ligne 0", "Ligne 1", "Ligne 2"}));
}

TEST_F(CommandesTest, TheFirstSaveChangesQuestionRingsTwiceLaterOnesOnce)
{
    // A SaveChanges sheet made by an earlier test is closed, and deferred deletes are then run so
    // the first pass below meets a newly made sheet.
    if (SaveChanges* existing = framework::SharedWindow<SaveChanges>::Existing())
        existing->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Two alerts with a sheet made for the question, one once the sheet already exists.
    for (int expected : {2, 1}) {
        sons.joues.clear();
        Fenetre1* fenetre = registre(2);
        // Marked as changed so that Close asks whether to save.
        fenetre->account().MarqueModifie();
        // Queued with a zero delay so it runs from the event loop while Close is asking; answering
        // with NoSave lets Close return true.
        QTimer::singleShot(0, [] {
            if (SaveChanges* sheet = framework::SharedWindow<SaveChanges>::Existing())
                sheet->NoSave()->click();
        });
        EXPECT_TRUE(fenetre->Close());
        // The list constructor repeats the alert sound expected times.
        EXPECT_EQ(sons.joues, QStringList(expected, son(routines::SonAlerte)));
    }
}

class RechercheTest : public CommandesTest
{
protected:
    // Eleven rows; "ordinaire" in rows 3 and 9 only, in any case, and
    // in the hidden same-day rank of row 6.
    Fenetre1* registreRecherche()
    {
        Fenetre1* fenetre = registre(11);
        // Row 3's description and row 9's category hold the text in different cases; row 6 holds
        // it only in the rank column.
        RegistreDeTest::Liste(fenetre->account())
            .SetCell(3, Compte::ColDescription, QStringLiteral("Courses ordinaires"));
        RegistreDeTest::Liste(fenetre->account()).SetCell(9, Compte::ColCategorie, QStringLiteral("ORDINAIRE"));
        RegistreDeTest::Liste(fenetre->account()).SetCell(6, Compte::ColRangJour, QStringLiteral("Ordinaire"));
        return fenetre;
    }

    // The find command, then the text typed in the palette and OK.
    DialChercher* cherche(Fenetre1& fenetre, const QString& text)
    {
        fenetre.ButtonChercher()->click();
        DialChercher* palette = DialChercher::Shared();
        // The click shows the shared palette, tied to this window through pCompte.
        EXPECT_TRUE(palette->isVisible());
        EXPECT_EQ(palette->pCompte, &fenetre);
        palette->FieldChercher()->setText(text);
        // PushButton1 is the palette's OK; the search hides the palette.
        palette->PushButton1()->click();
        EXPECT_FALSE(palette->isVisible());
        return palette;
    }

    // Find again through the menu item, the way the command is given.
    static void chercheEncore(Fenetre1& fenetre) { fenetre.HandleMenu(MenuItems::EditionChercherencore); }
};

TEST_F(RechercheTest, FindThenFindAgainWalksDownTheHitsAndBeepsAtTheEnd)
{
    Fenetre1* fenetre = registreRecherche();
    cherche(*fenetre, QStringLiteral("ordinaire"));
    EXPECT_EQ(fenetre->account().ListOperation.ListIndex(), 3);
    EXPECT_EQ(fenetre->account().ListOperation.SelCount(), 1);
    // After a hit at row 3, the next search starts one row below it.
    EXPECT_EQ(fenetre->indexRecherche, 4);

    chercheEncore(*fenetre);
    EXPECT_EQ(fenetre->account().ListOperation.ListIndex(), 9);
    EXPECT_EQ(beeps, 0);

    chercheEncore(*fenetre);
    // No hit after row 9: one beep, the selection stays on row 9, and the next start is 10, the
    // last row.
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(fenetre->account().ListOperation.ListIndex(), 9);
    EXPECT_EQ(fenetre->indexRecherche, 10);

    // The find command starts at the first row again, the previous text
    // offered selected so that typing replaces it.
    fenetre->ButtonChercher()->click();
    DialChercher* palette = DialChercher::Shared();
    // The palette offers the last text, fully selected.
    EXPECT_EQ(palette->FieldChercher()->text(), QStringLiteral("ordinaire"));
    EXPECT_EQ(palette->FieldChercher()->selectedText(), QStringLiteral("ordinaire"));
    palette->PushButton1()->click();
    // The find command searches from the first row again, so it hits row 3 without a beep.
    EXPECT_EQ(fenetre->account().ListOperation.ListIndex(), 3);
    EXPECT_EQ(beeps, 1);
}

TEST_F(RechercheTest, AHitBelowTheRowsShownIsBroughtIntoView)
{
    // Sixty rows, with hits at 45 and 47, far below the top.
    Fenetre1* fenetre = registre(60);
    RegistreDeTest::Liste(fenetre->account()).SetCell(45, Compte::ColDescription, QStringLiteral("ordinaire"));
    RegistreDeTest::Liste(fenetre->account()).SetCell(47, Compte::ColDescription, QStringLiteral("ordinaire"));
    // Scrolls to the top so row 45 starts out of view; the asserts check that the list shows fewer
    // than 45 rows.
    fenetre->account().DefileRegistre(0);
    const int shown = fenetre->account().ListOperation.VisibleRowCount();
    ASSERT_GT(shown, 2);
    ASSERT_LT(shown, 45);
    cherche(*fenetre, QStringLiteral("ordinaire"));
    const int first = fenetre->account().ListOperation.ScrollPosition();
    EXPECT_LE(first, 45);
    // The first shown row is at most 45, and row 45 falls within the rows shown.
    EXPECT_GT(first + shown, 45);
    // The next hit is already in view: the list stays where it is.
    chercheEncore(*fenetre);
    EXPECT_EQ(fenetre->account().ListOperation.ListIndex(), 47);
    EXPECT_EQ(fenetre->account().ListOperation.ScrollPosition(), first);
}

TEST_F(RechercheTest, TheHiddenRankColumnIsNotSearched)
{
    Fenetre1* fenetre = registreRecherche();
    RegistreDeTest::Liste(fenetre->account()).SetCell(3, Compte::ColDescription, QStringLiteral("Courses"));
    RegistreDeTest::Liste(fenetre->account()).SetCell(9, Compte::ColCategorie, QStringLiteral("Divers"));
    // Row 1 is selected first, so a search that finds nothing leaves it there after a single beep.
    fenetre->account().SelectionneOperation(1);
    cherche(*fenetre, QStringLiteral("ordinaire"));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(fenetre->account().ListOperation.ListIndex(), 1);
}

TEST_F(RechercheTest, EveryShownColumnIsSearchedWhateverTheCase)
{
    // Each shown column, from ColPointage to ColSolde, holds mixed-case text inside dots in turn,
    // and a lowercase search must hit it.
    for (int column = Compte::ColPointage; column <= Compte::ColSolde; ++column) {
        SCOPED_TRACE(column);
        Fenetre1* fenetre = registre(5);
        RegistreDeTest::Liste(fenetre->account()).SetCell(2, column, QStringLiteral("..OrDiNaIrE.."));
        cherche(*fenetre, QStringLiteral("ordinaire"));
        EXPECT_EQ(fenetre->account().ListOperation.ListIndex(), 2);
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(RechercheTest, AnEmptyTextSearchesNothingAndDoesNotBeep)
{
    Fenetre1* fenetre = registreRecherche();
    fenetre->account().SelectionneOperation(5);
    // A search text from before; finding an empty text clears it.
    fenetre->gLastSearch = QStringLiteral("ordinaire");
    cherche(*fenetre, QString());
    EXPECT_EQ(fenetre->gLastSearch, QString());
    chercheEncore(*fenetre);
    // With no text left, find again finds nothing, keeps row 5 selected and does not beep.
    EXPECT_EQ(fenetre->account().ListOperation.ListIndex(), 5);
    EXPECT_EQ(beeps, 0);
}

TEST_F(RechercheTest, ReturnInThePalettePressesOK)
{
    Fenetre1* fenetre = registreRecherche();
    fenetre->ButtonChercher()->click();
    DialChercher* palette = DialChercher::Shared();
    palette->FieldChercher()->setFocus();
    // Typed through keys into the palette's field, which already has the focus.
    tape(palette, QStringLiteral("ordinaire"));
    EXPECT_EQ(palette->FieldChercher()->text(), QStringLiteral("ordinaire"));
    // Return on the palette acts as OK: it hides the palette and searches.
    QTest::keyClick(palette->windowHandle(), Qt::Key_Return);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_EQ(fenetre->account().ListOperation.ListIndex(), 3);
}

TEST_F(RechercheTest, EachRegisterWindowKeepsItsOwnLastSearch)
{
    Fenetre1* a = registreRecherche();
    Fenetre1* b = registreRecherche();
    // Only window b has "Loyer", in row 7.
    RegistreDeTest::Liste(b->account()).SetCell(7, Compte::ColDescription, QStringLiteral("Loyer"));
    cherche(*a, QStringLiteral("ordinaire"));

    // Through the menu item, the shared palette turns to b and shows b's own last text, still
    // empty.
    b->HandleMenu(MenuItems::EditionChercher);
    DialChercher* palette = DialChercher::Shared();
    EXPECT_EQ(palette->pCompte, b);
    EXPECT_EQ(palette->FieldChercher()->text(), QString());
    palette->FieldChercher()->setText(QStringLiteral("loyer"));
    palette->PushButton1()->click();
    EXPECT_EQ(b->account().ListOperation.ListIndex(), 7);
    // Searching in b leaves a's selection on its hit at row 3.
    EXPECT_EQ(a->account().ListOperation.ListIndex(), 3);

    // A goes on from its own hit with its own text.
    chercheEncore(*a);
    EXPECT_EQ(a->account().ListOperation.ListIndex(), 9);
    EXPECT_EQ(b->account().ListOperation.ListIndex(), 7);
    a->ButtonChercher()->click();
    // The click in a turns the same palette back to a, with a's text.
    EXPECT_EQ(palette->pCompte, a);
    EXPECT_EQ(palette->FieldChercher()->text(), QStringLiteral("ordinaire"));
}

TEST_F(RechercheTest, OKAfterTheRegisterWindowClosedOnlyHidesThePalette)
{
    for (bool detruite : {false, true}) {
        SCOPED_TRACE(detruite ? "window destroyed" : "window closed");
        Fenetre1* fenetre = registreRecherche();
        fenetre->ButtonChercher()->click();
        DialChercher* palette = DialChercher::Shared();
        // Closing returns true, as nothing is changed.
        ASSERT_TRUE(fenetre->Close());
        if (detruite) {
            // Running deferred deletes destroys the window, and the palette's pCompte becomes
            // null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(palette->pCompte, nullptr);
        } else {
            // A window only closed is still the palette's target.
            EXPECT_EQ(palette->pCompte, fenetre);
        }
        palette->FieldChercher()->setText(QStringLiteral("ordinaire"));
        palette->PushButton1()->click();
        EXPECT_FALSE(palette->isVisible());
        // OK only hides the palette: no search and no beep.
        EXPECT_EQ(beeps, 0);
        if (!detruite) {
            // The closed window keeps no selection and no last search.
            EXPECT_EQ(fenetre->account().ListOperation.ListIndex(), -1);
            EXPECT_EQ(fenetre->gLastSearch, QString());
        }
    }
}

// The first find shows the palette a single time, already above its register.
TEST_F(RechercheTest, TheFirstFindShowsThePaletteOnceAboveItsRegister)
{
    Fenetre1* fenetre = registreRecherche();
    // A palette from an earlier test is closed and deleted, so the click must make a new one.
    if (DialChercher* earlier = framework::SharedWindow<DialChercher>::Existing()) {
        earlier->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int hides = 0;
    {
        // Counts hides of the palette while in scope; a palette made and then hidden before being
        // placed would count.
        HideCounter<DialChercher> counter;
        fenetre->ButtonChercher()->click();
        hides = counter.Hides();
    }
    DialChercher* palette = framework::SharedWindow<DialChercher>::Existing();
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->isVisible());
    // The palette's window is transient for the register window, so it stays above it.
    EXPECT_EQ(palette->windowHandle()->transientParent(), fenetre->windowHandle());
    EXPECT_EQ(hides, 0);
}

TEST_F(RechercheTest, ClosedThePaletteIsMadeAgainByTheNextFind)
{
    Fenetre1* fenetre = registreRecherche();
    fenetre->gLastSearch = QStringLiteral("ordinaire");
    fenetre->ButtonChercher()->click();
    // QPointer turns null once the closed palette is deleted.
    QPointer<DialChercher> premiere = DialChercher::Shared();
    premiere->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenetre->ButtonChercher()->click();
    DialChercher* seconde = DialChercher::Shared();
    EXPECT_TRUE(seconde->isVisible());
    // The new palette is made with the window's last search and its title.
    EXPECT_EQ(seconde->FieldChercher()->text(), QStringLiteral("ordinaire"));
    EXPECT_EQ(seconde->windowTitle(), QStringLiteral("Chercher"));
}

TEST_F(RechercheTest, EscapeClosesThePaletteWithoutSearching)
{
    Fenetre1* fenetre = registreRecherche();
    fenetre->ButtonChercher()->click();
    QPointer<DialChercher> palette = DialChercher::Shared();
    palette->FieldChercher()->setText(QStringLiteral("ordinaire"));
    QTest::keyClick(palette->FieldChercher(), Qt::Key_Escape);
    // Runs deferred deletes, so a palette closed by Escape is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(palette.isNull() || !palette->isVisible());
    EXPECT_EQ(framework::SharedWindow<DialChercher>::Existing(), nullptr);
    // Escape leaves no search text, so nothing was searched.
    EXPECT_TRUE(fenetre->gLastSearch.isEmpty()) << "Escape searches nothing";
}

class SoldeInitialTest : public CommandesTest
{
protected:
    void SetUp() override
    {
        CommandesTest::SetUp();
        // The clock reads ticks, so each test spaces its clicks by adding to it.
        framework::Clock::SetTicksSource([this] { return ticks; });
    }

    static void clic(Fenetre1& fenetre)
    {
        framework::TextField* field = fenetre.FieldSoldeInitEdit();
        // Clicks in the middle of the initial balance field, the way a mouse would.
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    }

    static bool deverrouille(Fenetre1& fenetre)
    {
        framework::TextField* field = fenetre.FieldSoldeInitEdit();
        // An unlocked field is red and editable, a locked one neither; the check fails if the
        // colour and the read-only state disagree.
        const bool red = field->palette().color(QPalette::Base) == QColor(Qt::red);
        EXPECT_EQ(red, !field->isReadOnly());
        // A screen reader says the locked field is read only, not a field
        // that typing changes.
        const QAccessible::State state = QAccessible::queryAccessibleInterface(field)->state();
        EXPECT_EQ(state.readOnly, field->isReadOnly());
        EXPECT_EQ(state.editable, !field->isReadOnly());
        // The bank balance field is never editable, whatever the initial balance field does.
        const QAccessible::State banque =
            QAccessible::queryAccessibleInterface(fenetre.FieldSoldeBanqueEdit())->state();
        EXPECT_TRUE(banque.readOnly);
        EXPECT_FALSE(banque.editable);
        return !field->isReadOnly();
    }

    // Clock value read through the tick source; tests add to it between clicks.
    qint64 ticks = 600;
};

TEST_F(SoldeInitialTest, TwoClicksWithinTwentyTicksUnlockTheField)
{
    struct Cas
    {
        qint64 ecart;
        bool deverrouille;
    };
    // Gaps of 15 and 20 ticks unlock, 21 and more do not: the limit of 20 is included.
    for (const Cas& cas : {Cas{15, true}, Cas{20, true}, Cas{21, false}, Cas{25, false}, Cas{600, false}}) {
        SCOPED_TRACE(cas.ecart);
        beeps = 0;
        Fenetre1* fenetre = registre(2);
        // Moves the clock well past the previous case's clicks.
        ticks += 1000;
        clic(*fenetre);
        EXPECT_FALSE(deverrouille(*fenetre));
        ticks += cas.ecart;
        clic(*fenetre);
        EXPECT_EQ(deverrouille(*fenetre), cas.deverrouille);
        // Unlocking beeps once; a second click too late does not beep.
        EXPECT_EQ(beeps, cas.deverrouille ? 1 : 0);
    }
}

TEST_F(SoldeInitialTest, TheFirstClickNeverUnlocksEvenWhenTheTickCounterHasJustStarted)
{
    Fenetre1* fenetre = registre(2);
    // With the clock at 0, a lone first click still neither unlocks nor beeps.
    ticks = 0;
    clic(*fenetre);
    EXPECT_FALSE(deverrouille(*fenetre));
    EXPECT_EQ(beeps, 0);
}

TEST_F(SoldeInitialTest, ReturnRelocksAndTheNextKeyRecomputesBothBalances)
{
    Fenetre1* fenetre = registre(3);
    // Row 0 pointed, so the bank balance follows the initial balance minus 10.
    RegistreDeTest::Liste(fenetre->account()).SetCell(0, Compte::ColPointage, QStringLiteral("X"));
    framework::TextField* field = fenetre->FieldSoldeInitEdit();
    clic(*fenetre);
    // Ten ticks apart, within the 20 that unlock.
    ticks += 10;
    clic(*fenetre);
    ASSERT_TRUE(deverrouille(*fenetre));

    field->setFocus();
    field->selectAll();
    const QString avant = fenetre->account().FieldSoldeInit();
    tape(fenetre, QStringLiteral("250"));
    EXPECT_EQ(fenetre->account().FieldSoldeInit(), avant) << "a text being typed is no balance yet";
    // Return confirms 250 and relocks the field with nothing selected; the running balances keep
    // 1000 - 60 until the next key.
    QTest::keyClick(fenetre->windowHandle(), Qt::Key_Return);
    EXPECT_FALSE(deverrouille(*fenetre));
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_EQ(fenetre->account().ListOperation.Cell(2, Compte::ColSolde), Dble2Util(1000 - 60));

    // Typing into the locked field changes nothing but brings the balances.
    QTest::keyClick(fenetre->windowHandle(), Qt::Key_A);
    EXPECT_FALSE(fenetre->bModifSoldeInit);
    // The field shows 250 in plain form; row 2's balance becomes 250 - 60 and the bank balance 250
    // - 10.
    EXPECT_EQ(field->text(), routines::Dble2UtilSple(250));
    EXPECT_EQ(fenetre->account().ListOperation.Cell(2, Compte::ColSolde), Dble2Util(250 - 60));
    EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), Dble2Util(250 - 10));
}

// By keys alone: Alt+T gives the field the keys, Entrée opens it as the
// double click does, what is typed then is the balance, Entrée confirms it;
// on every showing of the window.
TEST_F(SoldeInitialTest, ReturnOpensTheFieldAltTGaveTheKeysAsTheDoubleClickDoes)
{
    Fenetre1* fenetre = registre(3);
    RegistreDeTest::Liste(fenetre->account()).SetCell(0, Compte::ColPointage, QStringLiteral("X"));
    framework::TextField* field = fenetre->FieldSoldeInitEdit();
    struct Cas
    {
        Qt::Key ouvre;
        Qt::KeyboardModifiers modificateurs;
        int solde;
    };
    // Return, then keypad Enter, then Return again, each with its own balance.
    const Cas cas[] = {{Qt::Key_Return, Qt::NoModifier, 250},
                       {Qt::Key_Enter, Qt::KeypadModifier, 400},
                       {Qt::Key_Return, Qt::NoModifier, 75}};
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.solde);
        beeps = 0;
        // Hidden and shown again so that each case starts from a new showing of the window.
        fenetre->Hide();
        fenetre->Show();
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre, test_support::Patience));
        QApplication::processEvents();
        // Alt+T moves the focus to the locked field.
        touche(fenetre, Qt::Key_T, Qt::AltModifier);
        ASSERT_TRUE(field->hasFocus());
        tape(fenetre, QStringLiteral("9"));
        // A digit typed into the locked field neither opens it nor beeps.
        EXPECT_FALSE(deverrouille(*fenetre)) << "a digit alone opens nothing";
        // The same key that will confirm opens the field, with one beep, as a double click does.
        touche(fenetre, each.ouvre, each.modificateurs);
        EXPECT_TRUE(deverrouille(*fenetre));
        EXPECT_EQ(beeps, 1);
        EXPECT_FALSE(fenetre->bModifSoldeInit) << "the opening confirms nothing";
        // Home then Shift+End select the whole text, so the digits typed replace it.
        touche(fenetre, Qt::Key_Home);
        touche(fenetre, Qt::Key_End, Qt::ShiftModifier);
        tape(fenetre, QString::number(each.solde));
        touche(fenetre, each.ouvre, each.modificateurs);
        EXPECT_FALSE(deverrouille(*fenetre));
        EXPECT_EQ(fenetre->account().FieldSoldeInit(), routines::Dble2UtilSple(each.solde));
        // The next key brings the balances.
        touche(fenetre, Qt::Key_Right);
        // Row 2's balance is the new balance minus 60, and the bank balance the new balance minus
        // 10.
        EXPECT_EQ(fenetre->account().ListOperation.Cell(2, Compte::ColSolde), Dble2Util(each.solde - 60));
        EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), Dble2Util(each.solde - 10));
    }
    // Clears the changed mark the confirmed balances left on the account.
    fenetre->account().OublieModifications();
}

TEST_F(SoldeInitialTest, AConfirmedInitialBalanceMarksTheAccountSoClosingAsks)
{
    Fenetre1* fenetre = registre(2);
    framework::TextField* field = fenetre->FieldSoldeInitEdit();
    clic(*fenetre);
    ticks += 10;
    clic(*fenetre);
    field->setFocus();
    field->selectAll();
    tape(fenetre, QStringLiteral("1600,00"));
    // Typing alone does not mark the account; only the confirmation does.
    EXPECT_FALSE(fenetre->account().bmodif);
    QTest::keyClick(fenetre->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(fenetre->account().FieldSoldeInit(), routines::Dble2UtilSple(1600));
    EXPECT_TRUE(fenetre->account().bmodif);

    int questions = 0;
    // The save question is replaced by a counter that answers Annuler, so Close returns false
    // after asking once.
    Fenetre1Services::Installed().SaveChanges = [&](Fenetre1&) {
        ++questions;
        return SaveChanges::Annuler;
    };
    EXPECT_FALSE(fenetre->Close());
    EXPECT_EQ(questions, 1);
    // The default question is put back for the tests that follow.
    Fenetre1Services::Installed().SaveChanges = {};
    fenetre->account().OublieModifications();
}

TEST_F(SoldeInitialTest, LeavingTheFieldRelocksItWithoutRecomputing)
{
    Fenetre1* fenetre = registre(3);
    framework::TextField* field = fenetre->FieldSoldeInitEdit();
    clic(*fenetre);
    // Five ticks apart, within the 20 that unlock.
    ticks += 5;
    clic(*fenetre);
    field->setFocus();
    field->selectAll();
    tape(fenetre, QStringLiteral("250"));
    // Moving the focus away relocks the field without confirming it.
    fenetre->ListOperationView()->setFocus();
    EXPECT_FALSE(deverrouille(*fenetre));
    EXPECT_FALSE(fenetre->bModifSoldeInit);
    QTest::keyClick(fenetre->windowHandle(), Qt::Key_Down);
    // The Down key recomputes nothing from the text: row 2 keeps 1000 - 60, though the account's
    // initial balance already reads 250.
    EXPECT_EQ(fenetre->account().ListOperation.Cell(2, Compte::ColSolde), Dble2Util(1000 - 60));
    EXPECT_EQ(fenetre->account().FieldSoldeInit(), routines::Dble2UtilSple(250)) << "the next computation reads it";
    EXPECT_EQ(field->text(), routines::Dble2UtilSple(250));
}

// A text that is no amount is no balance: Return leaves it open to be
// corrected, and leaving the field shows the balance again.
TEST_F(SoldeInitialTest, ATextThatIsNoAmountLeavesTheBalanceAsItWas)
{
    Fenetre1* fenetre = registre(3);
    framework::TextField* field = fenetre->FieldSoldeInitEdit();
    const QString avant = fenetre->account().FieldSoldeInit();
    for (const char* texte : {"12 EUR", "1,2,3", "-"}) {
        SCOPED_TRACE(texte);
        // Spaces this pair of clicks well apart from the previous case's.
        ticks += 1000;
        clic(*fenetre);
        ticks += 5;
        clic(*fenetre);
        field->setFocus();
        field->selectAll();
        tape(fenetre, QString::fromUtf8(texte));
        beeps = 0;
        QTest::keyClick(fenetre->windowHandle(), Qt::Key_Return);
        // Return on a text that is no amount beeps once and leaves the field open with the text as
        // typed.
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(deverrouille(*fenetre));
        EXPECT_FALSE(fenetre->bModifSoldeInit);
        EXPECT_EQ(field->text(), QString::fromUtf8(texte));

        fenetre->ListOperationView()->setFocus();
        // Leaving the field beeps again, relocks it and shows the earlier balance.
        EXPECT_EQ(beeps, 2);
        EXPECT_FALSE(deverrouille(*fenetre));
        EXPECT_EQ(field->text(), avant);
        EXPECT_EQ(fenetre->account().FieldSoldeInit(), avant);
    }
}

// An emptied field is a balance of zero, shown in plain form.
TEST_F(SoldeInitialTest, AnEmptiedInitialBalanceIsZero)
{
    Fenetre1* fenetre = registre(2);
    framework::TextField* field = fenetre->FieldSoldeInitEdit();
    clic(*fenetre);
    ticks += 5;
    clic(*fenetre);
    field->setFocus();
    field->selectAll();
    // Delete empties the selected text before Return confirms it.
    QTest::keyClick(fenetre->windowHandle(), Qt::Key_Delete);
    QTest::keyClick(fenetre->windowHandle(), Qt::Key_Return);
    EXPECT_FALSE(deverrouille(*fenetre));
    EXPECT_EQ(fenetre->account().FieldSoldeInit(), routines::Dble2UtilSple(0));
    EXPECT_EQ(field->text(), routines::Dble2UtilSple(0));
    QTest::keyClick(fenetre->windowHandle(), Qt::Key_A);
    // From a balance of 0, row 1's balance is 0 - 10 - 20 = -30.
    EXPECT_EQ(fenetre->account().ListOperation.Cell(1, Compte::ColSolde), Dble2Util(-30));
}

// Passing through the locked field reads nothing: a balance a document
// holds stays as it is, even one too long to be typed.
TEST_F(SoldeInitialTest, TheLockedFieldLeftReadsNothing)
{
    Fenetre1* fenetre = registre(2);
    // A balance of 1e15 in plain form, too long to be typed into the field.
    const QString document = routines::Dble2UtilSple(1e15);
    RegistreDeTest::FieldSoldeInit(fenetre->account()) = document;
    fenetre->AfficheSoldes();
    framework::TextField* field = fenetre->FieldSoldeInitEdit();
    ASSERT_EQ(field->text(), document);
    fenetre->activateWindow();
    // The window must be active for the focus changes below to take effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre, test_support::Patience));
    QApplication::processEvents();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    fenetre->ListOperationView()->setFocus();
    // Entering and leaving the locked field neither beeps nor rewrites the balance.
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(field->text(), document);
    EXPECT_EQ(fenetre->account().FieldSoldeInit(), document);
}

class SaisieTest : public CommandesTest
{
protected:
    void SetUp() override
    {
        CommandesTest::SetUp();
        Fenetre1Services& services = Fenetre1Services::Installed();
        // Entry windows are plain floating windows, each recorded with the register that asked for
        // it.
        services.NouveauWSaisie = [this](Fenetre1& fenetre) -> framework::Window* {
            auto* saisie = framework::Window::Create<framework::Window>(framework::Window::Kind::Floating, 200, 100);
            creees.append({saisie, &fenetre});
            return saisie;
        };
        // Records which row each entry window is loaded with.
        services.wSaisieGet = [this](framework::Window& saisie, int row) { chargees.append({&saisie, row}); };
    }

    // QPointer lets a closed and deleted entry window read as null.
    QList<QPair<QPointer<framework::Window>, Fenetre1*>> creees;
    QList<QPair<framework::Window*, int>> chargees;
};

TEST_F(SaisieTest, SaisieTwiceReusesTheEntryWindowUntilItCloses)
{
    Fenetre1* fenetre = registre(3);
    fenetre->Boutonsaisie()->click();
    ASSERT_EQ(creees.size(), 1);
    framework::Window* saisie = creees.at(0).first;
    EXPECT_EQ(creees.at(0).second, fenetre);
    EXPECT_EQ(fenetre->myWsaisie, saisie);
    // The entry window made for this register is shown and kept in myWsaisie.
    EXPECT_TRUE(saisie->isVisible());

    saisie->Hide();
    fenetre->Boutonsaisie()->click();
    // A hidden entry window is shown again, not made anew.
    EXPECT_EQ(creees.size(), 1);
    EXPECT_TRUE(saisie->isVisible());
    // Both openings load -1, no row: a new operation.
    EXPECT_EQ(chargees, (QList<QPair<framework::Window*, int>>{{saisie, -1}, {saisie, -1}}));
    EXPECT_EQ(sons.joues, QStringList({son(routines::SonOpenSaisie), son(routines::SonOpenSaisie)}));
    // Opening the entry window does not mark the account as changed.
    EXPECT_FALSE(fenetre->account().bmodif);

    saisie->Close();
    // The close is run through deferred deletes, so the next click makes a second window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenetre->Boutonsaisie()->click();
    ASSERT_EQ(creees.size(), 2);
    EXPECT_EQ(fenetre->myWsaisie, creees.at(1).first);
}

TEST_F(SaisieTest, ModifLoadsTheFirstSelectedRowAndMarksTheAccountChanged)
{
    Fenetre1* fenetre = registre(4);
    selectionne(*fenetre, {2, 3});
    ASSERT_TRUE(fenetre->ButtonModif()->isEnabled());
    fenetre->ButtonModif()->click();
    ASSERT_EQ(creees.size(), 1);
    EXPECT_TRUE(creees.at(0).first->isVisible());
    // Only row 2, the first of the selection, is loaded.
    EXPECT_EQ(chargees, (QList<QPair<framework::Window*, int>>{{creees.at(0).first, 2}}));
    EXPECT_EQ(sons.joues, QStringList{son(routines::SonModifOpe)});
    // Modifying marks the account as changed as soon as the window opens.
    EXPECT_TRUE(fenetre->account().bmodif);

    fenetre->account().SelectionneOperation(-1);
    fenetre->ModifOperation();
    // With nothing selected, ModifOperation loads -1 into the same entry window.
    EXPECT_EQ(chargees.last().second, -1);
    EXPECT_EQ(creees.size(), 1);
}

} // namespace
