/*
 * Luminance makes each channel linear and weights it. Ratio divides the larger luminance plus 0.05
 * by the smaller. ReadableOn moves a text colour towards whichever of black or white TextOn picks
 * until the ratio reaches Readable.
 */
#include "framework/core/Contrast.h"

#include <cmath>

namespace framework {
namespace {

double linear(int channel)
{
    const double value = channel / 255.0;
    // The curve is a straight line near black and a power above it.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

int between(int from, int to, double share)
{
    return static_cast<int>(std::lround(from + (to - from) * share));
}

Color towards(Color from, Color to, double share)
{
    return Color(between(from.red(), to.red(), share), between(from.green(), to.green(), share),
                 between(from.blue(), to.blue(), share));
}

} // namespace

double Contrast::Luminance(Color color)
{
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

double Contrast::Ratio(Color first, Color second)
{
    const double a = Luminance(first) + 0.05;
    const double b = Luminance(second) + 0.05;
    // Always 1 or more, whichever colour is lighter: white on black gives 1.05 / 0.05 = 21.
    return a > b ? a / b : b / a;
}

Color Contrast::TextOn(Color background)
{
    return Ratio(Color::Black(), background) >= Ratio(Color::White(), background) ? Color::Black() : Color::White();
}

Color Contrast::ReadableOn(Color text, Color background)
{
    if (Ratio(text, background) >= Readable)
        return text;
    const Color end = TextOn(background);
    // The contrast grows as the colour goes towards the end, which reads:
    // the least share that reads is found by halving.
    double unreadable = 0;
    double readable = 1;
    // Sixteen halvings narrow the share to within 1/65536. readable only ever takes shares that
    // passed, or stays at 1, the end colour itself.
    for (int step = 0; step < 16; ++step) {
        const double share = (unreadable + readable) / 2;
        if (Ratio(towards(text, end, share), background) >= Readable)
            readable = share;
        else
            unreadable = share;
    }
    return towards(text, end, readable);
}

} // namespace framework
