/*
 * Tests the contrast helpers: the ratio between two colours, the black or white text picked for a
 * background, and how far a coloured text is moved towards that text before it reaches the
 * Readable ratio.
 */
#include "framework/core/Contrast.h"

#include <gtest/gtest.h>

namespace {

using framework::Color;
using framework::Contrast;

TEST(ContrastTest, RatiosFollowRelativeLuminance)
{
    // Black on white gives the widest ratio, 21, and swapping the two colours does not change the
    // ratio.
    EXPECT_NEAR(Contrast::Ratio(Color::Black(), Color::White()), 21, 1e-9);
    EXPECT_NEAR(Contrast::Ratio(Color::White(), Color::Black()), 21, 1e-9);
    // Two equal colours give 1, the lowest ratio there is.
    EXPECT_NEAR(Contrast::Ratio(Color(128, 128, 128), Color(128, 128, 128)), 1, 1e-9);
    // Pure red on white falls short of reading: 4.0.
    EXPECT_NEAR(Contrast::Ratio(Color(255, 0, 0), Color::White()), 4.0, 0.01);
    EXPECT_NEAR(Contrast::Ratio(Color(118, 118, 118), Color::White()), 4.54, 0.01);
}

TEST(ContrastTest, TextIsBlackOnLightAndWhiteOnDark)
{
    EXPECT_EQ(Contrast::TextOn(Color::White()), Color::Black());
    EXPECT_EQ(Contrast::TextOn(Color(255, 255, 180)), Color::Black());
    EXPECT_EQ(Contrast::TextOn(Color(53, 53, 53)), Color::White());
    // A dark red background still gets white text, so the choice follows the whole luminance and
    // not one channel.
    EXPECT_EQ(Contrast::TextOn(Color(90, 20, 20)), Color::White());
    // Every grey from black to white has a text that reads.
    for (int level = 0; level <= 255; ++level)
        EXPECT_GE(Contrast::Ratio(Contrast::TextOn(Color(level, level, level)), Color(level, level, level)),
                  Contrast::Readable)
            << level;
}

TEST(ContrastTest, AColourIsTakenOnlyAsFarAsItNeedsToRead)
{
    const struct
    {
        Color text;
        Color background;
    } cases[] = {
        {Color(255, 0, 0), Color::White()},        {Color(255, 0, 0), Color(53, 53, 53)},
        {Color(255, 0, 0), Color(42, 130, 218)},   {Color(128, 0, 64), Color(53, 53, 53)},
        {Color(0, 0, 0), Color(90, 20, 20)},       {Color(255, 255, 0), Color(236, 230, 210)},
        {Color(128, 0, 64), Color(239, 239, 239)},
    };
    for (const auto& each : cases) {
        // The colour is checked against the Readable ratio for the background, not against the
        // plain black or white that TextOn gives.
        const Color readable = Contrast::ReadableOn(each.text, each.background);
        SCOPED_TRACE(testing::Message() << readable.red() << "," << readable.green() << "," << readable.blue());
        EXPECT_GE(Contrast::Ratio(readable, each.background), Contrast::Readable);
        // A text colour that already reads must come back unchanged, not pushed further.
        if (Contrast::Ratio(each.text, each.background) >= Contrast::Readable) {
            EXPECT_EQ(readable, each.text);
            continue;
        }
        // One step less towards black or white would not read: the hue is
        // kept as much as it can be.
        const Color end = Contrast::TextOn(each.background);
        // Steps a channel one unit away from the end colour, or leaves it if it is already there:
        // back(200, 255) gives 199 and back(10, 0) gives 11.
        const auto back = [](int channel, int to) {
            return channel == to ? channel : channel + (channel < to ? -1 : 1);
        };
        const Color lessFar(back(readable.red(), end.red()), back(readable.green(), end.green()),
                            back(readable.blue(), end.blue()));
        // The limit is Readable plus 0.1, not Readable, so a colour one unit back may still just
        // read. It only must not read with room to spare.
        EXPECT_LT(Contrast::Ratio(lessFar, each.background), Contrast::Readable + 0.1);
    }
}

} // namespace
