/*
 * Tests the entry window for yearly automatic operations, which adds a day, twelve month boxes and
 * a beep box to the common entry fields. The fixture opens the first account's yearly list holding
 * one ringing line on the 5th of January and June, then opens the entry window on a new line. The
 * helpers read and set the twelve boxes and press OK. The tests cover how a line's months text
 * becomes ticked boxes and back, the order in which OK checks the form, where a stored line lands,
 * and how the window's place is kept between instances.
 */
#include "OpAutosFixture.h"

#include "framework/gui/Label.h"
#include "tests/support/MenuGestures.h"
#include "tests/support/RegistreDeTest.h"
#include "text/AmountText.h"
#include "text/ErreursTexts.h"

#include <tuple>

using namespace test_support;

namespace opautos_test {
namespace {

// The yearly list window of the first account, holding a line on 5 January
// and June that rings, its entry window opened on a new line.
class SaisieAutoAnneeTest : public OpAutosTest
{
protected:
    void SetUp() override
    {
        OpAutosTest::SetUp();
        ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()),
               {"\u266A", "05 J....J......", "Virement", "Impots", "Logement", "80,00", "", "", "0106"});
        liste = ouvreAnnee(*premier);
        // The result is dropped so that the next call reports only the sound played by opening the
        // entry window.
        sonsJoues();
        liste->Boutonsaisie()->click();
        saisie = SaisieAutoAnnee::Existing();
        ASSERT_NE(saisie, nullptr);
    }

    // The months ticked, as their numbers.
    QList<int> coches() const
    {
        // Months run from 1 to 12, and cb takes the month number itself, not a zero-based index.
        QList<int> months;
        for (int month = 1; month <= 12; ++month) {
            if (saisie->cb(month)->Value())
                months << month;
        }
        return months;
    }

    void coche(std::initializer_list<int> months)
    {
        // Every box is cleared first, so exactly the months passed end up ticked, and an empty
        // list leaves none.
        for (int month = 1; month <= 12; ++month)
            saisie->cb(month)->SetValue(false);
        for (int month : months)
            saisie->cb(month)->SetValue(true);
    }

    void ok() { saisie->PushButton1()->click(); }

    WAutoAnnee* liste = nullptr;
    SaisieAutoAnnee* saisie = nullptr;
};

TEST_F(SaisieAutoAnneeTest, ANewLineOpensWithTheLastEntryMonthTickedWhenItHasTwoDigits)
{
    EXPECT_EQ(sonsJoues(), QStringList{"Pop.mp3"});
    EXPECT_TRUE(saisie->isVisible());
    EXPECT_EQ(saisie->Title(), QStringLiteral("Saisie / Modif. opérations automatiques annuelles"));
    EXPECT_EQ(saisie->pCompte(), liste);
    EXPECT_EQ(saisie->pNumOp, -1);
    EXPECT_EQ(saisie->Left(), 650);
    EXPECT_EQ(saisie->Top(), 50);
    EXPECT_FALSE(saisie->cbBeep()->Value());
    // On a new line the account's last entry month is ticked, here month 3; below, a one-digit
    // value ticks nothing.
    EXPECT_EQ(coches(), QList<int>{3});
    EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String("7"));
    EXPECT_TRUE(saisie->FieldJour()->hasSelectedText());
    EXPECT_EQ(saisie->FieldAnnee()->text(), QLatin1String("2024"));
    EXPECT_FALSE(saisie->FieldMois()->isVisible());
    EXPECT_FALSE(saisie->FieldAnnee()->isEnabled());
    EXPECT_EQ(saisie->MenuType()->Text(), QLatin1String("Virt. Auto"));
    EXPECT_EQ(saisie->MenuCategorie()->ListIndex(), -1);

    // The one-digit "6" ticks no box, so once the other fields are valid OK stops at the months
    // check.
    RegistreDeTest::moissaisie(premier->account()) = "6";
    liste->Boutonsaisie()->click();
    EXPECT_TRUE(coches().isEmpty());
    saisie->FieldLibelle()->setText("Taxe");
    saisie->SelCategorie("Logement");
    saisie->FieldDebit()->setText("12");
    ok();
    EXPECT_EQ(messages(), QStringList{"Mois incorrect."});
}

TEST_F(SaisieAutoAnneeTest, ALineOpenedForModificationTicksItsOwnMonthsAndItsBeep)
{
    // These ticks are made on the new line and must not survive: opening the existing line
    // replaces them with its own months, 1 and 6.
    coche({2, 3, 11});
    sonsJoues();
    liste->ListOperation.SetListIndex(0);
    liste->ButtonModif()->click();
    EXPECT_EQ(sonsJoues(), QStringList{"Tink.mp3"});
    EXPECT_EQ(saisie->pNumOp, 0);
    EXPECT_TRUE(saisie->cbBeep()->Value());
    // The boxes follow the line's months column "0106", not the letters in its key.
    EXPECT_EQ(coches(), QList<int>({1, 6}));
    EXPECT_EQ(saisie->FieldMois()->text(), QLatin1String("0106"));
    EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String("05"));
    EXPECT_EQ(saisie->MenuType()->Text(), QLatin1String("Virement"));
    EXPECT_EQ(saisie->FieldLibelle()->text(), QLatin1String("Impots"));
    EXPECT_EQ(saisie->MenuCategorie()->Text(), QLatin1String("Logement"));
    EXPECT_EQ(saisie->FieldDebit()->text(), QLatin1String("80,00"));
}

TEST_F(SaisieAutoAnneeTest, OnlyWellFormedMonthPairsTickABox)
{
    struct Cas
    {
        const char* mois;
        QList<int> coches;
    };
    // Pairs are read two characters at a time: "1201" ticks 1 and 12, "011" ticks 1 and ignores
    // the odd character, "1x05" skips the bad pair and still ticks 5, "13" and "0" tick nothing,
    // "0606" ticks June once.
    const Cas cas[] = {{"1201", {1, 12}}, {"13", {}},    {"011", {1}},      {"0", {}},
                       {"0606", {6}},     {"1x05", {5}}, {"0510", {5, 10}}, {"", {}}};
    for (const Cas& each : cas) {
        oLigne line;
        line.mois = QString::fromLatin1(each.mois);
        // Get loads the line into the form, replacing the boxes ticked by the previous case.
        saisie->Get(*liste, -1, line);
        EXPECT_EQ(coches(), each.coches) << each.mois;
    }
}

TEST_F(SaisieAutoAnneeTest, OkChecksTheFormInItsOrder)
{
    struct Cas
    {
        const char* jour;
        std::initializer_list<int> mois;
        const char* description;
        const char* categorie;
        const char* debit;
        const char* credit;
        const char* erreur;
    };
    // Each case breaks the first check it meets and earlier checks win: day "abc" with nothing
    // else filled still reports the day, and day 31 with no month reports the months before the
    // empty description.
    const Cas cas[] = {
        {"0", {1}, "Taxe", "Logement", "10", "", "Jour incorrect."},
        {"32", {1}, "Taxe", "Logement", "10", "", "Jour incorrect."},
        {"", {1}, "Taxe", "Logement", "10", "", "Jour incorrect."},
        {"abc", {1}, "Taxe", "Logement", "10", "", "Jour incorrect."},
        {"2,5", {1}, "Taxe", "Logement", "10", "", "Jour incorrect."},
        {"abc", {}, "", "", "", "", "Jour incorrect."},
        {"31", {}, "", "", "", "", "Mois incorrect."},
        {"31", {2}, "", "Logement", "10", "", "Le libellé est vide."},
        {"31", {2}, "Taxe", "", "10", "", "Sélectionner une catégorie."},
        {"31", {2}, "Taxe", "Logement", "", "", "Zones débit et crédit vides."},
        {"31", {2}, "Taxe", "Logement", "1O", "x", "Valeur numérique incorrecte."},
        {"31", {2}, "Taxe", "Logement", "10", "+-1", "Valeur numérique incorrecte."},
    };
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.erreur);
        liste->Boutonsaisie()->click();
        saisie->FieldJour()->setText(each.jour);
        coche(each.mois);
        saisie->FieldLibelle()->setText(each.description);
        saisie->SelCategorie(each.categorie);
        saisie->FieldDebit()->setText(each.debit);
        saisie->FieldCredit()->setText(each.credit);
        erreurs.clear();
        ok();
        EXPECT_EQ(messages(), QStringList{each.erreur});
        ASSERT_EQ(erreurs.size(), 1u);
        EXPECT_EQ(erreurs[0].fenetre, saisie);
        EXPECT_TRUE(saisie->isVisible());
        // A rejected form adds nothing, so the list keeps its single line and the window stays
        // open.
        EXPECT_EQ(liste->ListOperation.ListCount(), 1);
    }
    // Once the day passed it is zero-filled, and the months text follows
    // the boxes, even when a later check fails.
    EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String("31"));
    liste->Boutonsaisie()->click();
    saisie->FieldJour()->setText("7");
    // Ticked as 12 then 1, the months are still written ascending, "0112", and day 7 is written
    // "07".
    coche({12, 1});
    ok();
    EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String("07"));
    EXPECT_EQ(saisie->FieldMois()->text(), QLatin1String("0112"));
}

// No month ticked: the keys go to the first month's box, where Espace ticks it.
TEST_F(SaisieAutoAnneeTest, NoMonthTickedGivesTheKeysToTheMonths)
{
    // Every box is cleared while the day is valid, so the months check is the one that fails.
    for (int month = 1; month <= 12; ++month)
        saisie->cb(month)->SetValue(false);
    saisie->FieldJour()->setText("12");
    saisie->PushButton1()->setFocus();
    ok();
    ASSERT_EQ(messages(), QStringList{Erreurs::erreur03()});
    // The focus moves from the OK button to the January box.
    EXPECT_EQ(saisie->focusWidget(), saisie->cb(1));
}

TEST_F(SaisieAutoAnneeTest, ANewLineIsPlacedByItsKeyWithTheMonthsAscendingAndTheBeepMark)
{
    sonsJoues();
    saisie->FieldJour()->setText("2");
    coche({12, 1});
    saisie->cbBeep()->SetValue(true);
    saisie->SelType("Carte");
    saisie->FieldLibelle()->setText("Assurance");
    saisie->SelCategorie("Loisirs");
    saisie->FieldDebit()->setText("0");
    saisie->FieldCredit()->setText(" ");
    ok();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(sonsJoues(), QStringList{"Glass.mp3"});
    EXPECT_FALSE(saisie->isVisible());
    // The new key starting "02" sorts before the one starting "05", so the new line comes first;
    // the beep gives it the note mark, and the debit "0" and the blank credit are both stored
    // empty.
    EXPECT_EQ(lignes(premier->account().FieldOpAutoAnnee(), 9),
              QStringList({"\u266A|02 J..........D|Carte|Assurance|Loisirs||||0112",
                           "\u266A|05 J....J......|Virement|Impots|Logement|80,00|||0106"}));
}

TEST_F(SaisieAutoAnneeTest, AModifiedLineIsRewrittenWhereItStandsAndLosesAMarkThatIsNoBeep)
{
    // This second line carries a blank mark, not the note, so the entry window opens on it with
    // the beep unticked.
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()),
           {" ", "10 ..M.........", "Carte", "Musée", "Loisirs", "9,00", "", "", "03"});
    // The list is reopened so it shows the line added after SetUp opened it.
    liste = ouvreAnnee(*premier);
    liste->ListOperation.SetListIndex(1);
    liste->ModifOperation();
    EXPECT_FALSE(saisie->cbBeep()->Value());
    saisie->FieldJour()->setText("1");
    coche({1});
    ok();
    // Moved to the 1st of January, the line stays in row 1 instead of moving ahead by its new key,
    // and its blank mark is dropped because the beep is off.
    EXPECT_EQ(lignes(premier->account().FieldOpAutoAnnee(), 9),
              QStringList({"\u266A|05 J....J......|Virement|Impots|Logement|80,00|||0106",
                           "|01 J...........|Carte|Musée|Loisirs|9,00|||01"}));
}

TEST_F(SaisieAutoAnneeTest, ALineOfAListReopenedMeanwhileIsNotWritten)
{
    liste->ListOperation.SetListIndex(0);
    liste->ModifOperation();
    // Reopening the list (here for the other account) puts the entry window
    // away; its OK, however reached, writes nowhere.
    ouvreAnnee(*second);
    EXPECT_FALSE(saisie->isVisible());
    coche({4});
    // The button's action is called directly, since a hidden window's button takes no click.
    saisie->PushButton1_Action();
    EXPECT_EQ(second->account().FieldOpAutoAnnee().ListCount(), 0);
    // Ticking April changed nothing stored: the first account's line still lists January and June.
    EXPECT_EQ(premier->account().FieldOpAutoAnnee().Cell(0, Compte::ColAutoMoisChoisis), QLatin1String("0106"));
}

TEST_F(SaisieAutoAnneeTest, DayArrowsAndTodayLeaveTheMonthsAlone)
{
    coche({2, 9});
    // Up wraps 31 to 1 and down wraps 1 to 31; going up from 45 or from empty gives 1, going down
    // gives 44 and 31.
    for (const auto& [jour, haut, bas] :
         {std::tuple{"31", "1", "30"}, std::tuple{"1", "2", "31"}, std::tuple{"07", "8", "6"},
          std::tuple{"45", "1", "44"}, std::tuple{"", "1", "31"}}) {
        saisie->FieldJour()->setText(jour);
        saisie->JourUp();
        EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String(haut));
        saisie->FieldJour()->setText(jour);
        saisie->JourDown();
        EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String(bas));
    }
    // Today writes only the day, 7 here, and the ticked months stay as they were.
    saisie->PushButton2()->click();
    EXPECT_EQ(saisie->FieldJour()->text(), QLatin1String("7"));
    EXPECT_EQ(coches(), QList<int>({2, 9}));
}

TEST_F(SaisieAutoAnneeTest, ALibelleFillsTheFormButNotTheMonthsNorTheBeep)
{
    coche({4});
    saisie->cbBeep()->SetValue(true);
    saisie->FieldDebit()->setText("1");
    // Row 1 of the libelle menu is the pay line. It fills the description, category and type and
    // leaves the debit already typed. Its credit goes into the empty credit field.
    saisie->MenuLibelle()->SetListIndex(1);
    EXPECT_EQ(saisie->FieldLibelle()->text(), QLatin1String("Paie"));
    EXPECT_EQ(saisie->MenuCategorie()->Text(), QLatin1String("Salaire"));
    EXPECT_EQ(saisie->MenuType()->Text(), QLatin1String("Virement"));
    EXPECT_EQ(saisie->FieldDebit()->text(), QLatin1String("1"));
    EXPECT_EQ(saisie->FieldCredit()->text(), routines::File2Util("2100.50"));
    EXPECT_EQ(coches(), QList<int>{4});
    EXPECT_TRUE(saisie->cbBeep()->Value());
}

TEST_F(SaisieAutoAnneeTest, ThePlaceIsOnePairOfSettingsReadWhenTheWindowIsMade)
{
    saisie->move(200, 120);
    QApplication::processEvents();
    // Moving the window updates both global settings at once.
    EXPECT_EQ(routines::gSaisieAutoAnLeft, saisie->Left());
    EXPECT_EQ(routines::gSaisieAutoAnTop, saisie->Top());

    // Reading another document moves the settings, not the window.
    routines::gSaisieAutoAnLeft = 10;
    routines::gSaisieAutoAnTop = 70;
    liste->Boutonsaisie()->click();
    // The open window stays where the user put it, and closing it writes its own place back over
    // the 10 just set.
    EXPECT_NE(saisie->Left(), 10);
    saisie->Close();
    EXPECT_NE(routines::gSaisieAutoAnLeft, 10);
    const int left = routines::gSaisieAutoAnLeft;
    const int top = routines::gSaisieAutoAnTop;

    // A new instance opens where the last one closed, with the lists as
    // they are now.
    routines::ListeCategories << "Cadeaux";
    routines::NbCategories = 5;
    // Deferred deletions run here, so the click below makes a new instance rather than showing the
    // closed one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    liste->Boutonsaisie()->click();
    SaisieAutoAnnee* nouvelle = SaisieAutoAnnee::Existing();
    ASSERT_NE(nouvelle, nullptr);
    EXPECT_EQ(nouvelle->Left(), left);
    EXPECT_EQ(nouvelle->Top(), top);
    // The category menu counts the five categories set just before the window was made.
    EXPECT_EQ(nouvelle->MenuCategorie()->ListCount(), 5);
}

// Clicked open, turned with the wheel or typed into, each menu shows the
// lists as they are now.
TEST_F(SaisieAutoAnneeTest, EveryGestureOnEveryMenuFindsTheListsAsTheyAreNow)
{
    chaqueGesteRemplitSonMenu(*saisie);
}

TEST_F(SaisieAutoAnneeTest, TheMonthLabelsShowTheirLettersAndJanuaryItsName)
{
    // The month's name does not fit the place of a letter.
    EXPECT_EQ(saisie->EtiquetteMois(1)->text(), QLatin1String("J"));
    EXPECT_EQ(saisie->EtiquetteMois(1)->toolTip(), QLatin1String("Janvier"));
    QString letters;
    for (int month = 2; month <= 12; ++month) {
        letters += saisie->EtiquetteMois(month)->text();
        // Month boxes sit 20 pixels apart from x 112 on the row at y 35: month 2 at x 132, month
        // 12 at x 332.
        EXPECT_EQ(saisie->cb(month)->geometry(), QRect(112 + 20 * (month - 1), 35, 20, 20));
    }
    // Months 2 to 12 show their initials in calendar order.
    EXPECT_EQ(letters, QLatin1String("FMAMJJASOND"));
}

} // namespace
} // namespace opautos_test
