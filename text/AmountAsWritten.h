#pragma once

#include <QString>

namespace routines {

// Reads an amount of an imported file as it is written, into amount: an
// optional sign, digits, marks between them and blanks around them; an
// empty or blank text is zero. The decimal mark is the last mark when it is
// clearly one: the system's decimal separator alone once, a "." or "," after
// marks of one other kind ("1,234.56", "1.234,56", "1 234.56"), or alone
// once with other than three digits after it ("12.50", "12,5"). Every other
// mark groups, and then by threes ("1.234", "1 234 567"). False, amount
// untouched, for a text whose digits would have to be moved, dropped or
// rounded to be an amount (groups of other than three, more than two
// decimals that are not zeros, more than thirteen whole digits), and for
// any other text.
bool ReadAmountAsWritten(const QString& text, double& amount);

} // namespace routines
