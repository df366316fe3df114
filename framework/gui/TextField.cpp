#include "framework/gui/TextField.h"

#include "framework/core/Contrast.h"
#include "framework/gui/QtColor.h"

namespace framework {

TextField::TextField(QWidget* parent, const QRect& frame, const QString& text) : QLineEdit(text, parent)
{
    setGeometry(frame);
}

void TextField::SetTextColors(const QColor& text, const QColor& background)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, ToQColor(Contrast::ReadableOn(FromQColor(text), FromQColor(background))));
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
}

} // namespace framework
