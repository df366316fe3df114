#pragma once

#include "framework/gui/Window.h"

#include <QPointer>

class Fenetre1;

namespace framework {
class Label;
class PushButton;
class TextField;
} // namespace framework

// The find palette: a floating window in which the user types the text to
// find in a register. One palette serves every register window; it works
// for the one that opened it last (Get), whose own last search it shows.
// OK searches that window from its first row and hides the palette; the
// close button and Escape destroy it and the next find command makes a new
// one.
class DialChercher : public framework::Window
{
    Q_OBJECT
public:
    DialChercher();

    // The shared palette, created (and shown) when there is none.
    static DialChercher* Shared();

    // Binds the palette to compte and shows compte's last search, selected
    // so that typing replaces it.
    void Get(Fenetre1* compte);

    // The register window searched; null once that window is gone.
    QPointer<Fenetre1> pCompte;

    framework::Label* StaticText1() const;
    framework::TextField* FieldChercher() const;
    framework::Label* StaticText2() const;
    framework::PushButton* PushButton1() const;

    void Event_Activate() override;
    void PushButton1_Action();

protected:
    // Escape closes the palette as its close button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _CreateControls0();

    framework::Label* staticText1 = nullptr;
    framework::TextField* fieldChercher = nullptr;
    framework::Label* staticText2 = nullptr;
    framework::PushButton* pushButton1 = nullptr;
};
