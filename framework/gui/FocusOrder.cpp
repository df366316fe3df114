/*
 * Collects the window's own Tab-taking controls with their frames mapped into window coordinates,
 * groups them into rows by vertical centre, and sorts each row by left edge. That one reading
 * order serves both FollowLayout, which chains the controls pairwise for Tab, and Opening, which
 * picks the first usable control. A push button there gives way to the window's enabled default
 * button.
 */
#include "framework/gui/FocusOrder.h"

#include <QList>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace framework {
namespace {

bool takesTab(const QWidget& widget)
{
    // StrongFocus and WheelFocus include the TabFocus bit, so they count; ClickFocus or NoFocus
    // alone do not.
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// A control of the window Tab stops at, not a part of a control that takes
// the keys itself, nor a control of a sheet or palette it holds.
bool isControl(const QWidget& widget, const QWidget& window)
{
    if (&widget == &window || widget.window() != &window || !takesTab(widget))
        return false;
    // If any ancestor below the window takes Tab itself, that ancestor owns this widget's keys, so
    // the widget is no stop of its own.
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &window; parent = parent->parentWidget()) {
        if (takesTab(*parent))
            return false;
    }
    return true;
}

struct Placed
{
    QWidget* control;
    QRect frame;
};

QList<Placed> placedControls(QWidget& window)
{
    QList<Placed> placed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Frames are mapped into window coordinates so that controls inside different containers
        // can be compared.
        if (isControl(*widget, window))
            placed.append({widget, QRect(widget->mapTo(&window, QPoint()), widget->size())});
    }
    return placed;
}

QList<QWidget*> readingOrder(QWidget& window)
{
    QList<Placed> placed = placedControls(window);
    const auto byCentre = [](const Placed& first, const Placed& second) {
        return first.frame.center().y() < second.frame.center().y();
    };
    const auto byLeft = [](const Placed& first, const Placed& second) { return first.frame.x() < second.frame.x(); };
    // The sort is stable, so controls with equal centres keep the order findChildren gave them.
    std::stable_sort(placed.begin(), placed.end(), byCentre);
    // Each row starts at the highest control not yet placed and takes those
    // within the tolerance below it.
    for (auto row = placed.begin(); row != placed.end();) {
        const int top = row->frame.center().y();
        // The tolerance is measured from the row's first control, not chained. For example, with
        // centres 10, 15, 19, 40 and tolerance 8, the rows are {10, 15}, {19}, {40}, because 19 -
        // 10 = 9.
        const auto end = std::find_if(row, placed.end(), [top](const Placed& each) {
            return each.frame.center().y() - top > FocusOrder::RowTolerance;
        });
        std::stable_sort(row, end, byLeft);
        row = end;
    }
    QList<QWidget*> order;
    order.reserve(placed.size());
    for (const Placed& each : std::as_const(placed))
        order.append(each.control);
    return order;
}

bool canTakeKeys(const QWidget& control, const QWidget& window)
{
    // isVisibleTo holds for a control that will show with its window, even while the window itself
    // is still hidden.
    return control.isVisibleTo(&window) && control.isEnabled();
}

QPushButton* defaultButton(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isDefault() && isControl(*button, window) && canTakeKeys(*button, window))
            return button;
    }
    return nullptr;
}

} // namespace

void FocusOrder::FollowLayout(QWidget& window)
{
    const QList<QWidget*> order = readingOrder(window);
    for (qsizetype index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(order[index - 1], order[index]);
}

QWidget* FocusOrder::Opening(QWidget& window)
{
    for (QWidget* control : readingOrder(window)) {
        if (!canTakeKeys(*control, window))
            continue;
        // Only when the first usable control is a push button is the default button looked for.
        // Without one, that first button is kept.
        if (qobject_cast<QPushButton*>(control)) {
            if (QPushButton* answer = defaultButton(window))
                return answer;
        }
        return control;
    }
    return nullptr;
}

} // namespace framework
