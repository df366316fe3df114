#include "framework/gui/Window.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/Application.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/FocusOrder.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/ProgressWindow.h"
#include "framework/gui/ScreenFit.h"
#include "framework/gui/TextFit.h"
#include "framework/gui/WindowActivation.h"
#include "framework/gui/WindowKeys.h"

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

QList<Window*>& stack()
{
    static QList<Window*> windows;
    return windows;
}

// Requests the window manager may still answer.
constexpr qsizetype MaximumRequests = 8;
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
    : QWidget(nullptr, flagsFor(windowKind)), kind_(windowKind), keys_(new WindowKeys(*this)),
      content_(new Canvas(this))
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
    }
    keys_->SetMenuBar(menuBarWidget_, bar);
    resize(contentSize.width(), contentSize.height() + menuBarHeight());
    remember(requestedSizes_, size());
    if (intended_.isValid())
        intended_ = QRect(intended_.topLeft(), size());
    applySizeLimits();
    layOut();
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
    keys_->SetClosedByEscape(closed);
}

void Window::SetOpeningControl(QWidget* control)
{
    keys_->SetOpeningControl(control);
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
    // Keys reach the window's native window once, before any control.
    if (watched == windowHandle() && keys_->Filter(event))
        return true;
    return QWidget::eventFilter(watched, event);
}
void Window::showEvent(QShowEvent* event)
{
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    // Once the texts are fitted, which may move controls, and before the
    // window takes the keys and gives them to its opening control.
    FocusOrder::FollowLayout(*this);
    keys_->YieldMenuLetters();
    // A window restored from its icon keeps the control it had.
    if (!event->spontaneous())
        keys_->StartAtOpening();
    QWidget::showEvent(event);
    notifyApplication();
}

void Window::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The keys go to the window this one opened, still showing; a sheet
    // that opened none gives them back to the window it covered.
    if (!event->spontaneous() && QGuiApplication::focusWindow() == windowHandle()) {
        if (opened_ && opened_->isVisible())
            keys_->KeepWith(opened_);
        else if (attachedAsSheet_)
            keys_->KeepWith(qobject_cast<Window*>(parentWidget()));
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

void Window::keyPressEvent(QKeyEvent* event)
{
    // Return and Escape that no control took press the default and the
    // cancel button, in every kind of window.
    if (keys_->PressButtonFor(*event))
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
