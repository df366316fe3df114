#pragma once

#include <QFont>
#include <QString>

namespace framework {

// Fonts by the names and sizes the forms give. Sizes are in pixels, as the
// forms were drawn, so texts fit the controls' sizes on any screen.
class Fonts
{
public:
    // The system font at a size; 0 keeps the system's size.
    static QFont System(int size = 0, bool bold = false);
    // A named font. "Courrier", "Monaco" and "monaco" ask for a monospaced
    // font and fall back to the system's monospaced one when absent.
    static QFont Named(const QString& family, int size, bool bold = false);
};

} // namespace framework
