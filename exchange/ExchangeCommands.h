#pragma once

#include <QString>
#include <QtGlobal>

class Fenetre1;

// The register window's import, export and print commands: the file
// dialogs, the choice of rows, then the exchange files and the printout.
class ExchangeCommands
{
public:
    // Hands the commands to the register windows (Fenetre1Services).
    static void Install();

    // Asks for a ".txt" or ".csv" file, in a dialog titled "Importer", and
    // appends its operations, showing the progress of a long import
    // (ImportProgress) and a refusal over the window.
    static void FileImport(Fenetre1& fenetre);
    // Nothing for an empty register. The selected rows when two or more are
    // selected, else the whole register, go to the file the user names
    // (".txt", ".csv" or ".tvl", the chosen kind's suffix added to a name
    // without one). The dialog, titled "Exporter", starts on the CSV kind
    // and proposes the window's title, without the suffix of the account's
    // file, with ".csv". A file open as an account is never written over.
    static void FileExporter(Fenetre1& fenetre);
    // Prints rows first to last, or -last selected rows from row first.
    static void Print(Fenetre1& fenetre, qint32 first, qint32 last);
    static void PrintSetup(Fenetre1& fenetre);

private:
    static QString nomPropose(const Fenetre1& fenetre);
};
