// "OK" of the entry window: the checks in their fixed order, then the
// operation handed to the register and the form made ready for the next.
#include "entry/EFCompletion.h"
#include "entry/wSaisie.h"

#include "framework/core/NumberText.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/TextField.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/DateText.h"
#include "text/Erreurs.h"
#include "text/ErreursTexts.h"
#include "text/RoutinesTexts.h"

#include <QDate>

using framework::TextField;

namespace {

const QString chequePattern = QStringLiteral("0000000");

// A date part is a whole number, blanks around it allowed; false for
// anything else ("2024.6", "5,7", "", "x").
bool entier(const QString& text, qint64& value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (qsizetype at = 0; at < trimmed.size(); ++at) {
        const QChar character = trimmed[at];
        const bool sign = at == 0 && (character == u'-' || character == u'+') && trimmed.size() > 1;
        if (!sign && (character < u'0' || character > u'9'))
            return false;
    }
    bool ok = false;
    value = trimmed.toLongLong(&ok);
    return ok;
}

// An amount counts as given unless it is empty or reads as zero.
bool montantDonne(const QString& text)
{
    QString cleaned = text;
    if (text.isEmpty())
        return false;
    return !routines::CheckFloat(cleaned) || !routines::Util2Util(cleaned).isEmpty();
}

} // namespace

void wSaisie::BouttonOK_Action()
{
    if (!compte())
        return;
    menus_.MetAJour();
    oLigne ligne;
    ligne.pointage = fieldPointage->text();
    // A mark "X" stays "X" while the operation it belongs to is modified
    // with the box left on; a new operation ticked is "x".
    if (pNumOp >= 0 && ligne.pointage == Compte::MarquePointee && PointageSave == Compte::MarquePointeeEnregistree)
        ligne.pointage = Compte::MarquePointeeEnregistree;
    if (!verifieDate(ligne) || !verifieNature(ligne) || !verifieDescription(ligne) || !verifieCategorie(ligne)
        || !verifieMontants(ligne) || !transmet(ligne))
        return;
    compte()->CalcSolde();
    compte()->CalcSoldeBanque();
    avanceNumeroCheque(routines::EstNatureCheque(menuType->Text()));
    prepareOperationSuivante();
    Erreurs::JoueSon(routines::gSonorisation.value(routines::SonValidSaisie));
}

void wSaisie::erreur(const QString& message, QWidget* control)
{
    // Given before the sheet shows: the window gives them back to it once
    // the sheet is gone.
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* field = qobject_cast<TextField*>(control))
            field->selectAll();
    }
    Erreurs::ErreurStr(message, this);
}

bool wSaisie::verifieDate(oLigne& ligne)
{
    if (!verifiePartieDate(fieldJour, 1, 31, 2, Erreurs::erreur02(), ligne.jour, &Compte::SetEntryDay)
        || !verifiePartieDate(fieldMois, 1, 12, 2, Erreurs::erreur03(), ligne.mois, &Compte::SetEntryMonth)
        || !verifiePartieDate(fieldAnnee, 1900, 2100, 4, Erreurs::erreur04(), ligne.annee, &Compte::SetEntryYear))
        return false;
    // 31/04 or 29/02 of a common year would sort among real dates.
    if (!QDate::isValid(ligne.annee.toInt(), ligne.mois.toInt(), ligne.jour.toInt())) {
        erreur(Erreurs::erreur02(), fieldJour);
        return false;
    }
    return true;
}

bool wSaisie::verifiePartieDate(TextField* field, int lowest, int highest, int width, const QString& message,
                                QString& part, void (Compte::*retient)(const QString&))
{
    qint64 value = 0;
    if (!entier(field->text(), value) || value < lowest || value > highest) {
        erreur(message, field);
        return false;
    }
    field->setText(routines::formatagedate(QString::number(value), width));
    part = field->text();
    (compte()->*retient)(part);
    return true;
}

bool wSaisie::verifieNature(oLigne& ligne)
{
    if (menuType->ListIndex() < 0) {
        erreur(Erreurs::erreur05(), menuType);
        return false;
    }
    const QString nature = menuType->Text();
    if (routines::EstNatureCheque(nature))
        ligne.nature = MenusSaisie::SurUneLigne(fieldCheque->text());
    else
        ligne.nature = nature;
    return true;
}

bool wSaisie::verifieDescription(oLigne& ligne)
{
    const QString description = MenusSaisie::SurUneLigne(fieldLibelle->Text());
    if (description.isEmpty()) {
        erreur(Erreurs::erreur06(), fieldLibelle);
        return false;
    }
    ligne.description = description;
    return true;
}

bool wSaisie::verifieCategorie(oLigne& ligne)
{
    if (menuCategorie->ListIndex() < 0) {
        erreur(Erreurs::erreur07(), menuCategorie);
        return false;
    }
    ligne.code = menuCategorie->Text();
    return true;
}

bool wSaisie::verifieMontants(oLigne& ligne)
{
    for (TextField* field : {fieldDebit, fieldCredit}) {
        if (field->text() == QLatin1String(" "))
            field->clear();
    }
    if (!montantDonne(fieldDebit->text()) && !montantDonne(fieldCredit->text())) {
        erreur(Erreurs::erreur08(), fieldDebit);
        return false;
    }
    QString debit = fieldDebit->text();
    QString credit = fieldCredit->text();
    if (!routines::CheckFloat(debit)) {
        erreur(Erreurs::erreur10(), fieldDebit);
        return false;
    }
    if (!routines::CheckFloat(credit)) {
        erreur(Erreurs::erreur10(), fieldCredit);
        return false;
    }
    ligne.debit = routines::Util2Util(debit);
    ligne.credit = routines::Util2Util(credit);
    return true;
}

bool wSaisie::transmet(oLigne& ligne)
{
    Compte* registre = compte();
    if (pNumOp < 0) {
        registre->EcritOperation(ligne);
        return true;
    }
    if (!operationModifiee_.isValid() || operationModifiee_.model() != &registre->ListOperation) {
        // Nothing is left to modify: the form, kept as typed, becomes a new
        // operation, so that the next OK adds it rather than failing again.
        pNumOp = -1;
        operationModifiee_ = QPersistentModelIndex();
        erreur(OperationDisparue(), nullptr);
        return false;
    }
    registre->RemplaceOperation(operationModifiee_.row(), ligne);
    operationModifiee_ = QPersistentModelIndex();
    return true;
}

void wSaisie::avanceNumeroCheque(bool natureCheque)
{
    Compte* registre = compte();
    const double number = framework::Val(fieldCheque->text());
    if (pNumOp >= 0) {
        fieldCheque->setText(framework::Format(framework::Val(registre->numerocheque()), chequePattern));
        pNumOp = -1;
    } else if (natureCheque) {
        registre->SetChequeNumber(framework::Format(number + 1, chequePattern));
        fieldCheque->setText(framework::Format(framework::Val(registre->numerocheque()), chequePattern));
    } else {
        registre->SetChequeNumber(framework::Format(number, chequePattern));
    }
}

void wSaisie::prepareOperationSuivante()
{
    fieldPointage->clear();
    fieldLibelle->SetText(QString());
    menuLibelle->SetListIndex(-1);
    menuCategorie->SetListIndex(-1);
    fieldDebit->clear();
    fieldDebit->home(false);
    fieldCredit->clear();
    fieldCredit->home(false);
    cbPointage->SetValue(false);
    // The next operation starts with its day, typed over the one shown.
    fieldJour->setFocus(Qt::OtherFocusReason);
    fieldJour->selectAll();
}
