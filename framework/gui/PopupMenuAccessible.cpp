/*
 * Gives PopupMenu an accessible interface of role ComboBox: Value is the selected row's text, the
 * list view is the one child, and the show-menu and press actions toggle the list. Install
 * registers a factory that Qt's accessibility asks for each object; it answers only for PopupMenu.
 */
#include "framework/gui/PopupMenuAccessible.h"

#include "framework/gui/PopupMenu.h"

#include <QAbstractItemView>

namespace framework {
namespace {

QAccessibleInterface* popupMenuInterface(const QString& className, QObject* object)
{
    // The class name must match exactly, so a subclass of PopupMenu is not served by this factory.
    if (className != QLatin1String(PopupMenu::staticMetaObject.className()))
        return nullptr;
    auto* menu = qobject_cast<PopupMenu*>(object);
    return menu ? new PopupMenuAccessible(menu) : nullptr;
}

} // namespace

PopupMenuAccessible::PopupMenuAccessible(PopupMenu* menu) : QAccessibleWidget(menu, QAccessible::ComboBox)
{
}

void PopupMenuAccessible::Install()
{
    // The function-local static runs the lambda once, so repeated Install calls register the
    // factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(popupMenuInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

PopupMenu* PopupMenuAccessible::menu() const
{
    return static_cast<PopupMenu*>(widget());
}

QString PopupMenuAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return menu()->Text();
    // The accessible name the window gave, else the label set as buddy.
    return QAccessibleWidget::text(t);
}

// The rows, while the menu is open, are its one child, as Qt's own pop-up
// shows them.
int PopupMenuAccessible::childCount() const
{
    return menu()->view() ? 1 : 0;
}

QAccessibleInterface* PopupMenuAccessible::child(int index) const
{
    return index == 0 && menu()->view() ? QAccessible::queryAccessibleInterface(menu()->view()) : nullptr;
}

int PopupMenuAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && menu()->view() && child->object() == menu()->view() ? 0 : -1;
}

QStringList PopupMenuAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void PopupMenuAccessible::doAction(const QString& actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        // showPopup is PopupMenu's override, so AboutToChoose is emitted before the list opens.
        if (menu()->view() && menu()->view()->isVisible())
            menu()->hidePopup();
        else
            menu()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

} // namespace framework
