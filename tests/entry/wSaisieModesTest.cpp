/*
 * Tests how the entry window loads register rows into its form and writes new operations and
 * modifications back. It also covers pointing marks, setting lists that change while the window is
 * open, and the window position stored in the account. Each test adds four rows written straight
 * into the register list, each one exercising a case of its own. formulaire flattens the whole
 * form into one '|'-separated string, so each state is checked in a single comparison.
 */
#include "EntryFixture.h"

#include "tests/support/ListColumn.h"
#include "tests/support/MenuGestures.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/UserInput.h"

#include <QMoveEvent>
#include <vector>

using namespace test_support;

namespace entry_test {
namespace {

// Register rows set directly, as a document just read leaves them.
void ajoute(Compte& compte, const QString& mark, const QString& date, const QString& nature, const QString& description,
            const QString& categorie, const QString& debit, const QString& rank = "1")
{
    // Cells go in column order; credit and balance stay empty and the day rank defaults to "1".
    RegistreDeTest::Liste(compte).AddRowCells({mark, date, nature, description, categorie, debit, "", "", rank});
}

class ModesTest : public EntryTest
{
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        // Row 0 is pointed "X", row 1 has a cheque number as nature, and row 2 has a lowercase
        // nature and a category not in the list. Row 3 has no mark and a nature not in the list.
        ajoute(registre->account(), "X", "02/01/2024", "Virement", "Loyer", "Logement", "650,00");
        ajoute(registre->account(), " ", "03/01/2024", "004567", "Librairie", "Loisirs", "23,10");
        ajoute(registre->account(), "x", "04/01/2024", "virement", "Retrait", "Inconnue", "40,00");
        ajoute(registre->account(), "", "05/01/2024", "Troc", "Echange", "Loisirs", "5,00");
        RegistreDeTest::TriListOperation(registre->account()) = 1;
    }

    QString formulaire() const
    {
        // Eleven fields in form order: mark, day, month, year, nature, cheque number, description,
        // category, debit, credit, then the pointing box as "ticked" or "clear".
        return QStringList{saisie->FieldPointage()->text(),
                           saisie->FieldJour()->text(),
                           saisie->FieldMois()->text(),
                           saisie->FieldAnnee()->text(),
                           saisie->MenuType()->Text(),
                           saisie->FieldCheque()->text(),
                           saisie->FieldLibelle()->Text(),
                           saisie->MenuCategorie()->Text(),
                           saisie->FieldDebit()->text(),
                           saisie->FieldCredit()->text(),
                           saisie->CBpointage()->Value() ? "ticked" : "clear"}
            .join(u'|');
    }
};

TEST_F(ModesTest, NewOperationShowsTheLastEntryDateAndTheNextCheque)
{
    // The day is selected, so the first key typed replaces it.
    EXPECT_EQ(formulaire(), " |7|3|2024||123456|||||clear");
    EXPECT_EQ(saisie->pNumOp, -1);
    EXPECT_EQ(saisie->FieldJour()->selectedText(), "7");
}

TEST_F(ModesTest, LoadingRowsFillsTheForm)
{
    struct Row
    {
        int row;
        const char* form;
        const char* pointageSave;
    };
    const Row rows[] = {
        {0, "X|02|01|2024|Virement|123456|Loyer|Logement|650,00||ticked", "X"},
        // A cheque number selects "Cheque" and shows the number.
        {1, " |03|01|2024|Cheque|004567|Librairie|Loisirs|23,10||clear", " "},
        // Case ignored; a category no longer in the list selects none.
        {2, "x|04|01|2024|Virement|004567|Retrait||40,00||ticked", "x"},
        // A nature no longer in the list: none, and the next cheque number.
        {3, "|05|01|2024||123456|Echange|Loisirs|5,00||clear", ""},
    };
    // Rows load one after another into the same window. pNumOp names the row under modification,
    // and PointageSave keeps the mark as read.
    for (const Row& row : rows) {
        saisie->Get(row.row);
        EXPECT_EQ(formulaire(), row.form) << "row " << row.row;
        EXPECT_EQ(saisie->pNumOp, row.row);
        EXPECT_EQ(saisie->PointageSave, row.pointageSave);
    }
}

TEST_F(ModesTest, GetDropsWhatWasTypedAndRowsBeyondTheRegisterOpenANewOperation)
{
    saisie->Get(0);
    saisie->FieldLibelle()->SetText("Changé");
    // Get(-1) drops the typed description and restores a blank new operation. A row past the four
    // rows also opens a new operation.
    saisie->Get(-1);
    EXPECT_EQ(formulaire(), " |7|3|2024||123456|||||clear");
    saisie->Get(99);
    EXPECT_EQ(saisie->pNumOp, -1);
}

TEST_F(ModesTest, ModificationReplacesTheOperationAndReturnsToNewOperations)
{
    saisie->Get(1);
    saisie->FieldJour()->setText("6");
    ok();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
    // Moved to 6 January, the row sorts last. Its balance subtracts all four debits from 1000,00:
    // 1000 - 650 - 40 - 5 - 23.1 = 281.9.
    EXPECT_EQ(lignes().last(),
              " |06/01/2024|004567|Librairie|Loisirs|23,10||" + montant(1000 - 650 - 40 - 5 - 23.1) + "|#1");
    EXPECT_EQ(registre->account().ListOperation.ListCount(), 4);
    EXPECT_EQ(saisie->pNumOp, -1);
    EXPECT_EQ(registre->account().numerocheque(), "123456") << "a modification leaves the next cheque number";
    // The account keeps "123456", while the field shows it on seven digits.
    EXPECT_EQ(saisie->FieldCheque()->text(), "0123456");
    remplit("6", "1", "2024", "Carte", "Pain", "Alimentation", "1");
    ok();
    EXPECT_EQ(registre->account().ListOperation.ListCount(), 5) << "the next OK adds";
}

TEST_F(ModesTest, ModificationSurvivesASortAndTheDeletionOfAnotherRow)
{
    saisie->Get(1);
    saisie->FieldLibelle()->SetText("Librairie du port");
    // Meanwhile the register is sorted by description, descending, and
    // the row above is deleted.
    registre->account().TrieRegistre(Compte::ColDescription, framework::ListBoxModel::SortDescending);
    RegistreDeTest::TriListOperation(registre->account()) = 0;
    // Sorted by description descending, the order is Retrait, Loyer, Librairie, Echange. Removing
    // Loyer shifts the row being modified.
    const int loyer = registre->account().ListOperation.Cell(0, Compte::ColDescription) == "Retrait" ? 1 : 0;
    ASSERT_EQ(registre->account().ListOperation.Cell(loyer, Compte::ColDescription), "Loyer");
    RegistreDeTest::Liste(registre->account()).RemoveRow(loyer);
    ok();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
    const QStringList descriptions = colonne(registre->account().ListOperation, Compte::ColDescription);
    // The modified row is still found and rewritten, and the result follows the dates: 3, 4 and 5
    // January.
    EXPECT_EQ(descriptions, QStringList({"Librairie du port", "Retrait", "Echange"}));
}

TEST_F(ModesTest, ModificationOfADeletedOperationWritesNothing)
{
    saisie->Get(1);
    RegistreDeTest::Liste(registre->account()).RemoveRow(1);
    // Clearing the flag lets the checks below show that the failed OK marks nothing as modified.
    registre->account().OublieModifications();
    const QStringList before = lignes();
    ok();
    EXPECT_EQ(errors, QStringList{wSaisie::OperationDisparue()});
    EXPECT_EQ(errors.value(0), QString::fromUtf8("L'opération modifiée n'est plus dans le registre."));
    EXPECT_EQ(lignes(), before);
    EXPECT_FALSE(registre->account().bmodif);
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(ModesTest, AfterItsOperationLeftTheRegisterTheWindowAddsWhatWasTyped)
{
    saisie->Get(1);
    saisie->FieldLibelle()->SetText("Librairie du port");
    saisie->FieldDebit()->setText("42,50");
    RegistreDeTest::Liste(registre->account()).RemoveRow(1);
    const int rows = registre->account().ListOperation.ListCount();
    // The first OK only reports the missing operation and switches to a new operation, keeping the
    // typed fields. The second OK adds them as a new row.
    ok();
    EXPECT_EQ(errors, QStringList{wSaisie::OperationDisparue()});
    EXPECT_EQ(saisie->pNumOp, -1) << "back to a new operation";
    EXPECT_EQ(saisie->FieldLibelle()->Text(), "Librairie du port") << "the typed fields are kept";
    EXPECT_EQ(saisie->FieldDebit()->text(), "42,50");
    EXPECT_EQ(registre->account().ListOperation.ListCount(), rows);

    errors.clear();
    ok();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
    ASSERT_EQ(registre->account().ListOperation.ListCount(), rows + 1) << "the next OK adds them";
    const QStringList descriptions = colonne(registre->account().ListOperation, Compte::ColDescription);
    EXPECT_TRUE(descriptions.contains("Librairie du port"));
}

TEST_F(ModesTest, PointageMarks)
{
    struct Case
    {
        const char* name;
        int row;
        bool clickBox;
        const char* stored;
    };
    // Cases run in turn on one register, and rows are found by description. Clicking the box on an
    // "X" row clears the mark, and ticking an unmarked row stores lowercase "x".
    const Case cases[] = {
        {"X kept with the box on", 0, false, "X"},
        {"X with the box cleared", 0, true, ""},
        {"x kept", 2, false, "x"},
        {"not pointed, box ticked", 1, true, "x"},
    };
    for (const Case& test : cases) {
        const int rowsBefore = registre->account().ListOperation.ListCount();
        const QString description = registre->account().ListOperation.Cell(test.row, Compte::ColDescription);
        saisie->Get(test.row);
        // Row 2's category loads as none, so a valid category and nature are chosen before OK in
        // every case.
        saisie->SelCategorie("Loisirs");
        saisie->SelType("Carte");
        if (test.clickBox)
            saisie->CBpointage()->click();
        ok();
        ASSERT_EQ(registre->account().ListOperation.ListCount(), rowsBefore) << test.name;
        for (int row = 0; row < rowsBefore; ++row) {
            if (registre->account().ListOperation.Cell(row, Compte::ColDescription) == description)
                EXPECT_EQ(registre->account().ListOperation.Cell(row, Compte::ColPointage), test.stored) << test.name;
        }
    }
}

TEST_F(ModesTest, TheXMarkDoesNotCarryIntoTheNextNewOperation)
{
    // Row 0 keeps its "X". The new operations after it, with the box ticked, must store "x",
    // whether or not Get(-1) came between them.
    saisie->Get(0);
    ok();
    ASSERT_TRUE(errors.isEmpty());
    remplit("8", "1", "2024", "Carte", "Après", "Loisirs", "1");
    saisie->CBpointage()->click();
    ok();
    saisie->Get(-1);
    remplit("9", "1", "2024", "Carte", "Plus tard", "Loisirs", "1");
    saisie->CBpointage()->click();
    ok();
    for (int row = 0; row < registre->account().ListOperation.ListCount(); ++row) {
        const QString description = registre->account().ListOperation.Cell(row, Compte::ColDescription);
        if (description == "Après" || description == "Plus tard")
            EXPECT_EQ(registre->account().ListOperation.Cell(row, Compte::ColPointage), "x")
                << description.toStdString();
    }
}

TEST_F(ModesTest, LoadingDoesNotRunThePointingBoxAction)
{
    saisie->Get(0);
    EXPECT_EQ(saisie->FieldPointage()->text(), "X");
    // Loading showed "X" without running the box action. The first click clears the mark and the
    // second writes lowercase "x".
    saisie->CBpointage()->click();
    EXPECT_EQ(saisie->FieldPointage()->text(), "");
    saisie->CBpointage()->click();
    EXPECT_EQ(saisie->FieldPointage()->text(), "x");
}

TEST_F(ModesTest, TodayWritesTheDateWithoutLeadingZeros)
{
    saisie->PushButtonToday()->click();
    // The fixed clock's 7 March 2024 is written without leading zeros.
    EXPECT_EQ(saisie->FieldJour()->text() + "/" + saisie->FieldMois()->text() + "/" + saisie->FieldAnnee()->text(),
              "7/3/2024");
}

TEST_F(ModesTest, PopupMenusFollowTheSettingsLists)
{
    EXPECT_EQ(saisie->MenuType()->Rows(), routines::ListeNature);
    // These description entries come from the known settings the fixture installs.
    EXPECT_EQ(saisie->MenuLibelle()->Rows(), QStringList({"Loyer", "Paie", "Sans champs", "Inconnu"}));
    // The preferences remove a category and add a nature while the window
    // lives: the rows still stand for the entries of the lists.
    routines::ListeCategories = {"Logement", "Salaire"};
    // Each list is changed together with its count.
    routines::NbCategories = 2;
    routines::ListeNature << "Prelevement";
    routines::nbNature = 6;
    saisie->SelCategorie("Salaire");
    EXPECT_EQ(saisie->MenuCategorie()->Text(), "Salaire");
    // Matching a nature ignores case, so "prelevement" selects "Prelevement". "Loisirs", no longer
    // a category, selects none.
    saisie->SelType("prelevement");
    EXPECT_EQ(saisie->MenuType()->Text(), "Prelevement");
    saisie->SelCategorie("Loisirs");
    EXPECT_EQ(saisie->MenuCategorie()->ListIndex(), -1);
    // Out-of-range rows select nothing.
    saisie->MenuType()->SetListIndex(40);
    EXPECT_EQ(saisie->MenuType()->ListIndex(), -1);
    EXPECT_EQ(saisie->MenuType()->Text(), "");
}

// Entries the preferences add while the window lives are found by the first
// letters typed in a closed menu, as its opening would show them; each key
// may choose another row, the arrows included.
TEST_F(ModesTest, KeysTypedInAClosedMenuFindTheListsAsTheyAreNow)
{
    known_settings::categories(routines::ListeCategories + QStringList{"Animaux", "Cadeaux"});
    known_settings::natures(known_settings::Natures + QStringList{"Especes"});
    // A description entry holds tab-separated fields, and the menu row matched is its first field,
    // "Cinema".
    known_settings::libelles(routines::ListeLibelles + QStringList{"Cinema\tLoisirs\tCarte\t \t "});
    struct Cas
    {
        const char* name;
        framework::PopupMenu* (wSaisie::*menu)() const;
        QString typed;
        std::vector<Qt::Key> keys;
        QString expected;
    };
    // End reaches "Cadeaux", the last of the two categories appended above.
    const Cas cas[] = {
        {"a category typed", &wSaisie::MenuCategorie, "Ani", {}, "Animaux"},
        {"a nature typed", &wSaisie::MenuType, "Esp", {}, "Especes"},
        {"a libelle typed", &wSaisie::MenuLibelle, "Cin", {}, "Cinema"},
        {"the last category by End", &wSaisie::MenuCategorie, "", {Qt::Key_End}, "Cadeaux"},
    };
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.name);
        // Each case names its menu by a member-function pointer, called on the window.
        framework::PopupMenu* menu = (saisie.data()->*each.menu)();
        menu->setFocus();
        tape(saisie, each.typed);
        for (const Qt::Key key : each.keys)
            touche(saisie, key);
        EXPECT_EQ(menu->Text(), each.expected);
    }
}

// Clicked open, turned with the wheel or typed into, each menu shows the
// lists as they are now.
TEST_F(ModesTest, EveryGestureOnEveryMenuFindsTheListsAsTheyAreNow)
{
    chaqueGesteRemplitSonMenu(*saisie);
}

TEST_F(ModesTest, PlacementAndMoves)
{
    EXPECT_EQ(saisie->Left(), 650);
    EXPECT_EQ(saisie->Top(), 50);
    EXPECT_FALSE(registre->account().bmodif) << "placing the window is no change of the account";
    // Moved by the user: a place the program did not ask for.
    saisie->windowHandle()->setPosition(300, 200);
    QApplication::processEvents();
    EXPECT_TRUE(registre->account().bmodif);
    EXPECT_EQ(registre->account().SaisieLeft(), 300);
    EXPECT_EQ(registre->account().SaisieTop(), 200);

    // Closed and made again, the window opens where it was left, without drift.
    saisie->Close();
    registre->account().OublieModifications();
    // A new entry window bound to the same register opens at the stored place. Closing it writes
    // back the same values and leaves the flag clear.
    saisie = framework::Window::Create<wSaisie>();
    saisie->Set(*registre);
    EXPECT_EQ(saisie->Left(), 300);
    EXPECT_EQ(saisie->Top(), 200);
    saisie->Close();
    EXPECT_EQ(registre->account().SaisieLeft(), 300);
    EXPECT_EQ(registre->account().SaisieTop(), 200);
    EXPECT_FALSE(registre->account().bmodif);
}

TEST_F(ModesTest, EachRegisterWindowHasItsOwnEntryWindow)
{
    QPointer<Registre> autre = framework::Window::Create<Registre>();
    RegistreDeTest::SaisieLeft(autre->account()) = 100;
    RegistreDeTest::SaisieTop(autre->account()) = 120;
    RegistreDeTest::numerocheque(autre->account()) = "0000009";
    QPointer<wSaisie> saisieAutre = framework::Window::Create<wSaisie>();
    saisieAutre->Set(*autre);
    saisieAutre->Show();
    saisieAutre->Get(-1);
    // Moving the second window changes only its own account. The first register keeps 650, and its
    // flag stays clear.
    saisieAutre->windowHandle()->setPosition(110, 120);
    QApplication::processEvents();
    EXPECT_EQ(autre->account().SaisieLeft(), 110);
    EXPECT_EQ(registre->account().SaisieLeft(), 650);
    EXPECT_FALSE(registre->account().bmodif);
    // The cheque field shows the second account's own number.
    EXPECT_EQ(saisieAutre->FieldCheque()->text(), "0000009");
    // The entry window is deleted before its register, as in TearDown.
    delete saisieAutre.data();
    delete autre.data();
}

} // namespace
} // namespace entry_test
