#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Compte;

namespace framework {
class TextOutputStream;
}

// Writes register rows to exchange files: one line per operation, in the
// order of the register, with ten fields: mark, day, month, year, nature,
// description, category, debit, credit and running balance, the amounts in
// exchange form ("-####0.00", zero included). No header line. The text is
// UTF-8, what the programs that open such files on this system read, and
// only UTF-8: a byte that was not UTF-8, kept in a cell as the document was
// read, is written as the character Mac Roman gives it.
//   TXT: every field followed by a TAB.
//   CSV: every field between double quotes and followed by a comma.
// A TAB, CR or LF inside a text would start a new field or line on reading:
// it is written as a space. In CSV a double quote inside a text is doubled,
// which the importer reads back as one quote.
//
// Rows count from 1. first..last (last >= 1) writes those rows; a last below
// 1 writes -last selected rows, walking from row first. The register does
// not change: a mark is written as the row holds it, "x" of a row pointed
// in its window included.
class ExchangeExport
{
public:
    static void ExporterTXT(const Compte& compte, framework::TextOutputStream& stream, qint32 first, qint32 last);
    static void ExporterCSV(const Compte& compte, framework::TextOutputStream& stream, qint32 first, qint32 last);

    // The ten fields of register row `row` (counted from 0), as written.
    static QStringList Champs(const Compte& compte, int row);
    static QString LigneTXT(const QStringList& champs);
    static QString LigneCSV(const QStringList& champs);

    // The export command once the file is chosen: the last four characters
    // of its name, letter case ignored, choose ".txt", ".csv" or an account
    // document (".tvl", with the document's type codes; the register's own
    // changed flag is kept, since its own file is not what was written).
    // Any other name, or a file that cannot be written, is reported over
    // window, naming the file and, for a failed write, why; nothing is
    // written: a file already there stays as it was. The file of an open account (the account's own, or one of
    // comptesOuverts, whatever path leads to it) is never written over: it
    // is reported and nothing is written. True when the file was written.
    static bool Exporter(Compte& compte, const QString& path, qint32 first, qint32 last, QObject* window,
                         const QStringList& comptesOuverts = {});

private:
    static void exporter(const Compte& compte, framework::TextOutputStream& stream, qint32 first, qint32 last,
                         QString (*ligne)(const QStringList&));
    static bool exporterDocument(Compte& compte, framework::TextOutputStream& stream, const QString& path, qint32 first,
                                 qint32 last);
};
