/*
 * Tests the entry window for monthly automatic operations, which edits a day, a nature, a
 * description, a category and a debit or credit, and hands the line to the monthly list on OK. The
 * fixture opens the first account's monthly list holding rent on the 5th with a blank mark and pay
 * on the 28th marked with a star. It then opens the entry window on a new line; remplit types a
 * whole form and ok presses OK. The tests cover the defaults of a new line, the checks OK makes
 * and the field each failure focuses. They also cover where a line is stored and how it is
 * written, the day arrows, the libelle menu and the place the window keeps per account.
 */
#include "OpAutosFixture.h"

#include "framework/gui/UpDownArrows.h"
#include "tests/support/MenuGestures.h"
#include "tests/support/RegistreDeTest.h"
#include "text/AmountText.h"

using namespace test_support;

namespace opautos_test {
namespace {

// The monthly list window of the first account, holding the rent on the
// 5th and the pay on the 28th, its entry window opened on a new line.
class SaisieAutoMoisTest : public OpAutosTest
{
protected:
    void SetUp() override
    {
        OpAutosTest::SetUp();
        ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()),
               {" ", "05", "Virement", "Loyer", "Logement", "650,00", ""});
        ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()),
               {"*", "28", "Virement", "Paie", "Salaire", "", "2 100,50"});
        liste = ouvreMois(*premier);
        // The result is dropped so that later calls report only the sounds played after this
        // point.
        sonsJoues();
        liste->Boutonsaisie()->click();
        saisie = SaisieAutoMois::Existing();
        ASSERT_NE(saisie, nullptr);
    }

    // Fields are set in form order, and the credit defaults to empty, so a call giving only a
    // debit clears the credit left by an earlier case.
    void remplit(const QString& jour, const QString& nature, const QString& description, const QString& categorie,
                 const QString& debit, const QString& credit = QString())
    {
        saisie->FieldJour()->setText(jour);
        saisie->SelType(nature);
        saisie->FieldLibelle()->setText(description);
        saisie->SelCategorie(categorie);
        saisie->FieldDebit()->setText(debit);
        saisie->FieldCredit()->setText(credit);
    }

    void ok() { saisie->PushButton1()->click(); }

    WAutoMois* liste = nullptr;
    SaisieAutoMois* saisie = nullptr;
};

// Clicked open, turned with the wheel or typed into, each menu shows the
// lists as they are now.
TEST_F(SaisieAutoMoisTest, EveryGestureOnEveryMenuFindsTheListsAsTheyAreNow)
{
    chaqueGesteRemplitSonMenu(*saisie);
}

TEST_F(SaisieAutoMoisTest, ANewLineOpensOnTheLastEntryDayWhereTheAccountKeepsTheWindow)
{
    EXPECT_EQ(sonsJoues(), QStringList{"Pop.mp3"});
    EXPECT_TRUE(saisie->isVisible());
    EXPECT_EQ(saisie->Title(), QStringLiteral("Saisie / Modif. opérations automatiques mensuelles"));
    EXPECT_EQ(saisie->pCompte(), liste);
    // pNumOp is -1 for a new line; for a modified line it is the row being edited, as later tests
    // show.
    EXPECT_EQ(saisie->pNumOp, -1);
    EXPECT_EQ(saisie->Left(), 650);
    EXPECT_EQ(saisie->Top(), 50);
    EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String("7"));
    EXPECT_EQ(saisie->FieldJour()->selectedText(), QLatin1String("7"));
    // A new line carries the blank mark, held in a field that stays hidden.
    EXPECT_EQ(saisie->FieldPointage()->text(), QLatin1String(" "));
    EXPECT_FALSE(saisie->FieldPointage()->isVisible());
    EXPECT_EQ(saisie->MenuType()->Text(), QLatin1String("Virt. Auto"));
    EXPECT_EQ(saisie->MenuCategorie()->ListIndex(), -1);
    EXPECT_TRUE(saisie->FieldLibelle()->text().isEmpty());
    EXPECT_TRUE(saisie->FieldDebit()->text().isEmpty());
    EXPECT_TRUE(saisie->FieldCredit()->text().isEmpty());
    EXPECT_EQ(saisie->MenuCategorie()->Rows(), routines::ListeCategories);
    // The libelle menu comes from the fixture's preferences; "Sans champs" and "Inconnu" serve the
    // later tests of a libelle without fields and of one whose nature is not in the list.
    EXPECT_EQ(saisie->MenuLibelle()->Rows(), QStringList({"Loyer", "Paie", "Sans champs", "Inconnu"}));
    EXPECT_EQ(saisie->MenuType()->Rows(), routines::ListeNature);
    // Placing the window is no move by the user.
    EXPECT_EQ(premier->account().SaisieAutoMensLeft(), 650);
    // The window was placed at the account's stored place, and doing so neither changes that place
    // nor flags the account.
    EXPECT_FALSE(premier->account().bmodif);
}

TEST_F(SaisieAutoMoisTest, OkHandsANewLineToTheListInDayOrderAndHides)
{
    sonsJoues();
    remplit("12", "Carte", "Assurance", "Logement", "23,45");
    ok();
    EXPECT_TRUE(messages().isEmpty());
    // Day 12 puts the new line between the 5th and the 28th, with the blank mark; rows are
    // compared on their 7 columns joined by bars.
    EXPECT_EQ(lignes(premier->account().FieldOpAutoMois(), 7),
              QStringList({" |05|Virement|Loyer|Logement|650,00|", " |12|Carte|Assurance|Logement|23,45|",
                           "*|28|Virement|Paie|Salaire||2 100,50"}));
    EXPECT_EQ(sonsJoues(), QStringList{"Glass.mp3"});
    EXPECT_FALSE(saisie->isVisible());
    // The new line is an edit of the account, to be saved.
    EXPECT_TRUE(premier->account().bmodif);
}

TEST_F(SaisieAutoMoisTest, AModifiedLineKeepsItsMarkAndItsRow)
{
    sonsJoues();
    liste->ListOperation.SetListIndex(1);
    liste->ButtonModif()->click();
    EXPECT_EQ(sonsJoues(), QStringList{"Tink.mp3"});
    // The row selected in the list becomes the entry window's row number.
    EXPECT_EQ(saisie->pNumOp, 1);
    EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String("28"));
    EXPECT_EQ(saisie->FieldPointage()->text(), QLatin1String("*"));
    EXPECT_EQ(saisie->MenuCategorie()->Text(), QLatin1String("Salaire"));
    EXPECT_EQ(saisie->FieldCredit()->text(), QLatin1String("2 100,50"));
    saisie->FieldJour()->setText("1");
    saisie->FieldCredit()->setText("2200");
    ok();
    // The line now on the 1st keeps its star and stays in row 1 after the 5th, not re-sorted, and
    // the typed 2200 is stored as Dble2Util formats it.
    EXPECT_EQ(lignes(premier->account().FieldOpAutoMois(), 7),
              QStringList({" |05|Virement|Loyer|Logement|650,00|",
                           "*|01|Virement|Paie|Salaire||" + routines::Dble2Util(2200)}));
}

TEST_F(SaisieAutoMoisTest, OkChecksTheFormInItsOrder)
{
    struct Cas
    {
        const char* jour;
        const char* description;
        const char* categorie;
        const char* debit;
        const char* credit;
        const char* erreur; // "" when the line is stored
        const char* stocke; // the stored line, columns 1 to 6
    };
    // Failing cases break one check each, in check order, and "1e1" fails the day although it
    // reads as a number. Stored cases show how values are written: " 7 " becomes "07", a
    // description of spaces passes, and a debit of "0" is stored empty. A tab and a newline become
    // spaces, and "234,5" and "12" gain two decimals.
    const Cas cas[] = {
        {"0", "Gym", "Loisirs", "30", "", "Jour incorrect.", ""},
        {"32", "Gym", "Loisirs", "30", "", "Jour incorrect.", ""},
        {"", "Gym", "Loisirs", "30", "", "Jour incorrect.", ""},
        {"abc", "Gym", "Loisirs", "30", "", "Jour incorrect.", ""},
        {"5,5", "Gym", "Loisirs", "30", "", "Jour incorrect.", ""},
        {"1e1", "Gym", "Loisirs", "30", "", "Jour incorrect.", ""},
        {"32", "", "", "", "", "Jour incorrect.", ""},
        {"31", "", "Loisirs", "30", "", "Le libellé est vide.", ""},
        {"31", "Gym", "", "30", "", "Sélectionner une catégorie.", ""},
        {"31", "Gym", "Loisirs", "", "", "Zones débit et crédit vides.", ""},
        {"31", "Gym", "Loisirs", "3a", "x", "Valeur numérique incorrecte.", ""},
        {"31", "Gym", "Loisirs", "30", "1-", "Valeur numérique incorrecte.", ""},
        {"31", "Gym", "Loisirs", "234,5", "", "", "31|Carte|Gym|Loisirs|234,50|"},
        {" 7 ", "   ", "Loisirs", "0", "", "", "07|Carte|   |Loisirs||"},
        {"9", "Deux\tlignes\n", "Loisirs", " ", "12", "", "09|Carte|Deux lignes |Loisirs||12,00"},
    };
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.jour + std::string(" / ") + each.description);
        liste->Boutonsaisie()->click();
        remplit(each.jour, "Carte", QString::fromUtf8(each.description), each.categorie, each.debit, each.credit);
        erreurs.clear();
        // The count is taken before OK, so a rejected case can be shown to have added no line.
        const int avant = premier->account().FieldOpAutoMois().ListCount();
        ok();
        if (*each.erreur) {
            EXPECT_EQ(messages(), QStringList{each.erreur});
            ASSERT_EQ(erreurs.size(), 1u);
            EXPECT_EQ(erreurs[0].fenetre, saisie);
            EXPECT_TRUE(saisie->isVisible());
            EXPECT_EQ(premier->account().FieldOpAutoMois().ListCount(), avant);
        } else {
            EXPECT_TRUE(messages().isEmpty());
            const QStringList stored = lignes(premier->account().FieldOpAutoMois(), 7);
            QStringList found;
            for (const QString& row : stored)
                found << row.section(u'|', 1);
            EXPECT_TRUE(found.contains(QString::fromUtf8(each.stocke))) << stored.join(u'\n').toStdString();
            EXPECT_FALSE(saisie->isVisible());
        }
    }
}

// After an error the keys are in the field the message names, its text
// selected, so that the right value is typed over the wrong one.
TEST_F(SaisieAutoMoisTest, AfterAnErrorTheKeysAreInTheFieldTheMessageNames)
{
    struct Cas
    {
        const char* jour;
        const char* description;
        const char* categorie;
        const char* debit;
        const char* credit;
        // Exactly one of field and menu is set per case: the text field or the popup menu that
        // must get the keys.
        framework::TextField* (SaisieOpAuto::*field)() const;
        framework::PopupMenu* (SaisieOpAuto::*menu)() const;
    };
    const Cas cas[] = {
        {"32", "Gym", "Loisirs", "30", "", &SaisieOpAuto::FieldJour, nullptr},
        {"12", "", "Loisirs", "30", "", &SaisieOpAuto::FieldLibelle, nullptr},
        {"12", "Gym", "", "30", "", nullptr, &SaisieOpAuto::MenuCategorie},
        {"12", "Gym", "Loisirs", "", "", &SaisieOpAuto::FieldDebit, nullptr},
        {"12", "Gym", "Loisirs", "3a", "", &SaisieOpAuto::FieldDebit, nullptr},
        {"12", "Gym", "Loisirs", "", "1-", &SaisieOpAuto::FieldCredit, nullptr},
    };
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.jour + std::string(" / ") + each.description + " / " + each.debit + " / " + each.credit);
        liste->Boutonsaisie()->click();
        remplit(each.jour, "Carte", each.description, each.categorie, each.debit, each.credit);
        saisie->PushButton1()->setFocus();
        erreurs.clear();
        ok();
        ASSERT_EQ(erreurs.size(), 1u);
        // The two member kinds return different types, so the field is cast to QWidget to give the
        // conditional operator one type.
        QWidget* named = each.field ? static_cast<QWidget*>((saisie->*each.field)()) : (saisie->*each.menu)();
        EXPECT_EQ(saisie->focusWidget(), named);
        // Only text fields have text to select, so the category menu case checks the focus alone.
        if (each.field)
            EXPECT_EQ((saisie->*each.field)()->selectedText(), (saisie->*each.field)()->text());
    }
}

TEST_F(SaisieAutoMoisTest, TheDayIsZeroFilledOnceItsCheckPassedEvenWhenALaterOneFails)
{
    // The day passes its check and is written "05" before the empty description stops the form.
    remplit("5", "Carte", "", "Loisirs", "30");
    ok();
    EXPECT_EQ(messages(), QStringList{"Le libellé est vide."});
    EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String("05"));
}

TEST_F(SaisieAutoMoisTest, ANatureOutsideTheListIsStoredEmpty)
{
    // Row 3, "Inconnu", has a nature that is not in the menu, so type and category both stay
    // unselected and OK first asks for a category.
    saisie->MenuLibelle()->SetListIndex(3);
    EXPECT_EQ(saisie->MenuType()->ListIndex(), -1);
    EXPECT_EQ(saisie->MenuCategorie()->ListIndex(), -1);
    ok();
    EXPECT_EQ(messages(), QStringList{"Sélectionner une catégorie."});
    // The category given in capitals still selects "Loisirs", as the stored row shows.
    saisie->SelCategorie("LOISIRS");
    saisie->FieldDebit()->setText("4");
    ok();
    // The new line on the 7th lands in row 1 with an empty nature column.
    EXPECT_TRUE(premier->account().FieldOpAutoMois().RowCells(1).join(u'|').startsWith(
        QLatin1String(" |07||Inconnu|Loisirs|4,00")))
        << premier->account().FieldOpAutoMois().RowCells(1).join(u'|').toStdString();
}

TEST_F(SaisieAutoMoisTest, ALineWhoseRowWasDeletedMeanwhileIsNotWrittenAnywhere)
{
    liste->ListOperation.SetListIndex(0);
    liste->ModifOperation();
    ASSERT_EQ(saisie->pNumOp, 0);
    // Deleting another row leaves the line being modified where it now is.
    liste->ListOperation.SetListIndex(1);
    repondSuppression(true, [&] { liste->SupOperations(); });
    EXPECT_TRUE(saisie->isVisible());
    saisie->FieldLibelle()->setText("Loyer juin");
    ok();
    EXPECT_EQ(lignes(premier->account().FieldOpAutoMois(), 7),
              QStringList{" |05|Virement|Loyer juin|Logement|650,00|"});

    liste->ListOperation.SetListIndex(0);
    liste->ModifOperation();
    // Deleting the row being modified hides the window; its OK then writes nothing, and both the
    // store and the list stay empty.
    repondSuppression(true, [&] { liste->SupOperations(); });
    EXPECT_FALSE(saisie->isVisible());
    saisie->PushButton1_Action();
    EXPECT_EQ(premier->account().FieldOpAutoMois().ListCount(), 0);
    EXPECT_EQ(liste->ListOperation.ListCount(), 0);
}

TEST_F(SaisieAutoMoisTest, DayArrowsWrapWithinOneToThirtyOne)
{
    struct Cas
    {
        const char* jour;
        const char* haut;
        const char* bas;
    };
    // Up from 31, from 0, from 45, from empty or from "abc" gives 1. Down from 1, 0, empty or
    // "abc" gives 31, and down from 45 gives 44.
    for (const Cas& each : {Cas{"31", "1", "30"}, Cas{"1", "2", "31"}, Cas{"", "1", "31"}, Cas{"abc", "1", "31"},
                            Cas{"05", "6", "4"}, Cas{"45", "1", "44"}, Cas{"0", "1", "31"}}) {
        saisie->FieldJour()->setText(each.jour);
        // The arrows' signals are emitted directly rather than clicked.
        emit saisie->ArrowsJour()->Up();
        EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String(each.haut)) << each.jour;
        saisie->FieldJour()->setText(each.jour);
        emit saisie->ArrowsJour()->Down();
        EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String(each.bas)) << each.jour;
    }
}

TEST_F(SaisieAutoMoisTest, TodayWritesTheDayAlone)
{
    remplit("28", "Carte", "Gym", "Loisirs", "30");
    // Today writes only the day, 7 here, and every other field keeps what was typed.
    saisie->PushButton2()->click();
    EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String("7"));
    EXPECT_EQ(saisie->FieldLibelle()->text(), QLatin1String("Gym"));
    EXPECT_EQ(saisie->FieldDebit()->text(), QLatin1String("30"));
}

TEST_F(SaisieAutoMoisTest, ALibelleReplacesTheDescriptionAndFillsOnlyEmptyAmounts)
{
    saisie->FieldLibelle()->setText("Typed");
    saisie->FieldCredit()->setText("5");
    // Row 0 is the rent. Its description replaces "Typed", and its category and type follow. Its
    // debit fills the empty debit, while the typed credit 5 stays.
    saisie->MenuLibelle()->SetListIndex(0);
    EXPECT_EQ(saisie->FieldLibelle()->text(), QLatin1String("Loyer"));
    EXPECT_EQ(saisie->MenuCategorie()->Text(), QLatin1String("Logement"));
    EXPECT_EQ(saisie->MenuType()->Text(), QLatin1String("Virement"));
    EXPECT_EQ(saisie->FieldDebit()->text(), QLatin1String("650,00"));
    EXPECT_EQ(saisie->FieldCredit()->text(), QLatin1String("5"));

    // With both amounts already set, the pay line changes neither of them.
    saisie->MenuLibelle()->SetListIndex(1);
    EXPECT_EQ(saisie->FieldLibelle()->text(), QLatin1String("Paie"));
    EXPECT_EQ(saisie->FieldDebit()->text(), QLatin1String("650,00"));
    EXPECT_EQ(saisie->FieldCredit()->text(), QLatin1String("5"));

    saisie->FieldDebit()->clear();
    saisie->FieldCredit()->clear();
    // "Sans champs" selects no category or type, and "Inconnu" leaves the emptied amounts empty.
    saisie->MenuLibelle()->SetListIndex(2);
    EXPECT_EQ(saisie->FieldLibelle()->text(), QLatin1String("Sans champs"));
    EXPECT_EQ(saisie->MenuCategorie()->ListIndex(), -1);
    EXPECT_EQ(saisie->MenuType()->ListIndex(), -1);
    saisie->MenuLibelle()->SetListIndex(3);
    EXPECT_TRUE(saisie->FieldDebit()->text().isEmpty());
    EXPECT_TRUE(saisie->FieldCredit()->text().isEmpty());

    // A libelle removed from the preferences meanwhile is no libelle.
    routines::NbLibelles = 1;
    // With the count lowered to 1, row 3 still writes its text into the description.
    saisie->MenuLibelle()->SetListIndex(3);
    EXPECT_EQ(saisie->FieldLibelle()->text(), QLatin1String("Inconnu"));
}

TEST_F(SaisieAutoMoisTest, TheNatureSelectionFallsBackOnTheFifthNatureOnlyWhenThereIsOne)
{
    // SelNature ignores case; an unknown nature falls back on "Virt. Auto", the fifth nature,
    // whereas SelType leaves the menu unselected.
    saisie->SelNature("carte");
    EXPECT_EQ(saisie->MenuType()->Text(), QLatin1String("Carte"));
    saisie->SelNature("Troc");
    EXPECT_EQ(saisie->MenuType()->Text(), QLatin1String("Virt. Auto"));
    saisie->SelType("Troc");
    EXPECT_EQ(saisie->MenuType()->ListIndex(), -1);
    // With only three natures there is no fifth, so the fallback selects nothing and the menu
    // shows just those three rows.
    routines::nbNature = 3;
    saisie->SelNature("Troc");
    EXPECT_EQ(saisie->MenuType()->ListIndex(), -1);
    EXPECT_EQ(saisie->MenuType()->ListCount(), 3);
}

TEST_F(SaisieAutoMoisTest, MovingTheWindowRemembersItsPlaceInTheAccountServed)
{
    // Moving the window stores its place in the account it serves, without flagging that account
    // modified.
    saisie->move(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(premier->account().SaisieAutoMensLeft(), saisie->Left());
    EXPECT_EQ(premier->account().SaisieAutoMensTop(), saisie->Top());
    EXPECT_NE(premier->account().SaisieAutoMensLeft(), 650);
    EXPECT_FALSE(premier->account().bmodif);

    // The second account opens the window where it keeps it.
    RegistreDeTest::SaisieAutoMensLeft(second->account()) = 40;
    RegistreDeTest::SaisieAutoMensTop(second->account()) = 60;
    ouvreMois(*second);
    liste->Boutonsaisie()->click();
    // The window opens where the second account keeps it, and the first account's place stays as
    // the earlier move left it.
    EXPECT_EQ(saisie->Left(), 40);
    EXPECT_EQ(saisie->Top(), 60);
    EXPECT_EQ(second->account().SaisieAutoMensLeft(), 40);
    EXPECT_NE(premier->account().SaisieAutoMensLeft(), 40);
}

} // namespace
} // namespace opautos_test
