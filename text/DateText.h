#pragma once

#include <QString>
#include <QtGlobal>

// Dates are carried as texts: the parts day "05", month "12", year "2024",
// and the date text "05/12/2024" of the register's date column.
namespace routines {

// The date key year * 10000 + month * 100 + day of a date text "dd/mm/yyyy";
// the order of the keys is the order of the dates. "" gives 0.
qint32 DateNum(const QString& text);

// The last n characters of the whole number read from text, zero-filled to
// at least four digits: ("5", 2) gives "05", ("2024", 4) "2024", ("", 2) "00".
QString formatagedate(const QString& text, int n);

} // namespace routines
