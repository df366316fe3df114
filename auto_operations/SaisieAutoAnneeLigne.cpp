// The yearly entry window on a line: loading it into the form, and "OK",
// which checks the form in its fixed order and hands the line back.
#include "auto_operations/SaisieAutoAnnee.h"

#include "auto_operations/WAutoAnnee.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/TextField.h"
#include "register/Compte.h"
#include "register/oLigne.h"
#include "text/ErreursTexts.h"

void SaisieAutoAnnee::Get(WAutoAnnee& list, int row, const oLigne& ligne)
{
    lie(list, row);
    // The box is ticked only when the line's mark equals Compte::MarqueBip; "OK" writes back
    // either MarqueBip or an empty mark, so any other mark is not kept.
    cbBeep_->SetValue(ligne.pointage == Compte::MarqueBip);
    fieldMois_->setText(ligne.mois);
    fieldAnnee_->setText(ligne.annee);
    chargeLigne(ligne);
    for (framework::CheckBox* box : cbMois_)
        box->SetValue(false);
    const QString months = fieldMois_->text();
    // The month text is read two characters at a time, and a lone last character is skipped. For
    // example, "0312" ticks March and December, while "13" or "a1" ticks nothing, since only ASCII
    // digit pairs from 1 to 12 count.
    for (qsizetype at = 0; at + 1 < months.size(); at += 2) {
        const QString pair = months.mid(at, 2);
        const bool digits = pair[0].isDigit() && pair[1].isDigit() && pair[0].unicode() < 128
                            && pair[1].unicode() < 128;
        const int month = digits ? pair.toInt() : 0;
        if (month >= 1 && month <= 12)
            cbMois_[month - 1]->SetValue(true);
    }
    FieldJour()->setFocus();
    FieldJour()->selectAll();
}

void SaisieAutoAnnee::PushButton1_Action()
{
    oLigne ligne;
    ligne.pointage = cbBeep_->Value() ? Compte::MarqueBip : QString();
    if (!verifieJour(ligne))
        return;
    // The field takes the text MoisCoches gives; when that is empty, the error is given to the
    // first month box.
    fieldMois_->setText(MoisCoches());
    if (fieldMois_->text().isEmpty()) {
        erreur(Erreurs::erreur03(), cbMois_[0]);
        return;
    }
    ligne.mois = fieldMois_->text();
    acheveOK(ligne);
}

void SaisieAutoAnnee::ecritDansLaListe(int row, oLigne& ligne)
{
    WAutoAnnee* list = pCompte();
    // A new line goes through AjouteOperation, which sorts it into place. A modified row is
    // overwritten in place by EcritOperation and is not moved, even when its date changed.
    if (row < 0)
        list->AjouteOperation(ligne);
    else
        list->EcritOperation(row, ligne);
}
