#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace framework {

class ListHeading;

// What a screen reader is told of a list's headings while they hold the
// keys: a column heading named by the heading the keys are on, which the
// press action presses as a click does, with one child per column's heading
// (ListHeadingSectionAccessible), the one the keys are on focused. Qt gives
// the row of headings no name nor role of its own, so that they were read
// as a nameless pane.
class ListHeadingAccessible : public QAccessibleWidget
{
public:
    explicit ListHeadingAccessible(ListHeading* heading);
    ~ListHeadingAccessible() override;
    ListHeadingAccessible(const ListHeadingAccessible&) = delete;
    ListHeadingAccessible& operator=(const ListHeadingAccessible&) = delete;

    // Makes the headings use this interface; once is enough.
    static void Install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    // A child per column, by its logical index.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

private:
    ListHeading* heading() const;

    // The children made so far, kept by Qt's registry under these ids so
    // that a screen reader meets the same child each time it asks.
    mutable QHash<int, QAccessible::Id> sections_;
};

} // namespace framework
