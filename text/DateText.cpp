/*
 * Reads date texts into keys that sort as the dates do, and pads date parts, taking every number
 * through framework::Val.
 */
#include "text/DateText.h"

#include "framework/core/NumberText.h"

namespace routines {

qint32 DateNum(const QString& text)
{
    // The parts are taken by position: "05/12/2024" gives 20241205.
    const double key = framework::Val(text.right(4)) * 10000 + framework::Val(text.mid(3, 2)) * 100
                       + framework::Val(text.left(2));
    return framework::ToInt32(key);
}

QString formatagedate(const QString& text, int n)
{
    if (n <= 0)
        return QString();
    return framework::Format(framework::Val(text), QStringLiteral("0000")).right(n);
}

} // namespace routines
