#include "framework/core/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, InjectedSourcesReplaceTheSystemClockUntilReset)
{
    framework::Clock::setTodaySource([] { return QDate(2024, 2, 29); });
    framework::Clock::setTicksSource([] { return qint64(15); });
    EXPECT_EQ(framework::Clock::Today(), QDate(2024, 2, 29));
    EXPECT_EQ(framework::Clock::Ticks(), 15);
    framework::Clock::reset();
    EXPECT_EQ(framework::Clock::Today(), QDate::currentDate());
    EXPECT_GE(framework::Clock::Ticks(), 0);
}
