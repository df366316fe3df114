#pragma once

#include "tests/support/Readability.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

// What a window's picture shows in one of its parts: the picture is the
// window grabbed whole, the parts are given in the coordinates of the
// control drawing them.
namespace statistiques_test {

// rect of control, in the coordinates of window's picture.
inline QRect dansFenetre(const QWidget& window, const QWidget& control, const QRect& rect)
{
    return rect.translated(control.mapTo(&window, QPoint(0, 0)));
}

// The colour most pixels of area have: the background of a cell.
inline QColor couleurDeFond(const QImage& image, const QRect& area)
{
    return test_support::readability::twoCommonestColours(image, area).first;
}

// The columns of area from the first to the last holding ink, a pixel that
// stands out from the area's background as a letter's stroke does; an
// empty rectangle when none does.
inline QRect etendueEncre(const QImage& image, const QRect& area)
{
    const QColor background = couleurDeFond(image, area);
    int first = area.right() + 1;
    int last = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test_support::readability::ratio(image.pixelColor(x, y), background) >= 2) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return first <= last ? QRect(first, area.top(), last - first + 1, area.height()) : QRect();
}

// How the ink of area stands against text drawn whole in font: an empty
// text when no ink is drawn and the text is blank, or when the ink is as
// wide as the text (give or take the smoothing of its first and last
// strokes); otherwise what is wrong.
inline QString texteEntier(const QImage& image, const QRect& area, const QString& text, const QFont& font)
{
    const QRect ink = etendueEncre(image, area);
    if (text.trimmed().isEmpty())
        return ink.isEmpty() ? QString() : QStringLiteral("ink where no text is");
    if (ink.isEmpty())
        return QStringLiteral("\"%1\" not drawn").arg(text);
    const QFontMetrics metrics(font);
    const int needed = metrics.boundingRect(text).width();
    if (ink.left() <= area.left() || ink.right() >= area.right() || std::abs(ink.width() - needed) > 3)
        return QStringLiteral("\"%1\" drawn %2 wide from %3 to %4 in a cell from %5 to %6, needs %7")
            .arg(text)
            .arg(ink.width())
            .arg(ink.left())
            .arg(ink.right())
            .arg(area.left())
            .arg(area.right())
            .arg(needed);
    return {};
}

} // namespace statistiques_test
