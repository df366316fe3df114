#pragma once

#include <QColor>
#include <QWidget>

namespace framework {

// A straight horizontal or vertical line between two points of its window,
// one pixel wide.
class Line : public QWidget
{
    Q_OBJECT
public:
    Line(QWidget* parent, const QPoint& from, const QPoint& to, const QColor& color = Qt::black);
};

} // namespace framework
