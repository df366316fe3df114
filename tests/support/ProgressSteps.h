#pragma once

#include "framework/gui/ProgressWindow.h"

#include <QApplication>
#include <QList>
#include <QMetaObject>
#include <QProgressDialog>
#include <QPushButton>
#include <QString>

namespace test_support {

// One step a progress window showed: its text, whether Annuler could be
// pressed, and where the bar stood.
struct Etape
{
    QString text;
    bool cancel = false;
    int bar = 0;

    bool operator==(const Etape&) const = default;
};

// For fixtures that watch long work in place of a user: records every step
// shown once observe() is called, and presses Annuler at the step numbered
// stopAt (counted from 1; 0 never).
class ProgressSteps
{
protected:
    void observe(int stopAt = 0)
    {
        framework::ProgressWindow::SetObserver([this, stopAt](framework::ProgressWindow& window, int step) {
            etapes.append({window.Text(), window.HasCancelButton() && window.IsVisible(), step});
            if (etapes.size() == stopAt)
                window.Cancel();
        });
    }

    // As observe(), but Annuler is clicked as a user's click that comes in
    // just after the step numbered after was shown: it waits among the
    // events until the work next lets them through, and then lands on
    // whatever Annuler button is showing.
    void observeLateAnnuler(int after)
    {
        framework::ProgressWindow::SetObserver([this, after](framework::ProgressWindow& window, int step) {
            etapes.append({window.Text(), window.HasCancelButton() && window.IsVisible(), step});
            if (etapes.size() == after)
                QMetaObject::invokeMethod(qApp, &ProgressSteps::clickAnnuler, Qt::QueuedConnection);
        });
    }

    static void clickAnnuler()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            auto* annuler = dialog ? dialog->findChild<QPushButton*>() : nullptr;
            if (annuler && annuler->isVisible())
                annuler->click();
        }
    }

    QList<Etape> etapes;
};

} // namespace test_support
