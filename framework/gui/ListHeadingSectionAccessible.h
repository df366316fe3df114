#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace framework {

class ListHeading;

// One column's heading as a screen reader is told of it: a column header
// named by its title, focused while the keys are on it, so that going from
// heading to heading is heard as the keys moving.
class ListHeadingSectionAccessible : public QAccessibleInterface
{
public:
    ListHeadingSectionAccessible(ListHeading* heading, int column);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<ListHeading> heading_;
    int column_;
};

} // namespace framework
