#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace framework {

// A timer control: calls its action after its period, once or repeatedly,
// on the event loop. Tests switch every timer to manual time and advance it
// by hand, so that nothing waits for a real second.
class Timer : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Off, Single, Multiple };

    Timer(QObject* parent, int period, Mode mode, std::function<void()> action = {});
    ~Timer() override;

    int Period() const;
    Mode TimerMode() const;

    // Tests: timers started from now on count manual time only.
    static void UseManualTime(bool manual);
    // Tests: moves manual time on, firing every timer that falls due, in order.
    static void Advance(int milliseconds);

private:
    void start();
    void fire();

    int period_;
    Mode mode_;
    std::function<void()> action_;
    QTimer timer_;
    bool manual_ = false;
    qint64 dueAt_ = 0;
};

} // namespace framework
