/*
 * Checks that injected date and tick sources replace the system clock and that Reset brings back
 * the real one, so later tests see real time.
 */
#include "framework/core/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, InjectedSourcesReplaceTheSystemClockUntilReset)
{
    framework::Clock::SetTodaySource([] { return QDate(2024, 2, 29); });
    framework::Clock::SetTicksSource([] { return qint64(15); });
    EXPECT_EQ(framework::Clock::Today(), QDate(2024, 2, 29));
    EXPECT_EQ(framework::Clock::Ticks(), 15);
    framework::Clock::Reset();
    EXPECT_EQ(framework::Clock::Today(), QDate::currentDate());
    EXPECT_GE(framework::Clock::Ticks(), 0);
}
