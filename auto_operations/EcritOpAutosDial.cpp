/*
 * Asks over a register window whether to write its automatic operations, with at most one prompt
 * per window. EcritOpAutosDialDe looks the prompt up in a static list of guarded pointers,
 * dropping deleted or closed ones. If none matches, it creates one, which is deleted when its
 * window sends Fermeture. OK hides the prompt, then writes through RattrapageOpAutos and
 * recomputes the balance when that succeeds; Cancel only hides. Installe puts Demande behind the
 * register services' EcritOpAutos entry.
 */
#include "auto_operations/EcritOpAutosDial.h"

#include "auto_operations/RattrapageOpAutos.h"
#include "framework/gui/AccessLetter.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Resources.h"
#include "register/Compte.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"

#include <QList>

using framework::Canvas;
using framework::Label;
using framework::PushButton;

namespace {

QList<QPointer<EcritOpAutosDial>>& prompts()
{
    // QPointer becomes null when its prompt is deleted, so the list never points at a freed
    // window.
    static QList<QPointer<EcritOpAutosDial>> list;
    return list;
}

} // namespace

EcritOpAutosDial::EcritOpAutosDial() : Window(Kind::Sheet, 484, 162)
{
    Layout();
    CreateControls();
}

void EcritOpAutosDial::Layout()
{
    SetTitle(QString());
    // A sheet shows no title: a screen reader names it by its question.
    setAccessibleName(mDialogs::EcrireAutos());
    SetResizable(false);
    SetCloseBox(false);
    SetVisibleAtCreation(false);
}

void EcritOpAutosDial::CreateControls()
{
    _CreateControls0();
    connect(pushButton1, &PushButton::clicked, this, &EcritOpAutosDial::PushButton1_Action);
    connect(pushButton2, &PushButton::clicked, this, &EcritOpAutosDial::PushButton2_Action);
}

void EcritOpAutosDial::_CreateControls0()
{
    canvas1 = new Canvas(Content(), QRect(12, 17, 55, 53));
    canvas1->SetBackdrop(framework::Resources::Piggysmall());
    // The picture takes no focus, so Tab moves between the two buttons only.
    canvas1->setFocusPolicy(Qt::NoFocus);

    stErreur = new Label(Content(), QRect(79, 39, 354, 68), mDialogs::EcrireAutos());
    stErreur->SetMultiline(true);
    stErreur->SetTextAlignment(Qt::AlignHCenter);
    stErreur->SetTextSize(12);
    stErreur->SetTextColor(Qt::black);

    pushButton1 = new PushButton(Content(), QRect(395, 122, 69, 20), routines::bOK());
    pushButton1->setFont(framework::Fonts::System(12));
    pushButton1->SetDefault(true);

    pushButton2 = new PushButton(Content(), QRect(288, 122, 85, 20), mDialogs::bAnnuler());
    pushButton2->setFont(framework::Fonts::System(12));
    // Annuler is the cancel button with "a" as its access letter; OK is the default with "o".
    pushButton2->SetCancel(true);
    framework::AccessLetter::Give(*pushButton1, u'o');
    framework::AccessLetter::Give(*pushButton2, u'a');
}

EcritOpAutosDial* EcritOpAutosDial::EcritOpAutosDialDe(Fenetre1& registre)
{
    QList<QPointer<EcritOpAutosDial>>& list = prompts();
    // Pruning comes before the search, so a deleted or closed prompt is never returned.
    list.removeIf([](const QPointer<EcritOpAutosDial>& prompt) { return !prompt || prompt->IsClosed(); });
    for (const QPointer<EcritOpAutosDial>& prompt : std::as_const(list)) {
        // Prompts are matched by the register window's address, which keeps one prompt per window.
        if (prompt->pcompte() == &registre)
            return prompt;
    }
    auto* prompt = framework::Window::Create<EcritOpAutosDial>();
    prompt->Get(registre);
    // The prompt is deleted along with its window; its list entry then turns null and is pruned on
    // the next call.
    connect(&registre, &Fenetre1::Fermeture, prompt, &QObject::deleteLater);
    list.append(prompt);
    return prompt;
}

void EcritOpAutosDial::Demande(Fenetre1& registre)
{
    EcritOpAutosDial* prompt = EcritOpAutosDialDe(registre);
    prompt->ShowWithin(&registre);
    prompt->Get(registre);
}

void EcritOpAutosDial::Installe(Fenetre1Services& services)
{
    services.EcritOpAutos = [](Fenetre1& fenetre) { Demande(fenetre); };
}

void EcritOpAutosDial::Get(Fenetre1& registre)
{
    pcompte_ = &registre;
}

Fenetre1* EcritOpAutosDial::pcompte() const
{
    return pcompte_.data();
}

void EcritOpAutosDial::PushButton1_Action()
{
    // Hidden first: a long writing shows its progress over the account.
    Hide();
    // If the window is gone, pcompte gives null and nothing is written. The balance is recomputed
    // only when Ecrit returns true.
    if (Fenetre1* registre = pcompte(); registre && RattrapageOpAutos::Ecrit(*registre))
        registre->account().CalcSolde();
}

void EcritOpAutosDial::PushButton2_Action()
{
    // Cancel writes nothing; hiding leaves the prompt in the list for the next request from the
    // same window.
    Hide();
}

Canvas* EcritOpAutosDial::Canvas1() const
{
    return canvas1;
}

Label* EcritOpAutosDial::STerreur() const
{
    return stErreur;
}

PushButton* EcritOpAutosDial::PushButton1() const
{
    return pushButton1;
}

PushButton* EcritOpAutosDial::PushButton2() const
{
    return pushButton2;
}
