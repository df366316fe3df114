#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

class Compte;

namespace framework {
class TextInputStream;
}

// Reads exchange files (see ExchangeExport) into the register: one row
// appended at the end for each line read, without sorting the register or
// recomputing its balances. Lines are Mac Roman text. Each row is built in
// column order: the mark as read, the date "dd/mm/yyyy" from the day, month
// and year padded (not checked), nature, description and category, then
// the debit, credit and balance checked with CheckFloat and shown in display
// form. An amount CheckFloat refuses is reported with erreur10 over window
// and ends the import there: that row keeps the cells written before it.
// At least one line is always read: an empty file gives one empty row.
//
// The readers take the stream as it is (tests and fuzzers pass one over
// bytes in memory); they neither open nor close it.
class ExchangeImport
{
public:
    // Files larger than this, or holding more lines, are refused whole:
    // each line becomes a register row, and a register of millions of
    // rows would exhaust the memory before the import could end.
    static constexpr qint64 TailleMaximum = 64 * 1024 * 1024;
    static constexpr qint64 LignesMaximum = 1'000'000;

    // True when the stream was read to its end, false when an amount
    // stopped the import.
    static bool ImporterTXT(Compte& compte, framework::TextInputStream& stream, QObject* window = nullptr);
    static bool ImporterCSV(Compte& compte, framework::TextInputStream& stream, QObject* window = nullptr);

    // The CSV field that starts at character `position` (counted from 1) of
    // line; position is left at the start of the next field. A quoted field
    // runs to the next lone double quote ("" inside it stands for one quote)
    // and the character after its closing quote is skipped; a plain field
    // runs to the next comma. Past the end of the line the field is empty and
    // position stays just past the end.
    static QString ExtraireChamp(const QString& line, qint32& position);

    // The import command once the file is chosen: ".txt" or ".csv" by the
    // last four characters of the name, letter case ignored. Another name,
    // or a file of too many lines, is reported with erreur11 over window and
    // nothing is read. A file that is not a regular file, is too large or
    // cannot be read is reported with its name and the reason. The changed
    // flag is set in every case, as a file was chosen.
    static void Importer(Compte& compte, const QString& path, QObject* window);

private:
    enum class Variante { TXT, CSV };
    static bool importer(Compte& compte, framework::TextInputStream& stream, QObject* window, Variante variante);
};
