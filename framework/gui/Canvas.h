#pragma once

#include "framework/core/Color.h"

#include <QAccessible>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QPainter;

namespace framework {

// A drawing area: its backdrop picture at the top left, then whatever its
// paint handler draws over it. Clicks go on to the window.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent, const QRect& frame = {});

    void SetBackdrop(const QPixmap& picture);
    QPixmap Backdrop() const;
    // What the area is drawn on: the backdrop's mean colour, else the
    // palette's window colour.
    Color BackdropColor() const;
    void SetPaintHandler(std::function<void(QPainter&)> handler);
    // A thin line around the whole area, over everything else.
    void SetFramed(bool framed);

    // What a screen reader is told of a drawing made from data the area
    // does not hold, a chart: announced as role, with the texts (name,
    // description...) that texts gives, asked at each reading so that they
    // tell what is drawn now. An empty text leaves the widget's own.
    void SetAccessibleTexts(QAccessible::Role role, std::function<QString(QAccessible::Text)> texts);
    QAccessible::Role AccessibleRole() const;
    QString AccessibleText(QAccessible::Text text) const;

    // The platform's caution icon, drawn at a point of the painter.
    static void DrawCautionIcon(QPainter& painter, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap backdrop_;
    std::function<void(QPainter&)> paintHandler_;
    bool framed_ = false;
    // A plain area of a window is a mere grouping of its controls.
    QAccessible::Role accessibleRole_ = QAccessible::Client;
    std::function<QString(QAccessible::Text)> accessibleTexts_;
};

} // namespace framework
