#pragma once

#include <QString>

namespace test_support {

// A text written in a test's source, accented letters included, as the
// program's QString: s("Gérer").
inline QString s(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace test_support
