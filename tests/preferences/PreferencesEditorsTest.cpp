/*
 * Tests of the Preferences window's three list editors (categories, natures and libelles), driven
 * through the fixture's helpers. Each test opens the window with ouvre(), types into fields,
 * selects rows with selectionne and clicks buttons. It then checks the rows through rangees, the
 * Creer/Modif/Suppr states as a three-letter string from etatBoutons (a dash for a disabled
 * button), the error reports gathered in reports, and the beeps. Edits live in the window's list
 * models and reach the routines globals only when OK is clicked. Cases that change those globals
 * do so before ouvre(), since the window reads them when it opens.
 */
#include "PreferencesFixture.h"

#include "tests/support/CutCells.h"
#include "tests/support/UserInput.h"
#include "text/AmountText.h"
#include "text/ErreursTexts.h"

#include <QApplication>

using namespace test_support;

namespace prefs_test {
namespace {

using EditorsTest = PreferencesTest;

// The buttons of the nature and category editors follow the selection and
// the typed name.
TEST_F(EditorsTest, TheNameEditorsButtonsFollowTheSelectionAndTheField)
{
    Preferences* window = ouvre();
    // One editor's list and buttons, so that the same sequence of steps checks both the natures
    // and the categories.
    struct Editor
    {
        const char* name;
        // A reference, because the lists are members of the window while the field and buttons
        // come from accessor calls.
        framework::ListBoxModel& list;
        framework::TextField* field;
        framework::PushButton* nouveau;
        framework::PushButton* modif;
        framework::PushButton* suppr;
    };
    const Editor editors[] = {
        {"natures", window->ListTypes, window->EditTypes(), window->ButTypeNew(), window->ButTypeModif(),
         window->ButTypeDel()},
        {"categories", window->ListCategories, window->EditCategories(), window->ButCatNew(), window->ButCatModif(),
         window->ButCatDel()},
    };
    for (const Editor& editor : editors) {
        // Re-reads the three buttons on each call, so every check sees the state left by the step
        // just before it.
        const auto state = [&] { return etatBoutons(editor.nouveau, editor.modif, editor.suppr); };
        EXPECT_EQ(state(), "---") << editor.name;
        editor.field->setText(s("Nouveau"));
        EXPECT_EQ(state(), "C--") << editor.name;
        // Selecting one row enables Modif and Suppr; Creer stays enabled because the field is not
        // empty.
        selectionne(editor.list, {1});
        EXPECT_EQ(state(), "CMS") << editor.name << ": one row loads its name";
        EXPECT_EQ(editor.field->text(), editor.list.Cell(1, 0)) << editor.name;
        editor.field->clear();
        // Clearing the field disables only Creer; the selected row keeps Modif and Suppr enabled.
        EXPECT_EQ(state(), "-MS") << editor.name;
        editor.list.SetSelected(2, true);
        // With rows 1 and 2 selected, Modif is disabled and the field is emptied, which in turn
        // disables Creer.
        EXPECT_EQ(state(), "--S") << editor.name << ": two rows clear the field";
        EXPECT_TRUE(editor.field->text().isEmpty()) << editor.name;
        editor.list.SetListIndex(-1);
        EXPECT_EQ(state(), "---") << editor.name;
    }
}

// Alt and the letter of a button left disabled types nothing into the name
// being typed: « Test », Alt+V (Modifier) and Alt+U (Supprimer) stay « Test ».
TEST_F(EditorsTest, TheLettersOfDisabledButtonsTypeNothingIntoTheName)
{
    Preferences* window = ouvre();
    window->activateWindow();
    window->EditTypes()->setFocus();
    tape(window, QStringLiteral("Test"));
    // Nothing is selected, so both buttons whose letters are pressed below are disabled.
    ASSERT_FALSE(window->ButTypeModif()->isEnabled());
    ASSERT_FALSE(window->ButTypeDel()->isEnabled());
    touche(window, Qt::Key_V, Qt::AltModifier);
    touche(window, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(window->EditTypes()->text(), QStringLiteral("Test"));
}

TEST_F(EditorsTest, CategoriesAreCreatedModifiedAndDeletedInTheListOnly)
{
    Preferences* window = ouvre();
    framework::ListBoxModel& list = window->ListCategories;
    window->EditCategories()->setText(s("Voiture"));
    window->ButCatNew()->click();
    // The fixture's four categories end with Voiture, so creating Voiture again appends a second
    // row: no duplicate check is made.
    EXPECT_EQ(rangees(list), QStringList({"Alimentation", "Logement", "Salaire", "Voiture", "Voiture"}))
        << "appended at the end, a duplicate included";
    EXPECT_TRUE(window->EditCategories()->text().isEmpty());
    EXPECT_FALSE(window->ButCatNew()->isEnabled());

    // Called directly because the button is disabled with an empty field, so click() would not
    // reach the action itself.
    window->ButCatNew_Action();
    EXPECT_EQ(list.ListCount(), 5) << "an empty name creates nothing";

    selectionne(list, {1});
    window->EditCategories()->setText(s("Loyer"));
    // Row 1, Logement, is renamed; the selection and the field are then cleared, which leaves all
    // three buttons disabled.
    window->ButCatModif()->click();
    EXPECT_EQ(list.Cell(1, 0), s("Loyer"));
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_TRUE(window->EditCategories()->text().isEmpty());
    EXPECT_EQ(etatBoutons(window->ButCatNew(), window->ButCatModif(), window->ButCatDel()), "---");

    selectionne(list, {2});
    window->EditCategories()->clear();
    // Modif stays enabled with a row selected and an empty field (the "-MS" state above), so the
    // row's text becomes empty.
    window->ButCatModif()->click();
    EXPECT_EQ(list.Cell(2, 0), QString()) << "an empty name is written as it is";

    // The rows are now Alimentation, Loyer, the empty row, Voiture and Voiture; removing rows 0, 2
    // and 4 leaves Loyer and Voiture.
    selectionne(list, {0, 2, 4});
    window->ButCatDel()->click();
    EXPECT_EQ(rangees(list), QStringList({"Loyer", "Voiture"}));
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_EQ(etatBoutons(window->ButCatNew(), window->ButCatModif(), window->ButCatDel()), "---");
    EXPECT_TRUE(reports.empty()) << "no category is protected";
    EXPECT_EQ(routines::NbCategories, 4) << "nothing reaches the settings before OK";
}

// "Cheque" can be neither deleted nor modified, "Virt. Auto" not deleted;
// the test is on the row's whole text, letter case ignored.
TEST_F(EditorsTest, TheChequeAndAutomaticTransferNaturesAreProtected)
{
    struct Case
    {
        const char* name;
        QStringList natures;
        std::initializer_list<int> selected;
        QStringList left;
        int reports;
    };
    // reports counts one refusal per protected row in the selection. "Cheque" with "Carte" gives
    // one report and Carte is deleted. "Cheque " with a trailing space is not the whole text
    // "cheque", so it is deleted without a report.
    const Case cases[] = {
        {"cheque and another", {"Cheque", "Carte", "Virement"}, {0, 1}, {"Cheque", "Virement"}, 1},
        {"both protected", {"Cheque", "Virt. Auto", "Carte"}, {0, 1}, {"Cheque", "Virt. Auto", "Carte"}, 2},
        {"small letters", {"cheque", "VIRT. AUTO", "Carte"}, {0, 1, 2}, {"cheque", "VIRT. AUTO"}, 2},
        {"trailing space", {"Cheque ", "Carte"}, {0}, {"Carte"}, 0},
    };
    for (const Case& test : cases) {
        routines::ListeNature = test.natures;
        // Set with the list before opening, so the window loads the case's natures.
        routines::nbNature = qint32(test.natures.size());
        // Cleared for each case, because reports gathers every report made since the fixture
        // started.
        reports.clear();
        Preferences* window = ouvre();
        selectionne(window->ListTypes, test.selected);
        window->ButTypeDel()->click();
        EXPECT_EQ(rangees(window->ListTypes), test.left) << test.name;
        EXPECT_EQ(int(reports.size()), test.reports) << test.name;
        for (const Report& report : reports) {
            EXPECT_EQ(report.message, Erreurs::erreur13()) << test.name;
            EXPECT_EQ(report.window, window) << test.name;
        }
        EXPECT_EQ(window->ListTypes.SelCount(), 0) << test.name;
        // Each case closes its window before the next one opens a new window on the next case's
        // natures.
        window->ButtonAnnuler()->click();
    }
}

TEST_F(EditorsTest, OnlyTheChequeNatureRefusesAModification)
{
    Preferences* window = ouvre();
    framework::ListBoxModel& list = window->ListTypes;
    selectionne(list, {0});
    window->EditTypes()->setText(s("Cheques"));
    // Row 0 is Cheque. The refusal reports erreur14 and, unlike a modification that succeeds,
    // keeps the field and the selection.
    window->ButTypeModif()->click();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message, Erreurs::erreur14());
    EXPECT_EQ(list.Cell(0, 0), s("Cheque"));
    EXPECT_EQ(window->EditTypes()->text(), s("Cheques")) << "the typed text stays";
    EXPECT_TRUE(list.Selected(0)) << "and so does the selection";

    selectionne(list, {4});
    window->EditTypes()->setText(s("Prelevement"));
    window->ButTypeModif()->click();
    EXPECT_EQ(list.Cell(4, 0), s("Prelevement")) << "\"Virt. Auto\" can be modified";
    selectionne(list, {4});
    window->ButTypeDel()->click();
    // Row 4, Virt. Auto, renamed Prelevement, now deletes: five natures become four.
    EXPECT_EQ(list.ListCount(), 4) << "and, once renamed, deleted";

    selectionne(list, {3});
    window->EditTypes()->setText(s("Cheque"));
    // The protection tests the row's current text, so row 3 renamed Cheque refuses deletion,
    // giving the second report.
    window->ButTypeModif()->click();
    EXPECT_EQ(list.Cell(3, 0), s("Cheque")) << "another nature may become \"Cheque\"";
    selectionne(list, {3});
    window->ButTypeDel()->click();
    EXPECT_EQ(list.Cell(3, 0), s("Cheque")) << "and is protected from then on";
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(EditorsTest, ALibelleSelectedAloneFillsTheEditingRow)
{
    Preferences* window = ouvre();
    window->TabPanel1()->SetValue(Preferences::PageLibelles);
    selectionne(window->ListLibelles, {0});
    EXPECT_EQ(window->EditLibelles()->text(), s("Loyer"));
    EXPECT_EQ(window->MenuCategories()->Text(), s("Logement"));
    EXPECT_EQ(window->MenuTypes()->Text(), s("Virement"));
    EXPECT_EQ(window->EditDebit()->text(), routines::Dble2Util(650));
    // An empty credit is shown as a single space.
    EXPECT_EQ(window->EditCredit()->text(), s(" "));
    EXPECT_EQ(etatBoutons(window->ButLibNew(), window->ButLibModif(), window->ButLibDel()), "CMS");

    // A category or nature that is in no list shows the blank row.
    window->ListLibelles.SetCell(0, 1, s("Disparue"));
    window->ListLibelles.SetCell(0, 2, s("virement"));
    selectionne(window->ListLibelles, {0});
    // Disparue is in no category, so the pop-up goes to index 0, the blank row. The nature
    // virement still finds Virement.
    EXPECT_EQ(window->MenuCategories()->ListIndex(), 0);
    EXPECT_EQ(window->MenuTypes()->Text(), s("Virement")) << "letter case ignored";

    window->ListLibelles.SetSelected(1, true);
    // Two rows selected empty the fields and put both pop-ups on the blank row; only Suppr stays
    // enabled.
    EXPECT_TRUE(window->EditLibelles()->text().isEmpty());
    EXPECT_TRUE(window->EditDebit()->text().isEmpty() && window->EditCredit()->text().isEmpty());
    EXPECT_EQ(window->MenuCategories()->ListIndex(), 0);
    EXPECT_EQ(window->MenuTypes()->ListIndex(), 0);
    EXPECT_EQ(etatBoutons(window->ButLibNew(), window->ButLibModif(), window->ButLibDel()), "--S");

    window->ListLibelles.SetListIndex(-1);
    EXPECT_EQ(etatBoutons(window->ButLibNew(), window->ButLibModif(), window->ButLibDel()), "---");
    donneFocus(window->EditDebit());
    EXPECT_TRUE(window->ButLibNew()->isEnabled()) << "focus on an amount enables Creer";
    window->ButLibNew()->click();
    // Still the fixture's four rows: the description is empty.
    EXPECT_EQ(window->ListLibelles.ListCount(), 4) << "which does nothing without a description";
    // Disabled by hand so that the next focus shows the credit field also enables Creer on its
    // own.
    window->ButLibNew()->setEnabled(false);
    donneFocus(window->EditCredit());
    EXPECT_TRUE(window->ButLibNew()->isEnabled());
}

// Amounts: read as written and kept in plain form, " " when zero or empty;
// a text that is no amount is refused with a beep each, and the libelle is
// then not created, its fields staying to be corrected.
TEST_F(EditorsTest, LibelleAmountsFollowTheAmountRule)
{
    struct Case
    {
        const char* debit;
        const char* credit;
        // The row's two amount cells; "" when the row is refused.
        QString debitCell;
        QString creditCell;
        int beeps;
        const char* stored;
    };
    // Worked numbers: "1 234,5" drops its space and gives 1234,50 in the list and 1234.50 when
    // stored. "1,234.50" reads the comma as grouping. "" and "0" both give " ". "abc" and "4-" are
    // both refused, one beep each.
    const Case cases[] = {
        {"12,5", "12,5", "12,50", "12,50", 0, "12.50\t12.50"},
        {"", "0", " ", " ", 0, " \t "},
        {"1 234,5", "-3", "1234,50", "-3,00", 0, "1234.50\t-3.00"},
        {"1,234.50", "12.50", "1234,50", "12,50", 0, "1234.50\t12.50"},
        {"7", "1,2,3", "", "", 1, nullptr},
        {"abc", "4-", "", "", 2, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.debit) + " " + test.credit);
        beeps = 0;
        routines::ListeLibelles.clear();
        routines::NbLibelles = 0;
        Preferences* window = ouvre();
        window->TabPanel1()->SetValue(Preferences::PageLibelles);
        window->EditLibelles()->setText(s("Essence"));
        // Index 0 of each pop-up is the blank row, so index 4 gives Voiture and Carte, as the
        // expected row shows.
        window->MenuCategories()->SetListIndex(4);
        window->MenuTypes()->SetListIndex(4);
        window->EditDebit()->setText(s(test.debit));
        window->EditCredit()->setText(s(test.credit));
        window->ButLibNew()->click();
        EXPECT_EQ(beeps, test.beeps);
        if (!test.stored) {
            // A refused amount creates no row and keeps the typed fields. OK then stores an empty
            // libelle list, since the globals were emptied before opening.
            EXPECT_EQ(window->ListLibelles.ListCount(), 0);
            EXPECT_EQ(window->EditLibelles()->text(), s("Essence"));
            EXPECT_EQ(window->EditCredit()->text(), s(test.credit));
            window->ButtonOK()->click();
            EXPECT_EQ(routines::ListeLibelles, QStringList());
            continue;
        }
        ASSERT_EQ(window->ListLibelles.ListCount(), 1);
        EXPECT_EQ(rangees(window->ListLibelles)[0], "Essence|Voiture|Carte|" + test.debitCell + "|" + test.creditCell);
        window->ButtonOK()->click();
        // The stored form separates the fields with tabs and writes the amounts with a decimal
        // point, where the list shows a comma.
        EXPECT_EQ(routines::ListeLibelles, QStringList({"Essence\tVoiture\tCarte\t" + s(test.stored)}));
    }
}

// Libelles of thirteen digits, the most an amount field takes, show their
// amounts whole: the descriptions give up the room.
TEST_F(EditorsTest, LibelleAmountsOfThirteenDigitsShowWhole)
{
    Preferences* window = ouvre();
    window->TabPanel1()->SetValue(Preferences::PageLibelles);
    const struct
    {
        const char* libelle;
        const char* debit;
        const char* credit;
    } saisies[] = {
        {"Achat du domaine viticole de Saint-Émilion", "9 999 999 999 999,99", ""},
        {"Vente de l'immeuble", "", "-1234567890123,45"},
    };
    for (const auto& saisie : saisies) {
        window->EditLibelles()->setText(s(saisie.libelle));
        window->EditDebit()->setText(s(saisie.debit));
        window->EditCredit()->setText(s(saisie.credit));
        window->ButLibNew()->click();
    }
    // Lets the view lay out its columns before their widths are checked.
    QApplication::processEvents();
    // Guards the next check: without the accepted amounts, an empty list of cut cells would pass
    // for nothing.
    ASSERT_EQ(rangees(window->ListLibelles).filter(s("999,99")).size(), 1) << "the typed amounts were taken";
    // Columns 3 and 4 hold the debit and the credit; an empty result means no cell of them is cut.
    EXPECT_EQ(cellulesCoupees(*window->ListLibellesView(), window->ListLibelles, {3, 4}), QStringList());
}

TEST_F(EditorsTest, LibellesAreCreatedModifiedAndDeleted)
{
    Preferences* window = ouvre();
    window->TabPanel1()->SetValue(Preferences::PageLibelles);
    framework::ListBoxModel& list = window->ListLibelles;

    // Created while row 1 is selected: the pop-ups still show its category
    // and nature.
    selectionne(list, {1});
    // Row 1 is Salaire with Virement; creating while it is selected takes its category and nature
    // from the pop-ups.
    window->EditLibelles()->setText(s("Cinéma"));
    window->EditDebit()->setText(s("9,5"));
    window->EditCredit()->clear();
    window->ButLibNew()->click();
    EXPECT_EQ(rangees(list).last(), s("Cinéma|Salaire|Virement|9,50| "));
    EXPECT_TRUE(window->EditLibelles()->text().isEmpty());
    // After a creation the pop-ups show no row (-1), so the next creation stores empty texts for
    // both.
    EXPECT_EQ(window->MenuCategories()->ListIndex(), -1);
    EXPECT_TRUE(list.Selected(1)) << "the selection stays";
    EXPECT_TRUE(window->ButLibModif()->isEnabled());
    window->EditLibelles()->setText(s("Théâtre"));
    window->ButLibNew()->click();
    EXPECT_EQ(rangees(list).last(), s("Théâtre||| | ")) << "pop-ups without a row give empty texts";

    // "Validation modif." right after that writes the emptied form.
    window->ButLibModif()->click();
    // The selection stayed on row 1, so Modif writes the emptied form there, with amounts of " ".
    EXPECT_EQ(rangees(list)[1], s("||| | "));
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_EQ(window->MenuCategories()->ListIndex(), 0) << "the selection change puts the pop-ups on the blank row";
    EXPECT_EQ(etatBoutons(window->ButLibNew(), window->ButLibModif(), window->ButLibDel()), "---");

    selectionne(list, {0});
    window->EditLibelles()->setText(s("Loyer mars"));
    window->MenuCategories()->SetListIndex(0);
    window->EditCredit()->setText(s("5"));
    window->ButLibModif()->click();
    // The blank row at index 0 gives a category of " ", where no row (-1) gives "". The debit 650
    // was loaded by the selection.
    EXPECT_EQ(rangees(list)[0], s("Loyer mars| |Virement|650,00|5,00")) << "amounts in plain form";

    // A refused amount modifies nothing: the row, its selection and the
    // fields stay.
    selectionne(list, {0});
    window->EditLibelles()->setText(s("Loyer avril"));
    window->EditCredit()->setText(s("1,2,3"));
    beeps = 0;
    window->ButLibModif()->click();
    EXPECT_EQ(beeps, 1);
    // "1,2,3" is no amount, so row 0 keeps its earlier text.
    EXPECT_EQ(rangees(list)[0], s("Loyer mars| |Virement|650,00|5,00"));
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_EQ(window->EditLibelles()->text(), s("Loyer avril"));

    selectionne(list, {0, 2, 4});
    window->ButLibDel()->click();
    // Six rows before deletion: removing rows 0, 2 and 4 leaves the emptied row, the fixture's
    // Plein row and Théâtre.
    EXPECT_EQ(rangees(list),
              QStringList({"||| | ", "Plein|Voiture|Carte|" + routines::Dble2Util(1234.56) + "| ", "Théâtre||| | "}));
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_TRUE(reports.empty());
}

// A tab or a line end pasted into a name would split the libelle, or the
// operations that use the name, into other fields of their files.
TEST_F(EditorsTest, TabsAndLineEndsInNamesBecomeSpaces)
{
    Preferences* window = ouvre();
    // Each tab, carriage return or line feed becomes one space: "\r\n" gives the two spaces
    // expected below.
    window->EditCategories()->setText(s("Maison\tjardin"));
    window->ButCatNew()->click();
    window->EditTypes()->setText(s("Prel\r\nevement"));
    window->ButTypeNew()->click();
    window->TabPanel1()->SetValue(Preferences::PageLibelles);
    window->EditLibelles()->setText(s("Graines\tpotager"));
    // The new category is already offered: index 5 is Maison jardin after the blank row and four
    // others. No nature is chosen, so that field is stored empty.
    window->MenuCategories()->SetListIndex(5);
    window->ButLibNew()->click();
    selectionne(window->ListLibelles, {0});
    window->EditLibelles()->setText(s("Loyer\tavril"));
    window->ButLibModif()->click();
    // OK copies the three lists into the routines globals checked below.
    window->ButtonOK()->click();

    EXPECT_EQ(routines::ListeCategories.last(), s("Maison jardin"));
    EXPECT_EQ(routines::ListeNature.last(), s("Prel  evement"));
    // Five fields: description, category, nature, debit and credit.
    EXPECT_EQ(routines::ListeLibelles[0].split(u'\t').size(), 5);
    EXPECT_EQ(routines::ListeLibelles[0].section(u'\t', 0, 0), s("Loyer avril"));
    EXPECT_EQ(routines::ListeLibelles.last(), s("Graines potager\tMaison jardin\t\t \t "));
}

// Return presses "Validation modif." of the page shown, Escape "Annuler".
TEST_F(EditorsTest, ReturnValidatesTheModificationOfThePageShown)
{
    Preferences* window = ouvre();
    // Both pages have a row selected and a typed name, but Return modifies only the categories
    // page shown.
    window->TabPanel1()->SetValue(Preferences::PageCategories);
    selectionne(window->ListCategories, {3});
    selectionne(window->ListTypes, {1});
    window->EditCategories()->setText(s("Auto"));
    window->EditTypes()->setText(s("Depot"));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(window->ListCategories.Cell(3, 0), s("Auto"));
    EXPECT_EQ(window->ListTypes.Cell(1, 0), s("Cpte depot")) << "the nature page is hidden";
}

} // namespace
} // namespace prefs_test
