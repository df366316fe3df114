#pragma once

#include "framework/gui/ProgressWindow.h"

#include <QList>
#include <QString>

// One step a progress window showed: its text, and whether Annuler could be
// pressed.
struct Etape
{
    QString text;
    bool cancel = false;
};

// For fixtures that watch long work in place of a user: records every step
// shown once observe() is called, and presses Annuler at the step numbered
// stopAt (counted from 1; 0 never).
class ProgressSteps
{
protected:
    void observe(int stopAt = 0)
    {
        framework::ProgressWindow::SetObserver([this, stopAt](framework::ProgressWindow& window, int) {
            etapes.append({window.Text(), window.HasCancelButton() && window.IsVisible()});
            if (etapes.size() == stopAt)
                window.Cancel();
        });
    }

    QList<Etape> etapes;
};
