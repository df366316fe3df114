#pragma once

#include <QHeaderView>
#include <QList>
#include <QString>

namespace framework {

// The column headings of a list, which the keyboard reaches too: Tab gives
// them the keys before the rows, Left and Right (Home, End) go from heading
// to heading, and Space or Return presses the heading as a click does. They
// are no Tab stop of their own: the list hands the keys over (ListView), so
// that they come just before the rows in the window's Tab chain wherever
// Qt keeps them in its own, and a click leaves the keys where they were.
class ListHeading : public QHeaderView
{
    Q_OBJECT
public:
    explicit ListHeading(QWidget* list);

    // The column whose heading the keys are on, -1 for none; on entering,
    // the column the list is sorted by, else the first shown.
    int Current() const;
    // The heading's title, as the model gives it to a screen reader.
    QString Title(int column) const;
    // Presses the current heading as a click does.
    void PressCurrent();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    // The columns shown, in the order they are shown.
    QList<int> shownColumns() const;
    void setCurrent(int column);
    // Moves by step headings among those shown, stopping at either end.
    void move(int step);
    // The heading the keys enter on: the sorted column's, else the first
    // shown; -1 for none.
    int enteringColumn() const;
    // Backwards from the headings, the control before the list.
    bool focusBeforeList();
    void announce();

    int current_ = -1;
};

} // namespace framework
