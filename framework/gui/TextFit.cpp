#include "framework/gui/TextFit.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <algorithm>
#include <utility>

namespace framework {
namespace {

// Kept between a control and the one it pushes, when they had more.
constexpr int LargestGap = 6;
// A chain of pushes longer than this is a cycle of containers; it stops.
constexpr int MovesPerControl = 16;
// A font's ascent and descent are each rounded up to whole pixels: a line
// is up to a pixel taller than its letters reach, and a control that short
// of it shows them whole.
constexpr int LineRounding = 1;

// The size a control needs, where it is not its own, less what the
// rounding of the line's height adds.
QSize beyondRounding(const QSize& own, const QSize& needed)
{
    return {needed.width(), needed.height() - LineRounding > own.height() ? needed.height() : own.height()};
}

// Where the style draws a button's caption, in the button's coordinates.
QRect captionRect(const QAbstractButton& button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return button.style()->subElementRect(element, &option, &button);
}

QSize neededByButton(const QAbstractButton& button, QStyle::SubElement element)
{
    if (button.text().isEmpty())
        return button.size();
    const QSize text = QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text());
    const QSize frame = button.size() - captionRect(button, element).size();
    const QSize needed = beyondRounding(button.size(), text + frame);
    if (needed.width() <= button.width() || element != QStyle::SE_PushButtonContents)
        return button.size().expandedTo(needed);
    // A push button widened for its caption leaves the style's margin on
    // either side of it, as its own buttons do, rather than touching its edges.
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    return button.size().expandedTo(needed + QSize(margin, 0));
}

bool sharesRows(const QRect& first, const QRect& second)
{
    return first.top() <= second.bottom() && second.top() <= first.bottom();
}

bool sharesColumns(const QRect& first, const QRect& second)
{
    return first.left() <= second.right() && second.left() <= first.right();
}

// A control's frame before and after it grew or moved.
struct Change
{
    QRect before;
    QRect after;
};

// The frame of a control that held another, grown to hold it still with
// the margins it had around it.
QRect holding(const QRect& container, const Change& change)
{
    const auto& [before, after] = change;
    QRect grown = container;
    grown.setRight(std::max(container.right(), after.right() + container.right() - before.right()));
    grown.setBottom(std::max(container.bottom(), after.bottom() + container.bottom() - before.bottom()));
    return grown;
}

// How far a control beside or below one that changed must move, right and
// down, to keep clear of it.
QPoint push(const QRect& other, const Change& change)
{
    const auto& [before, after] = change;
    if (other.left() > before.right() && sharesRows(other, after)) {
        const int gap = std::min(other.left() - before.right() - 1, LargestGap);
        return {std::max(0, after.right() + 1 + gap - other.left()), 0};
    }
    if (other.top() > before.bottom() && sharesColumns(other, after)) {
        const int gap = std::min(other.top() - before.bottom() - 1, LargestGap);
        return {0, std::max(0, after.bottom() + 1 + gap - other.top())};
    }
    return {};
}

} // namespace

bool TextFit::IsArea(const QWidget& widget)
{
    if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLabel*>(&widget)
        || qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget)
        || qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QLineEdit*>(&widget)
        || qobject_cast<const QTabBar*>(&widget) || qobject_cast<const QMenuBar*>(&widget))
        return false;
    return !widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

QSize TextFit::Needed(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty())
            return label->size();
        if (label->wordWrap())
            return label->size().expandedTo(
                beyondRounding(label->size(), {label->width(), label->heightForWidth(label->width())}));
        return label->size().expandedTo(beyondRounding(label->size(), label->sizeHint()));
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control))
        return neededByButton(*box, QStyle::SE_CheckBoxContents);
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control))
        return neededByButton(*radio, QStyle::SE_RadioButtonContents);
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return neededByButton(*button, QStyle::SE_PushButtonContents);
    return control.size();
}

QHash<QWidget*, QRect> TextFit::Arrange(const QList<QWidget*>& controls, const QHash<QWidget*, QSize>& needs)
{
    QHash<QWidget*, QRect> frames;
    QList<std::pair<QWidget*, Change>> changes;
    for (QWidget* control : controls) {
        const QRect before = control->geometry();
        const QSize need = needs.value(control, before.size()).expandedTo(before.size());
        frames.insert(control, QRect(before.topLeft(), need));
        if (need != before.size())
            changes.append({control, {before, frames.value(control)}});
    }
    QHash<QWidget*, int> moves;
    while (!changes.isEmpty()) {
        const auto [changed, change] = changes.takeFirst();
        for (QWidget* other : controls) {
            const QRect frame = frames.value(other);
            if (other == changed || change.before.contains(frame) || moves.value(other) >= MovesPerControl)
                continue;
            QRect moved = frame;
            if (frame.contains(change.before))
                moved = holding(frame, change);
            else if (!frame.intersects(change.before))
                moved.translate(push(frame, change));
            if (moved == frame)
                continue;
            frames.insert(other, moved);
            ++moves[other];
            changes.append({other, {frame, moved}});
        }
    }
    QHash<QWidget*, QRect> changed;
    for (QWidget* control : controls) {
        if (frames.value(control) != control->geometry())
            changed.insert(control, frames.value(control));
    }
    return changed;
}

QSize TextFit::FitArea(QWidget* area)
{
    QList<QWidget*> controls;
    QHash<QWidget*, QSize> needs;
    for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child->isHidden())
            continue;
        controls << child;
        needs.insert(child, IsArea(*child) ? FitArea(child) : Needed(*child));
    }
    QSize need = area->size();
    const QHash<QWidget*, QRect> frames = Arrange(controls, needs);
    for (auto frame = frames.cbegin(); frame != frames.cend(); ++frame) {
        const QRect before = frame.key()->geometry();
        const QRect& after = frame.value();
        // The right and bottom margins the control had, none when it stood
        // past the area's edge.
        const int right = std::max(0, area->width() - 1 - before.right());
        const int bottom = std::max(0, area->height() - 1 - before.bottom());
        if (after.right() > before.right())
            need.setWidth(std::max(need.width(), after.right() + 1 + right));
        if (after.bottom() > before.bottom())
            need.setHeight(std::max(need.height(), after.bottom() + 1 + bottom));
        frame.key()->setGeometry(after);
    }
    return need;
}

} // namespace framework
