#pragma once

#include "framework/gui/PopupMenu.h"
#include "tests/support/KnownSettings.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QStringList>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <string>

namespace test_support {

// The gestures by which a user chooses a row of a closed pop-up menu: a
// click that opens it, the wheel turned over it, a key while it has the
// focus.
enum class Geste { Clic, Molette, Touche };

inline const Geste tousLesGestes[] = {Geste::Clic, Geste::Molette, Geste::Touche};

inline const char* nomDuGeste(Geste geste)
{
    const char* const noms[] = {"click", "wheel", "key"};
    return noms[static_cast<int>(geste)];
}

// Makes the gesture on menu, leaving it closed: the wheel and the key
// (End) choose the next and the last row.
inline void fait(framework::PopupMenu& menu, Geste geste)
{
    switch (geste) {
    case Geste::Clic:
        clique(&menu);
        menu.hidePopup();
        break;
    case Geste::Molette: {
        const QPointF centre = QRectF(menu.rect()).center();
        QWheelEvent wheel(centre, menu.mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&menu, &wheel);
        break;
    }
    case Geste::Touche:
        menu.setFocus();
        touche(menu.window(), Qt::Key_End);
        break;
    }
}

// Each gesture on each of an entry form's three menus (natures, categories,
// libelles) finds the entries the preferences added since: each menu is
// refilled by each of its own gestures, as one refill fills all three and
// would hide a menu whose gestures refill nothing.
template <class Form>
void chaqueGesteRemplitSonMenu(const Form& form)
{
    struct Menu
    {
        const char* nom;
        framework::PopupMenu* (Form::*menu)() const;
    };
    const Menu menus[] = {{"nature", &Form::MenuType},
                          {"category", &Form::MenuCategorie},
                          {"libelle", &Form::MenuLibelle}};
    int ajouts = 0;
    for (const Menu& each : menus) {
        for (const Geste geste : tousLesGestes) {
            SCOPED_TRACE(std::string(each.nom) + " by " + nomDuGeste(geste));
            framework::PopupMenu* menu = (form.*each.menu)();
            // From the last row, the wheel and End choose the entry added
            // only if the menu holds it before they move: a choice's own
            // refill comes too late.
            menu->SetListIndex(menu->ListCount() - 1);
            const QString nom = QStringLiteral("Ajout %1").arg(++ajouts);
            known_settings::natures(routines::ListeNature + QStringList{nom});
            known_settings::categories(routines::ListeCategories + QStringList{nom});
            known_settings::libelles(routines::ListeLibelles
                                     + QStringList{nom + QStringLiteral("\tLoisirs\tCarte\t \t ")});
            fait(*menu, geste);
            EXPECT_TRUE(menu->Rows().contains(nom)) << menu->Rows().join(u',').toStdString();
            if (geste != Geste::Clic)
                EXPECT_EQ(menu->Text(), nom);
        }
    }
}

} // namespace test_support
