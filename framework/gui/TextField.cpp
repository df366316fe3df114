#include "framework/gui/TextField.h"

#include "framework/core/Contrast.h"
#include "framework/gui/QtColor.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace framework {
namespace {

// QLineEdit keeps this many pixels between its contents' edges and the text.
constexpr int LineEditMargin = 2;
// Below this the digits of an amount no longer read apart.
constexpr int LeastPixelSize = 7;

} // namespace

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

void TextField::SetShowsTextWhole()
{
    if (!showsTextWhole_)
        connect(this, &QLineEdit::textChanged, this, &TextField::fitText);
    showsTextWhole_ = true;
    wholeFont_ = font();
    fitText();
}

void TextField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    if (showsTextWhole_)
        fitText();
}

int TextField::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // The cursor after the last character takes a pixel of its own: a text
    // that leaves none is scrolled by it.
    return contents.marginsRemoved(textMargins()).width() - 2 * LineEditMargin - 1;
}

void TextField::fitText()
{
    if (fitting_)
        return;
    fitting_ = true;
    QFont shown = wholeFont_;
    const int room = textRoom();
    const QString shownText = displayText();
    // A font given in points is fitted in pixels from the size it shows at.
    int size = QFontInfo(shown).pixelSize();
    while (size > LeastPixelSize && QFontMetrics(shown).horizontalAdvance(shownText) > room) {
        --size;
        shown.setPixelSize(size);
    }
    if (shown != font())
        setFont(shown);
    fitting_ = false;
}

} // namespace framework
