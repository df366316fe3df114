#pragma once

#include <QString>

namespace routines {

// Reads an amount of an imported file as it is written, into amount: an
// optional sign, digits, marks between them and blanks around them; an
// empty text, or one of white space of any kind only, is zero. The decimal mark is the last mark when it is
// clearly one: the system's decimal separator alone once, a "." or "," after
// marks of one other kind ("1,234.56", "1.234,56", "1 234.56"), or alone
// once with other than three digits after it ("12.50", "12,5"). Every other
// mark groups, and then by threes ("1.234", "1 234 567"). False, amount
// untouched, for a text whose digits would have to be moved, dropped or
// rounded to be an amount (groups of other than three, more than two
// decimals that are not zeros, more than thirteen whole digits), for the
// system's decimal separator alone before three digits where those before
// it could be a group ("5,000" and "1,234" under French settings, "5.000"
// under American ones: five or five thousand), and for any other text.
// WholeDigits::Any lifts the bound on the whole digits, for a field whose
// shape is checked but whose value is not kept (a running balance an export
// wrote, which has no bound): amount is then the nearest double.
enum class WholeDigits { Bounded, Any };
bool ReadAmountAsWritten(const QString& text, double& amount, WholeDigits wholeDigits = WholeDigits::Bounded);

} // namespace routines
