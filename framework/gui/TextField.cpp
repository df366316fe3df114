#include "framework/gui/TextField.h"

namespace framework {

TextField::TextField(QWidget* parent, const QRect& frame, const QString& text) : QLineEdit(text, parent)
{
    setGeometry(frame);
}

void TextField::SetTextColors(const QColor& text, const QColor& background)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
}

} // namespace framework
