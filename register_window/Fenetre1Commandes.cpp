// The register commands of Fenetre1: new operation, modify, delete, point,
// find, and the initial balance field.

#include "register_window/Fenetre1.h"

#include "framework/core/Clock.h"
#include "framework/gui/Beep.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "register_window/DialChercher.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/Suppression.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"
#include "text/mFenetre1.h"

#include <QString>
#include <optional>

namespace {

// Two mouse-downs on the initial balance field at most this many ticks apart
// unlock it.
constexpr qint64 DelaiDeverrouillage = 20;

void joue(int slot)
{
    Erreurs::JoueSon(routines::gSonorisation.value(slot));
}

// The window's entry window, made and bound once when it has none.
void prepareSaisie(Fenetre1& fenetre)
{
    if (fenetre.myWsaisie)
        return;
    if (const auto& nouveau = Fenetre1Services::Installed().NouveauWSaisie)
        fenetre.myWsaisie = nouveau(fenetre);
}

void afficheSaisie(Fenetre1& fenetre)
{
    prepareSaisie(fenetre);
    if (fenetre.myWsaisie)
        fenetre.myWsaisie->ShowAbove(&fenetre);
}

void chargeSaisie(Fenetre1& fenetre, int row)
{
    const auto& get = Fenetre1Services::Installed().wSaisieGet;
    if (fenetre.myWsaisie && get)
        get(*fenetre.myWsaisie, row);
}

void verrouille(framework::TextField& field, bool locked)
{
    field.setReadOnly(locked);
    field.SetTextColors(Qt::black, locked ? Qt::white : Qt::red);
}

void deverrouille(framework::TextField& field)
{
    verrouille(field, false);
    framework::Beep();
}

// The initial balance typed in field, in plain form; nothing, after a beep,
// for a text that is no amount.
std::optional<QString> soldeSaisi(const framework::TextField& field)
{
    QString solde = field.text();
    if (!routines::CheckFloat(solde)) {
        framework::Beep();
        return std::nullopt;
    }
    return routines::Dble2UtilSple(routines::Util2Dble(solde));
}

} // namespace

void Fenetre1::Boutonsaisie_Action()
{
    joue(routines::SonOpenSaisie);
    afficheSaisie(*this);
    chargeSaisie(*this, -1);
}

void Fenetre1::ButtonModif_Action()
{
    afficheSaisie(*this);
    ModifOperation();
}

void Fenetre1::ButtonSup_Action()
{
    SupOperations();
}

void Fenetre1::ButtonPointage_Action()
{
    PointageOperations();
}

void Fenetre1::ButtonChercher_Action()
{
    doSearch();
}

void Fenetre1::ModifOperation()
{
    const int row = account_->ListOperation.ListIndex();
    joue(routines::SonModifOpe);
    chargeSaisie(*this, row);
    account_->MarqueModifie();
}

void Fenetre1::PointageOperations()
{
    const int first = account_->ListOperation.ListIndex();
    if (first < 0)
        return;
    const bool pointee = account_->PointeSelection();
    joue(routines::SonPointage);
    montrePointage(pointee);
    account_->CalcSoldeBanque();
}

void Fenetre1::SupOperations()
{
    joue(routines::SonAlerte);
    const QString answer = Suppression::Shared()->Demande(this);
    // "Cancel", and any answer but "Delete", leaves the register as it was.
    if (answer.compare(Suppression::Supprimer, Qt::CaseInsensitive) != 0)
        return;
    joue(routines::SonSupOpe);
    account_->SupprimeOperations();
}

void Fenetre1::doSearch()
{
    indexRecherche = 0;
    DialChercher* palette = DialChercher::Shared();
    palette->ShowAbove(this);
    palette->Get(this);
}

void Fenetre1::SearchOn()
{
    if (gLastSearch.isEmpty())
        return;
    const qint32 hit = Chercher(gLastSearch);
    if (hit == -1) {
        framework::Beep();
        return;
    }
    account_->SelectionneOperation(hit);
    indexRecherche = hit + 1;
    account_->MontreOperation(hit);
}

qint32 Fenetre1::Chercher(const QString& text)
{
    for (int row = qMax(indexRecherche, 0); row < account_->ListOperation.ListCount(); ++row) {
        for (int column = Compte::ColPointage; column <= Compte::ColSolde; ++column) {
            if (account_->ListOperation.CellRef(row, column).contains(text, Qt::CaseInsensitive))
                return row;
        }
    }
    return -1;
}

bool Fenetre1::FieldSoldeInit_MouseDown(int, int)
{
    const qint64 now = framework::Clock::Ticks();
    if (now - TicksFieldInit <= DelaiDeverrouillage)
        deverrouille(*FieldSoldeInitEdit());
    TicksFieldInit = now;
    return false;
}

bool Fenetre1::FieldSoldeInit_KeyDown(const QString& key)
{
    if (key != QStringLiteral("\r") && key != QStringLiteral("\x03"))
        return false;
    if (FieldSoldeInitEdit()->isReadOnly()) {
        // The keyboard's double click: without it the balance could be
        // changed by mouse only. Taken, so that it confirms nothing.
        deverrouille(*FieldSoldeInitEdit());
        return true;
    }
    // A text that is no amount stays in the open field to be corrected.
    const std::optional<QString> solde = soldeSaisi(*FieldSoldeInitEdit());
    if (!solde)
        return false;
    verrouille(*FieldSoldeInitEdit(), true);
    FieldSoldeInitEdit()->setText(*solde);
    FieldSoldeInitEdit()->deselect();
    account_->ChangeSoldeInit(*solde);
    bModifSoldeInit = true;
    return false;
}

void Fenetre1::FieldSoldeInit_LostFocus()
{
    framework::TextField& field = *FieldSoldeInitEdit();
    // An edit left without Return is the balance all the same, computed at
    // the next computation; a text that is no amount leaves the balance as
    // it was, which the field shows again.
    if (!field.isReadOnly()) {
        if (const std::optional<QString> solde = soldeSaisi(field))
            account_->EditInitialBalance(*solde);
        field.setText(account_->FieldSoldeInit());
    }
    verrouille(field, true);
}
