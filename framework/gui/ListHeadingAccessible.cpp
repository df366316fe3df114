/*
 * Gives a ListHeading to assistive technology as a column header through a factory installed with
 * Qt's accessibility. Each heading section becomes a child interface, made on first request and
 * registered with QAccessible. Their ids are kept in sections_ and deleted along with this
 * interface. The name, the press action and the focus child all follow the heading's current
 * column.
 */
#include "framework/gui/ListHeadingAccessible.h"

#include "framework/gui/ListHeading.h"
#include "framework/gui/ListHeadingSectionAccessible.h"

namespace framework {
namespace {

QAccessibleInterface* listHeadingInterface(const QString& className, QObject* object)
{
    // Any other class name gets null, so Qt's other factories answer for it.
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

ListHeadingAccessible::~ListHeadingAccessible()
{
    for (const QAccessible::Id id : std::as_const(sections_))
        QAccessible::deleteAccessibleInterface(id);
}

void ListHeadingAccessible::Install()
{
    // The static initializer runs once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(listHeadingInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

ListHeading* ListHeadingAccessible::heading() const
{
    // The widget is the ListHeading given to the constructor.
    return static_cast<ListHeading*>(widget());
}

QString ListHeadingAccessible::text(QAccessible::Text t) const
{
    // With no current column (-1), Title returns an empty name.
    if (t == QAccessible::Name)
        return heading()->Title(heading()->Current());
    return QAccessibleWidget::text(t);
}

QAccessible::State ListHeadingAccessible::state() const
{
    // Reached through the list, not by a focus policy of its own.
    QAccessible::State state = QAccessibleWidget::state();
    // Marked focusable because the heading is reached through its list rather than by a focus
    // policy of its own.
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

int ListHeadingAccessible::childCount() const
{
    return heading()->count();
}

QAccessibleInterface* ListHeadingAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A stored id whose interface was deleted yields null here. A new section is then made, and
    // its id replaces the old one in sections_.
    if (const auto known = sections_.constFind(index); known != sections_.cend()) {
        if (QAccessibleInterface* section = QAccessible::accessibleInterface(*known))
            return section;
    }
    auto* section = new ListHeadingSectionAccessible(heading(), index);
    sections_.insert(index, QAccessible::registerAccessibleInterface(section));
    return section;
}

int ListHeadingAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto section = sections_.cbegin(); section != sections_.cend(); ++section) {
        // Only sections already made can match; any other interface gives -1.
        if (QAccessible::accessibleInterface(section.value()) == child)
            return section.key();
    }
    return -1;
}

QAccessibleInterface* ListHeadingAccessible::focusChild() const
{
    // With no current column, the range check in child gives null.
    return heading()->hasFocus() ? child(heading()->Current()) : nullptr;
}

} // namespace framework
