#pragma once

#include <QLineEdit>

namespace framework {

// A one-line text field at a fixed place.
class TextField : public QLineEdit
{
    Q_OBJECT
public:
    TextField(QWidget* parent, const QRect& frame, const QString& text = {});

    // Colours of the field's own: the text is taken darker or lighter as far
    // as it needs to read on the background.
    void SetTextColors(const QColor& text, const QColor& background);
};

} // namespace framework
