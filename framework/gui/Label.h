#pragma once

#include <QColor>
#include <QLabel>

namespace framework {

// A label: one line or several, opaque, not selectable.
class Label : public QLabel
{
    Q_OBJECT
public:
    Label(QWidget* parent, const QRect& frame, const QString& text);

    // Several lines wrap inside the label's frame; the label does not grow.
    void SetMultiline(bool multiline);
    void SetTextAlignment(Qt::Alignment alignment);
    // Size in pixels; 0 keeps the system's size.
    void SetTextSize(int size, bool bold = false);
    void SetTextColor(const QColor& color);
};

} // namespace framework
