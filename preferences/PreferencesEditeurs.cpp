/*
 * Runs the editing side of the preferences window's three lists: natures and categories, each a
 * one-column list with a text field and New, Modify and Delete buttons, and libelles, five-column
 * rows built from a name field, two menus and two amount fields. The nature and category handlers
 * only build an EditeurNoms bundle naming their own list, field and buttons, and pass it to one
 * shared routine, so both lists behave alike except where the bundle's natures flag turns on the
 * cheque and protected-nature checks. Every text written to a list first loses its tabs and line
 * ends, and both amounts are checked before a libelle row is made or changed. Deleting rebuilds a
 * list from the rows kept.
 */
#include "framework/gui/Beep.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "preferences/Preferences.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"
#include "text/ErreursTexts.h"
#include "text/RoutinesTexts.h"

#include <QList>
#include <optional>

namespace {

// Case-insensitive, so texts differing only in letter case count as one.
bool memeTexte(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The cheque nature: the entry windows need it, it can be neither deleted
// nor changed.
bool estNatureCheque(const QString& nature)
{
    return routines::EstNatureCheque(nature);
}

// The natures that can never be deleted.
bool estNatureProtegee(const QString& nature)
{
    // Only natures are protected; callers test the bundle's natures flag before asking.
    return estNatureCheque(nature) || memeTexte(nature, routines::nature04());
}

// A name or description as a list keeps it. Tabs and line ends would split
// the libelles and the operations that use it into other fields or lines of
// their files, so they become spaces.
QString sansSeparateurs(QString text)
{
    // Each tab, carriage return or line feed becomes one space, so "a\tb" is stored as "a b" and
    // the text keeps its length.
    for (QChar& character : text) {
        if (character == u'\t' || character == u'\r' || character == u'\n')
            character = u' ';
    }
    return text;
}

// A typed amount as a libelle cell keeps it: its plain form, " " when it is
// zero or blank; nothing, after a beep, for a text that is no amount.
std::optional<QString> montantLibelle(const QString& typed)
{
    QString amount = typed;
    // The beep is the only report given; callers return and leave their fields as typed.
    if (!routines::CheckFloat(amount)) {
        framework::Beep();
        return std::nullopt;
    }
    // A zero amount is kept as " ", the same blank that a libelle loaded with no amount shows.
    return routines::Util2Dble(amount) == 0 ? QStringLiteral(" ") : amount;
}

// Replaces the rows of list by these, leaving no row selected and the list
// scrolled where it was.
void remplaceRangees(framework::ListBoxModel& list, const QList<QStringList>& rows)
{
    // Read before the rows go and set back after they are added, so the rows kept stay in view
    // near where the user was.
    const int scrollPosition = list.ScrollPosition();
    list.DeleteAllRows();
    for (const QStringList& cells : rows)
        list.AddRowCells(cells);
    list.SetScrollPosition(scrollPosition);
}

} // namespace

// ---- Natures and categories ----

Preferences::EditeurNoms Preferences::editeurNatures()
{
    // The last value is the natures flag: only this bundle turns on the cheque and
    // protected-nature checks.
    return {ListTypes, editTypes, butTypeNew, butTypeModif, butTypeDel, true};
}

Preferences::EditeurNoms Preferences::editeurCategories()
{
    // Categories have no protected entries, so their flag is false.
    return {ListCategories, editCategories, butCatNew, butCatModif, butCatDel, false};
}

// Each of the ten handlers below only picks its list's bundle; the behaviour lives in the noms
// routines they call.
void Preferences::ListTypes_Change()
{
    nomsChange(editeurNatures());
}
void Preferences::EditTypes_TextChange()
{
    nomsTextChange(editeurNatures());
}
void Preferences::ButTypeNew_Action()
{
    nomsNouveau(editeurNatures());
}
void Preferences::ButTypeModif_Action()
{
    nomsModif(editeurNatures());
}
void Preferences::ButTypeDel_Action()
{
    nomsSupprime(editeurNatures());
}
void Preferences::ListCategories_Change()
{
    nomsChange(editeurCategories());
}
void Preferences::EditCategories_TextChange()
{
    nomsTextChange(editeurCategories());
}
void Preferences::ButCatNew_Action()
{
    nomsNouveau(editeurCategories());
}
void Preferences::ButCatModif_Action()
{
    nomsModif(editeurCategories());
}
void Preferences::ButCatDel_Action()
{
    nomsSupprime(editeurCategories());
}

void Preferences::nomsChange(const EditeurNoms& editor)
{
    // One selected row fills the field with its text for editing; none or several clear the field
    // and switch off New and Modify, while Delete stays on for any selection of one or more.
    const int selected = editor.list.SelCount();
    if (selected == 1) {
        editor.field->setText(editor.list.Cell(editor.list.ListIndex(), 0));
        editor.modif->setEnabled(true);
    } else {
        editor.field->clear();
        editor.modif->setEnabled(false);
        editor.nouveau->setEnabled(false);
    }
    editor.suppr->setEnabled(selected >= 1);
    if (selected == 0)
        editor.nouveau->setEnabled(false);
}

void Preferences::nomsTextChange(const EditeurNoms& editor)
{
    // New follows the field's text alone: on while it is not empty, whatever the selection.
    editor.nouveau->setEnabled(!editor.field->text().isEmpty());
}

void Preferences::nomsNouveau(const EditeurNoms& editor)
{
    // An empty field adds nothing, even if New was left enabled.
    if (editor.field->text().isEmpty())
        return;
    // The new entry goes at the end of the list, the order ecritListes later saves.
    editor.list.AddRow(sansSeparateurs(editor.field->text()));
    editor.field->clear();
}

void Preferences::nomsModif(const EditeurNoms& editor)
{
    // With no current row there is nothing to change.
    const int row = editor.list.ListIndex();
    if (row < 0)
        return;
    // Natures only: renaming the cheque nature is refused with erreur14 and the list stays as it
    // was.
    if (editor.natures && estNatureCheque(editor.list.Cell(row, 0))) {
        Erreurs::ErreurStr(Erreurs::erreur14(), this);
        return;
    }
    editor.list.SetCell(row, 0, sansSeparateurs(editor.field->text()));
    editor.field->clear();
    // No row stays current once the change is written.
    editor.list.SetListIndex(-1);
}

void Preferences::nomsSupprime(const EditeurNoms& editor)
{
    // The list is rebuilt from the rows to keep. Example: with A, the cheque nature and C all
    // selected in the natures list, only the cheque row is kept and erreur13 shows once.
    QList<QStringList> kept;
    for (int row = 0; row < editor.list.ListCount(); ++row) {
        if (!editor.list.Selected(row)) {
            kept << editor.list.RowCells(row);
        } else if (editor.natures && estNatureProtegee(editor.list.Cell(row, 0))) {
            Erreurs::ErreurStr(Erreurs::erreur13(), this);
            kept << editor.list.RowCells(row);
        }
    }
    remplaceRangees(editor.list, kept);
    editor.field->clear();
}

// ---- Libelles ----

void Preferences::ListLibelles_Change()
{
    // Cells are read as a libelle row holds them: 0 name, 1 category, 2 nature, 3 debit, 4 credit.
    const int selected = ListLibelles.SelCount();
    if (selected == 1) {
        const int row = ListLibelles.ListIndex();
        editLibelles->setText(ListLibelles.Cell(row, 0));
        // Column 2 is matched against the natures list, column 1 against the categories.
        SelType(ListLibelles.Cell(row, 2));
        SelCategorie(ListLibelles.Cell(row, 1));
        editDebit->setText(ListLibelles.Cell(row, 3));
        editCredit->setText(ListLibelles.Cell(row, 4));
        butLibModif->setEnabled(true);
    } else {
        editLibelles->clear();
        editDebit->clear();
        editCredit->clear();
        // Row 0 is the blank entry remplitMenu puts before the list's rows.
        menuCategories->SetListIndex(0);
        menuTypes->SetListIndex(0);
        butLibModif->setEnabled(false);
        butLibNew->setEnabled(false);
    }
    butLibDel->setEnabled(selected >= 1);
    if (selected == 0)
        butLibNew->setEnabled(false);
}

void Preferences::SelType(const QString& text)
{
    selectionneDansMenu(menuTypes, ListTypes, text);
}

void Preferences::SelCategorie(const QString& text)
{
    selectionneDansMenu(menuCategories, ListCategories, text);
}

void Preferences::selectionneDansMenu(framework::PopupMenu* menu, const framework::ListBoxModel& list,
                                      const QString& text)
{
    // The menu mirrors the list after a blank row.
    for (int row = 0; row < list.ListCount(); ++row) {
        // The first row equal to the text, ignoring case, wins. Example: a text equal to list row
        // 2 selects menu row 3, one past the blank row.
        if (memeTexte(list.Cell(row, 0), text)) {
            menu->SetListIndex(row + 1);
            return;
        }
    }
    // A text in no list row, such as the " " of a libelle with no category, picks the blank row.
    menu->SetListIndex(0);
}

void Preferences::EditLibelles_TextChange()
{
    butLibNew->setEnabled(!editLibelles->text().isEmpty());
}

// Entering either amount field turns New on, even with no name yet; ButLibNew still refuses an
// empty name.
void Preferences::EditDebit_GotFocus()
{
    butLibNew->setEnabled(true);
}

void Preferences::EditCredit_GotFocus()
{
    butLibNew->setEnabled(true);
}

void Preferences::ButLibNew_Action()
{
    if (editLibelles->text().isEmpty())
        return;
    // Both amounts are read even when the first fails, so two bad fields beep twice.
    const std::optional<QString> debit = montantLibelle(editDebit->text());
    const std::optional<QString> credit = montantLibelle(editCredit->text());
    // A refused amount is no amount: nothing is created, and the fields stay
    // as typed to be corrected.
    if (!debit || !credit)
        return;
    // The menus' texts are stored as shown, " " when their blank row is chosen; the cells follow
    // the order ListLibelles_Change reads.
    ListLibelles.AddRowCells(
        {sansSeparateurs(editLibelles->text()), menuCategories->Text(), menuTypes->Text(), *debit, *credit});
    videSaisieLibelle();
}

void Preferences::ButLibModif_Action()
{
    const int row = ListLibelles.ListIndex();
    if (row < 0)
        return;
    const std::optional<QString> debit = montantLibelle(editDebit->text());
    const std::optional<QString> credit = montantLibelle(editCredit->text());
    if (!debit || !credit)
        return;
    const QStringList cells{sansSeparateurs(editLibelles->text()), menuCategories->Text(), menuTypes->Text(), *debit,
                            *credit};
    // The five cells are overwritten in place, so the row keeps its position in the list.
    for (int column = 0; column < cells.size(); ++column)
        ListLibelles.SetCell(row, column, cells[column]);
    videSaisieLibelle();
    ListLibelles.SetListIndex(-1);
}

void Preferences::ButLibDel_Action()
{
    // The same rebuild as nomsSupprime, with no protected rows: every selected libelle goes.
    QList<QStringList> kept;
    for (int row = 0; row < ListLibelles.ListCount(); ++row) {
        if (!ListLibelles.Selected(row))
            kept << ListLibelles.RowCells(row);
    }
    remplaceRangees(ListLibelles, kept);
    videSaisieLibelle();
}

void Preferences::videSaisieLibelle()
{
    editLibelles->clear();
    editDebit->clear();
    editCredit->clear();
    // -1 leaves no menu row chosen, where ListLibelles_Change picks the blank row 0.
    menuCategories->SetListIndex(-1);
    menuTypes->SetListIndex(-1);
}
