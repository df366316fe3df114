#include "preferences/TabPanel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace preferences {

TabPanel::TabPanel(QWidget* parent, const QRect& frame, const QString& captions)
    : QWidget(parent), bar(new QTabBar(this))
{
    setGeometry(frame);
    bar->setExpanding(false);
    bar->setDrawBase(false);
    bar->setUsesScrollButtons(false);
    for (const QString& caption : captions.split(u'\r'))
        bar->addTab(caption);
    bar->setCurrentIndex(0);
    // The panel takes the keyboard focus through its tabs.
    setFocusProxy(bar);
    connect(bar, &QTabBar::currentChanged, this, [this] {
        showSelectedPage();
        emit Change();
    });
    placeBar();
}

int TabPanel::PageCount() const
{
    return bar->count();
}

int TabPanel::Value() const
{
    return bar->currentIndex();
}

void TabPanel::SetValue(int page)
{
    if (page >= 0 && page < bar->count())
        bar->setCurrentIndex(page);
}

void TabPanel::Append(int page, QWidget* control)
{
    placed.append({control, page});
    control->setVisible(page == Value());
}

int TabPanel::PageOf(const QWidget* control) const
{
    for (const Placed& entry : placed) {
        if (entry.control == control)
            return entry.page;
    }
    return -1;
}

void TabPanel::showSelectedPage()
{
    // Hide first, so that the focus never passes through a page going away.
    for (const Placed& entry : std::as_const(placed)) {
        if (entry.control && entry.page != Value())
            entry.control->hide();
    }
    for (const Placed& entry : std::as_const(placed)) {
        if (entry.control && entry.page == Value())
            entry.control->show();
    }
}

void TabPanel::placeBar()
{
    const QSize size = bar->sizeHint();
    bar->setGeometry((width() - size.width()) / 2, 0, size.width(), size.height());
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
        bar->setFont(font());
        placeBar();
    }
}

void TabPanel::paintEvent(QPaintEvent*)
{
    // The pane starts halfway down the tabs, which stand over its top edge.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    pane.rect = rect().adjusted(0, bar->height() / 2, 0, 0);
    pane.shape = QTabBar::RoundedNorth;
    pane.tabBarSize = bar->size();
    pane.tabBarRect = bar->geometry();
    pane.selectedTabRect = bar->tabRect(bar->currentIndex()).translated(bar->pos());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &painter, this);
}

} // namespace preferences
