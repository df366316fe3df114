#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <string_view>

namespace framework {
struct NumberSeparators;
}

// Amounts live as text everywhere; these functions convert between the four
// amount forms. Names read source, 2, target: Dble a number, Util the display
// form, File the file form, Sple the plain form, Asc any amount text from a
// file or an import.
//   display form  "-1 234,50": system separators, grouped, two decimals;
//                 the empty text for exactly zero.
//   file form     "-1234.50": always ".", no grouping; "0.00" for zero.
//   plain form    "-1234,50": the file form with the system decimal separator.
//   exchange form "-1234,50": Format(x, ExchangePattern), zero included.
// The system separators are learned afresh at each call.
namespace routines {

inline constexpr const char* DisplayPattern = "-,####0.00";
inline constexpr const char* ExchangePattern = "-####0.00";

// True when text sorts between "0" and "9": for one character, a digit.
bool Chiffre(const QString& text);

QString Dble2Util(double x);
// A count the user reads in a text ("opération 93 001 sur 300 000"), its
// digits grouped as the amounts' are.
QString Nombre(qint64 count);
// The number of a display-form or plain-form text; "" and a text without a
// number give 0.
double Util2Dble(const QString& text);
QString Util2Util(const QString& text);
// Dble2Util and Util2Dble with the system separators read once by the caller.
QString Dble2Util(double x, const framework::NumberSeparators& separators);
double Util2Dble(const QString& text, const framework::NumberSeparators& separators);

QString Dble2File(double x);
QString Util2File(const QString& text);
// Util2File of the amounts a register holds, with the separators read once
// by the caller and without a text of its own: a save converts every amount
// of the register. Writes the file form into file, which has room for
// CommonFileAmountRoom characters, and returns it; returns an empty view for
// a text other than an optional "-" and at most fifteen digits, grouped or
// not, at most two of them after the decimal separator, and nothing else:
// those take Util2File.
inline constexpr size_t CommonFileAmountRoom = 20;
std::string_view CommonUtil2File(QStringView text, const framework::NumberSeparators& separators, char* file);
// True for separators the display form reads back under: a decimal
// separator, no digit in either separator, the group separator not starting
// with the decimal one.
bool DisplayReadsBack(const framework::NumberSeparators& separators);
// Util2File(Dble2Util(x)) under separators DisplayReadsBack takes, without
// the display form in between: a save writes the amounts and balances a
// register holds as numbers. Writes the file form into file
// (CommonFileAmountRoom characters) and returns it for every x whose display
// form CommonUtil2File takes (zero and a non-finite x included). Returns an
// empty view for any other x: those take the display form.
std::string_view CommonDble2File(double x, char* file);
// Util2Dble(Dble2Util(x, separators), separators): x rounded as its display
// form reads back, the text made only under separators DisplayReadsBack
// refuses or for an x CommonDble2File does not take. Who keeps as numbers
// sums that live as display-form texts rounds them so at each addition.
double Dble2Util2Dble(double x, const framework::NumberSeparators& separators);
// The same for a run of sums, displayReadsBack being DisplayReadsBack of
// the separators, asked once.
double Dble2Util2Dble(double x, const framework::NumberSeparators& separators, bool displayReadsBack);

// Lenient reading of any amount text: the rightmost "." or "," is the decimal
// point, every other "." or "," is grouping, a "-" before the first digit
// makes the amount negative, everything else is ignored. Never rejects.
double Asc2Dble(const QString& text);
double File2Dble(const QString& text);
QString File2Util(const QString& text);
// File2Util of an amount field read from a file, with the separators read
// once by the caller: a document holds an amount per operation. The file
// form the program writes (an optional "-", at most thirteen whole digits,
// at most two decimals after a ".") is copied digit for digit, which shows
// what its number would; any other text takes the long way. number is set
// to what Util2Dble reads of the text returned, without reading it.
QString File2Util(QByteArrayView file, const framework::NumberSeparators& separators, double& number);
// True for an amount field in that file form, whose text File2Util is
// Dble2Util of its number under any separators, number then set to it: who
// keeps amounts as numbers makes their texts only when shown. False for any
// other text, which takes File2Util. Not an optional: returned by value, one
// costs a stall of the processor per amount of a document read.
bool CommonFileAmount(QByteArrayView file, double& number);
// CommonFileAmount of the form nearly every amount of a document has: an
// optional "-", one to thirteen digits, a dot and two digits; false, number
// untouched, for any other text, which CommonFileAmount reads the long way.
bool PlainFileAmount(QByteArrayView file, double& number);
QString Asc2Util(const QString& text);

QString Dble2UtilSple(double x);
QString Asc2UtilSple(const QString& text);
QString File2UtilSple(const QString& text);

// Validates and cleans an amount typed in a window, read as it is written
// (ReadAmountAsWritten, as the imports read theirs: "1,234.50" and
// "1.234,50" are both 1234.50 under any settings, "12.50" is 12.50 under
// a "," system). On true, text becomes the plain form of the amount, or
// the empty text for a blank text; on false, text is left as it was: a
// text whose digits would have to be moved, dropped or rounded is refused
// rather than read as another amount, and so is one that reads as two
// ("5,000" under a "," system: five, or five thousand).
bool CheckFloat(QString& text);

// The characters of Mac Roman bytes (the texts of old files and imports).
// Give it only bytes known to be Mac Roman: it converts every high byte.
QString CorrigeTexte(const QByteArray& bytes);

// Every "," of text becomes a TAB.
void RemplaceVirgule2Tab(QString& text);

} // namespace routines
