/*
 * Shows an account's monthly automatic operations in the shared window. Get copies them in from
 * the monthly store, and each added or rewritten line is written back with CopyOpAuto. A new line
 * is placed by bisection over the day column, while a rewrite keeps its row. The overrides at the
 * end tell ListeOpAutos which store, columns, entry window and deletion window to use.
 */
#include "auto_operations/WAutoMois.h"

#include "auto_operations/SaisieAutoMois.h"
#include "framework/core/NumberText.h"
#include "framework/gui/SharedWindow.h"
#include "register/Compte.h"
#include "register/oLigne.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/Suppression.h"
#include "text/DateText.h"
#include "text/MenuItems.h"
#include "text/mDialogs.h"
#include "text/mSaisie.h"

#include <algorithm>

namespace {

ListeOpAutos::Dessin dessinListeMensuelle()
{
    ListeOpAutos::Dessin form;
    form.title = mSaisie::TitreWAutoMois();
    form.height = WAutoMois::Hauteur;
    form.listOperation = QRect(-1, 93, 745, 272);
    form.columns = Compte::NbColonnesOpAutoMois;
    form.columnWidths = QStringLiteral("2%,10%,9%,1*,13%,10%,10%,0");
    form.heading = mDialogs::efenteteOpAutoMois();
    form.boutonsaisie = QRect(5, 53, 107, 20);
    form.buttonModif = QRect(124, 53, 71, 20);
    form.buttonSup = QRect(213, 53, 97, 20);
    form.menuItem = MenuItems::OpAutoMois;
    return form;
}

// Text goes to a number through a double, so a zero-filled day such as "05" compares as 5.
qint32 nombre(const QString& text)
{
    return framework::ToInt32(framework::CDbl(text));
}

} // namespace

WAutoMois::WAutoMois() : ListeOpAutos(dessinListeMensuelle())
{
}

WAutoMois* WAutoMois::Shared()
{
    return framework::SharedWindow<WAutoMois>::Get();
}

WAutoMois* WAutoMois::Existing()
{
    return framework::SharedWindow<WAutoMois>::Existing();
}

void WAutoMois::Installe(Fenetre1Services& services)
{
    // Any register window reuses this one shared window, rebinding it and replacing the rows it
    // showed before.
    services.OpAutoMois = [](Fenetre1& fenetre) {
        WAutoMois* window = Shared();
        window->Show();
        window->Get(fenetre);
    };
}

void WAutoMois::Get(Fenetre1& registre)
{
    // Binding comes first, because compte() below reads the account of the register just bound.
    lie(registre);
    const framework::ListBoxModel& source = compte()->FieldOpAutoMois();
    ListOperation.DeleteAllRows();
    for (int row = 0; row < source.ListCount(); ++row) {
        ListOperation.AddRow();
        // Columns from 7 on stay as AddRow leaves them.
        for (int column = 0; column < ColonnesCopiees; ++column)
            ListOperation.SetCell(row, column, source.Cell(row, column));
    }
}

void WAutoMois::EcritOperation(oLigne& ligne)
{
    ligne.jour = routines::formatagedate(ligne.jour, 2);
    Classement(CalIndex(ligne.jour), ligne);
    CopyOpAuto();
}

void WAutoMois::RemplaceOperation(int row, oLigne& ligne)
{
    if (row < 0 || row >= ListOperation.ListCount())
        return;
    ligne.jour = routines::formatagedate(ligne.jour, 2);
    const QStringList cells{ligne.pointage, ligne.jour,  ligne.nature, ligne.description,
                            ligne.code,     ligne.debit, ligne.credit};
    for (int column = 0; column < cells.size(); ++column)
        ListOperation.SetCell(row, column, cells[column]);
    CopyOpAuto();
}

qint32 WAutoMois::CalIndex(const QString& jour) const
{
    const int count = ListOperation.ListCount();
    if (count == 0)
        return 1;
    const qint32 key = nombre(jour);
    qint32 low = 1;
    qint32 high = count;
    qint32 probe = 0;
    qint32 probed = 0;
    // The bisection runs over positions counted from 1 and stops on a row whose day equals key, or
    // when the range is empty. Take days 03, 10 and 20 with key 15: probe 2 reads 10, so low
    // becomes 3; probe 3 reads 20, so high becomes 2; 15 <= 20 gives 3, before the 20. Key 10
    // stops at probe 2 and goes before that 10.
    while (key != probed && low <= high) {
        probe = framework::ToInt32((double(low) + high) / 2);
        probed = nombre(ListOperation.Cell(probe - 1, Compte::ColAutoJour));
        if (key < probed)
            high = probe - 1;
        else
            low = probe + 1;
    }
    // A day of 0 ends the search before any row: the line goes first.
    return std::clamp(key <= probed ? probe : probe + 1, 1, count + 1);
}

void WAutoMois::Classement(qint32 position, const oLigne& ligne)
{
    const int count = ListOperation.ListCount();
    // The position is clamped again for callers other than EcritOperation: count + 1 appends, and
    // any other position inserts before row position - 1.
    position = std::clamp(position, 1, count + 1);
    const int row = position - 1;
    if (position == count + 1)
        ListOperation.AddRow(ligne.pointage);
    else
        ListOperation.InsertRow(row, ligne.pointage);
    const QStringList cells{ligne.jour, ligne.nature, ligne.description, ligne.code, ligne.debit, ligne.credit};
    // Column 0 got the mark through AddRow or InsertRow; these fill columns 1 to 6.
    for (int column = 0; column < cells.size(); ++column)
        ListOperation.SetCell(row, column + 1, cells[column]);
}

Compte::AutomaticOperations WAutoMois::store() const
{
    return Compte::AutomaticOperations::Monthly;
}

int WAutoMois::colonnesCopiees() const
{
    return ColonnesCopiees;
}

oLigne WAutoMois::ligneDe(int row) const
{
    oLigne ligne = champsCommuns(row);
    // The monthly list keeps its ColAutoVide column as the line's solde, beside the fields the
    // base reads.
    ligne.solde = ListOperation.Cell(row, Compte::ColAutoVide);
    return ligne;
}

void WAutoMois::ouvreSaisie(int row, const oLigne& ligne)
{
    SaisieAutoMois* saisie = SaisieAutoMois::Shared();
    // Placed before it shows, so that the window manager does not place it.
    saisie->Get(*this, row, ligne);
    // Kept above the register window whose operations it enters.
    saisie->ShowAbove(pWindow());
}

SaisieOpAuto* WAutoMois::saisieExistante() const
{
    // Existing rather than Shared, so asking for the open entry window creates none.
    return SaisieAutoMois::Existing();
}

QString WAutoMois::demandeSuppression()
{
    // A plain modal window, not a sheet of this window.
    return Suppression::Shared()->Demande(nullptr);
}
