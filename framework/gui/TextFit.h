#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace framework {

// Controls laid out at the design's sizes, grown where the desktop's font
// or scale makes a text larger than its control: no caption, box or label
// shows cut. A grown control pushes aside the controls it would now cover,
// and the area holding them grows with them.
class TextFit
{
public:
    // The size the control needs to show its whole text: its own size where
    // the text fits, larger where it does not; a control without a text of
    // its own keeps its size.
    static QSize Needed(const QWidget& control);

    // The frames of sibling controls once each has the size it needs
    // (needs, by control; its own frame's size when absent): each grows to
    // the right and downwards; a control beside or below one that grew is
    // moved as far as it must to keep clear of it (the gap it had, up to a
    // few pixels); a control that held another grows around it. Only the
    // frames that change are returned.
    static QHash<QWidget*, QRect> Arrange(const QList<QWidget*>& controls, const QHash<QWidget*, QSize>& needs);

    // A widget that lays out child widgets of its own, as opposed to a
    // control whose children are its parts.
    static bool IsArea(const QWidget& widget);

    // Fits the controls of the area, and of the areas within it, first
    // within them; returns the size the area needs to hold its controls with
    // the margins they had, its own size when that is enough.
    static QSize FitArea(QWidget* area);
};

} // namespace framework
