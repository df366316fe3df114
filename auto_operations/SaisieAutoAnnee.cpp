/*
 * Builds the yearly entry window on the shared SaisieOpAuto form with its own layout, then adds
 * two hidden fields, a row of twelve labelled month boxes and the beep box. One instance is shared
 * through SharedWindow, and pCompte gives the WAutoAnnee list bound to it. Its place is restored
 * from the settings when it opens, before the base opening, and stored in them whenever it moves
 * or closes. MoisCoches turns the ticked boxes into the months text.
 */
#include "auto_operations/SaisieAutoAnnee.h"

#include "auto_operations/WAutoAnnee.h"
#include "entry/ControlesSaisie.h"
#include "framework/gui/AccessLetter.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/TextField.h"
#include "settings/Settings.h"
#include "text/mSaisie.h"

#include <QLocale>

using framework::CheckBox;
using framework::Label;
using framework::TextField;

namespace {

// Month m sits at 112 + 20 × (m − 1): December at 112 + 220 = 332.
constexpr int premiereColonneMois = 112;
constexpr int pasMois = 20;

SaisieOpAuto::Dessin dessinSaisieAnnuelle()
{
    SaisieOpAuto::Dessin form;
    form.title = mSaisie::TitreSaisieOpAnnuelles();
    form.fieldJour = QRect(36, 33, 27, 22);
    form.fieldLibelle = QRect(12, 115, 195, 25);
    form.fieldDebit = QRect(74, 194, 80, 25);
    form.fieldCredit = QRect(282, 194, 80, 25);
    form.staticText1 = QRect(29, 12, 48, 16);
    form.arrowsJour = QRect(64, 32, 13, 23);
    form.pushButton1 = QRect(322, 233, 71, 20);
    form.menuLibelle = QRect(12, 149, 195, 25);
    form.line1 = 107;
    form.menuCategorie = QRect(221, 117, 189, 25);
    form.line2 = 182;
    form.staticText5 = QRect(13, 197, 60, 16);
    form.staticText6 = QRect(216, 197, 60, 16);
    form.menuType = QRect(221, 73, 186, 25);
    form.pushButton2 = QRect(12, 67, 117, 20);
    return form;
}

TextField* champCache(QWidget* parent, const QRect& frame, const QString& text, const QString& name)
{
    // Never shown nor typed into, yet named and set in the entry font like the visible fields.
    auto* field = new TextField(parent, frame, text);
    field->setAccessibleName(name);
    field->setFont(framework::Fonts::System(ControlesSaisie::TailleTexte));
    field->setVisible(false);
    field->setEnabled(false);
    return field;
}

// The letters above the boxes, February to December; January shows the
// month's name from the catalogue.
const char* const lettresMois[12] = {"", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};

} // namespace

SaisieAutoAnnee::SaisieAutoAnnee() : SaisieOpAuto(dessinSaisieAnnuelle())
{
    QWidget* content = Content();
    // "12" and "2000" are only the texts the fields hold when made.
    fieldMois_ = champCache(content, QRect(70, 72, 27, 22), QStringLiteral("12"), mSaisie::efMois());
    fieldMois_->setToolTip(mSaisie::HelpMois());
    fieldAnnee_ = champCache(content, QRect(141, 72, 53, 22), QStringLiteral("2000"), mSaisie::efAnnee());
    creeMois();
    cbBeep_ = new CheckBox(content, QRect(29, 233, 279, 20), mSaisie::emettreson());
    cbBeep_->setFont(framework::Fonts::System(ControlesSaisie::TailleTexte));
    cbBeep_->setToolTip(mSaisie::HelpcbBeep());
    framework::AccessLetter::Give(*cbBeep_, u'b');
}

void SaisieAutoAnnee::creeMois()
{
    QWidget* content = Content();
    for (int month = 1; month <= 12; ++month) {
        const int left = premiereColonneMois + pasMois * (month - 1);
        // January takes the catalogue's name; month m takes lettresMois[m − 1], whose first entry
        // is never read.
        const QString text = month == 1 ? mSaisie::efM1() : QString::fromLatin1(lettresMois[month - 1]);
        auto* label = new Label(content, QRect(left, 11, 16, 20), text);
        label->SetTextSize(ControlesSaisie::TailleTexte);
        label->SetTextAlignment(Qt::AlignHCenter);
        // A month name wider than its letter's place would show cut in the
        // middle of a letter: it shows its initial like the other months,
        // the whole name in its help tag.
        if (label->fontMetrics().horizontalAdvance(text) > label->width()) {
            label->setText(text.left(1));
            label->setToolTip(text);
        }
        // Labels and boxes are stored at index month − 1, the index cb and EtiquetteMois read.
        etiquettesMois_[month - 1] = label;
        cbMois_[month - 1] = new CheckBox(content, QRect(left, 35, 20, 20), QString());
        // The box shows no text: a screen reader says the month's name.
        const QString monthName = QLocale().standaloneMonthName(month);
        // The locale's standalone name with its first letter raised: "janvier" becomes "Janvier".
        cbMois_[month - 1]->setAccessibleName(monthName.left(1).toUpper() + monthName.mid(1));
    }
}

SaisieAutoAnnee* SaisieAutoAnnee::Shared()
{
    return framework::SharedWindow<SaisieAutoAnnee>::Get();
}

SaisieAutoAnnee* SaisieAutoAnnee::Existing()
{
    return framework::SharedWindow<SaisieAutoAnnee>::Existing();
}

WAutoAnnee* SaisieAutoAnnee::pCompte() const
{
    // nullptr when no list is bound or it is not a yearly one.
    return qobject_cast<WAutoAnnee*>(liste());
}

void SaisieAutoAnnee::Event_Open()
{
    // The stored place is applied before the base opening runs.
    place(routines::gSaisieAutoAnLeft, routines::gSaisieAutoAnTop);
    SaisieOpAuto::Event_Open();
}

void SaisieAutoAnnee::Event_Moved()
{
    retientPosition();
}

void SaisieAutoAnnee::Event_Close()
{
    retientPosition();
}

void SaisieAutoAnnee::retientPosition()
{
    // Both Event_Moved and Event_Close store the place here, so the last one survives a close.
    routines::gSaisieAutoAnTop = Top();
    routines::gSaisieAutoAnLeft = Left();
}

QString SaisieAutoAnnee::MoisCoches() const
{
    QString months;
    for (int month = 1; month <= 12; ++month) {
        if (cbMois_[month - 1]->Value())
            months += QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    }
    return months;
}

TextField* SaisieAutoAnnee::FieldMois() const
{
    return fieldMois_;
}
TextField* SaisieAutoAnnee::FieldAnnee() const
{
    return fieldAnnee_;
}
CheckBox* SaisieAutoAnnee::cb(int month) const
{
    // Any month outside 1 to 12 gives nullptr.
    return month >= 1 && month <= 12 ? cbMois_[month - 1] : nullptr;
}
Label* SaisieAutoAnnee::EtiquetteMois(int month) const
{
    return month >= 1 && month <= 12 ? etiquettesMois_[month - 1] : nullptr;
}
CheckBox* SaisieAutoAnnee::cbBeep() const
{
    return cbBeep_;
}
