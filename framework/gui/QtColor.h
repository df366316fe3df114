#pragma once

#include "framework/core/Color.h"

#include <QColor>

namespace framework {

inline QColor ToQColor(Color color)
{
    return QColor(color.red(), color.green(), color.blue());
}

// Transparency is dropped: what reads is judged on opaque colours.
inline Color FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return Color(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace framework
