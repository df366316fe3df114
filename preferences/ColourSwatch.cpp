#include "preferences/ColourSwatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace preferences {

ColourSwatch::ColourSwatch(QWidget* parent, const QRect& frame) : QWidget(parent)
{
    setGeometry(frame);
    setCursor(Qt::PointingHandCursor);
}

framework::Color ColourSwatch::FillColor() const
{
    return fill;
}

void ColourSwatch::SetFillColor(framework::Color colour)
{
    fill = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(fill.red(), fill.green(), fill.blue()));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourSwatch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
}

} // namespace preferences
