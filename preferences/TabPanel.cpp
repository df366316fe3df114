/*
 * Draws a centred row of tabs over a framed pane and shows or hides the window's controls by page.
 * Append records each control with its page in placed_, and every change of tab, by click or
 * SetValue, runs showSelectedPage and then emits Change. The bar is centred again on every resize
 * and font change.
 */
#include "preferences/TabPanel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace preferences {

TabPanel::TabPanel(QWidget* parent, const QRect& frame, const QString& captions)
    : QWidget(parent), bar_(new QTabBar(this))
{
    setGeometry(frame);
    bar_->setExpanding(false);
    bar_->setDrawBase(false);
    bar_->setUsesScrollButtons(false);
    // Example: "Comptes\rSons" gives two tabs; an empty text still gives one tab with an empty
    // caption.
    for (const QString& caption : captions.split(u'\r'))
        bar_->addTab(caption);
    // Done before the signal is connected, so building the panel emits no Change.
    bar_->setCurrentIndex(0);
    // The panel takes the keyboard focus through its tabs.
    setFocusProxy(bar_);
    connect(bar_, &QTabBar::currentChanged, this, [this] {
        showSelectedPage();
        emit Change();
    });
    placeBar();
}

int TabPanel::PageCount() const
{
    return bar_->count();
}

int TabPanel::Value() const
{
    return bar_->currentIndex();
}

void TabPanel::SetValue(int page)
{
    // A page out of range is ignored and the current page stays.
    if (page >= 0 && page < bar_->count())
        bar_->setCurrentIndex(page);
}

void TabPanel::Append(int page, QWidget* control)
{
    placed_.append({control, page});
    // Visible at once only when its page is the current one; later switches go through
    // showSelectedPage.
    control->setVisible(page == Value());
}

int TabPanel::PageOf(const QWidget* control) const
{
    // The first entry for the control answers, so a control appended twice reports its first page.
    for (const Placed& entry : placed_) {
        if (entry.control == control)
            return entry.page;
    }
    return -1;
}

void TabPanel::showSelectedPage()
{
    // Hide first, so that the focus never passes through a page going away.
    for (const Placed& entry : std::as_const(placed_)) {
        // QPointer becomes null once a control is destroyed, and such entries are skipped.
        if (entry.control && entry.page != Value())
            entry.control->hide();
    }
    for (const Placed& entry : std::as_const(placed_)) {
        if (entry.control && entry.page == Value())
            entry.control->show();
    }
}

void TabPanel::placeBar()
{
    const QSize size = bar_->sizeHint();
    // Centred at the top: in a 400-pixel panel a 240-pixel bar starts at x 80, y 0.
    bar_->setGeometry((width() - size.width()) / 2, 0, size.width(), size.height());
    update();
}

void TabPanel::resizeEvent(QResizeEvent*)
{
    placeBar();
}

void TabPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The bar's size hint depends on its font, so it takes the panel's new font and is placed
        // again.
        bar_->setFont(font());
        placeBar();
    }
}

void TabPanel::paintEvent(QPaintEvent*)
{
    // The pane starts halfway down the tabs, which stand over its top edge.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    pane.rect = rect().adjusted(0, bar_->height() / 2, 0, 0);
    pane.shape = QTabBar::RoundedNorth;
    pane.tabBarSize = bar_->size();
    pane.tabBarRect = bar_->geometry();
    // tabRect is in bar coordinates; adding the bar's position gives the panel coordinates the
    // frame is drawn in.
    pane.selectedTabRect = bar_->tabRect(bar_->currentIndex()).translated(bar_->pos());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &painter, this);
}

} // namespace preferences
