#pragma once

#include "framework/core/Contrast.h"
#include "framework/gui/QtColor.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <utility>
#include <vector>

// What the contrast tests draw under: the light palette of the style the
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

} // namespace test_support::readability
