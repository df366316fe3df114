#pragma once

#include "framework/gui/Window.h"

namespace framework {
class Label;
class Timer;
} // namespace framework

// The about window: the program's picture, description, version and
// translator line. Shown at start-up and by the about item; it closes
// itself two seconds after it was created, or at the first click.
class apropos : public framework::Window
{
    Q_OBJECT
public:
    apropos();

    // The shared instance; creating it shows it.
    static apropos* Shared();
    // The version it shows, which the command line prints too.
    static QString Version();

    framework::Label* StaticText2() const;
    framework::Label* StaticText1() const;
    framework::Label* StaticText7() const;
    framework::Timer* Timer1() const;

    bool Event_MouseDown(int x, int y) override;

private:
    void _CreateControls0();
    void Timer1_Action();

    framework::Label* staticText2 = nullptr;
    framework::Label* staticText1 = nullptr;
    framework::Label* staticText7 = nullptr;
    framework::Timer* timer1 = nullptr;
};
