#include "framework/gui/Timer.h"

#include <QList>
#include <QPointer>
#include <limits>

namespace framework {
namespace {

struct ManualTime
{
    bool inUse = false;
    qint64 now = 0;
    QList<Timer*> timers;
};

ManualTime& manualTime()
{
    static ManualTime time;
    return time;
}

} // namespace

Timer::Timer(QObject* parent, int periodMs, Mode timerMode, std::function<void()> onTimeout)
    : QObject(parent), period(periodMs), mode(timerMode), action(std::move(onTimeout))
{
    manualTime().timers.append(this);
    connect(&timer, &QTimer::timeout, this, &Timer::fire);
    start();
}

Timer::~Timer()
{
    manualTime().timers.removeAll(this);
}

int Timer::Period() const
{
    return period;
}

Timer::Mode Timer::TimerMode() const
{
    return mode;
}

void Timer::start()
{
    timer.stop();
    manual = manualTime().inUse;
    dueAt = manualTime().now + period;
    if (mode == Mode::Off || manual)
        return;
    timer.setSingleShot(mode == Mode::Single);
    timer.start(period);
}

void Timer::fire()
{
    if (mode == Mode::Single)
        mode = Mode::Off;
    else if (manual)
        dueAt += qMax(period, 1);
    if (action)
        action();
}

void Timer::UseManualTime(bool inUse)
{
    manualTime().inUse = inUse;
}

void Timer::Advance(int milliseconds)
{
    ManualTime& time = manualTime();
    const qint64 target = time.now + milliseconds;
    for (;;) {
        QPointer<Timer> next;
        qint64 earliest = std::numeric_limits<qint64>::max();
        for (Timer* candidate : std::as_const(time.timers)) {
            if (candidate->manual && candidate->mode != Mode::Off && candidate->dueAt <= target
                && candidate->dueAt < earliest) {
                next = candidate;
                earliest = candidate->dueAt;
            }
        }
        if (!next)
            break;
        time.now = earliest;
        next->fire();
    }
    time.now = target;
}

} // namespace framework
