/*
 * Holds one node of the menu tree: name, caption, shortcut, kind and enabled state. Changed is
 * emitted only when SetText or SetEnabled really changes a value. Children keep append order and
 * are owned through QObject parenting.
 */
#include "framework/gui/MenuItem.h"

namespace framework {

MenuItem::MenuItem(const QString& itemName, const QString& itemText, const QKeySequence& keys, bool enablesItself,
                   Kind itemKind)
    : name_(itemName), text_(itemText), shortcut_(keys), autoEnable_(enablesItself), kind_(itemKind)
{
    setObjectName(itemName);
}

QString MenuItem::Name() const
{
    return name_;
}

QString MenuItem::Text() const
{
    return text_;
}

void MenuItem::SetText(const QString& newText)
{
    // Equal text returns early, so bound menus and actions are not refreshed for nothing.
    if (text_ == newText)
        return;
    text_ = newText;
    emit Changed();
}

bool MenuItem::IsSeparator() const
{
    return text_ == QLatin1String("-");
}

QKeySequence MenuItem::KeyboardShortcut() const
{
    return shortcut_;
}

bool MenuItem::AutoEnable() const
{
    return autoEnable_;
}

MenuItem::Kind MenuItem::ItemKind() const
{
    return kind_;
}

bool MenuItem::Enabled() const
{
    return enabled_;
}

void MenuItem::SetEnabled(bool newEnabled)
{
    if (enabled_ == newEnabled)
        return;
    enabled_ = newEnabled;
    emit Changed();
}

void MenuItem::Append(MenuItem* child)
{
    // The parent deletes the child with itself; appending one child twice lists it twice.
    child->setParent(this);
    children_.append(child);
}

MenuItem* MenuItem::Child(const QString& childName) const
{
    for (MenuItem* child : children_) {
        if (child->Name() == childName)
            return child;
    }
    return nullptr;
}

MenuItem* MenuItem::Find(const QString& itemName) const
{
    // Depth first: this item, then each child's subtree in order, so the first match in that order
    // is returned.
    if (name_ == itemName)
        return const_cast<MenuItem*>(this);
    for (MenuItem* child : children_) {
        if (MenuItem* found = child->Find(itemName))
            return found;
    }
    return nullptr;
}

const QList<MenuItem*>& MenuItem::Children() const
{
    return children_;
}

} // namespace framework
