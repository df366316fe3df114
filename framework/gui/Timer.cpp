/*
 * Wraps a QTimer that calls its action on each timeout, and also keeps a shared list of every live
 * timer so tests can drive them by hand. Each timer decides at start whether it follows real or
 * manual time; Advance then fires the manual ones in order of due time.
 */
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
    : QObject(parent), period_(periodMs), mode_(timerMode), action_(std::move(onTimeout))
{
    manualTime().timers.append(this);
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
    start();
}

Timer::~Timer()
{
    manualTime().timers.removeAll(this);
}

int Timer::Period() const
{
    return period_;
}

Timer::Mode Timer::TimerMode() const
{
    return mode_;
}

void Timer::start()
{
    timer_.stop();
    // Read once at start, so a later UseManualTime call does not switch timers already running.
    manual_ = manualTime().inUse;
    dueAt_ = manualTime().now + period_;
    if (mode_ == Mode::Off || manual_)
        return;
    timer_.setSingleShot(mode_ == Mode::Single);
    timer_.start(period_);
}

void Timer::fire()
{
    if (mode_ == Mode::Single)
        mode_ = Mode::Off;
    else if (manual_)
        dueAt_ += qMax(period_, 1);
    if (action_)
        action_();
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
            // Earliest due wins; on a tie the strict comparison keeps the timer created first.
            if (candidate->manual_ && candidate->mode_ != Mode::Off && candidate->dueAt_ <= target
                && candidate->dueAt_ < earliest) {
                next = candidate;
                earliest = candidate->dueAt_;
            }
        }
        if (!next)
            break;
        // Manual time stands at the due moment while the action runs, so a timer started inside it
        // counts from there.
        time.now = earliest;
        next->fire();
    }
    time.now = target;
}

} // namespace framework
