#pragma once

#include <QAccessibleWidget>

namespace framework {

class ListHeading;

// What a screen reader is told of a list's headings while they hold the
// keys: a column heading named by the heading the keys are on, which the
// press action presses as a click does. Qt gives the row of headings no
// name nor role of its own, so that they were read as a nameless pane.
class ListHeadingAccessible : public QAccessibleWidget
{
public:
    explicit ListHeadingAccessible(ListHeading* heading);

    // Makes the headings use this interface; once is enough.
    static void Install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    ListHeading* heading() const;
};

} // namespace framework
