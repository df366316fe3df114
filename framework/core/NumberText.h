#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <string_view>

// Numbers as text, the way the whole program shows, stores and reads them.
// The system separators come from the default QLocale, asked afresh at each
// call, so a change of the number settings takes effect at once. Digits are
// always ASCII. No function returns inf or nan: a non-finite value is taken
// as 0, and a text naming one ("inf", "nan", "1e400") reads as 0.
namespace framework {

// Formats value with a pattern made of:
//   "-"  a minus sign before a negative value (without it the magnitude is shown);
//   ","  thousands grouping with the system group separator;
//   "0"  a digit always shown, "#" a digit shown only when significant;
//   "."  the system decimal separator; the digits after it give the decimals
//        the value is rounded to (half away from zero);
//   "%"  multiplies the value by 100 and shows "%";
// any other character is copied as it stands. A value that rounds to zero
// carries no minus sign. Examples (fr_FR): Format(-1234.5, "-,####0.00") is
// "-1 234,50" (U+202F), Format(5, "0000") is "0005", Format(0.256, "#00.0 %")
// is "25,6 %".
QString Format(double value, const QString& pattern);

// The system separators, read once for a run of conversions over a whole
// register, where asking the system for each number would cost more than
// the conversion itself.
struct NumberSeparators
{
    QString decimalPoint;
    QString groupSeparator;

    static NumberSeparators System();
    bool operator==(const NumberSeparators&) const = default;
};

// Format with the given separators instead of the system's.
QString FormatWith(double value, const QString& pattern, const QString& decimalSeparator,
                   const QString& groupSeparator);

// FormatWith(value, pattern, ".", "") for the pattern "-0" followed by a
// "." and decimals "0" when decimals is above 0, written as ASCII at text:
// for numbers written by the hundred thousand, without a QString each.
// Returns the text, or an empty view when it needs more than room
// characters.
std::string_view FormatPlainAscii(double value, int decimals, char* text, size_t room);

// ParseAscii of FormatPlainAscii(value, 2, ...) for the amounts summed by
// the hundred thousand, without the text: below a thousand billion and
// farther than a thousandth from the middle between two hundredths.
// Nothing for any other value, which takes the text.
std::optional<double> CommonHundredthsRounded(double value);

// Reads the leading number of a text written with the system separators:
// the inverse of Format. Group separators (the system's, a space, U+00A0 and
// U+202F) are ignored; "" and a text without a number give 0.
double CDbl(const QString& text);
// CDbl with the given separators instead of the system's.
double CDblWith(const QString& text, const NumberSeparators& separators);

// Reads the leading number of a text with "." as decimal point, whatever the
// system settings; leading blanks are skipped; 0 when there is none.
// Val("1,00") is 1, Val("12abc") is 12, Val("abc") is 0.
double Val(const QString& text);

// Val of a number text a caller built itself, in ASCII: an optional "-",
// digits and at most one "." (no blanks, no exponent); 0 without a digit.
double ParseAscii(std::string_view number);

// The shortest text that reads back (Val) as value, with "." as decimal point.
QString Str(double value);

// value truncated toward zero and clamped to the 32-bit range; NaN gives 0.
qint32 ToInt32(double value);

} // namespace framework
