/*
 * A QLabel with a fixed frame and plain, non-interactive text. Its own colour is kept in
 * textColor_ and written into the palette's WindowText whenever the palette changes, adjusted
 * against the Window background when the label fills it.
 */
#include "framework/gui/Label.h"

#include "framework/core/Contrast.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/QtColor.h"

#include <QEvent>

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
    // AlignTop is always added, so only the horizontal part of the given alignment takes effect.
    setAlignment(alignment | Qt::AlignTop);
}

void Label::SetTextSize(int size, bool bold)
{
    setFont(Fonts::System(size, bold));
}

void Label::SetTextColor(const QColor& color)
{
    textColor_ = color;
    showTextColor();
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The flag skips the PaletteChange that showTextColor's own setPalette raises, which would
    // otherwise re-enter it.
    if (event->type() == QEvent::PaletteChange && textColor_.isValid() && !showingTextColor_)
        showTextColor();
}

void Label::showTextColor()
{
    QPalette colours = palette();
    // Without autofill, the label's own background is not drawn, so the colour is used as given.
    const QColor shown = autoFillBackground() ? ToQColor(
                             Contrast::ReadableOn(FromQColor(textColor_), FromQColor(colours.color(QPalette::Window))))
                                              : textColor_;
    colours.setColor(QPalette::WindowText, shown);
    // Setting the palette raises a change of its own, which has nothing new.
    showingTextColor_ = true;
    setPalette(colours);
    showingTextColor_ = false;
}

} // namespace framework
