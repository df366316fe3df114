#include "framework/gui/ListHeading.h"

#include "framework/gui/ListHeadingAccessible.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace framework {

ListHeading::ListHeading(QWidget* list) : QHeaderView(Qt::Horizontal, list)
{
    ListHeadingAccessible::Install();
    // A click presses the heading: the keys, when here, go on from it.
    connect(this, &QHeaderView::sectionPressed, this, &ListHeading::setCurrent);
}

int ListHeading::Current() const
{
    return current_;
}

QString ListHeading::Title(int column) const
{
    return model() && column >= 0 ? model()->headerData(column, Qt::Horizontal).toString() : QString();
}

void ListHeading::PressCurrent()
{
    if (current_ >= 0)
        emit sectionClicked(current_);
}

QList<int> ListHeading::shownColumns() const
{
    QList<int> columns;
    for (int visual = 0; visual < count(); ++visual) {
        const int column = logicalIndex(visual);
        if (!isSectionHidden(column))
            columns << column;
    }
    return columns;
}

void ListHeading::setCurrent(int column)
{
    if (column == current_)
        return;
    current_ = column;
    viewport()->update();
    announce();
}

void ListHeading::move(int step)
{
    const QList<int> columns = shownColumns();
    if (columns.isEmpty())
        return;
    const qsizetype at = columns.indexOf(current_);
    const qsizetype to = at < 0 ? 0 : std::clamp<qsizetype>(at + step, 0, columns.size() - 1);
    setCurrent(columns[to]);
}

void ListHeading::announce()
{
    // The heading the keys are on is the one a screen reader names.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void ListHeading::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        const QList<int> columns = shownColumns();
        switch (event->key()) {
        case Qt::Key_Left:
            move(-1);
            return;
        case Qt::Key_Right:
            move(1);
            return;
        case Qt::Key_Home:
            move(-int(columns.size()));
            return;
        case Qt::Key_End:
            move(int(columns.size()));
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PressCurrent();
            return;
        default:
            break;
        }
    }
    // The other keys go to the window, past the item view's own (its
    // keyboard search and cursor moves over the list's rows).
    QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void ListHeading::focusInEvent(QFocusEvent* event)
{
    if (!shownColumns().contains(current_))
        move(0);
    // Not the item view's: it would make a row of the list current.
    QWidget::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
}

void ListHeading::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
}

bool ListHeading::focusNextPrevChild(bool next)
{
    if (!next)
        return focusBeforeList();
    parentWidget()->setFocus(Qt::OtherFocusReason);
    return true;
}

bool ListHeading::focusBeforeList()
{
    // Qt's own walk would start from the headings' place in its chain; the
    // list's place is the one the window's order gave.
    QWidget* list = parentWidget();
    for (QWidget* widget = list->previousInFocusChain(); widget && widget != list;
         widget = widget->previousInFocusChain()) {
        const bool takesTab = (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (takesTab && widget->window() == window() && !widget->focusProxy() && !list->isAncestorOf(widget)
            && widget->isVisibleTo(window()) && widget->isEnabled()) {
            widget->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void ListHeading::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!hasFocus() || logicalIndex != current_)
        return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect.adjusted(2, 2, -2, -2);
    painter->save();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, this);
    painter->restore();
}

} // namespace framework
