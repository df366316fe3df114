/*
 * Builds the form shared by the monthly and yearly entry windows and runs its checks. The
 * constructor creates the controls at the frames the Dessin gives and then connects them. lie
 * binds the window to a list and to a row, which it follows through a persistent model index so
 * that the row can move or vanish. The subclass's "OK" fills its own fields, then calls acheveOK,
 * which runs the description, category and amount checks in that order and stops at the first
 * fault. acheveOK then finds the target row through ligneCible, calls the subclass's
 * ecritDansLaListe, and writes the list back through CopyOpAuto. The three pop-up menus are
 * refreshed through menus_ before each choice and each load.
 */
#include "auto_operations/SaisieOpAuto.h"

#include "auto_operations/ListeOpAutos.h"
#include "entry/ControlesSaisie.h"
#include "entry/MenusSaisie.h"
#include "framework/core/Clock.h"
#include "framework/core/NumberText.h"
#include "framework/gui/AccessLetter.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/Line.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "framework/gui/UpDownArrows.h"
#include "register/oLigne.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/DateText.h"
#include "text/Erreurs.h"
#include "text/ErreursTexts.h"
#include "text/RoutinesTexts.h"
#include "text/mSaisie.h"

#include <QMoveEvent>

using framework::Label;
using framework::PopupMenu;
using framework::PushButton;
using framework::TextField;
using framework::UpDownArrows;

namespace {

// Row of the fifth nature, shown for a nature the list does not hold.
constexpr int cinquiemeNature = 4;

// A day is a whole number, blanks around it allowed: "5,5", "1e1" or
// "0x1F" would pass a reading as a number and be stored as another day.
bool jourEntier(const QString& text, int& day)
{
    // At most nine digits keeps toInt within int range: 999999999 fits, while a ten-digit day
    // would overflow. The range check of verifieJour then rejects it anyway.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return false;
    for (const QChar character : trimmed) {
        // Only ASCII digits pass, so a sign, a decimal comma or a hexadecimal prefix fails here.
        // For example, "+5" and "5,5" both fail.
        if (character < u'0' || character > u'9')
            return false;
    }
    // Leading zeros are allowed: "05" gives 5 and "0" gives 0, which verifieJour then rejects as
    // below 1.
    day = trimmed.toInt();
    return true;
}

} // namespace

SaisieOpAuto::SaisieOpAuto(const Dessin& dessin) : Window(Kind::Floating, Largeur, Hauteur)
{
    SetTitle(dessin.title);
    SetResizable(false);
    SetCloseBox(true);
    // No cancel button, as in the operation entry window.
    SetClosedByEscape(true);
    // The window starts hidden, so a subclass's Get can load and place it before it is first seen.
    SetVisibleAtCreation(false);
    // The controls must exist before connecte, since it connects their signals.
    creeControles(dessin);
    connecte();
}

void SaisieOpAuto::creeControles(const Dessin& dessin)
{
    QWidget* content = Content();
    // The day field starts at "15" until a line is loaded into it.
    fieldJour_ = ControlesSaisie::Champ(content, dessin.fieldJour, QStringLiteral("15"), mSaisie::helpJour(),
                                        mSaisie::efJour());
    fieldLibelle_ = ControlesSaisie::Champ(content, dessin.fieldLibelle, QString(), mSaisie::HelpFieldLibelle(),
                                           mSaisie::efDescription());
    fieldDebit_ = ControlesSaisie::Champ(content, dessin.fieldDebit, QString(), mSaisie::helpFieldDebit(),
                                         mSaisie::efDebit());
    fieldCredit_ = ControlesSaisie::Champ(content, dessin.fieldCredit, QString(), mSaisie::helpFieldCredit(),
                                          mSaisie::efCredit());
    // Amounts keep their sign and cents in sight, however many digits.
    fieldDebit_->SetShowsTextWhole();
    fieldCredit_->SetShowsTextWhole();
    staticText1_ = ControlesSaisie::Etiquette(content, dessin.staticText1, mSaisie::efJour(), Qt::AlignHCenter);
    framework::AccessLetter::Give(*staticText1_, u'j', fieldJour_);
    arrowsJour_ = ControlesSaisie::Fleches(content, dessin.arrowsJour, mSaisie::JourSuivant(),
                                           mSaisie::JourPrecedent());
    pushButton1_ = new PushButton(content, dessin.pushButton1, routines::bOK());
    pushButton1_->setFont(framework::Fonts::System(ControlesSaisie::TailleTexte));
    pushButton1_->SetDefault(true);
    framework::AccessLetter::Give(*pushButton1_, u'o');
    menuLibelle_ = ControlesSaisie::Menu(content, dessin.menuLibelle, mSaisie::helpMenuLibelle(), mSaisie::efLibelle());
    // Each separator runs from x 0 to x 4 at the height the Dessin gives.
    new framework::Line(content, QPoint(0, dessin.line1), QPoint(4, dessin.line1));
    menuCategorie_ = ControlesSaisie::Menu(content, dessin.menuCategorie, mSaisie::helpMenuCategorie(),
                                           mSaisie::efCategorie());
    new framework::Line(content, QPoint(0, dessin.line2), QPoint(4, dessin.line2));
    framework::AccessLetter::Give(*ControlesSaisie::Etiquette(content, dessin.staticText5, mSaisie::efDebit(),
                                                              Qt::AlignLeft),
                                  u'd', fieldDebit_);
    framework::AccessLetter::Give(*ControlesSaisie::Etiquette(content, dessin.staticText6, mSaisie::efCredit(),
                                                              Qt::AlignLeft),
                                  u'c', fieldCredit_);
    menuType_ = ControlesSaisie::Menu(content, dessin.menuType, mSaisie::HelpMenuType(), mSaisie::efNature());
    pushButton2_ = new PushButton(content, dessin.pushButton2, mSaisie::Aujourdhui());
    framework::AccessLetter::Give(*pushButton2_, u'u');
    // menus_ is built only after all three menus exist, since it is given their pointers.
    menus_ = MenusSaisie(menuType_, menuCategorie_, menuLibelle_);
}

void SaisieOpAuto::connecte()
{
    connect(arrowsJour_, &UpDownArrows::Up, this, &SaisieOpAuto::ArrowsJour_Up);
    connect(arrowsJour_, &UpDownArrows::Down, this, &SaisieOpAuto::ArrowsJour_Down);
    connect(pushButton1_, &PushButton::clicked, this, &SaisieOpAuto::PushButton1_Action);
    connect(menuLibelle_, &PopupMenu::Change, this, &SaisieOpAuto::MenuLibelle_Change);
    connect(pushButton2_, &PushButton::clicked, this, &SaisieOpAuto::PushButton2_Action);
    for (PopupMenu* popup : {menuType_, menuCategorie_, menuLibelle_})
        connect(popup, &PopupMenu::AboutToChoose, this, [this] { menus_.MetAJour(); });
}

// ---- Binding ----

void SaisieOpAuto::lie(ListeOpAutos& list, int row)
{
    liste_ = &list;
    pNumOp = row;
    // A new line keeps an invalid index. A modified row gets a persistent index that the model
    // moves when rows are inserted or removed above it, and invalidates when the row is deleted.
    ligneModifiee_ = row >= 0 ? QPersistentModelIndex(list.ListOperation.index(row, 0)) : QPersistentModelIndex();
}

ListeOpAutos* SaisieOpAuto::liste() const
{
    return liste_.data();
}

bool SaisieOpAuto::ligneCible(int& row)
{
    // The row is checked against the list's current model as well as for validity, since a
    // refilled list no longer holds the index taken at lie.
    const bool listeVivante = liste_ && liste_->compte();
    const bool ligneVivante = pNumOp < 0
                              || (ligneModifiee_.isValid() && ligneModifiee_.model() == &liste_->ListOperation);
    if (!listeVivante || !ligneVivante) {
        Hide();
        return false;
    }
    // The row is read now, not from pNumOp. For example, if a row was opened at 4 and a line was
    // inserted above it since, the line is written to 5.
    row = pNumOp < 0 ? -1 : ligneModifiee_.row();
    return true;
}

void SaisieOpAuto::AbandonneSiLigneDisparue()
{
    // Only a modified row can vanish; a new line is never abandoned here.
    if (pNumOp >= 0 && !ligneModifiee_.isValid())
        Hide();
}

void SaisieOpAuto::chargeLigne(const oLigne& ligne)
{
    // The menus are refreshed first, so that the nature and category looked up below are searched
    // in the current settings lists.
    menus_.MetAJour();
    fieldJour_->setText(ligne.jour);
    SelNature(ligne.nature);
    fieldLibelle_->setText(ligne.description);
    fieldLibelle_->setCursorPosition(0);
    SelCategorie(ligne.code);
    fieldDebit_->setText(ligne.debit);
    fieldCredit_->setText(ligne.credit);
}

// ---- Pop-up menus ----

void SaisieOpAuto::Event_Open()
{
    menus_.MetAJour();
}

void SaisieOpAuto::SelCategorie(const QString& text)
{
    menus_.SelCategorie(text);
}

void SaisieOpAuto::SelNature(const QString& text)
{
    menus_.MetAJour();
    const int row = MenusSaisie::ChercheNature(text);
    // A nature the list does not hold selects the fifth row rather than none.
    menuType_->SetListIndex(row >= 0 ? row : cinquiemeNature);
}

void SaisieOpAuto::SelType(const QString& text)
{
    menus_.SelType(text);
}

void SaisieOpAuto::MenuLibelle_Change()
{
    MenusSaisie::Libelle libelle;
    // Nothing changes when no libelle is chosen in the menu.
    if (!menus_.LibelleChoisi(libelle))
        return;
    fieldLibelle_->setText(libelle.description);
    fieldLibelle_->setCursorPosition(0);
    // The chosen libelle may also fill the debit and credit fields; how it does so is left to
    // MenusSaisie.
    menus_.AppliqueLibelle(libelle, fieldDebit_, fieldCredit_);
}

// ---- Day ----

void SaisieOpAuto::ArrowsJour_Up()
{
    JourUp();
}

void SaisieOpAuto::ArrowsJour_Down()
{
    JourDown();
}

void SaisieOpAuto::JourUp()
{
    const qint32 day = framework::ToInt32(framework::CDbl(fieldJour_->text()));
    // Reaching 31 or more wraps to 1; for example, 31 becomes 1 and 12 becomes 13.
    fieldJour_->setText(framework::Str(day < 31 ? day + 1 : 1));
    fieldJour_->repaint();
}

void SaisieOpAuto::JourDown()
{
    const qint32 day = framework::ToInt32(framework::CDbl(fieldJour_->text()));
    // Reaching 1 or less wraps to 31; for example, 1 becomes 31 and 5 becomes 4.
    fieldJour_->setText(framework::Str(day > 1 ? day - 1 : 31));
    fieldJour_->repaint();
}

void SaisieOpAuto::PushButton2_Action()
{
    // The number is written without padding; verifieJour reformats it on "OK".
    fieldJour_->setText(QString::number(framework::Clock::Today().day()));
}

// ---- Checks of "OK" ----

void SaisieOpAuto::erreur(const QString& message, QWidget* control)
{
    // Given before the sheet shows: the window gives them back to it once
    // the sheet is gone.
    control->setFocus(Qt::OtherFocusReason);
    // A text field also has its whole text selected, so the user can type over the fault at once.
    if (auto* field = qobject_cast<TextField*>(control))
        field->selectAll();
    Erreurs::ErreurStr(message, this);
}

bool SaisieOpAuto::verifieJour(oLigne& ligne)
{
    int day = 0;
    // Both the text form and the range 1 to 31 are checked; the day is not checked against a given
    // month, so 31 passes.
    if (!jourEntier(fieldJour_->text(), day) || day < 1 || day > 31) {
        erreur(Erreurs::erreur02(), fieldJour_);
        return false;
    }
    // The field is rewritten from the parsed number, so " 05 " and "5" both come back through
    // formatagedate as the same text, and the line takes that text.
    fieldJour_->setText(routines::formatagedate(QString::number(day), 2));
    ligne.jour = fieldJour_->text();
    return true;
}

bool SaisieOpAuto::verifieDescription(oLigne& ligne)
{
    // The description is reduced by SurUneLigne before the empty check, so a text that comes back
    // empty from it is refused.
    const QString description = MenusSaisie::SurUneLigne(fieldLibelle_->text());
    if (description.isEmpty()) {
        erreur(Erreurs::erreur06(), fieldLibelle_);
        return false;
    }
    ligne.description = description;
    return true;
}

bool SaisieOpAuto::verifieCategorie(oLigne& ligne)
{
    menus_.MetAJour();
    // A ListIndex below 0 means no category is selected, which SelCategorie leaves when the text
    // was not found.
    if (menuCategorie_->ListIndex() < 0) {
        erreur(Erreurs::erreur07(), menuCategorie_);
        return false;
    }
    ligne.code = menuCategorie_->Text();
    return true;
}

bool SaisieOpAuto::verifieMontants(oLigne& ligne)
{
    // Only both fields empty is refused here; a single empty field goes on to CheckFloat like any
    // other text.
    if (fieldDebit_->text().isEmpty() && fieldCredit_->text().isEmpty()) {
        erreur(Erreurs::erreur08(), fieldDebit_);
        return false;
    }
    QString debit = fieldDebit_->text();
    if (!routines::CheckFloat(debit)) {
        erreur(Erreurs::erreur10(), fieldDebit_);
        return false;
    }
    QString credit = fieldCredit_->text();
    if (!routines::CheckFloat(credit)) {
        erreur(Erreurs::erreur10(), fieldCredit_);
        return false;
    }
    // Both amounts are stored through Util2Util only after both have passed CheckFloat, so a fault
    // in the credit leaves the line's amounts unset.
    ligne.debit = routines::Util2Util(debit);
    ligne.credit = routines::Util2Util(credit);
    return true;
}

void SaisieOpAuto::acheveOK(oLigne& ligne)
{
    // The nature is taken as shown in the menu, without a check of its own.
    ligne.nature = menuType_->Text();
    // The short-circuit keeps the fixed order: the first failing check reports its fault and the
    // later ones do not run.
    if (!verifieDescription(ligne) || !verifieCategorie(ligne) || !verifieMontants(ligne))
        return;
    int row = -1;
    // The target row is looked up only after every check has passed, so a row that vanished while
    // the user typed is found out at this point and the window hides without writing.
    if (!ligneCible(row))
        return;
    ecritDansLaListe(row, ligne);
    // liste_ is not null here, since ligneCible returned true only for a live list with an
    // account.
    liste_->CopyOpAuto();
    Erreurs::JoueSon(routines::gSonorisation.value(routines::SonValidSaisie));
    Hide();
}

// ---- Position ----

void SaisieOpAuto::place(int left, int top)
{
    // The top is set before the left.
    SetTop(top);
    SetLeft(left);
}

// ---- Accessors ----

TextField* SaisieOpAuto::FieldJour() const
{
    return fieldJour_;
}
TextField* SaisieOpAuto::FieldLibelle() const
{
    return fieldLibelle_;
}
TextField* SaisieOpAuto::FieldDebit() const
{
    return fieldDebit_;
}
TextField* SaisieOpAuto::FieldCredit() const
{
    return fieldCredit_;
}
Label* SaisieOpAuto::StaticText1() const
{
    return staticText1_;
}
UpDownArrows* SaisieOpAuto::ArrowsJour() const
{
    return arrowsJour_;
}
PushButton* SaisieOpAuto::PushButton1() const
{
    return pushButton1_;
}
PopupMenu* SaisieOpAuto::MenuLibelle() const
{
    return menuLibelle_;
}
PopupMenu* SaisieOpAuto::MenuCategorie() const
{
    return menuCategorie_;
}
PopupMenu* SaisieOpAuto::MenuType() const
{
    return menuType_;
}
PushButton* SaisieOpAuto::PushButton2() const
{
    return pushButton2_;
}
