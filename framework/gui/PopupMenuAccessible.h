#pragma once

#include <QAccessibleWidget>

namespace framework {

class PopupMenu;

// What a screen reader is told of a pop-up menu: its name is its label, its
// value the selected row's text. Qt's own pop-up on Linux gives the row's
// text as the name too, so that six menus showing "Aucun" were six
// "Aucun" whatever they chose.
class PopupMenuAccessible : public QAccessibleWidget
{
public:
    explicit PopupMenuAccessible(PopupMenu* menu);

    // Makes the pop-up menus use this interface; once is enough.
    static void Install();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    PopupMenu* menu() const;
};

} // namespace framework
