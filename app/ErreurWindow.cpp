/*
 * Builds the program's single error sheet and installs it as the reporter Erreurs calls. The sheet
 * is made fixed in size, with no close box, and hidden at creation. Before each showing,
 * Initialisation puts the message in the label and the accessible name. Its OK button only hides
 * it, so the next error reuses the same instance.
 */
#include "app/ErreurWindow.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Resources.h"
#include "framework/gui/SharedWindow.h"
#include "settings/Settings.h"
#include "text/Erreurs.h"
#include "text/RoutinesTexts.h"

using framework::Canvas;
using framework::Label;
using framework::PushButton;

ErreurWindow::ErreurWindow() : Window(Kind::Sheet, 502, 144)
{
    SetResizable(false);
    SetCloseBox(false);
    SetVisibleAtCreation(false);
    _CreateControls0();
}

ErreurWindow* ErreurWindow::Shared()
{
    return framework::SharedWindow<ErreurWindow>::Get();
}

void ErreurWindow::InstallReporter()
{
    // Each report plays the alert sound, fills the sheet, then shows it within the given window.
    // The qobject_cast yields null when that object is not a framework Window.
    Erreurs::SetReporter([](const QString& message, QObject* window) {
        Erreurs::JoueSon(routines::gSonorisation.value(routines::SonAlerte));
        ErreurWindow* sheet = Shared();
        sheet->Initialisation(message);
        sheet->ShowWithin(qobject_cast<Window*>(window));
    });
}

void ErreurWindow::_CreateControls0()
{
    // OK is the default button, with "o" as its access letter.
    pushButton1 = new PushButton(Content(), QRect(413, 109, 69, 20), routines::bOK());
    pushButton1->SetDefault(true);
    pushButton1->setFont(framework::Fonts::System(12));
    connect(pushButton1, &PushButton::clicked, this, &ErreurWindow::PushButton1_Action);
    framework::AccessLetter::Give(*pushButton1, u'o');

    stErreur = new Label(Content(), QRect(74, 34, 354, 68), QStringLiteral("Erreur"));
    stErreur->SetMultiline(true);
    stErreur->SetTextAlignment(Qt::AlignHCenter);
    stErreur->SetTextSize(12);
    stErreur->SetTextColor(Qt::black);

    canvas1 = new Canvas(Content(), QRect(7, 12, 55, 53));
    canvas1->SetBackdrop(framework::Resources::Piggysmall());
}

void ErreurWindow::Initialisation(const QString& message)
{
    // The label's text is replaced on every report, so a message never stays behind from an
    // earlier error.
    stErreur->setText(message);
    // The sheet has no title: a screen reader names it by its message.
    setAccessibleName(message);
}

PushButton* ErreurWindow::PushButton1() const
{
    return pushButton1;
}

Label* ErreurWindow::STerreur() const
{
    return stErreur;
}

Canvas* ErreurWindow::Canvas1() const
{
    return canvas1;
}

void ErreurWindow::PushButton1_Action()
{
    // Hiding keeps the instance that Shared returns, ready for the next message.
    Hide();
}
