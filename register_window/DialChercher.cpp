/*
 * Provides one shared floating find palette. Get binds it to a register window and fills the field
 * with that window's last search, selected. OK copies the text back into the window, resets its
 * search index, runs SearchOn and hides the palette. Escape without modifiers closes it, and
 * activation returns focus to the field.
 */
#include "register_window/DialChercher.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/TextField.h"
#include "register_window/Fenetre1.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"
#include "text/mSaisie.h"

#include <QKeyEvent>

using framework::Label;
using framework::PushButton;
using framework::TextField;

namespace {

// Longest part of the previous search that a new binding selects.
constexpr int LongueurSelection = 255;

} // namespace

DialChercher::DialChercher() : Window(Kind::Floating, 300, 154)
{
    SetTitle(mSaisie::TitreChercher());
    SetResizable(false);
    SetMinimumContentSize(64, 64);
    // Shown by the find command only, already above its register window.
    SetVisibleAtCreation(false);
    // Keeps the title, close and minimize buttons and removes maximize, in keeping with the fixed
    // size.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                    | Qt::WindowMinimizeButtonHint)
                   & ~Qt::WindowMaximizeButtonHint);
    _CreateControls0();
}

DialChercher* DialChercher::Shared()
{
    return framework::SharedWindow<DialChercher>::Get();
}

void DialChercher::_CreateControls0()
{
    staticText1 = new Label(Content(), QRect(19, 12, 100, 20), mDialogs::efRechercher());
    staticText1->SetTextSize(12);

    fieldChercher = new TextField(Content(), QRect(19, 39, 262, 25));
    fieldChercher->setFont(framework::Fonts::System(12));
    fieldChercher->setAccessibleName(mDialogs::efTexteRecherche());

    staticText2 = new Label(Content(), QRect(19, 73, 253, 20), mDialogs::efCommentRecherche());
    staticText2->SetTextSize(12);

    pushButton1 = new PushButton(Content(), QRect(210, 112, 71, 20), routines::bOK());
    pushButton1->setFont(framework::Fonts::System(12));
    pushButton1->SetDefault(true);
    // Gives the label the letter r, which leads to the field, and the OK button the letter o.
    framework::AccessLetter::Give(*staticText1, u'r', fieldChercher);
    framework::AccessLetter::Give(*pushButton1, u'o');
    connect(pushButton1, &PushButton::clicked, this, &DialChercher::PushButton1_Action);

    fieldChercher->setFocus();
}

void DialChercher::Get(Fenetre1* compte)
{
    pCompte = compte;
    fieldChercher->setText(compte ? compte->gLastSearch : QString());
    // Selecting the prefilled text lets typing replace it; the length caps the selection at that
    // many characters.
    fieldChercher->setSelection(0, LongueurSelection);
}

Label* DialChercher::StaticText1() const
{
    return staticText1;
}

TextField* DialChercher::FieldChercher() const
{
    return fieldChercher;
}

Label* DialChercher::StaticText2() const
{
    return staticText2;
}

PushButton* DialChercher::PushButton1() const
{
    return pushButton1;
}

void DialChercher::Event_Activate()
{
    // Returns focus to the field each time the palette is activated, so the user can type at once.
    fieldChercher->setFocus();
}

void DialChercher::keyPressEvent(QKeyEvent* event)
{
    // Only plain Escape closes the palette; other keys, and Escape with modifiers, go to the base
    // window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Close();
        return;
    }
    Window::keyPressEvent(event);
}

void DialChercher::PushButton1_Action()
{
    // The register window may have been closed since it opened the palette.
    if (Fenetre1* compte = pCompte; compte && !compte->IsClosed()) {
        // Resets the window's search index before SearchOn, and stores the text as its last search
        // for the next Get.
        compte->indexRecherche = 0;
        compte->gLastSearch = fieldChercher->text();
        compte->SearchOn();
    }
    Hide();
}
