#include "framework/gui/WindowKeys.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/Application.h"
#include "framework/gui/FocusOrder.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Timer.h"
#include "framework/gui/Window.h"
#include "framework/gui/WindowActivation.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>
#include <utility>

namespace framework {
namespace {

// How long after a sheet is hidden the window manager's own choice of the
// window holding the keys is still its answer to the hiding, in milliseconds.
constexpr int WindowManagerAnswerBound = 1000;

// Alt with or without Shift, and a character.
bool isAccessLetterLeft(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return modifiers == Qt::AltModifier && !key.text().isEmpty() && key.text().at(0).isPrint();
}

} // namespace

WindowKeys::WindowKeys(Window& window) : QObject(&window), window_(window)
{
}

void WindowKeys::SetClosedByEscape(bool closed)
{
    closedByEscape_ = closed;
}

void WindowKeys::SetOpeningControl(QWidget* control)
{
    openingControl_ = control;
}

void WindowKeys::SetMenuBar(QMenuBar* bar, MenuBar* model)
{
    bar_ = bar;
    model_ = model;
    if (!bar || !model)
        return;
    // After the bar's own connection, which shows the title as written.
    for (MenuItem* menu : model->Children())
        connect(menu, &MenuItem::Changed, bar, [this] { YieldMenuLetters(); });
}

void WindowKeys::StartAtOpening()
{
    // Qt would give the keys back to the control that had them when the
    // window hid, or, once the window lost track of it, to the next in its
    // chain: each showing would start from another control.
    QWidget* opening = openingControl_ && openingControl_->isVisibleTo(&window_) && openingControl_->isEnabled()
                           ? openingControl_.data()
                           : FocusOrder::Opening(window_);
    if (opening)
        opening->setFocus(Qt::ActiveWindowFocusReason);
}

void WindowKeys::YieldMenuLetters()
{
    if (!bar_ || !model_)
        return;
    // The window's controls first: a title keeps its letter where no
    // control takes it, and the titles that must yield take what is left.
    QSet<QChar> taken = AccessLetter::TakenIn(window_);
    const QList<MenuItem*> menus = model_->Children();
    const QList<QAction*> titles = bar_->actions();
    QList<qsizetype> yielding;
    for (qsizetype index = 0; index < menus.size() && index < titles.size(); ++index) {
        const QChar letter = AccessLetter::Of(menus[index]->Text());
        if (taken.contains(letter)) {
            yielding << index;
        } else {
            taken.insert(letter);
            titles[index]->setText(menus[index]->Text());
        }
    }
    for (const qsizetype index : std::as_const(yielding)) {
        const QString title = AccessLetter::Yielding(menus[index]->Text(), taken);
        titles[index]->setText(title);
        if (const QChar letter = AccessLetter::Of(title); !letter.isNull())
            taken.insert(letter);
    }
}

bool WindowKeys::Filter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The bridge hands the Alt that opened a menu over once the menu is
    // open, and the menu would close on it.
    if (!event->spontaneous() && key->key() == Qt::Key_Alt && menuOpen())
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    if (Application* application = Application::Instance(); application && application->HandleShortcut(key, &window_))
        return true;
    if (window_.Event_KeyDown(key->text()))
        return true;
    if (closedByEscape_ && key->key() == Qt::Key_Escape) {
        window_.Close();
        return true;
    }
    // Alt and a letter here is the letter of no control able to take
    // it (a shown, enabled one took it as its shortcut): a field would
    // type it, as it types Alt's text. A menu title's letter may come
    // here alone: a screen reader's bridge hands keys over after Qt's
    // shortcuts had their turn, and those miss the window just made
    // active.
    if (isAccessLetterLeft(*key)) {
        openMenuByLetter(key->text());
        return true;
    }
    if (key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        askContextMenu();
        return true;
    }
    return false;
}

bool WindowKeys::menuOpen() const
{
    return bar_ && bar_->activeAction() && QApplication::activePopupWidget();
}

void WindowKeys::openMenuByLetter(const QString& text)
{
    if (!bar_ || QApplication::activePopupWidget())
        return;
    const QChar letter = text.at(0).toLower();
    for (QAction* title : bar_->actions()) {
        if (title->isEnabled() && title->isVisible() && AccessLetter::Of(title->text()) == letter) {
            bar_->setActiveAction(title);
            return;
        }
    }
}

void WindowKeys::askContextMenu()
{
    // Shift+F10 asks for the context menu as the Menu key does, which alone
    // X11 turns into a request: made here as Qt makes it for that key, at
    // the cursor rectangle of the control holding the focus.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window_)
        target = &window_;
    const QPoint place = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, place, target->mapToGlobal(place));
    QApplication::sendEvent(target, &request);
}

bool WindowKeys::PressButtonFor(const QKeyEvent& key)
{
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter))
        return pressButton(true);
    if (plain && key.key() == Qt::Key_Escape)
        return pressButton(false);
    return false;
}

bool WindowKeys::pressButton(bool defaultRole)
{
    for (PushButton* button : window_.findChildren<PushButton*>()) {
        const bool hasRole = defaultRole ? button->IsDefault() : button->IsCancel();
        if (hasRole && button->isVisible() && button->isEnabled() && button->window() == &window_) {
            button->click();
            return true;
        }
    }
    return false;
}

void WindowKeys::KeepWith(Window* window)
{
    // A window manager may hand the keys to a window of its own choice as
    // this one hides, never to a floating one: the request is made again
    // once that choice is known, if it comes while the hiding is fresh, with
    // the present time, so that the window manager does not take it for one
    // older than its own choice. Its choice is among the windows showing
    // now: keys that go to a window shown or brought in front since are
    // left there.
    if (!window || !window->isVisible() || window->IsClosed())
        return;
    WindowActivation::Request(window);
    const WindowActivation::Moment asked = WindowActivation::Now();
    QPointer<Window> keeper = window;
    auto* answer = new QObject(this);
    // Ended by a disconnection, not by the deletion alone: a deletion waits
    // for the end of the modal loop a question shown meanwhile runs.
    const auto stop = [answer] {
        QObject::disconnect(qGuiApp, nullptr, answer, nullptr);
        answer->deleteLater();
    };
    // A program timer: tests keep the hiding fresh for as long as they need.
    new Timer(answer, WindowManagerAnswerBound, Timer::Mode::Single, stop);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, answer, [keeper, asked, stop](QWindow* focused) {
        if (!focused || !keeper || focused == keeper->windowHandle())
            return;
        // Taken before the disconnection, which lets this lambda's captures go.
        Window* const target = keeper.data();
        const bool giveBack = target->isVisible() && !WindowActivation::ChosenSince(asked);
        stop();
        if (giveBack)
            WindowActivation::Request(target);
    });
}

} // namespace framework
