#pragma once

#include "framework/gui/PopupMenu.h"
#include "preferences/Preferences.h"

#include <QStringList>

// A sound pop-up of the preferences window: no sound, shown as "Aucun" and
// stored as "---", and the fourteen event sounds, no sound chosen. The six members edit the sound slots
// 0 to 5, each the slot of its index.
class Preferences::Son : public framework::PopupMenu
{
public:
    Son(QWidget* parent, const QRect& frame, int index);

    int Index() const;
    // The chosen row as the sound slot stores it.
    QString Value() const;

    // The fifteen rows as stored, "---" first.
    static const QStringList& Rangees();

private:
    int index_;
};
