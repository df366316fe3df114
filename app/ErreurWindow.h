#pragma once

#include "framework/gui/Window.h"

namespace framework {
class Canvas;
class Label;
class PushButton;
} // namespace framework

// The error sheet: one instance for the whole program, shown over the
// window where a fault happened, hidden (not closed) by its "OK".
class ErreurWindow : public framework::Window
{
    Q_OBJECT
public:
    ErreurWindow();

    static ErreurWindow* Shared();
    // Makes Erreurs::ErreurStr play the alert sound and show this sheet.
    static void InstallReporter();

    void Initialisation(const QString& message);

    framework::PushButton* PushButton1() const;
    framework::Label* STerreur() const;
    framework::Canvas* Canvas1() const;

private:
    void _CreateControls0();
    void PushButton1_Action();

    framework::PushButton* pushButton1 = nullptr;
    framework::Label* stErreur = nullptr;
    framework::Canvas* canvas1 = nullptr;
};
