#pragma once

#include <QString>

namespace framework {

// A folder only this user can write in: where a name that others must not
// take first, or a file they must not replace, may live.
class PrivateFolder
{
public:
    // Whether the folder, links followed, belongs to this user and no one
    // else may add, rename or remove its entries.
    static bool IsPrivate(const QString& folder);
    // The folder, made open to this user only when it is missing; empty
    // when it cannot be made or is not private.
    static QString Made(const QString& folder);
};

} // namespace framework
