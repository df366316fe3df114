#include "framework/gui/MenuItem.h"

namespace framework {

MenuItem::MenuItem(const QString& itemName, const QString& itemText, const QKeySequence& keys, bool enablesItself,
                   Kind itemKind)
    : name(itemName), text(itemText), shortcut(keys), autoEnable(enablesItself), kind(itemKind)
{
    setObjectName(itemName);
}

QString MenuItem::Name() const
{
    return name;
}

QString MenuItem::Text() const
{
    return text;
}

void MenuItem::SetText(const QString& newText)
{
    if (text == newText)
        return;
    text = newText;
    emit Changed();
}

bool MenuItem::IsSeparator() const
{
    return text == QLatin1String("-");
}

QKeySequence MenuItem::KeyboardShortcut() const
{
    return shortcut;
}

bool MenuItem::AutoEnable() const
{
    return autoEnable;
}

MenuItem::Kind MenuItem::ItemKind() const
{
    return kind;
}

bool MenuItem::Enabled() const
{
    return enabled;
}

void MenuItem::SetEnabled(bool newEnabled)
{
    if (enabled == newEnabled)
        return;
    enabled = newEnabled;
    emit Changed();
}

void MenuItem::Append(MenuItem* child)
{
    child->setParent(this);
    children.append(child);
}

MenuItem* MenuItem::Child(const QString& childName) const
{
    for (MenuItem* child : children) {
        if (child->Name() == childName)
            return child;
    }
    return nullptr;
}

MenuItem* MenuItem::Find(const QString& itemName) const
{
    if (name == itemName)
        return const_cast<MenuItem*>(this);
    for (MenuItem* child : children) {
        if (MenuItem* found = child->Find(itemName))
            return found;
    }
    return nullptr;
}

const QList<MenuItem*>& MenuItem::Children() const
{
    return children;
}

} // namespace framework
