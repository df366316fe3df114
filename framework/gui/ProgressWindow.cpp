#include "framework/gui/ProgressWindow.h"

#include "framework/core/LocalizedStrings.h"
#include "framework/gui/ScreenFit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScreen>
#include <QWindow>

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
    // Named for a screen reader, and its percentage written as the other
    // texts write it, the sign apart from the number.
    auto* bar = new QProgressBar(dialog_);
    bar->setAccessibleName(GetLocalizedString(QStringLiteral("ProgressWindow.Barre"), QStringLiteral("Avancement")));
    bar->setFormat(QStringLiteral("%p\u00A0%"));
    dialog_->setBar(bar);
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
    // The window has no title: a screen reader names it by what it shows.
    dialog_->setAccessibleName(text);
    place();
    // setValue lets the events through while the window is modal.
    dialog_->setValue(qBound(0, step, dialog_->maximum()));
    // At the first step setValue only starts a timer to show the window.
    if (!dialog_->isVisible())
        dialog_->show();
    QCoreApplication::processEvents();
    if (observer())
        observer()(*this, step);
    return !Cancelled();
}

void ProgressWindow::LastStep(const QString& text)
{
    if (!dialog_)
        return;
    if (cancellable_) {
        dialog_->setCancelButton(nullptr);
        cancellable_ = false;
    }
    dialog_->setRange(0, 1);
    Advance(1, text);
}

void ProgressWindow::place()
{
    // Placed here before it shows, not by QDialog, which centres the window
    // at its size before it grows to hold its text. Placed again when a
    // longer text made it grow, so that it stays in the middle: a new text
    // already grows it, to the right.
    // Polished, it asks for the size it shows at.
    dialog_->ensurePolished();
    QSize size = dialog_->sizeHint();
    if (dialog_->isVisible()) {
        size = size.expandedTo(dialog_->size());
        if (size == placedSize_)
            return;
    }
    placedSize_ = size;
    QWidget* served = dialog_->parentWidget() ? dialog_->parentWidget()->window() : nullptr;
    QRect area;
    QMargins frame;
    if (served && served->isVisible()) {
        // Its frame is drawn as that of the window it serves: centred
        // inside the frames, it is centred with them.
        area = served->geometry();
        if (QWindow* handle = served->windowHandle())
            frame = handle->frameMargins();
    } else {
        QScreen* screen = served ? served->screen() : QGuiApplication::primaryScreen();
        area = screen ? screen->availableGeometry() : QRect();
    }
    QRect placed(QPoint(), size);
    placed.moveCenter(area.center());
    QList<QRect> screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    dialog_->setGeometry(FitOnScreens(placed.marginsAdded(frame), screens).marginsRemoved(frame));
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
