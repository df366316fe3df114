#pragma once

#include "framework/gui/Window.h"

#include <QPointer>

class Fenetre1;
struct Fenetre1Services;

namespace framework {
class Canvas;
class Label;
class PushButton;
} // namespace framework

// The sheet that asks, over a register window whose automatic operations
// are due for two months or more, whether to write them: "OK" writes every
// due month into that account and recomputes its balances, "Annuler" only
// hides the sheet. Neither blocks the opening of the account.
//
// Each register window has a prompt of its own, bound to it, so that an
// answer can only ever act on the account it was asked about.
class EcritOpAutosDial : public framework::Window
{
    Q_OBJECT
public:
    EcritOpAutosDial();

    // The prompt of registre, made on first use; it goes when the register
    // window closes.
    static EcritOpAutosDial* EcritOpAutosDialDe(Fenetre1& registre);
    // Shows the prompt over the register window and binds it, without
    // waiting for the answer.
    static void Demande(Fenetre1& registre);
    // Gives the register windows their prompt.
    static void Installe(Fenetre1Services& services);

    void Get(Fenetre1& registre);
    // The register window the prompt asks about; nullptr once it is gone.
    Fenetre1* pcompte() const;

    framework::Canvas* Canvas1() const;
    framework::Label* STerreur() const;
    framework::PushButton* PushButton1() const;
    framework::PushButton* PushButton2() const;

    void PushButton1_Action();
    void PushButton2_Action();

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    QPointer<Fenetre1> pcompte_;

    framework::Canvas* canvas1 = nullptr;
    framework::Label* stErreur = nullptr;
    framework::PushButton* pushButton1 = nullptr;
    framework::PushButton* pushButton2 = nullptr;
};
