#pragma once

#include "framework/gui/ProgressWindow.h"

#include <QPointer>
#include <QString>
#include <memory>

class QWidget;

namespace framework {

// The progress window of work in two stages: a first one that can stop
// safely, step by step with a cancel button, then a last one that cannot,
// shown without it. The window appears at the first step the caller
// reports: the caller reports only work long enough to be seen.
class LongWorkProgress
{
public:
    LongWorkProgress(QWidget* parent, const QString& cancelText);
    ~LongWorkProgress();
    LongWorkProgress(const LongWorkProgress&) = delete;
    LongWorkProgress& operator=(const LongWorkProgress&) = delete;

    // Step `step` of `steps` of the first stage with its text; false once
    // the user asked to stop.
    bool Advance(int step, int steps, const QString& text);
    // Lets the events that came since the last step through, a click on
    // the cancel button among them: true once the user asked to stop.
    bool StopAsked();
    // The rest cannot stop: a window already shown goes on with text and
    // without its cancel button. Nothing is shown when no step was.
    void Finish(const QString& text);

private:
    QPointer<QWidget> parent_;
    QString cancelText_;
    std::unique_ptr<ProgressWindow> window_;
};

} // namespace framework
