#include "framework/gui/ProgressWindow.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QProgressDialog>

namespace framework {

namespace {

ProgressWindow::Observer& observer()
{
    static ProgressWindow::Observer watcher;
    return watcher;
}

QList<QPointer<QProgressDialog>>& running()
{
    static QList<QPointer<QProgressDialog>> windows;
    return windows;
}

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent, int steps, const QString& cancelText)
    : dialog_(new QProgressDialog(parent)), cancellable_(!cancelText.isEmpty())
{
    dialog_->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog_->setRange(0, qMax(steps, 1));
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // Shown from the first step: the caller decides that the work is long.
    dialog_->setMinimumDuration(0);
    dialog_->setCancelButtonText(cancelText);
    if (!cancellable_)
        dialog_->setCancelButton(nullptr);
    running().append(dialog_);
}

ProgressWindow::~ProgressWindow()
{
    running().removeOne(dialog_);
    delete dialog_.data();
}

bool ProgressWindow::Advance(int step, const QString& text)
{
    if (!dialog_)
        return false;
    dialog_->setLabelText(text);
    // setValue lets the events through while the window is modal.
    dialog_->setValue(qBound(0, step, dialog_->maximum()));
    QCoreApplication::processEvents();
    if (observer())
        observer()(*this, step);
    return !Cancelled();
}

bool ProgressWindow::Cancelled() const
{
    return !dialog_ || dialog_->wasCanceled();
}

void ProgressWindow::Cancel()
{
    if (dialog_ && cancellable_)
        dialog_->cancel();
}

QString ProgressWindow::Text() const
{
    return dialog_ ? dialog_->labelText() : QString();
}

bool ProgressWindow::IsVisible() const
{
    return dialog_ && dialog_->isVisible();
}

bool ProgressWindow::HasCancelButton() const
{
    return cancellable_;
}

void ProgressWindow::SetObserver(Observer watcher)
{
    observer() = std::move(watcher);
}

bool ProgressWindow::AnyRunning()
{
    return !running().isEmpty();
}

void ProgressWindow::RaiseRunning()
{
    for (const QPointer<QProgressDialog>& dialog : std::as_const(running())) {
        if (dialog) {
            dialog->raise();
            dialog->activateWindow();
        }
    }
}

} // namespace framework
