/*
 * Creates the progress window only on the first Advance, so StopAsked and Finish do nothing until
 * a step has been reported.
 */
#include "framework/gui/LongWorkProgress.h"

#include <QCoreApplication>
#include <QWidget>

namespace framework {

LongWorkProgress::LongWorkProgress(QWidget* parent, const QString& cancelText)
    : parent_(parent), cancelText_(cancelText)
{
}

LongWorkProgress::~LongWorkProgress() = default;

bool LongWorkProgress::Advance(int step, int steps, const QString& text)
{
    // steps counts only when the window is made; later calls' steps are ignored.
    if (!window_)
        window_ = std::make_unique<ProgressWindow>(parent_.data(), steps, cancelText_);
    return window_->Advance(step, text);
}

bool LongWorkProgress::StopAsked()
{
    if (!window_)
        return false;
    QCoreApplication::processEvents();
    return window_->Cancelled();
}

void LongWorkProgress::Finish(const QString& text)
{
    if (!window_)
        return;
    window_->LastStep(text);
}

} // namespace framework
