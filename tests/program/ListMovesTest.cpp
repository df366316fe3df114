/*
 * Checks that moving through each kind of list with the Down key is announced to assistive
 * technology and selects the row it reaches. Each entry of listes opens one window, fills its data
 * if needed and returns its list view. The test focuses that list, presses Down twice, and takes
 * the row from the single Focus event each press must raise. That row's visible cells, read
 * through the accessible table, must match the entry's expected text, and the row must be the only
 * one selected.
 */
#include "tests/program/ProgramWindows.h"

#include "framework/gui/DraggableListView.h"
#include "framework/gui/ListView.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/RegistreDeTest.h"

#include <QAccessible>
#include <QApplication>
#include <functional>
#include <utility>

using namespace test_support;

namespace program_test {
namespace {

using ListMoves = ProgramWindowsTest;

struct ListeParcourue
{
    // Given to SCOPED_TRACE so a failure names the list it came from.
    const char* nom;
    // Opens the window and returns its list.
    std::function<framework::ListView*(Fenetre1&)> ouvre;
    // The first two rows as a screen reader reads their shown cells.
    const char* premiere;
    const char* deuxieme;
};

// Builds the nine cells of one automatic operation, with the month field last.
QStringList operationAuto(const char* jour, const char* description, const char* debit, const char* mois)
{
    return {QStringLiteral(" "),
            QString::fromLatin1(jour),
            QStringLiteral("Prélèvement"),
            QString::fromUtf8(description),
            QStringLiteral("Logement"),
            QString::fromLatin1(debit),
            QString(),
            QString(),
            QString::fromLatin1(mois)};
}

// The monthly store takes the first 8 cells and so drops the month; the yearly store keeps all 9,
// month included.
void ajouteOperationsAuto(framework::ListBoxModel& store, int colonnes)
{
    store.AddRowCells(operationAuto("05", "Loyer Foncia", "640,00", "01").mid(0, colonnes));
    store.AddRowCells(operationAuto("12", "Assurance habitation MAIF", "23,10", "0106").mid(0, colonnes));
}

const ListeParcourue listes[] = {
    {"register", [](Fenetre1& f) { return f.ListOperationView(); },
     "  | 01/03/2024 | Carte | Essence | Voiture | 60,00 |  | 123\u202F396,78",
     "  | 02/03/2024 | Carte | Essence | Voiture | 60,00 |  | 123\u202F336,78"},
    {"statistics",
     [](Fenetre1& f) -> framework::ListView* {
         WStatResult* resultat = statistiquesDeMars2024(f);
         // A null result flows through to the ASSERT_NE in the test, which stops that entry.
         return resultat ? resultat->ListResultatView() : nullptr;
     },
     "Dépense ordinaire |  |  | ", "Argent liquide |  |  | "},
    {"budget",
     [](Fenetre1& f) -> framework::ListView* {
         ProgramTest::choisit(&f, MenuItems::CalculBudget);
         // qobject_cast yields null if the shared window is not a WBudget, and the ASSERT_NE then
         // catches it.
         auto* budget = qobject_cast<WBudget*>(partagee<WBudget>());
         return budget ? budget->ListCategoriesView() : nullptr;
     },
     "Dépense ordinaire |  | ", "Argent liquide |  | "},
    {"monthly automatic operations",
     [](Fenetre1& f) -> framework::ListView* {
         ajouteOperationsAuto(RegistreDeTest::FieldOpAutoMois(f.account()), 8);
         ProgramTest::choisit(&f, MenuItems::OpAutoMois);
         return WAutoMois::Existing()->ListOperationView();
     },
     "  | 05 | Prélèvement | Loyer Foncia | Logement | 640,00 | ",
     "  | 12 | Prélèvement | Assurance habitation MAIF | Logement | 23,10 | "},
    {"yearly automatic operations",
     [](Fenetre1& f) -> framework::ListView* {
         ajouteOperationsAuto(RegistreDeTest::FieldOpAutoAnnee(f.account()), 9);
         ProgramTest::choisit(&f, MenuItems::OpAutoAnnee);
         return WAutoAnnee::Existing()->ListOperationView();
     },
     "  | 5 janvier | Prélèvement | Loyer Foncia | Logement | 640,00 | ",
     "  | 12 janvier et juin | Prélèvement | Assurance habitation MAIF | Logement | 23,10 | "},
};

// The shown cells of the row, as a screen reader reads them.
QString lue(framework::ListView* view, QAccessibleTableInterface* table, int row)
{
    QStringList cells;
    // Hidden columns are skipped, so the expected strings list only the columns on screen.
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!view->isColumnHidden(column))
            cells << table->cellAt(row, column)->text(QAccessible::Name);
    }
    // Empty cells still add a separator, which is why the expected text holds runs such as "|  |".
    return cells.join(QStringLiteral(" | "));
}

// Down, Down through each kind of list tells a screen reader the row the
// keys reach, which it reads cell by cell, as the control taking the keys
// and as the row selected, which the table reports: the row Modif.,
// Supprimer or Pointage act on is heard.
TEST_F(ListMoves, EachMoveThroughAListTellsAndSelectsTheRow)
{
    for (const ListeParcourue& each : listes) {
        SCOPED_TRACE(each.nom);
        // The window is opened and filled here, inside the loop, so each entry starts from its own
        // window.
        framework::ListView* view = each.ouvre(*fenetre);
        ASSERT_NE(view, nullptr);
        test_support::active(view->window());
        view->setFocus();
        QApplication::processEvents();
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(view)->tableInterface();
        ASSERT_NE(table, nullptr);
        // Created only after focus is set and pending events are processed, so focus changes from
        // opening the window come before it exists.
        const AccessibleEvents events;
        // The first Down press must reach the first row, and the second press the second row.
        for (const char* expected : {each.premiere, each.deuxieme}) {
            touche(view->window(), Qt::Key_Down);
            QApplication::processEvents();
            const QList<AccessibleEvent> focused = events.Take(QAccessible::Focus);
            // Each press must raise exactly one Focus event. On failure the row count is printed,
            // which helps tell an empty list from one that missed the key.
            ASSERT_EQ(focused.size(), 1) << view->model()->rowCount() << " rows";
            // The row is taken from the event rather than assumed, so reading and selection are
            // checked on the row actually announced.
            const int row = focused[0].row;
            EXPECT_EQ(lue(view, table, row), QString::fromUtf8(expected));
            // The whole selection must be exactly this one row.
            EXPECT_EQ(table->selectedRows(), QList<int>{row});
        }
        fermeLesAutres();
    }
}

} // namespace
} // namespace program_test
