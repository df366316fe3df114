/*
 * Checks framework::FitOnScreens against a table of cases, each giving a window frame, the screens
 * known and the frame expected back, with the case's name reported on a mismatch.
 */
#include "framework/gui/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase
{
    const char* name;
    QRect frame;
    QList<QRect> screens;
    QRect fitted;
};

// A 1440 x 900 screen, and a larger one on its right.
const QRect laptop(0, 0, 1440, 900);
// Spans x 1440 to 4000 and y -200 to 1240, so its top sits above the laptop's.
const QRect wide(1440, -200, 2560, 1440);

TEST(ScreenFit, WindowsAreMovedWhollyOntoTheScreenHoldingMostOfThemAndShrunkOnlyWhenTheyCannotFit)
{
    // A frame past an edge moves back by its overshoot, so bottom 700 + 215 = 915 becomes y 900 -
    // 215 = 685. Off every screen, the nearest right edge gives x 4000 - 300 = 3700.
    const FitCase cases[] = {
        {"inside stays", QRect(100, 100, 600, 400), {laptop}, QRect(100, 100, 600, 400)},
        {"past the bottom goes up", QRect(300, 700, 600, 215), {laptop}, QRect(300, 685, 600, 215)},
        {"past the left goes right", QRect(-80, 40, 600, 400), {laptop}, QRect(0, 40, 600, 400)},
        {"taller than the screen shrinks", QRect(50, 20, 600, 1200), {laptop}, QRect(50, 0, 600, 900)},
        {"mostly on the wide screen stays there",
         QRect(1300, 100, 800, 600),
         {laptop, wide},
         QRect(1440, 100, 800, 600)},
        {"stored on a screen gone comes back", QRect(3000, 1100, 800, 420), {laptop}, QRect(640, 480, 800, 420)},
        {"nowhere near goes to the nearest", QRect(6000, 0, 300, 200), {laptop, wide}, QRect(3700, 0, 300, 200)},
        {"no screen known changes nothing", QRect(-500, -500, 300, 200), {}, QRect(-500, -500, 300, 200)},
    };
    for (const FitCase& test : cases)
        EXPECT_EQ(framework::FitOnScreens(test.frame, test.screens), test.fitted) << test.name;
}

} // namespace
