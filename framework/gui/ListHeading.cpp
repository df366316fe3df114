#include "framework/gui/ListHeading.h"

#include "framework/core/Contrast.h"
#include "framework/gui/QtColor.h"
#include "framework/gui/ScreenReader.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace framework {
namespace {

// Seen at a glance, within a heading's margins.
constexpr int FocusFrameWidth = 2;

} // namespace

ListHeading::ListHeading(QWidget* list) : QHeaderView(Qt::Horizontal, list)
{
    // A click presses the heading: the keys, when here, go on from it.
    connect(this, &QHeaderView::sectionPressed, this, &ListHeading::setCurrent);
}

int ListHeading::Current() const
{
    return current_;
}

QString ListHeading::Title(int column) const
{
    if (!model() || column < 0)
        return {};
    const QString spoken = model()->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? model()->headerData(column, Qt::Horizontal).toString() : spoken;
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
    // The heading the keys are on is a child of the headings: told as the
    // control taking the keys, it is said at each move, not only read when
    // asked.
    if (!hasFocus() || current_ < 0)
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(current_);
    ScreenReader::Tell(focused);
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
    // Entered, the keys start on the column the list is sorted by, which
    // the eye finds by its arrow; back from another window or a menu, where
    // they were.
    const bool entered = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (entered || !shownColumns().contains(current_))
        current_ = enteringColumn();
    // Not the item view's: it would make a row of the list current.
    QWidget::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
    announce();
}

int ListHeading::enteringColumn() const
{
    const QList<int> columns = shownColumns();
    if (isSortIndicatorShown() && columns.contains(sortIndicatorSection()))
        return sortIndicatorSection();
    return columns.value(0, -1);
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
    // A frame of the style's focus colour, as a field holding the keys
    // shows: the style's own focus rectangle is drawn only once the keys
    // were moved by Tab (none at all for a window given them at its
    // opening), and faintly. The colour is taken darker or lighter where it
    // would not stand out from the heading, in a dark palette too.
    const Color background = FromQColor(palette().color(QPalette::Button));
    const QColor frame = ToQColor(Contrast::ReadableOn(FromQColor(palette().color(QPalette::Highlight)), background));
    painter->save();
    // The heading's label leaves the painter clipped to nothing.
    painter->setClipRect(rect);
    painter->setPen(QPen(frame, FocusFrameWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace framework
