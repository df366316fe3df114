/*
 * Stores the modified state and calls the registered callback only when an assignment actually
 * changes the value.
 */
#include "register/ModifiedFlag.h"

#include <utility>

ModifiedFlag& ModifiedFlag::operator=(bool modified)
{
    if (modified == modified_)
        return *this;
    modified_ = modified;
    if (changed_)
        changed_();
    return *this;
}

void ModifiedFlag::OnChange(std::function<void()> changed)
{
    changed_ = std::move(changed);
}
