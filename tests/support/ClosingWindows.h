#pragma once

#include "register_window/Fenetre1.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace test_support {

// A register window a test is done with closes without asking about its
// changes; nothing when it is gone or closed already.
inline void fermeSansQuestion(Fenetre1* fenetre)
{
    if (!fenetre || fenetre->IsClosed())
        return;
    fenetre->account().OublieModifications();
    fenetre->Close();
}

// The register windows a test opened close so, and go.
template <class Fenetre>
void fermeSansQuestion(const QList<QPointer<Fenetre>>& fenetres)
{
    for (const QPointer<Fenetre>& fenetre : fenetres)
        fermeSansQuestion(fenetre.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace test_support
