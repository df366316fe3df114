#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

class QProgressDialog;
class QWidget;

namespace framework {

// The progress of long work over the window it works for: a text, a bar of
// steps and, where the work can stop safely, a cancel button. The window is
// window-modal, so the other windows stay usable, and every step lets the
// pending events through, so that every window stays painted. Work that
// cannot be stopped safely has no cancel button.
class ProgressWindow
{
public:
    // Steps run from 1 to steps. An empty cancelText leaves the cancel
    // button out.
    ProgressWindow(QWidget* parent, int steps, const QString& cancelText);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // Shows step with its text; false once the user asked to stop.
    bool Advance(int step, const QString& text);
    // The rest of the work cannot stop: the same window shows it as its
    // one step with text, without the cancel button, so that no second
    // window covers the first.
    void LastStep(const QString& text);
    bool Cancelled() const;
    // As the cancel button does.
    void Cancel();
    QString Text() const;
    bool IsVisible() const;
    bool HasCancelButton() const;

    // Tests watch every step in place of a user: the observer is called
    // after the window shows each step, and may cancel.
    using Observer = std::function<void(ProgressWindow& window, int step)>;
    static void SetObserver(Observer observer);

    // True while a progress window exists anywhere. The work it shows runs
    // on the stack of the window it serves, so no window may close and the
    // program may not quit until it ends.
    static bool AnyRunning();
    // Brings the running progress windows to the front, to show the user
    // why a close or the quit was refused.
    static void RaiseRunning();

private:
    // Centred on the window it works for, or on the screen without one,
    // wholly on the screen.
    void place();

    QPointer<QProgressDialog> dialog_;
    bool cancellable_ = false;
    // The size the window was last placed at.
    QSize placedSize_;
};

} // namespace framework
