#include "framework/gui/Window.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/Application.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/FocusOrder.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/ProgressWindow.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/ScreenFit.h"
#include "framework/gui/TextFit.h"
#include "framework/gui/Timer.h"
#include "framework/gui/WindowActivation.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace framework {
namespace {

// Alt with or without Shift, and a character.
bool isAccessLetterLeft(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return modifiers == Qt::AltModifier && !key.text().isEmpty() && key.text().at(0).isPrint();
}

QList<Window*>& stack()
{
    static QList<Window*> windows;
    return windows;
}

// Requests the window manager may still answer.
constexpr qsizetype MaximumRequests = 8;
// How long after a sheet is hidden the window manager's own choice of the
// window holding the keys is still its answer to the hiding, in milliseconds.
constexpr int WindowManagerAnswerBound = 1000;

bool& applicationQuitting()
{
    static bool quitting = false;
    return quitting;
}

Qt::WindowFlags flagsFor(Window::Kind kind)
{
    switch (kind) {
    case Window::Kind::Document:
        return Qt::Window;
    case Window::Kind::ModalDialog:
        return Qt::Dialog;
    case Window::Kind::Floating:
        return Qt::Tool;
    case Window::Kind::Sheet:
#ifdef Q_OS_MACOS
        return Qt::Sheet;
#else
        // Linux has no sheets: a frameless dialog dropped from the top of
        // the parent's content area stands in for one.
        return Qt::Dialog | Qt::FramelessWindowHint;
#endif
    }
    return Qt::Window;
}

// The latest request last, the oldest forgotten.
template <class T>
void remember(QList<T>& requests, const T& request)
{
    requests.removeAll(request);
    requests.append(request);
    while (requests.size() > MaximumRequests)
        requests.removeFirst();
}

void notifyApplication()
{
    if (Application* application = Application::Instance())
        application->WindowsChanged();
}

} // namespace

Window::Window(Kind windowKind, int width, int height)
    : QWidget(nullptr, flagsFor(windowKind)), kind_(windowKind), content_(new Canvas(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    content_->setObjectName(QStringLiteral("content"));
    content_->setAutoFillBackground(true);
#ifndef Q_OS_MACOS
    // A frameless sheet needs a line to stand out from the window below.
    content_->SetFramed(windowKind == Kind::Sheet);
#endif
    resize(width, height);
    remember(requestedSizes_, size());
    layOut();
    // Every document window shows the program's menu bar.
    if (Application* application = Application::Instance(); application && windowKind == Kind::Document)
        SetMenuBar(application->GetMenuBar());
    stack().append(this);
}

Window::~Window()
{
    stack().removeAll(this);
    detachSheets();
    notifyApplication();
}

void Window::FinishCreation()
{
    Event_Open();
    if (visibleAtCreation_)
        Show();
}

Window::Kind Window::WindowKind() const
{
    return kind_;
}

QWidget* Window::Content() const
{
    return content_;
}

int Window::menuBarHeight() const
{
    return menuBarWidget_ ? menuBarWidget_->sizeHint().height() : 0;
}

int Window::Left() const
{
    return geometry().x();
}

int Window::Top() const
{
    return geometry().y() + menuBarHeight();
}

int Window::Width() const
{
    return width();
}

int Window::Height() const
{
    return height() - menuBarHeight();
}

void Window::setContentGeometry(const QRect& frame)
{
    const int bar = menuBarHeight();
    placeGeometry(QRect(frame.x(), frame.y() - bar, frame.width(), frame.height() + bar));
    applySizeLimits();
}

void Window::placeGeometry(const QRect& wanted)
{
    remember(requestedPositions_, wanted.topLeft());
    remember(requestedSizes_, wanted.size());
    intended_ = wanted;
    setGeometry(wanted);
}

QRect Window::intendedGeometry() const
{
    return intended_.isValid() ? intended_ : geometry();
}

QRect Window::intendedContent() const
{
    const int bar = menuBarHeight();
    return intendedGeometry().adjusted(0, bar, 0, 0);
}

QMargins Window::frameMarginsGuess() const
{
    // Before the window manager frames a window its frame is unknown: it
    // draws every window alike, so the last frame seen stands in for it.
    static QMargins lastSeen;
    if (kind_ == Kind::Sheet)
        return {};
    if (QWindow* handle = windowHandle(); handle && isVisible() && !handle->frameMargins().isNull())
        lastSeen = handle->frameMargins();
    return lastSeen;
}

bool Window::fitOnScreen()
{
    // The offscreen platform's single screen is a fiction of its own size.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    QList<QRect> screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QMargins margins = frameMarginsGuess();
    // What the program asked for, not what the window manager reported
    // last: a late report of an earlier frame would be asked for again.
    const QRect frame = intendedGeometry().marginsAdded(margins);
    const QRect fitted = FitOnScreens(frame, screens);
    if (fitted == frame)
        return false;
    if (!resizable_) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Known as fitted before it is placed: placing it already reports the
    // move and the new size.
    const QRect placed = fitted.marginsRemoved(margins);
    fittedSizes_.append(placed.size());
    placeGeometry(placed);
    applySizeLimits();
    return true;
}

void Window::PlaceContentOnScreen(const QRect& content)
{
    const int bar = menuBarHeight();
    const QRect kept = intendedContent();
    const QRect wanted(content.x(), content.y() - bar, content.width() > 0 ? content.width() : kept.width(),
                       (content.height() > 0 ? content.height() : kept.height()) + bar);
    // One request: a shown window asked for a place off the screen and then
    // for the fitted one gets the window manager's answer to both, and the
    // first, which it moves onto the screen its own way, would pass for a
    // move by the user.
    intended_ = wanted;
    if (!fitOnScreen()) {
        placeGeometry(wanted);
        applySizeLimits();
    }
}

bool Window::FittedOnScreen() const
{
    return !fittedSizes_.isEmpty();
}

void Window::SetLeft(int left)
{
    QRect content = intendedContent();
    content.moveLeft(left);
    setContentGeometry(content);
}

void Window::SetTop(int top)
{
    QRect content = intendedContent();
    content.moveTop(top);
    setContentGeometry(content);
}

void Window::SetWidth(int newWidth)
{
    QRect content = intendedContent();
    content.setWidth(newWidth);
    setContentGeometry(content);
}

void Window::SetHeight(int newHeight)
{
    QRect content = intendedContent();
    content.setHeight(newHeight);
    setContentGeometry(content);
}

void Window::CentreOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect content = intendedContent();
    content.moveTopLeft(
        {screen.x() + (screen.width() - content.width()) / 2, screen.y() + (screen.height() - content.height()) / 2});
    setContentGeometry(content);
}

QString Window::Title() const
{
    // Qt shows its placeholder as a star while the window is modified, and
    // as nothing otherwise; a doubled one is a placeholder shown as written.
    QStringList pieces = windowTitle().split(u"[*][*]"_s);
    for (QString& piece : pieces)
        piece.replace(u"[*]"_s, isWindowModified() ? u"*"_s : QString());
    return pieces.join(u"[*]"_s);
}

void Window::SetTitle(const QString& title)
{
    setWindowTitle(title);
}

void Window::SetDocumentTitle(const QString& pattern, const QString& name)
{
    QString escaped = name;
    setWindowTitle(pattern.arg(escaped.replace(u"[*]"_s, u"[*][*]"_s) + u"[*]"_s));
}

bool Window::Modified() const
{
    return isWindowModified();
}

void Window::SetModified(bool modified)
{
    setWindowModified(modified);
}

void Window::SetMenuBar(MenuBar* bar)
{
    const QSize contentSize(Width(), Height());
    delete menuBarWidget_;
    menuBarWidget_ = nullptr;
    menuBar_ = bar;
    if (bar && kind_ == Kind::Document) {
        menuBarWidget_ = bar->CreateWidget(this);
        menuBarWidget_->show();
        // After the bar's own connection, which shows the title as written.
        for (MenuItem* menu : bar->Children())
            connect(menu, &MenuItem::Changed, menuBarWidget_, [this] { yieldMenuLetters(); });
    }
    resize(contentSize.width(), contentSize.height() + menuBarHeight());
    remember(requestedSizes_, size());
    if (intended_.isValid())
        intended_ = QRect(intended_.topLeft(), size());
    applySizeLimits();
    layOut();
}

void Window::yieldMenuLetters()
{
    if (!menuBarWidget_)
        return;
    // The window's controls first: a title keeps its letter where no
    // control takes it, and the titles that must yield take what is left.
    QSet<QChar> taken = AccessLetter::TakenIn(*this);
    const QList<MenuItem*> menus = menuBar_->Children();
    const QList<QAction*> titles = menuBarWidget_->actions();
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

MenuBar* Window::WindowMenuBar() const
{
    return menuBar_;
}

MenuItem* Window::MenuBarItem(const QString& name) const
{
    return menuBar_ ? menuBar_->Item(name) : nullptr;
}

void Window::SetResizable(bool newResizable)
{
    resizable_ = newResizable;
    applySizeLimits();
}

void Window::SetMinimumContentSize(int minimumWidth, int minimumHeight)
{
    minimumContent_ = QSize(minimumWidth, minimumHeight);
    applySizeLimits();
}

void Window::SetMaximumContentSize(int maximumWidth, int maximumHeight)
{
    maximumContent_ = QSize(maximumWidth, maximumHeight);
    applySizeLimits();
}

void Window::applySizeLimits()
{
    const int bar = menuBarHeight();
    if (!resizable_) {
        setFixedSize(size());
        return;
    }
    setMinimumSize(minimumContent_.width(), minimumContent_.height() + bar);
    setMaximumSize(maximumContent_.width(), qMin(maximumContent_.height() + bar, QWIDGETSIZE_MAX));
}

void Window::SetCloseBox(bool closeBox)
{
    const bool wasVisible = isVisible();
    Qt::WindowFlags flags = windowFlags();
    if (closeBox) {
        flags &= ~Qt::CustomizeWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        flags &= ~(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    }
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void Window::SetVisibleAtCreation(bool visible)
{
    visibleAtCreation_ = visible;
}

void Window::SetClosedByEscape(bool closed)
{
    closedByEscape_ = closed;
}

void Window::SetOpeningControl(QWidget* control)
{
    openingControl_ = control;
}

void Window::SetBackdrop(const QPixmap& picture)
{
    content_->SetBackdrop(picture);
}

void Window::Anchor(QWidget* control, Qt::Edges edges)
{
    anchored_.append({control, edges, control->geometry(), content_->size()});
}

void Window::layOut()
{
    const int bar = menuBarHeight();
    if (menuBarWidget_)
        menuBarWidget_->setGeometry(0, 0, width(), bar);
    content_->setGeometry(0, bar, width(), height() - bar);
    for (const Anchored& entry : std::as_const(anchored_)) {
        if (!entry.control)
            continue;
        const int grownWidth = content_->width() - entry.contentAtDesign.width();
        const int grownHeight = content_->height() - entry.contentAtDesign.height();
        QRect frame = entry.designed;
        if (entry.edges & Qt::RightEdge) {
            if (entry.edges & Qt::LeftEdge)
                frame.setWidth(frame.width() + grownWidth);
            else
                frame.translate(grownWidth, 0);
        }
        if (entry.edges & Qt::BottomEdge) {
            if (entry.edges & Qt::TopEdge)
                frame.setHeight(frame.height() + grownHeight);
            else
                frame.translate(0, grownHeight);
        }
        entry.control->setGeometry(frame);
    }
}

void Window::fitTexts()
{
    const QSize need = TextFit::FitArea(content_);
    // The content's top left stays put: the frames fitted now are the ones
    // the anchored controls keep in the window, grown or not.
    QHash<QWidget*, QRect> fitted;
    for (const Anchored& entry : std::as_const(anchored_)) {
        if (entry.control)
            fitted.insert(entry.control, entry.control->geometry());
    }
    if (need.width() > content_->width() || need.height() > content_->height()) {
        // A window of fixed size takes its new one too.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setContentGeometry(intendedContent().adjusted(0, 0, std::max(0, need.width() - content_->width()),
                                                      std::max(0, need.height() - content_->height())));
    }
    for (Anchored& entry : anchored_) {
        if (entry.control)
            entry.designed = designedFor(entry, fitted.value(entry.control));
    }
    layOut();
    watchAreas(content_);
}

// The frame at design size that the anchors turn into this one at the
// content's present size.
QRect Window::designedFor(const Anchored& entry, const QRect& frame) const
{
    const int grownWidth = content_->width() - entry.contentAtDesign.width();
    const int grownHeight = content_->height() - entry.contentAtDesign.height();
    QRect designed = frame;
    if (entry.edges & Qt::RightEdge) {
        if (entry.edges & Qt::LeftEdge)
            designed.setWidth(frame.width() - grownWidth);
        else
            designed.translate(-grownWidth, 0);
    }
    if (entry.edges & Qt::BottomEdge) {
        if (entry.edges & Qt::TopEdge)
            designed.setHeight(frame.height() - grownHeight);
        else
            designed.translate(0, -grownHeight);
    }
    return designed;
}

void Window::watchAreas(QWidget* area)
{
    // A text or font that changes, or a control that shows, asks its area
    // to lay out again: the fitting is done again then.
    area->installEventFilter(this);
    for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && TextFit::IsArea(*child))
            watchAreas(child);
    }
}

void Window::resizeEvent(QResizeEvent*)
{
    layOut();
    placeSheets();
    // Any size the program never asked for is the user's.
    if (isVisible() && !fittedSizes_.contains(size()) && !requestedSizes_.contains(size())) {
        fittedSizes_.clear();
        if (intended_.isValid())
            intended_.setSize(size());
    }
}

void Window::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placeSheets();
    if (movedByUser()) {
        if (intended_.isValid())
            intended_.moveTopLeft(geometry().topLeft());
        fittedSizes_.clear();
        fitAgainWhenFramed_ = false;
        Event_Moved();
    }
}

bool Window::movedByUser()
{
    if (!isVisible())
        return false;
    const QPoint position = geometry().topLeft();
    if (requestedPositions_.contains(position)) {
        // The window manager may still report earlier requests after this
        // one, but no longer its own placing.
        awaitingPlacement_ = false;
        return false;
    }
    if (awaitingPlacement_) {
        // The window manager placed the window before the program did:
        // its report comes no later than those of the program's places.
        awaitingPlacement_ = false;
        requestedPositions_.prepend(position);
        return false;
    }
    requestedPositions_ = {position};
    return true;
}

void Window::placeSheets()
{
    // A sheet stays on its window, also when the window takes its place
    // after the sheet was shown (an account asks while it opens).
    for (Window* child : findChildren<Window*>(Qt::FindDirectChildrenOnly)) {
        if (child->attachedAsSheet_ && child->isVisible() && child->windowModality() == Qt::WindowModal)
            child->placeOver(this);
    }
}

void Window::placeOver(Window* parent)
{
    // Dropped from the top of the parent's content area, centred on it,
    // also when wider than the parent.
    const QRect over = parent->intendedContent();
    const QRect own = intendedContent();
    const int left = over.x() + (over.width() - own.width()) / 2;
    setContentGeometry(QRect(left, over.y(), own.width(), own.height()));
    fitOnScreen();
}

void Window::bringToFront()
{
    stack().removeAll(this);
    stack().prepend(this);
}

void Window::Show()
{
    if (!isVisible())
        setWindowModality(Qt::NonModal);
    showInFront();
}

void Window::ShowAbove(Window* owner)
{
    // X11 reads the owner only as the window is shown: a window shown
    // for another owner is shown again for this one.
    QWindow* ownerHandle = nullptr;
    if (owner) {
        owner->winId();
        ownerHandle = owner->windowHandle();
    }
    winId();
    if (windowHandle()->transientParent() != ownerHandle) {
        if (isVisible())
            hide();
        windowHandle()->setTransientParent(ownerHandle);
    }
    Show();
}

void Window::showInFront()
{
    if (isVisible())
        WindowActivation::NoteBroughtInFront();
    bringToFront();
    // Shown by what the window holding the keys did: that window hands the
    // keys on to this one when it hides.
    if (QWindow* focused = QGuiApplication::focusWindow()) {
        auto* opener = qobject_cast<Window*>(QWidget::find(focused->winId()));
        if (opener && opener != this)
            opener->opened_ = this;
    }
    if (!isVisible()) {
        opened_ = nullptr;
        fitTexts();
        awaitingPlacement_ = awaitingPlacement_ || requestedPositions_.isEmpty();
        fitAgainWhenFramed_ = kind_ != Kind::Sheet;
        fitOnScreen();
    }
    // A window hidden while minimised keeps that state, and X11 would map it
    // minimised: a window manager that minimises a window's whole family
    // with it would take its owner down too. Shown minimised, it comes back.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    raiseSheets();
}

void Window::raiseSheets()
{
    // A sheet shown before its window stays above it: with no window
    // manager the window shown last would otherwise cover it.
    for (Window* child : findChildren<Window*>(Qt::FindDirectChildrenOnly)) {
        if (child->attachedAsSheet_ && child->isVisible())
            child->raise();
    }
}

void Window::attachTo(Window* parent)
{
    if (parentWidget() != parent) {
        hide();
        setParent(parent, windowFlags());
    }
    attachedAsSheet_ = true;
    placeOver(parent);
}

void Window::ShowWithin(Window* parent)
{
    if (!parent) {
        // Over no window: in the middle of the screen.
        if (!isVisible())
            CentreOnScreen();
        Show();
        return;
    }
    const bool alreadyThere = isVisible() && parentWidget() == parent;
    if (!alreadyThere) {
        attachTo(parent);
        setWindowModality(Qt::WindowModal);
    }
    showInFront();
}

void Window::ShowModalWithin(Window* parent)
{
    ShowWithin(parent);
    runModalLoop();
}

void Window::ShowModal()
{
    if (!isVisible())
        setWindowModality(Qt::ApplicationModal);
    showInFront();
    runModalLoop();
}

void Window::runModalLoop()
{
    if (!isVisible() || modalLoop_)
        return;
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
}

void Window::Hide()
{
    hide();
}

bool Window::Close()
{
    if (closed_)
        return true;
    return close();
}

bool Window::IsClosed() const
{
    return closed_;
}

void Window::AddMenuHandler(const QString& name, std::function<void()> handler)
{
    menuHandlers_.emplace(name, std::move(handler));
}

bool Window::HasMenuHandler(const QString& name) const
{
    return menuHandlers_.contains(name);
}

void Window::HandleMenu(const QString& name)
{
    if (auto handler = menuHandlers_.value(name))
        handler();
}

QList<Window*> Window::Stack()
{
    return stack();
}

void Window::SetApplicationQuitting(bool quitting)
{
    applicationQuitting() = quitting;
}

void Window::detachSheets()
{
    // Shared sheets outlive the window they were last shown over.
    for (Window* child : findChildren<Window*>(Qt::FindDirectChildrenOnly)) {
        if (!child->attachedAsSheet_)
            continue;
        child->hide();
        child->setParent(nullptr, child->windowFlags());
        child->attachedAsSheet_ = false;
    }
}

void Window::fitOnceFramed()
{
    if (fitAgainWhenFramed_ && isVisible() && !windowHandle()->frameMargins().isNull())
        fitOnScreen();
}

void Window::followFrame()
{
    // Qt reads the frame the window manager draws around a window only when
    // the window moves or resizes: framed where it already stood, the window
    // would keep the frame read before the window manager framed it (none),
    // and the outer frame Qt reports would be the window's own. Read again
    // once the frame differs.
    QWindow* handle = windowHandle();
    if (!handle || !isVisible())
        return;
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (known == handle->frameMargins())
        return;
    QMoveEvent reread(handle->position(), handle->position());
    QCoreApplication::sendEvent(handle, &reread);
}

bool Window::event(QEvent* event)
{
    followFrame();
    fitOnceFramed();
    switch (event->type()) {
    case QEvent::WindowActivate:
        bringToFront();
        Event_Activate();
        break;
    case QEvent::WindowDeactivate:
        Event_Deactivate();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && watched != windowHandle() && isVisible())
        fitTexts();
    // The bridge hands the Alt that opened a menu over once the menu is
    // open, and the menu would close on it.
    if (watched == windowHandle() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && !event->spontaneous() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && menuOpen())
        return true;
    // Keys reach the window's native window once, before any control.
    if (watched == windowHandle() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Application* application = Application::Instance(); application && application->HandleShortcut(key, this))
            return true;
        if (Event_KeyDown(key->text()))
            return true;
        if (closedByEscape_ && key->key() == Qt::Key_Escape) {
            Close();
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
            askContextMenuFromKeyboard();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool Window::menuOpen() const
{
    return menuBarWidget_ && menuBarWidget_->activeAction() && QApplication::activePopupWidget();
}

void Window::openMenuByLetter(const QString& text)
{
    if (!menuBarWidget_ || QApplication::activePopupWidget())
        return;
    const QChar letter = text.at(0).toLower();
    for (QAction* title : menuBarWidget_->actions()) {
        if (title->isEnabled() && title->isVisible() && AccessLetter::Of(title->text()) == letter) {
            menuBarWidget_->setActiveAction(title);
            return;
        }
    }
}

void Window::askContextMenuFromKeyboard()
{
    // Shift+F10 asks for the context menu as the Menu key does, which alone
    // X11 turns into a request: made here as Qt makes it for that key, at
    // the cursor rectangle of the control holding the focus.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != this)
        target = this;
    const QPoint place = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, place, target->mapToGlobal(place));
    QApplication::sendEvent(target, &request);
}

void Window::showEvent(QShowEvent* event)
{
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    // Once the texts are fitted, which may move controls, and before the
    // window takes the keys and gives them to its opening control.
    FocusOrder::FollowLayout(*this);
    yieldMenuLetters();
    // A window restored from its icon keeps the control it had.
    if (!event->spontaneous())
        startKeysAtOpening();
    QWidget::showEvent(event);
    notifyApplication();
}

void Window::keepKeysWith(Window* window)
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

void Window::startKeysAtOpening()
{
    // Qt would give the keys back to the control that had them when the
    // window hid, or, once the window lost track of it, to the next in its
    // chain: each showing would start from another control.
    QWidget* opening = openingControl_ && openingControl_->isVisibleTo(this) && openingControl_->isEnabled()
                           ? openingControl_.data()
                           : FocusOrder::Opening(*this);
    if (opening)
        opening->setFocus(Qt::ActiveWindowFocusReason);
}

void Window::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The keys go to the window this one opened, still showing; a sheet
    // that opened none gives them back to the window it covered.
    if (!event->spontaneous() && QGuiApplication::focusWindow() == windowHandle()) {
        if (opened_ && opened_->isVisible())
            keepKeysWith(opened_);
        else if (attachedAsSheet_)
            keepKeysWith(qobject_cast<Window*>(parentWidget()));
    }
    fitAgainWhenFramed_ = false;
    if (modalLoop_)
        modalLoop_->quit();
    notifyApplication();
}

void Window::closeEvent(QCloseEvent* event)
{
    if (!closed_ && ProgressWindow::AnyRunning()) {
        ProgressWindow::RaiseRunning();
        event->ignore();
        return;
    }
    if (!closed_ && Event_CancelClose(applicationQuitting())) {
        event->ignore();
        return;
    }
    closed_ = true;
    Event_Close();
    detachSheets();
    if (modalLoop_)
        modalLoop_->quit();
    event->accept();
}

void Window::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if ((windowState() & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
            Event_Minimize();
        if ((windowState() & Qt::WindowMaximized) && !(before & Qt::WindowMaximized))
            Event_Maximize();
    }
    QWidget::changeEvent(event);
}

bool Window::pressButton(bool defaultRole)
{
    for (PushButton* button : findChildren<PushButton*>()) {
        const bool hasRole = defaultRole ? button->IsDefault() : button->IsCancel();
        if (hasRole && button->isVisible() && button->isEnabled() && button->window() == this) {
            button->click();
            return true;
        }
    }
    return false;
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // Return and Escape that no control took press the default and the
    // cancel button, in every kind of window.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && pressButton(true))
        return;
    if (plain && event->key() == Qt::Key_Escape && pressButton(false))
        return;
    QWidget::keyPressEvent(event);
}

void Window::mousePressEvent(QMouseEvent* event)
{
    const QPoint inContent = content_->mapFrom(this, event->position().toPoint());
    if (Event_MouseDown(inContent.x(), inContent.y()))
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void Window::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint inContent = content_->mapFrom(this, event->pos());
    QMenu menu(this);
    if (!Event_ConstructContextualMenu(menu, inContent.x(), inContent.y())) {
        QWidget::contextMenuEvent(event);
        return;
    }
    if (QAction* chosen = menu.exec(event->globalPos()))
        Event_ContextualMenuAction(AccessLetter::Shown(chosen->text()));
}

} // namespace framework
