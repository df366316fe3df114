/*
 * Accepts Mac type and creator codes and does nothing with them.
 */
#include "framework/core/MacFileInfo.h"

namespace framework {

void MacFileInfo::SetTypeAndCreator(const QString&, const QString&, const QString&)
{
}

} // namespace framework
