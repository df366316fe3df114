#include "framework/gui/Label.h"

#include "framework/gui/Fonts.h"

namespace framework {

Label::Label(QWidget* parent, const QRect& frame, const QString& text) : QLabel(text, parent)
{
    setGeometry(frame);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void Label::SetMultiline(bool multiline)
{
    setWordWrap(multiline);
}

void Label::SetTextAlignment(Qt::Alignment alignment)
{
    setAlignment(alignment | Qt::AlignTop);
}

void Label::SetTextSize(int size, bool bold)
{
    setFont(Fonts::System(size, bold));
}

void Label::SetTextColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

} // namespace framework
