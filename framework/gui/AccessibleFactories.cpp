/*
 * Installs the accessible interface of each kind of widget, one call apiece, so that a single call
 * at startup covers them all.
 */
#include "framework/gui/AccessibleFactories.h"

#include "framework/gui/CanvasAccessible.h"
#include "framework/gui/ListHeadingAccessible.h"
#include "framework/gui/PopupMenuAccessible.h"
#include "framework/gui/TextFieldAccessible.h"
#include "framework/gui/WindowAccessible.h"

namespace framework {

void AccessibleFactories::Install()
{
    WindowAccessible::Install();
    CanvasAccessible::Install();
    PopupMenuAccessible::Install();
    ListHeadingAccessible::Install();
    TextFieldAccessible::Install();
}

} // namespace framework
