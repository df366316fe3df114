#include "framework/gui/Line.h"

namespace framework {

Line::Line(QWidget* parent, const QPoint& from, const QPoint& to, const QColor& color) : QWidget(parent)
{
    // A line from (0, 83) to (4, 83) covers four pixels: the end point is
    // where the pen stops.
    const QPoint topLeft(qMin(from.x(), to.x()), qMin(from.y(), to.y()));
    setGeometry(QRect(topLeft, QSize(qMax(1, qAbs(to.x() - from.x())), qMax(1, qAbs(to.y() - from.y())))));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace framework
