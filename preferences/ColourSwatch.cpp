/*
 * A focusable button that paints itself in one fill colour with a black border and a dotted ring
 * while it has focus, and reports a left press as MouseDown at the point in its own coordinates;
 * Return or Enter without modifiers clicks it, and other keys go to the base button.
 */
#include "preferences/ColourSwatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace preferences {

ColourSwatch::ColourSwatch(QWidget* parent, const QRect& frame) : QAbstractButton(parent)
{
    setGeometry(frame);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

framework::Color ColourSwatch::FillColor() const
{
    return fill_;
}

void ColourSwatch::SetFillColor(framework::Color colour)
{
    fill_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(fill_.red(), fill_.green(), fill_.blue()));
    painter.setPen(Qt::black);
    // Inset by one so the right and bottom edges of the border fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // Dots of black on white read over any colour the swatch holds.
        const QRect ring = rect().adjusted(3, 3, -4, -4);
        painter.setPen(Qt::white);
        painter.drawRect(ring);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(ring);
    }
}

void ColourSwatch::mousePressEvent(QMouseEvent* event)
{
    // The picker opens as the button goes down, not as a button's click
    // on release.
    if (event->button() != Qt::LeftButton) {
        // Other buttons are ignored, so the press passes on to the parent.
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
}

void ColourSwatch::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && !event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace preferences
