#pragma once

#include "framework/core/Color.h"

namespace framework {

// How well a text colour reads on a background, as relative luminance
// contrast: 1 for two equal colours, 21 for black on white.
class Contrast
{
public:
    // The least contrast at which a text of normal size reads.
    static constexpr double Readable = 4.5;

    // The colour's relative luminance, 0 for black to 1 for white.
    static double Luminance(Color color);
    static double Ratio(Color first, Color second);

    // Black or white, whichever reads better on the background; one of the
    // two always reaches Readable.
    static Color TextOn(Color background);
    // The wanted text colour when it reads on the background, else the same
    // colour taken towards TextOn(background) just far enough to read, so
    // that a red mark stays a red, darker or lighter.
    static Color ReadableOn(Color text, Color background);
};

} // namespace framework
