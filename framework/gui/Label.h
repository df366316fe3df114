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
    // A colour of the label's own. On the palette's background, which the
    // label fills unless told not to before, it is taken darker or lighter
    // as far as it needs to read there, whatever the palette.
    void SetTextColor(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showTextColor();

    QColor textColor_;
    bool showingTextColor_ = false;
};

} // namespace framework
