/*
 * Builds QMenuBar widgets from the MenuItem tree two levels deep: the bar's children become menus,
 * and their children become actions or separators. Each menu and action follows its item's Changed
 * signal, so SetText and SetEnabled on the shared model reach every bar built from it.
 */
#include "framework/gui/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace framework {
namespace {

QAction::MenuRole roleOf(MenuItem::Kind kind)
{
    switch (kind) {
    case MenuItem::Kind::Quit:
        return QAction::QuitRole;
    case MenuItem::Kind::Preferences:
        return QAction::PreferencesRole;
    case MenuItem::Kind::About:
        return QAction::AboutRole;
    case MenuItem::Kind::Command:
        break;
    }
    // Command gets NoRole, so the platform leaves it where it is.
    return QAction::NoRole;
}

// Keeps an action showing its item; the action goes away with its menu.
void bindAction(QAction* action, MenuItem* item)
{
    auto update = [action, item] {
        action->setText(item->Text());
        action->setEnabled(item->Enabled());
    };
    update();
    // Shortcut and role are set once; only text and enabled state follow later Changed signals.
    action->setShortcut(item->KeyboardShortcut());
    // Active only while its menu is open: with the menus closed the
    // application recomputes the enabled states before it dispatches.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setMenuRole(roleOf(item->ItemKind()));
    // The action is the connection's context, so the connection ends when the action is destroyed
    // with its menu.
    QObject::connect(item, &MenuItem::Changed, action, update);
}

} // namespace

MenuBar::MenuBar() : MenuItem(QString(), QString())
{
}

MenuItem* MenuBar::Item(const QString& itemName) const
{
    // Menus are searched in order and the first match wins; the bar itself is never compared, as
    // Find starts at each menu.
    for (MenuItem* menu : Children()) {
        if (MenuItem* found = menu->Find(itemName))
            return found;
    }
    return nullptr;
}

QList<MenuItem*> MenuBar::Items() const
{
    QList<MenuItem*> items;
    for (MenuItem* menu : Children())
        items.append(menu->Children());
    return items;
}

QMenuBar* MenuBar::CreateWidget(QWidget* parent)
{
    auto* widget = new QMenuBar(parent);
    for (MenuItem* menuItem : Children()) {
        QMenu* menu = widget->addMenu(menuItem->Text());
        connect(menuItem, &MenuItem::Changed, menu, [menu, menuItem] { menu->setTitle(menuItem->Text()); });
        connect(menu, &QMenu::aboutToShow, this, &MenuBar::AboutToShowMenu);
        for (MenuItem* item : menuItem->Children()) {
            if (item->IsSeparator()) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(item->Text());
            bindAction(action, item);
            connect(action, &QAction::triggered, this, [this, item] { emit Chosen(item); });
        }
    }
    return widget;
}

} // namespace framework
