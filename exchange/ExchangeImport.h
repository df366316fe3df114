#pragma once

#include "exchange/ExchangeText.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class Compte;

// Reads exchange files (see ExchangeExport) into the register: one row for
// each line that is not blank (in CSV, a quoted field may hold line ends,
// each read as a space, where the lines it takes are no operation), added
// after the register's last row without sorting it; the balances are then
// computed from the register (the file's balance column is not kept). Each
// row holds the mark as read, the date "dd/mm/yyyy" from the day, month and
// year padded with zeros, nature, description and category, then the
// debit, credit and balance read as written (ReadAmountAsWritten) and shown
// in display form.
//
// An import adds all of its rows or none: a line whose date part would have
// to be cut or read otherwise, or is no real date, whose amount does not
// read as written (these two name the field; the balance, which is not
// kept, may have any number of whole digits), with one of its ten fields
// longer than ChampMaximum, or in CSV that, in one of its ten fields, opens
// a quote no later character closes, that would take a later line that is
// an operation whole, or that follows a closing quote with another
// character than a comma or the line's end (blanks before it aside; naming
// the field), refuses the import with its number (the line a field starts
// on, in a record that spans lines; saying which separator is expected
// when its fields are separated by semicolons) and nothing is added. The
// refusal goes back to the caller, which tells the user. What follows the
// tenth field is never read and refuses nothing: in CSV, a quote broken
// there ends with its line. A byte order mark that starts a line (files
// joined one after the other) is left out.
//
// The bytes are read as text as ExchangeText says: bytes that are no text
// (a NUL, broken UTF-16) are refused whole. Where two readings of the file
// are close, the import asks which is right when it is given a ChoixDeLecture,
// and takes the likelier one otherwise.
class ExchangeImport
{
public:
    // Files larger than this, or holding more lines, are refused whole:
    // each line becomes a register row, and a register of millions of
    // rows would exhaust the memory before the import could end.
    static constexpr qint64 TailleMaximum = qint64{64} * 1024 * 1024;
    static constexpr qint64 LignesMaximum = 1'000'000;
    // No operation has a field this long, not even the description of a
    // bank's own export: a longer field is a damaged or foreign file, and a
    // register cell of millions of characters freezes the window at each
    // paint. Such a line is refused with its number.
    static constexpr qsizetype ChampMaximum = 4096;

    // The stages of an import, in order: the file's bytes read, decoded,
    // their lines counted, read into rows, and the rows added to the
    // register (Compte::AjouteOperations).
    enum class Stage { Reading, Decoding, Counting, Parsing, Adding };
    // Told of each stage as it starts (done 0) and as it goes on: bytes for
    // the reading and the decoding, characters for the counting, lines for
    // the reading into rows (at each hundredth of them), the work of the
    // adding as the register tells it. While it answers false the import
    // stops: nothing is added and nothing is refused.
    using Avancement = std::function<bool(Stage stage, qint64 done, qint64 total)>;

    // Asked which of two close readings of the file's bytes is right, the
    // reading's own or its rival: the encoding chosen, nothing when the user
    // cancels (nothing is then added and nothing reported).
    using ChoixDeLecture = std::function<std::optional<ExchangeText::Encoding>(const QByteArray& content,
                                                                               const ExchangeText::Reading& reading)>;

    // How an import ended. A refused one names, where it can, the line
    // (counted from 1) and the field (counted from 1) at fault, 0 where the
    // file is refused whole or the line as a whole; reason is what the user
    // is told, naming them.
    struct Outcome
    {
        enum class Ending { Added, Stopped, Refused };
        Ending ending = Ending::Added;
        qint64 line = 0;
        int field = 0;
        QString reason;

        bool Added() const { return ending == Ending::Added; }
    };

    // The readers of the two variants over the bytes of a file named
    // fileName (for the refusals). Added when the rows were (none for a
    // file of blank lines); else nothing was.
    static Outcome ImporterTXT(Compte& compte, const QByteArray& content, const QString& fileName = QString());
    static Outcome ImporterCSV(Compte& compte, const QByteArray& content, const QString& fileName = QString());

    // The import once the file is chosen: ".txt" or ".csv" by the last four
    // characters of the name, letter case ignored. Another name, a file
    // that is not a regular file, cannot be read, is too large or holds no
    // text, is refused with its name and the reason, and nothing is read.
    // avancement, when given, follows every stage from the first byte
    // read; choix, when given, chooses between two close readings. The
    // memory the import took is given back however it ends.
    static Outcome Importer(Compte& compte, const QString& path, const Avancement& avancement = {},
                            const ChoixDeLecture& choix = {});

private:
    enum class Variante { TXT, CSV };
    static Outcome importer(Compte& compte, QByteArray content, const QString& fileName, Variante variante,
                            const Avancement& avancement = {}, const ChoixDeLecture& choix = {});
};
