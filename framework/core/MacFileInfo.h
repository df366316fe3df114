#pragma once

#include <QString>

namespace framework {

// Mac type and creator codes. Linux files carry no such codes: setting
// them does nothing and never fails, so savers can call it unconditionally.
class MacFileInfo
{
public:
    static void SetTypeAndCreator(const QString& path, const QString& macType, const QString& macCreator);
};

} // namespace framework
