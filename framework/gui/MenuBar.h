#pragma once

#include "framework/gui/MenuItem.h"

class QMenuBar;
class QWidget;

namespace framework {

// The menu model of the program: its children are the menus of the bar.
// Each window that shows the menu gets a QMenuBar of its own, built from
// this one model and kept in step with it.
class MenuBar : public MenuItem
{
    Q_OBJECT
public:
    MenuBar();

    // The item of that name anywhere in the bar, or nullptr.
    MenuItem* Item(const QString& name) const;

    // Every item of every menu, in menu order (the menus themselves excluded).
    QList<MenuItem*> Items() const;

    // A menu bar widget showing this model. Its menus run the enabling pass
    // (AboutToShowMenu) before they open; a chosen item is reported by
    // Chosen. Within an open menu the items answer their shortcuts
    // themselves; elsewhere the application dispatches shortcuts.
    QMenuBar* CreateWidget(QWidget* parent);

signals:
    void AboutToShowMenu();
    void Chosen(framework::MenuItem* item);
};

} // namespace framework
