#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace test_support {

// Counts the times a window of class T is hidden while the counter lives.
// Hidden and shown again at once, a window can stay withdrawn under a window
// manager, so a window shown above its owner must be shown a single time.
template <class T>
class HideCounter : public QObject
{
public:
    HideCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~HideCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    HideCounter(const HideCounter&) = delete;
    HideCounter& operator=(const HideCounter&) = delete;

    int Hides() const { return hides_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && qobject_cast<T*>(watched))
            ++hides_;
        return false;
    }

private:
    int hides_ = 0;
};

} // namespace test_support
