#pragma once

#include <QAccessibleWidget>

namespace framework {

class Canvas;

// What a screen reader is told of a drawing area: the role and the texts
// its window gave it (Canvas::SetAccessibleTexts), read afresh each time,
// else those of a plain widget.
class CanvasAccessible : public QAccessibleWidget
{
public:
    explicit CanvasAccessible(Canvas* canvas);

    // Makes the drawing areas use this interface; once is enough.
    static void Install();

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;

private:
    Canvas* canvas() const;
};

} // namespace framework
