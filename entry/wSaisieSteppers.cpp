// The date arrows of the entry window, the libelle menu and the month button
// that writes the automatic operations of the month shown.
#include "entry/EFCompletion.h"
#include "entry/MenusSaisie.h"
#include "entry/wSaisie.h"

#include "framework/core/NumberText.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"
#include "text/ErreursTexts.h"

#include <algorithm>

using framework::TextField;

namespace {

// The date steppers and moisAEcrire read the day, month and year through this, so a field holding
// something other than a number still yields a whole number.
qint64 nombre(const TextField* field)
{
    return framework::ToInt32(framework::CDbl(field->text()));
}

// A whole number from low to high, blanks around it allowed.
bool entierEntre(const QString& text, int low, int high, qint64& value)
{
    // For example, " 7 " with 1 to 12 gives 7 and true, while "13", "6.5" or "" give false.
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok && value >= low && value <= high;
}

} // namespace

void wSaisie::ArrowsJour_Up()
{
    JourUp();
}
void wSaisie::ArrowsJour_Down()
{
    JourDown();
}
void wSaisie::ArrowsMois_Up()
{
    MoisUp();
}
void wSaisie::ArrowsMois_Down()
{
    MoisDown();
}
void wSaisie::ArrowsAnnee_Up()
{
    AnneeUp();
}
void wSaisie::ArrowsAnnee_Down()
{
    AnneeDown();
}

// For example, day 31 stepped up carries through MoisUp and becomes 1, and day 1 stepped down
// carries through MoisDown and becomes 31. A value already past a bound, such as 40 stepped up,
// also carries and restarts at low. The day wraps at 31 whatever the month, so the date check of
// OK is what rejects 31/04.
void wSaisie::pas(TextField* field, int step, int low, int high, void (wSaisie::*carry)())
{
    const qint64 value = nombre(field);
    qint64 next = value + step;
    if (step > 0 && value >= high) {
        // The larger part is carried before this one is written.
        (this->*carry)();
        next = low;
    } else if (step < 0 && value <= low) {
        (this->*carry)();
        next = high;
    }
    field->setText(framework::Str(double(next)));
    field->repaint();
}

void wSaisie::JourUp()
{
    pas(fieldJour, 1, 1, 31, &wSaisie::MoisUp);
}

void wSaisie::JourDown()
{
    pas(fieldJour, -1, 1, 31, &wSaisie::MoisDown);
}

void wSaisie::MoisUp()
{
    pas(fieldMois, 1, 1, 12, &wSaisie::AnneeUp);
    // Runs after the carry, so a year changed by the carry is also counted.
    SetBtOpeAutos();
}

void wSaisie::MoisDown()
{
    pas(fieldMois, -1, 1, 12, &wSaisie::AnneeDown);
    SetBtOpeAutos();
}

void wSaisie::AnneeUp()
{
    // The year has no bounds here; only OK and the month button check it against 1900 to 2100.
    fieldAnnee->setText(framework::Str(double(nombre(fieldAnnee) + 1)));
    fieldAnnee->repaint();
    SetBtOpeAutos();
}

void wSaisie::AnneeDown()
{
    fieldAnnee->setText(framework::Str(double(nombre(fieldAnnee) - 1)));
    fieldAnnee->repaint();
    SetBtOpeAutos();
}

void wSaisie::MenuLibelle_Change()
{
    MenusSaisie::Libelle libelle;
    // With no account or no libelle chosen, the form is left unchanged.
    if (!compte() || !menus_.LibelleChoisi(libelle))
        return;
    fieldLibelle->SetText(libelle.description);
    menus_.AppliqueLibelle(libelle, fieldDebit, fieldCredit);
}

// ---- Month button ----

bool wSaisie::moisAEcrire() const
{
    const Compte* registre = compte();
    // For example, year 2024 and month 3 make 202403; the button is enabled only when this exceeds
    // gDateAuto, so 202402 enables it and 202403 does not.
    return registre && nombre(fieldAnnee) * 100 + nombre(fieldMois) - registre->gDateAuto() >= 1;
}

void wSaisie::SetBtOpeAutos()
{
    if (!compte())
        return;
    // Any date step, or a move without the Option key, cancels a forced enable.
    ecritOpMensForce_ = false;
    ecritOpMens->setEnabled(moisAEcrire());
}

void wSaisie::EcritOpMens_Action()
{
    Compte* registre = compte();
    if (!registre)
        return;
    // Only the Option key or the wheel writes a month written already.
    if (!ecritOpMensForce_ && !moisAEcrire()) {
        SetBtOpeAutos();
        return;
    }
    qint64 month = 0;
    qint64 year = 0;
    // Month and year are checked before anything is written; a failure puts the keys in the field
    // at fault.
    if (!entierEntre(fieldMois->text(), 1, 12, month)) {
        erreur(Erreurs::erreur03(), fieldMois);
        return;
    }
    if (!entierEntre(fieldAnnee->text(), 1900, 2100, year)) {
        erreur(Erreurs::erreur04(), fieldAnnee);
        return;
    }
    const QString monthText = fieldMois->text().trimmed();
    const QString yearText = fieldAnnee->text().trimmed();
    // The monthly and yearly operations are written first. The entry month and year and the month
    // marked as written are recorded afterwards, so moisAEcrire turns false for this month.
    registre->EcritOpAutoMois(monthText, yearText);
    registre->EcritOpAutoAnnee(monthText, yearText);
    registre->SetEntryMonth(monthText);
    registre->SetEntryYear(yearText);
    registre->AutomaticOperationsWrittenFor(year * 100 + month);
    ecritOpMensForce_ = false;
    ecritOpMens->setEnabled(false);
}

bool wSaisie::EcritOpMens_MouseWheel(int, int, int, int)
{
    ecritOpMensForce_ = true;
    ecritOpMens->setEnabled(true);
    return false;
}

void wSaisie::EcritOpMens_MouseMove(int, int, bool optionKey)
{
    if (optionKey) {
        // Enables the button even for a month already written.
        ecritOpMensForce_ = true;
        ecritOpMens->setEnabled(true);
    } else {
        SetBtOpeAutos();
    }
}
