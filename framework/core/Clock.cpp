/*
 * Today and Ticks each call the source set through SetTodaySource or SetTicksSource when one is
 * held, else the system's date or a monotonic timer; Reset empties both sources.
 */
#include "framework/core/Clock.h"

#include <QElapsedTimer>

namespace framework {
namespace {

std::function<QDate()>& todaySource()
{
    static std::function<QDate()> source;
    return source;
}

std::function<qint64()>& ticksSource()
{
    static std::function<qint64()> source;
    return source;
}

qint64 systemTicks()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    // Whole ticks from milliseconds, multiplied first: 25 ms gives 1500 / 1000 = 1 tick, where
    // dividing first would give 0.
    return timer.elapsed() * 60 / 1000;
}

} // namespace

QDate Clock::Today()
{
    return todaySource() ? todaySource()() : QDate::currentDate();
}

qint64 Clock::Ticks()
{
    return ticksSource() ? ticksSource()() : systemTicks();
}

void Clock::SetTodaySource(std::function<QDate()> source)
{
    todaySource() = std::move(source);
}

void Clock::SetTicksSource(std::function<qint64()> source)
{
    ticksSource() = std::move(source);
}

void Clock::Reset()
{
    todaySource() = nullptr;
    ticksSource() = nullptr;
}

} // namespace framework
