#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QTabBar;

namespace preferences {

// A tab panel: a row of tabs over a framed pane. The controls that lie on a
// page are the window's own controls, placed in window coordinates over the
// pane; the panel shows those of the selected page and hides the others.
class TabPanel : public QWidget
{
    Q_OBJECT
public:
    // captions: the tab captions joined by carriage returns.
    TabPanel(QWidget* parent, const QRect& frame, const QString& captions);

    int PageCount() const;
    // The selected page, counted from 0.
    int Value() const;
    void SetValue(int page);

    // The control lies on that page: it shows only while the page is selected.
    void Append(int page, QWidget* control);
    // The page a control lies on, or -1.
    int PageOf(const QWidget* control) const;

signals:
    // Another page was selected, by the user or by the program.
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Placed
    {
        QPointer<QWidget> control;
        int page;
    };

    void placeBar();
    void showSelectedPage();

    QTabBar* bar_;
    QList<Placed> placed_;
};

} // namespace preferences
