/*
 * Tests for the yearly automatic-operations window, built on the OpAutosTest fixture: rows are put
 * straight into an account's yearly store, the window is opened on a register window, and the
 * tests check the list shown, what is written back to the store, and the account's modified flag.
 * They cover the sort by first month code and day on opening, the day-and-month mark string, the
 * insertion index for new lines, rewriting a row in place, the deletion sheet and its sounds, and
 * the names given to a screen reader. They also check which register window the single window
 * follows for menus, saving and closing.
 */
#include "OpAutosFixture.h"

#include "framework/gui/DraggableListView.h"
#include "framework/gui/ListHeading.h"
#include "framework/gui/MenuItem.h"
#include "tests/support/ListColumn.h"
#include "tests/support/RegistreDeTest.h"
#include "text/MenuItems.h"

#include <QAccessible>
#include <QApplication>
#include <initializer_list>

using namespace test_support;

namespace opautos_test {
namespace {

using WAutoAnneeTest = OpAutosTest;

// A yearly store row: mark, day column, nature, description, category,
// debit, credit, column 7, months.
QStringList rangee(const char* mark, const char* jour, const char* description, const char* mois)
{
    // The day cell may be a bare day or already carry marks. Every test shows the marks rebuilt
    // from the months cell, which holds two-digit month codes.
    return {QString::fromUtf8(mark),
            QString::fromLatin1(jour),
            "Virement",
            QString::fromUtf8(description),
            "Logement",
            "10,00",
            "",
            " ",
            QString::fromLatin1(mois)};
}

// Day and months are passed raw so the tests can see the window pad them, as "9" becoming "09". No
// pointage is set, so the mark cell stays empty.
oLigne ligne(const QString& jour, const QString& mois, const QString& description)
{
    oLigne line;
    line.jour = jour;
    line.mois = mois;
    line.nature = QStringLiteral("Carte");
    line.description = description;
    line.code = QStringLiteral("Loisirs");
    line.credit = QStringLiteral("5,00");
    return line;
}

// The sort key is the first month code of the months cell, then the day. "0301" therefore sorts
// under March at day 20, after "Mars" at day 15. Its marks become "20 J.M.........": twelve slots,
// January and March lettered, whatever order the codes come in.
TEST_F(WAutoAnneeTest, OpeningSortsTheRowsByFirstMonthAndDayAndRebuildsTheirMonthMarks)
{
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee("", "12 .....J......", "Juin", "06"));
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee("\u266A", "05 ..........", "Janvier", "0106"));
    // The oldest documents hold the day alone and one month.
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee(" ", "15", "Mars", "03"));
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()),
           rangee("", "20 ..M.........", "Mars et janvier", "0301"));
    WAutoAnnee* liste = ouvreAnnee(*premier);

    EXPECT_EQ(liste->Title(), QStringLiteral("Opérations automatiques annuelles"));
    // The mark character is kept as stored. Column 7 shows empty although rangee put a space
    // there.
    EXPECT_EQ(lignes(liste->ListOperation, 9),
              QStringList({"\u266A|05 J....J......|Virement|Janvier|Logement|10,00|||0106",
                           " |15 ..M.........|Virement|Mars|Logement|10,00|||03",
                           "|20 J.M.........|Virement|Mars et janvier|Logement|10,00|||0301",
                           "|12 .....J......|Virement|Juin|Logement|10,00|||06"}));
    // Nothing is written back before a change or the closing.
    EXPECT_EQ(colonne(premier->account().FieldOpAutoAnnee(), Compte::ColAutoDescription),
              QStringList({"Juin", "Janvier", "Mars", "Mars et janvier"}));
    // Closing writes the sorted list back. The bare "15" of the oldest row comes back with its
    // twelve mark slots.
    liste->Close();
    EXPECT_EQ(colonne(premier->account().FieldOpAutoAnnee(), Compte::ColAutoDescription),
              QStringList({"Janvier", "Mars", "Mars et janvier", "Juin"}));
    EXPECT_EQ(premier->account().FieldOpAutoAnnee().Cell(1, Compte::ColAutoJour), QLatin1String("15 ..M........."));
    // Column 7 is nothing the list carries.
    EXPECT_TRUE(premier->account().FieldOpAutoAnnee().Cell(1, Compte::ColAutoVide).isEmpty());
    // The store now holds other rows in another order: the file to save
    // changed.
    EXPECT_TRUE(premier->account().bmodif);
}

// A screen reader says the months by name, not the marks letter by letter,
// and names the blank headings of the marks and the categories, in the
// yearly list and the monthly one.
TEST_F(WAutoAnneeTest, TheDatesAreReadWithTheMonthsByNameAndEveryHeadingIsNamed)
{
    // Rows are added in this order: 03, 0106, 060103, 0112. The list then shows 0112 (day 1), 0106
    // (day 5), 03 and 060103, the last sorted by its first code, June.
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee(" ", "15", "Taxe foncière", "03"));
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()),
           rangee(" ", "05 J....J......", "Assurance habitation", "0106"));
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()),
           rangee(" ", "05 J.M..J......", "Entretien chaudière", "060103"));
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()),
           rangee(" ", "01 J..........D", "Cotisation syndicale", "0112"));
    WAutoAnnee* liste = ouvreAnnee(*premier);
    // Pending events run before the view's accessibility interface is queried.
    QApplication::processEvents();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(liste->ListOperationView());
    ASSERT_NE(accessible, nullptr);
    QAccessibleTableInterface* table = accessible->tableInterface();
    ASSERT_NE(table, nullptr);
    QStringList dates;
    // Each row's date cell is read by its accessible Name. Months are named in calendar order even
    // when the codes are not, as "060103" read as "janvier, mars et juin".
    for (int row = 0; row < liste->ListOperation.ListCount(); ++row)
        dates << table->cellAt(row, Compte::ColAutoJour)->text(QAccessible::Name);
    EXPECT_EQ(dates,
              QStringList({"1er janvier et décembre", "5 janvier et juin", "15 mars", "5 janvier, mars et juin"}));

    // The monthly window is opened too, so the same heading checks run on both kinds of list.
    WAutoMois* mensuelle = ouvreMois(*premier);
    for (ListeOpAutos* each : std::initializer_list<ListeOpAutos*>{liste, mensuelle}) {
        auto* heading = qobject_cast<framework::ListHeading*>(each->ListOperationView()->horizontalHeader());
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->Title(Compte::ColAutoMarque), QStringLiteral("Pointage"));
        EXPECT_EQ(heading->Title(Compte::ColAutoJour), QStringLiteral("Date"));
        EXPECT_EQ(heading->Title(Compte::ColAutoCategorie), QString::fromUtf8("Catégorie"));
        // The category heading has a spoken title but shows only a single space on screen.
        EXPECT_EQ(each->ListOperation.HeadingText(Compte::ColAutoCategorie), QStringLiteral(" ")) << "blank on screen";
    }
}

// DateMarquee keeps the day as given and appends twelve slots, one per month. Each well-formed
// code from 01 to 12 letters its slot. Codes such as "13", "00" or "0x", and an empty months cell,
// leave every slot a dot.
TEST_F(WAutoAnneeTest, MonthMarksComeFromTheWellFormedMonthsOnly)
{
    struct Cas
    {
        const char* jour;
        const char* mois;
        const char* marques;
    };
    for (const Cas& each :
         {Cas{"05", "0106", "05 J....J......"}, Cas{"31", "010203040506070809101112", "31 JFMAMJJASOND"},
          Cas{"07", "1201", "07 J..........D"}, Cas{"07", "13", "07 ............"}, Cas{"07", "00", "07 ............"},
          Cas{"07", "0x", "07 ............"}, Cas{"15", "", "15 ............"}})
        EXPECT_EQ(WAutoAnnee::DateMarquee(QString::fromLatin1(each.jour), QString::fromLatin1(each.mois)),
                  QLatin1String(each.marques))
            << each.mois;
}

// After opening, the keys are January 5 at row 0, March 20 at row 1 and June 12 at row 2.
TEST_F(WAutoAnneeTest, NewLinesArePlacedByTheirKeyAndASameKeyGoesBeforeTheRowFound)
{
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee("", "05", "Janvier 5", "01"));
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee("", "20", "Mars 20", "03"));
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee("", "12", "Juin 12", "06"));
    WAutoAnnee* liste = ouvreAnnee(*premier);

    struct Cas
    {
        const char* jour;
        const char* mois;
        qint32 index;
    };
    // CalIndex returns the row a new line would take. A key equal to an existing row's goes before
    // that row, so (05, 01) gives 0 and (20, 03) gives 1. A key past every row gives the count, 3.
    // Zero or empty days and months give 0.
    for (const Cas& each : {Cas{"01", "01", 0}, Cas{"05", "01", 0}, Cas{"06", "01", 1}, Cas{"20", "03", 1},
                            Cas{"31", "12", 3}, Cas{"00", "00", 0}, Cas{"", "", 0}})
        EXPECT_EQ(liste->CalIndex(QString::fromLatin1(each.jour), QString::fromLatin1(each.mois)), each.index)
            << each.jour << "/" << each.mois;

    // AjouteOperation pads the caller's day in place. It places "0511" under May, its first code,
    // between March and June, and letters both May and November.
    oLigne mai = ligne("9", "0511", "Mai 9");
    liste->AjouteOperation(mai);
    EXPECT_EQ(mai.jour, QLatin1String("09"));
    // The duplicate of March 20 lands before the existing row, as CalIndex predicts.
    oLigne doublon = ligne("20", "03", "Mars 20 bis");
    liste->AjouteOperation(doublon);
    // classement accepts positions outside the list: -4 still puts the row first and 40 puts it
    // last.
    liste->classement(-4, ligne("01", "02", "Premier"));
    liste->classement(40, ligne("01", "02", "Dernier"));
    EXPECT_EQ(colonne(liste->ListOperation, Compte::ColAutoDescription),
              QStringList({"Premier", "Janvier 5", "Mars 20 bis", "Mars 20", "Mai 9", "Juin 12", "Dernier"}));
    EXPECT_EQ(liste->ListOperation.Cell(4, Compte::ColAutoJour), QLatin1String("09 ....M.....N."));
    EXPECT_TRUE(liste->ListOperation.Cell(4, Compte::ColAutoMarque).isEmpty());
}

TEST_F(WAutoAnneeTest, ARewrittenLineStaysAtItsRowWithItsMarksRebuilt)
{
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee("", "05", "Janvier", "01"));
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee("", "12", "Juin", "06"));
    WAutoAnnee* liste = ouvreAnnee(*premier);
    // Row 0 is rewritten with a key that would sort last, yet it stays at row 0 and its marks are
    // rebuilt from "1112".
    oLigne line = ligne("28", "1112", "Fin d'année");
    // The test expects this pointage to be written to the store as the same mark character the
    // first test uses.
    line.pointage = Compte::MarqueBip;
    liste->EcritOperation(0, line);
    liste->CopyOpAuto();
    EXPECT_EQ(lignes(premier->account().FieldOpAutoAnnee(), 9),
              QStringList({"\u266A|28 ..........ND|Carte|Fin d'année|Loisirs||5,00||1112",
                           "|12 .....J......|Virement|Juin|Logement|10,00|||06"}));
    // Index 2, equal to the row count, and -1 are both ignored, and the list keeps two rows.
    liste->EcritOperation(2, line);
    liste->EcritOperation(-1, line);
    EXPECT_EQ(liste->ListOperation.ListCount(), 2);
}

TEST_F(WAutoAnneeTest, DeletionAsksInASheetOfThisWindowAndHidesTheEntryWindow)
{
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee("", "05", "Janvier", "01"));
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee("", "12", "Juin", "06"));
    WAutoAnnee* liste = ouvreAnnee(*premier);
    liste->ListOperation.SetListIndex(1);
    // The entry window is opened on the selected row 1, so the test can see whether deletion puts
    // it away.
    liste->Boutonsaisie()->click();
    ASSERT_TRUE(SaisieAutoAnnee::Existing()->isVisible());
    // This first call drains the sounds recorded so far, so the next check sees only the sound of
    // the deletion.
    sonsJoues();

    // Refusing plays one sound, leaves the entry window shown and removes nothing.
    repondSuppression(false, [&] { liste->ButtonSup()->click(); });
    EXPECT_EQ(sonsJoues(), QStringList{"Sosumi.mp3"});
    EXPECT_TRUE(SaisieAutoAnnee::Existing()->isVisible());
    EXPECT_EQ(liste->ListOperation.ListCount(), 2);

    bool surLaListe = false;
    // The zero-delay timer fires while the confirmation is up. It records whether the shared
    // dialog is parented to this window, which makes it a sheet.
    QTimer::singleShot(0, [&] { surLaListe = Suppression::Shared()->parentWidget() == liste; });
    // Accepting removes the selected row from both list and store at once, with no write-back
    // call. It also hides the entry window and leaves no selection, so Modif is disabled.
    repondSuppression(true, [&] { liste->ButtonSup()->click(); });
    EXPECT_TRUE(surLaListe);
    EXPECT_EQ(sonsJoues(), QStringList({"Sosumi.mp3", "Basso.mp3"}));
    EXPECT_EQ(colonne(liste->ListOperation, Compte::ColAutoDescription), QStringList{"Janvier"});
    EXPECT_EQ(colonne(premier->account().FieldOpAutoAnnee(), Compte::ColAutoDescription), QStringList{"Janvier"});
    EXPECT_FALSE(SaisieAutoAnnee::Existing()->isVisible());
    EXPECT_FALSE(liste->ButtonModif()->isEnabled());
}

TEST_F(WAutoAnneeTest, MenusAndBindingFollowTheRegisterWindowThatOpenedItLast)
{
    ajoute(RegistreDeTest::FieldOpAutoAnnee(premier->account()), rangee("", "05", "Premier", "01"));
    ajoute(RegistreDeTest::FieldOpAutoAnnee(second->account()), rangee("", "05", "Second", "01"));
    WAutoAnnee* liste = ouvreAnnee(*premier);
    framework::MenuItem* opening = liste->MenuBarItem(MenuItems::OpAutoAnnee);
    framework::MenuItem* monthly = liste->MenuBarItem(MenuItems::OpAutoMois);
    ASSERT_TRUE(opening && monthly);
    opening->SetEnabled(true);
    monthly->SetEnabled(true);
    // While this window is in front, its own opening command is disabled and the monthly one stays
    // enabled.
    liste->Event_EnableMenuItems();
    EXPECT_FALSE(opening->Enabled());
    EXPECT_TRUE(monthly->Enabled());

    oLigne ajout = ligne("3", "02", "Ajout");
    liste->AjouteOperation(ajout);
    // This writes the added row to the first account's store before the window is reopened from
    // the second register window.
    liste->CopyOpAuto();
    // Reopening from another register window reuses the same window and shows that account's rows
    // instead.
    EXPECT_EQ(ouvreAnnee(*second), liste);
    EXPECT_EQ(colonne(liste->ListOperation, Compte::ColAutoDescription), QStringList{"Second"});
    EXPECT_EQ(colonne(premier->account().FieldOpAutoAnnee(), Compte::ColAutoDescription),
              QStringList({"Premier", "Ajout"}));
    // Saving goes to the register window that opened the list last, never the first one.
    liste->HandleMenu(MenuItems::FileSave);
    EXPECT_EQ(second->sauvegardes, 1);
    EXPECT_EQ(premier->sauvegardes, 0);

    // Closing the register window the list serves also closes the list. The first account's store
    // keeps what was written to it before the switch.
    second->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WAutoAnnee::Existing(), nullptr);
    EXPECT_EQ(colonne(premier->account().FieldOpAutoAnnee(), Compte::ColAutoDescription),
              QStringList({"Premier", "Ajout"}));
}

} // namespace
} // namespace opautos_test
