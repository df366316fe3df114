/*
 * Builds the about window: a fixed modal dialog with a picture as its backdrop, three labels over
 * it, and a one-shot timer. The timer is created with the controls and closes the window after
 * 2000 ms, and a mouse press closes it earlier. Shared hands out the one instance. Version gives
 * the text that the top label shows and that the command line prints for --version.
 */
#include "app/apropos.h"

#include "framework/gui/Label.h"
#include "framework/gui/Resources.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/Timer.h"
#include "text/mDialogs.h"

using framework::Label;
using framework::Timer;

apropos::apropos() : Window(Kind::ModalDialog, 400, 300)
{
    SetTitle(QStringLiteral("Gestion"));
    // The title says nothing of the window to a screen reader.
    setAccessibleName(mDialogs::NomApropos());
    SetResizable(false);
    SetCloseBox(false);
    SetBackdrop(framework::Resources::TRVInfo2());
    _CreateControls0();
    // The window is centred after its controls are built, when its size no longer changes.
    CentreOnScreen();
}

apropos* apropos::Shared()
{
    return framework::SharedWindow<apropos>::Get();
}

QString apropos::Version()
{
    return QStringLiteral("v3.2.3b");
}

void apropos::_CreateControls0()
{
    // The texts stand on the picture: a flat fill behind them would cover it.
    staticText2 = new Label(Content(), QRect(302, 130, 94, 67), mDialogs::efProposDesc());
    staticText2->SetMultiline(true);
    staticText2->SetTextAlignment(Qt::AlignHCenter);
    staticText2->SetTextSize(11);
    staticText2->setAutoFillBackground(false);
    staticText2->SetTextColor(QColor(0, 255, 0));

    // The version label shows exactly what Version() returns.
    staticText1 = new Label(Content(), QRect(316, 82, 75, 41), Version());
    staticText1->SetMultiline(true);
    staticText1->SetTextAlignment(Qt::AlignHCenter);
    staticText1->SetTextSize(18, true);
    staticText1->setAutoFillBackground(false);
    staticText1->SetTextColor(QColor(255, 255, 0));

    staticText7 = new Label(Content(), QRect(9, 232, 382, 20), mDialogs::efTraducteur());
    staticText7->SetTextSize(12);
    staticText7->setAutoFillBackground(false);
    staticText7->SetTextColor(Qt::black);

    // In Single mode the timer fires once, 2000 ms on, and closes the window.
    timer1 = new Timer(this, 2000, Timer::Mode::Single, [this] { Timer1_Action(); });
}

Label* apropos::StaticText2() const
{
    return staticText2;
}

Label* apropos::StaticText1() const
{
    return staticText1;
}

Label* apropos::StaticText7() const
{
    return staticText7;
}

Timer* apropos::Timer1() const
{
    return timer1;
}

void apropos::Timer1_Action()
{
    Close();
}

bool apropos::Event_MouseDown(int, int)
{
    // Any press anywhere in the window closes it; the coordinates are not used.
    Close();
    return false;
}
