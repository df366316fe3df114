#pragma once

#include <QDate>
#include <QtGlobal>
#include <functional>

namespace framework {

// The program's one view of time. Tests replace today's date and the tick
// counter so that nothing waits for a real day or second.
class Clock
{
public:
    static QDate Today();
    // Ticks: sixtieths of a second on a monotonic counter.
    static qint64 Ticks();

    static void SetTodaySource(std::function<QDate()> source);
    static void SetTicksSource(std::function<qint64()> source);
    // Back to the system's clock.
    static void Reset();
};

} // namespace framework
