/*
 * Exposes one column of a list's heading to a screen reader as a leaf column header. It keeps only
 * a guarded pointer to the heading and a column index, and reads the title, geometry and focus
 * from the heading each time it is asked, so nothing it reports can go stale. Once the heading is
 * destroyed the QPointer turns null, and every answer becomes empty or false.
 */
#include "framework/gui/ListHeadingSectionAccessible.h"

#include "framework/gui/ListHeading.h"

namespace framework {

ListHeadingSectionAccessible::ListHeadingSectionAccessible(ListHeading* heading, int column)
    : heading_(heading), column_(column)
{
}

bool ListHeadingSectionAccessible::isValid() const
{
    // The column is a logical index into the heading; a column at or beyond the heading's count
    // makes the interface invalid.
    return heading_ && column_ < heading_->count();
}

QObject* ListHeadingSectionAccessible::object() const
{
    // The section is not a QObject: all it reports comes from heading_.
    return nullptr;
}

QWindow* ListHeadingSectionAccessible::window() const
{
    return heading_ ? heading_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ListHeadingSectionAccessible::focusChild() const
{
    return nullptr;
}

QAccessibleInterface* ListHeadingSectionAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* ListHeadingSectionAccessible::parent() const
{
    return heading_ ? QAccessible::queryAccessibleInterface(heading_.data()) : nullptr;
}

QAccessibleInterface* ListHeadingSectionAccessible::child(int) const
{
    return nullptr;
}

int ListHeadingSectionAccessible::childCount() const
{
    return 0;
}

int ListHeadingSectionAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString ListHeadingSectionAccessible::text(QAccessible::Text t) const
{
    return heading_ && t == QAccessible::Name ? heading_->Title(column_) : QString();
}

void ListHeadingSectionAccessible::setText(QAccessible::Text, const QString&)
{
}

QRect ListHeadingSectionAccessible::rect() const
{
    if (!heading_ || heading_->isSectionHidden(column_))
        return {};
    // Built in viewport coordinates, spanning the viewport's full height. Qt wants screen
    // coordinates, so it is then mapped to global. For example, a section at viewport x 40 and 80
    // wide, in a viewport at global (300, 200) and 22 high, gives (340, 200, 80, 22).
    const QRect section(heading_->sectionViewportPosition(column_), 0, heading_->sectionSize(column_),
                        heading_->viewport()->height());
    return QRect(heading_->viewport()->mapToGlobal(section.topLeft()), section.size());
}

QAccessible::Role ListHeadingSectionAccessible::role() const
{
    return QAccessible::ColumnHeader;
}

QAccessible::State ListHeadingSectionAccessible::state() const
{
    QAccessible::State state;
    if (!heading_)
        return state;
    state.focusable = true;
    // Hidden when either the section or the whole heading is hidden.
    state.invisible = heading_->isSectionHidden(column_) || !heading_->isVisible();
    // Focused only while the heading holds the keys and this column is the heading's current one.
    state.focused = heading_->hasFocus() && heading_->Current() == column_;
    return state;
}

} // namespace framework
