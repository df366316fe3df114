#include "framework/gui/ListHeadingAccessible.h"

#include "framework/gui/ListHeading.h"

namespace framework {
namespace {

QAccessibleInterface* listHeadingInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(ListHeading::staticMetaObject.className()))
        return nullptr;
    auto* heading = qobject_cast<ListHeading*>(object);
    return heading ? new ListHeadingAccessible(heading) : nullptr;
}

} // namespace

ListHeadingAccessible::ListHeadingAccessible(ListHeading* heading)
    : QAccessibleWidget(heading, QAccessible::ColumnHeader)
{
}

void ListHeadingAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(listHeadingInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

ListHeading* ListHeadingAccessible::heading() const
{
    return static_cast<ListHeading*>(widget());
}

QString ListHeadingAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return heading()->Title(heading()->Current());
    return QAccessibleWidget::text(t);
}

QAccessible::State ListHeadingAccessible::state() const
{
    // Reached through the list, not by a focus policy of its own.
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return state;
}

QStringList ListHeadingAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ListHeadingAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction()) {
        heading()->PressCurrent();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

} // namespace framework
