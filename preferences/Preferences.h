#pragma once

#include "framework/gui/Window.h"

// The preferences window: one shared instance, shown modeless. It opens on
// the frame it had when it last closed.
class Preferences : public framework::Window
{
    Q_OBJECT
public:
    Preferences();

    static Preferences* Shared();

    bool _FileFermer_Action();
    void Event_Close() override;
};
