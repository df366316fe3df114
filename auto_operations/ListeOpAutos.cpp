/*
 * A list window that shows one account's automatic operations, serves the register window bound
 * last by lie, and writes the whole list back into that account's store (CopyOpAuto) on rebinding,
 * after a drag, after a deletion and on closing. The subclasses supply the store, the copied
 * column count, the entry window and the deletion question. pWindow_ is a QPointer plus an
 * IsClosed check, so every action first asks compte() and does nothing once the register is gone.
 * The register's closing signal clears the binding before this window closes, so nothing is
 * written into a closing account.
 */
#include "auto_operations/ListeOpAutos.h"

#include "auto_operations/SaisieOpAuto.h"
#include "entry/ControlesSaisie.h"
#include "framework/gui/AccessLetter.h"
#include "framework/gui/DraggableListView.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PushButton.h"
#include "register/Compte.h"
#include "register/oLigne.h"
#include "register_window/Fenetre1.h"
#include "register_window/Suppression.h"
#include "settings/Settings.h"
#include "text/Erreurs.h"
#include "text/MenuItems.h"
#include "text/mFenetre1.h"
#include "text/mMenu.h"
#include "text/mSaisie.h"

#include <QMenu>

using framework::PushButton;

namespace {

// Offset given with the decimal alignment of columns 5 and 6 in Event_Open.
constexpr int decimalOffset = -20;

void joue(int slot)
{
    // The sound is the one the settings keep for that slot.
    Erreurs::JoueSon(routines::gSonorisation.value(slot));
}

PushButton* bouton(QWidget* parent, const QRect& frame, const QString& caption, const QString& help)
{
    auto* button = new PushButton(parent, frame, caption);
    button->setFont(framework::Fonts::System(ControlesSaisie::TailleTexte));
    button->setToolTip(help);
    return button;
}

} // namespace

ListeOpAutos::ListeOpAutos(const Dessin& dessin)
    : Window(Kind::Document, Largeur, dessin.height), ListOperation(dessin.columns), menuItem_(dessin.menuItem)
{
    SetTitle(dessin.title);
    SetResizable(true);
    SetMinimumContentSize(LargeurMinimum, HauteurMinimum);
    SetMaximumContentSize(TailleMaximum, TailleMaximum);
    SetCloseBox(true);
    SetVisibleAtCreation(false);
    // The controls must exist before connecte, which wires them.
    creeControles(dessin);
    connecte();
    AddMenuHandlers();
}

ListeOpAutos::~ListeOpAutos()
{
    // The list view goes with the window's children, after this model: it
    // must not reach the model any more.
    delete listOperation_;
}

void ListeOpAutos::creeControles(const Dessin& dessin)
{
    QWidget* content = Content();
    listOperation_ = new framework::DraggableListView(ListOperation,
                                                      framework::DraggableListView::DragStyle::RowFollowsPointer,
                                                      content);
    listOperation_->setGeometry(dessin.listOperation);
    listOperation_->setAccessibleName(dessin.title);
    // The operations are worked in the list, as in the register: Down
    // chooses a row that Modif. then opens.
    SetOpeningControl(listOperation_);
    listOperation_->SetColumnWidths(dessin.columnWidths);
    listOperation_->SetHasHeading(true);
    ListOperation.SetHeading(dessin.heading);
    // Blank on screen, where the marks and the categories speak for
    // themselves; a screen reader names them.
    ListOperation.SetSpokenHeading(Compte::ColAutoMarque, mSaisie::efPointage());
    ListOperation.SetSpokenHeading(Compte::ColAutoCategorie, mSaisie::efCategorie());
    listOperation_->setFont(framework::Fonts::Named(QStringLiteral("Courrier"), ControlesSaisie::TailleTexte));
    Anchor(listOperation_, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    boutonsaisie_ = bouton(content, dessin.boutonsaisie, mFenetre1::bSaisie(), mFenetre1::helpBSaisie());
    // Older versions showed the unresolved constant name "#bModif" here; the
    // button says what the register window's button of the same name says.
    buttonModif_ = bouton(content, dessin.buttonModif, mFenetre1::bModifNom(), mFenetre1::helpbModif());
    // Modif. and Supprimer stay disabled until ListOperation_Change sees a selection.
    buttonModif_->setEnabled(false);
    buttonSup_ = bouton(content, dessin.buttonSup, mFenetre1::bSupprimer(), mFenetre1::helpbSupprimer());
    buttonSup_->setEnabled(false);
    // The register window's letters for the same buttons.
    framework::AccessLetter::Give(*boutonsaisie_, u's');
    framework::AccessLetter::Give(*buttonModif_, u'm');
    framework::AccessLetter::Give(*buttonSup_, u'u');
}

void ListeOpAutos::connecte()
{
    // Selection changes drive the buttons; each drag step writes the new order into the account.
    ListOperation.Change = [this] { ListOperation_Change(); };
    listOperation_->RowMoved = [this](int) { ligneDeplacee(); };
    connect(boutonsaisie_, &PushButton::clicked, this, &ListeOpAutos::Boutonsaisie_Action);
    connect(buttonModif_, &PushButton::clicked, this, &ListeOpAutos::ButtonModif_Action);
    connect(buttonSup_, &PushButton::clicked, this, &ListeOpAutos::ButtonSup_Action);
}

void ListeOpAutos::AddMenuHandlers()
{
    AddMenuHandler(MenuItems::FileFermer, [this] { _FileFermer_Action(); });
    AddMenuHandler(MenuItems::FileSave, [this] { _FileSave_Action(); });
}

// ---- Binding ----

void ListeOpAutos::lie(Fenetre1& registre)
{
    // Rebinding to the register already served writes nothing; for another one the list goes into
    // the account served until now, before pWindow_ changes.
    if (pWindow() != &registre)
        CopyOpAuto();
    if (SaisieOpAuto* saisie = saisieExistante())
        saisie->Hide();
    // Only one closing connection at a time: the register served before must no longer close this
    // window.
    disconnect(fermeture_);
    pWindow_ = &registre;
    // The closing signal comes while the register window is still whole,
    // before any of its parts is destroyed.
    fermeture_ = connect(&registre, &Fenetre1::Fermeture, this, &ListeOpAutos::registreFerme);
}

void ListeOpAutos::registreFerme()
{
    disconnect(fermeture_);
    // Cleared before Close, so any CopyOpAuto run while closing finds no account and writes
    // nothing.
    pWindow_ = nullptr;
    Close();
}

Fenetre1* ListeOpAutos::pWindow() const
{
    // QPointer becomes null once the window is destroyed; IsClosed covers a window closed but not
    // yet destroyed.
    return pWindow_ && !pWindow_->IsClosed() ? pWindow_.data() : nullptr;
}

Compte* ListeOpAutos::compte() const
{
    Fenetre1* registre = pWindow();
    return registre ? &registre->account() : nullptr;
}

// ---- Write back ----

void ListeOpAutos::CopyOpAuto()
{
    Compte* account = compte();
    if (!account)
        return;
    const int count = ListOperation.ListCount();
    QList<QStringList> rows;
    rows.reserve(count);
    // Only the first colonnesCopiees columns of each row are kept. An empty list empties the
    // store.
    for (int row = 0; row < count; ++row)
        rows.append(cellules(ListOperation, row));
    account->ReplaceAutomaticOperations(store(), rows);
}

// ---- Buttons and selection ----

void ListeOpAutos::ListOperation_Change()
{
    // ListIndex is -1 when no row is selected.
    const bool selected = ListOperation.ListIndex() >= 0;
    buttonModif_->setEnabled(selected);
    buttonSup_->setEnabled(selected);
}

void ListeOpAutos::Boutonsaisie_Action()
{
    Compte* account = compte();
    if (!account)
        return;
    oLigne ligne;
    // A new line: its mark is a single space and its date the account's current entry date; row -1
    // tells the entry window it is new.
    ligne.pointage = QStringLiteral(" ");
    ligne.jour = account->joursaisie();
    ligne.mois = account->moissaisie();
    ligne.annee = account->anneesaisie();
    joue(routines::SonOpenSaisie);
    ouvreSaisie(-1, ligne);
}

void ListeOpAutos::ButtonModif_Action()
{
    ModifOperation();
}

void ListeOpAutos::ButtonSup_Action()
{
    SupOperations();
}

int ListeOpAutos::ligneChoisie() const
{
    const int row = ListOperation.ListIndex();
    // An index past the end counts as no selection.
    return row < ListOperation.ListCount() ? row : -1;
}

oLigne ListeOpAutos::champsCommuns(int row) const
{
    oLigne ligne = Compte::OpAutoDeLigne(ListOperation, row);
    // Only the first two characters of the day cell are kept.
    ligne.jour = ligne.jour.left(2);
    return ligne;
}

void ListeOpAutos::ModifOperation()
{
    const int row = ligneChoisie();
    if (row < 0 || !compte())
        return;
    const oLigne ligne = ligneDe(row);
    joue(routines::SonModifOpe);
    ouvreSaisie(row, ligne);
}

void ListeOpAutos::SupOperations()
{
    const int row = ligneChoisie();
    // Held as a QPointer and the cells copied before the question, so the line can be found again
    // and a destroyed register noticed.
    const QPointer<Fenetre1> registre = pWindow();
    if (row < 0 || !registre)
        return;
    const QStringList ligne = cellules(ListOperation, row);
    joue(routines::SonAlerte);
    // Any answer other than Supprimer, in any case, cancels.
    if (demandeSuppression().compare(Suppression::Supprimer, Qt::CaseInsensitive) != 0)
        return;
    // While the question was up the list may have been bound to another
    // account, its rows moved, or the account closed: the answer is about
    // that line of that account, wherever it now stands, or about nothing.
    if (!registre || registre->IsClosed())
        return;
    const bool liee = registre.data() == pWindow();
    // Still bound: searched in the visible list. Rebound meanwhile: searched in that account's own
    // store, which the list no longer shows.
    const int trouvee = retrouve(liee ? ListOperation : registre->account().Store(store()), row, ligne);
    if (trouvee < 0)
        return;
    joue(routines::SonSupOpe);
    if (!liee) {
        // The other account loses the line in its store directly; the visible list belongs to
        // another account and is left alone.
        registre->account().RemoveAutomaticOperation(store(), trouvee);
        return;
    }
    ListOperation.RemoveRow(trouvee);
    // The store is rewritten whole from the list, then the entry window gives up a line that no
    // longer exists.
    CopyOpAuto();
    if (SaisieOpAuto* saisie = saisieExistante())
        saisie->AbandonneSiLigneDisparue();
}

QStringList ListeOpAutos::cellules(const framework::ListBoxModel& list, int row) const
{
    QStringList cells;
    for (int column = 0; column < colonnesCopiees(); ++column)
        cells << list.Cell(row, column);
    return cells;
}

int ListeOpAutos::retrouve(const framework::ListBoxModel& list, int row, const QStringList& wanted) const
{
    // The row asked first, then the first matching row from the top; with identical rows the first
    // one is taken. Row 2 dragged to 0 while the question was up: row 2 now holds other cells, and
    // the scan finds it at 0.
    if (row < list.ListCount() && cellules(list, row) == wanted)
        return row;
    for (int other = 0; other < list.ListCount(); ++other) {
        if (cellules(list, other) == wanted)
            return other;
    }
    return -1;
}

void ListeOpAutos::ligneDeplacee()
{
    // A move shifts rows under the entry window's row index, so it is checked first.
    if (SaisieOpAuto* saisie = saisieExistante())
        saisie->AbandonneSiLigneDisparue();
    if (Compte* account = compte()) {
        CopyOpAuto();
        // The store changed without an edit in the register, so the account is marked changed
        // here.
        account->MarqueModifie();
    }
}

// ---- Window events and menus ----

void ListeOpAutos::Event_Open()
{
    for (int column : {5, 6}) {
        listOperation_->SetColumnAlignment(column, framework::ListView::Alignment::Decimal);
        listOperation_->SetColumnAlignmentOffset(column, decimalOffset);
    }
}

void ListeOpAutos::Event_Close()
{
    // Written back and the entry window hidden; disconnecting keeps a later closing of the
    // register from reaching this closed window.
    CopyOpAuto();
    if (SaisieOpAuto* saisie = saisieExistante())
        saisie->Hide();
    disconnect(fermeture_);
}

void ListeOpAutos::Event_EnableMenuItems()
{
    if (framework::MenuItem* save = MenuBarItem(MenuItems::FileSave))
        save->SetEnabled(true);
    if (framework::MenuItem* opening = MenuBarItem(menuItem_))
        opening->SetEnabled(false);
}

bool ListeOpAutos::Event_ConstructContextualMenu(QMenu& base, int, int)
{
    base.addAction(mMenu::mModifier());
    base.addAction(mFenetre1::bSupprimer());
    return true;
}

bool ListeOpAutos::Event_ContextualMenuAction(const QString& itemText)
{
    if (itemText.compare(mMenu::mModifier(), Qt::CaseInsensitive) == 0)
        ModifOperation();
    else if (itemText.compare(mFenetre1::bSupprimer(), Qt::CaseInsensitive) == 0)
        SupOperations();
    // False whatever command was chosen.
    return false;
}

bool ListeOpAutos::_FileFermer_Action()
{
    Close();
    return false;
}

bool ListeOpAutos::_FileSave_Action()
{
    // Forwarded to the register window; nothing when there is none.
    if (Fenetre1* registre = pWindow())
        registre->HandleMenu(MenuItems::FileSave);
    return false;
}

// ---- Accessors ----

framework::DraggableListView* ListeOpAutos::ListOperationView() const
{
    return listOperation_;
}
PushButton* ListeOpAutos::Boutonsaisie() const
{
    return boutonsaisie_;
}
PushButton* ListeOpAutos::ButtonModif() const
{
    return buttonModif_;
}
PushButton* ListeOpAutos::ButtonSup() const
{
    return buttonSup_;
}
