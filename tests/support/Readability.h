#pragma once

#include "framework/core/Contrast.h"
#include "framework/gui/QtColor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <memory>
#include <utility>
#include <vector>

// What the contrast and size tests draw under: the light palette of the style the
// tests run with, and the dark one of a dark desktop scheme, and how they
// read the colours actually painted.
namespace test_support::readability {

inline QPalette darkPalette()
{
    QPalette palette;
    const QColor window(53, 53, 53);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::Text, QColor(240, 240, 240));
    palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, QColor(10, 10, 10));
    palette.setColor(QPalette::Light, QColor(90, 90, 90));
    palette.setColor(QPalette::Midlight, QColor(70, 70, 70));
    palette.setColor(QPalette::Mid, QColor(45, 45, 45));
    palette.setColor(QPalette::Dark, QColor(25, 25, 25));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, QColor(240, 240, 240));
    return palette;
}

struct Theme
{
    const char* name;
    QPalette palette;
};

inline std::vector<Theme> themes()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return {{"light", fusion->standardPalette()}, {"dark", darkPalette()}};
}

// The application's palette for the life of the object, then the one before.
class ScopedPalette
{
public:
    explicit ScopedPalette(const QPalette& palette) : before_(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(before_); }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette before_;
};

inline double ratio(const QColor& first, const QColor& second)
{
    return framework::Contrast::Ratio(framework::FromQColor(first), framework::FromQColor(second));
}

// The two colours most pixels of the area have, the commonest first: in a
// cell whose text is solid blocks, its background and its text.
inline std::pair<QColor, QColor> twoCommonestColours(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    std::pair<QRgb, int> first{0, -1};
    std::pair<QRgb, int> second{0, -1};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > first.second) {
            second = first;
            first = {it.key(), it.value()};
        } else if (it.value() > second.second) {
            second = {it.key(), it.value()};
        }
    }
    return {QColor(first.first), QColor(second.first)};
}

// The background of an area of text (its commonest colour) and its ink:
// the pixel that stands out most from the background, the full colour of
// the letters' strokes, where smoothing has not mixed it with the
// background.
inline std::pair<QColor, QColor> backgroundAndInk(const QImage& image, const QRect& area)
{
    const QColor background = twoCommonestColours(image, area).first;
    QColor ink = background;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ratio(image.pixelColor(x, y), background) > ratio(ink, background))
                ink = image.pixelColor(x, y);
    return {background, ink};
}

// The rectangle a button's style draws its caption in, in the button's
// coordinates: the inside of a push button's frame, the part of a check box
// or radio button right of its mark.
inline QRect captionRect(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        element = QStyle::SE_RadioButtonContents;
    else if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button.style()->subElementRect(element, &option, &button);
}

inline QString textOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&control))
        return box->title();
    return {};
}

// Where a control draws, in its parent: a button or box all over its frame,
// a label's text only where its alignment puts it.
inline QRect inkArea(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), label->sizeHint().boundedTo(label->size()),
                                   label->geometry());
    return control.geometry();
}

// How a control's text is cut, or an empty text when the whole text shows:
// the control lies wholly within its parents, and a button's or box's
// caption measured in its font fits where its style draws it, a label's
// text the label's size.
inline QString howCut(const QWidget& control)
{
    QString text;
    QSize needed;
    QSize room;
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (qobject_cast<const QPushButton*>(&control) || qobject_cast<const QCheckBox*>(&control)
        || qobject_cast<const QRadioButton*>(&control)) {
        text = button->text();
        needed = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, text);
        room = captionRect(*button).size();
    } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text = label->text();
        room = label->size();
        needed = label->wordWrap() ? QSize(room.width(), label->heightForWidth(room.width())) : label->sizeHint();
    }
    if (text.isEmpty())
        return {};
    // The part of the control its parents show.
    QRect shown = control.rect();
    for (const QWidget* widget = &control; widget->parentWidget() && !widget->isWindow();
         widget = widget->parentWidget())
        shown = shown.translated(widget->pos()) & widget->parentWidget()->rect();
    if (shown.size() != control.size())
        return QStringLiteral("\"%1\" shows %2x%3 of %4x%5")
            .arg(text)
            .arg(shown.width())
            .arg(shown.height())
            .arg(control.width())
            .arg(control.height());
    // Ascent and descent are each rounded up to a whole pixel: a line one
    // pixel taller than its room still shows its letters whole.
    if (needed.width() <= room.width() && needed.height() <= room.height() + 1)
        return {};
    return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The controls of the window that show a text of their own.
inline QList<const QWidget*> textControls(const QWidget& window)
{
    QList<const QWidget*> controls;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisibleTo(&window) && control->window() == &window
            && (qobject_cast<const QPushButton*>(control) || qobject_cast<const QCheckBox*>(control)
                || qobject_cast<const QRadioButton*>(control) || qobject_cast<const QLabel*>(control)
                || qobject_cast<const QGroupBox*>(control)))
            controls << control;
    }
    return controls;
}

// "class \"text\" needs WxH, has WxH" for every button, box and label shown
// in the window whose text its frame cuts, and "\"text\" covers \"text\""
// for two such controls or group boxes of one parent that lie over each
// other.
inline QStringList cutTexts(const QWidget& window)
{
    QStringList cut;
    const QList<const QWidget*> controls = textControls(window);
    for (const QWidget* control : controls) {
        if (const QString how = howCut(*control); !how.isEmpty())
            cut << QString::fromLatin1(control->metaObject()->className()) + u' ' + how;
    }
    for (qsizetype first = 0; first < controls.size(); ++first) {
        for (qsizetype second = first + 1; second < controls.size(); ++second) {
            const QWidget* one = controls.at(first);
            const QWidget* other = controls.at(second);
            const QRect oneArea = inkArea(*one);
            const QRect otherArea = inkArea(*other);
            // A frame holding a control, as a group box its buttons, is
            // drawn around it.
            if (one->parentWidget() == other->parentWidget() && oneArea.intersects(otherArea)
                && !one->geometry().contains(other->geometry()) && !other->geometry().contains(one->geometry()))
                cut << QStringLiteral("\"%1\" covers \"%2\"").arg(textOf(*one), textOf(*other));
        }
    }
    return cut;
}

} // namespace test_support::readability
