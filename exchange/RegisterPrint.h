#pragma once

#include "framework/core/Color.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

class Compte;
class PrinterGraphics;
class QObject;
class QPageLayout;
class QPrinter;
class QWidget;

namespace framework {
class ListBoxModel;
}

// The printed register. Lines are one text height (TH) apart, line L having
// its baseline at L * TH. Every page starts with the page header on line 1
// (title, today's date, page number) and the boxed table header; a whole
// print puts the balances on line 3 of its first page. The rows follow with
// the register's background colours unless gNoPrintColor is set, and grey
// separators as gLignesHori and gLignesVerti ask. Only the pages in the
// range chosen in the print dialog are drawn; the others are still laid out
// so that page numbers stay those of the whole printout.
//
// Rows count from 1. A last above 0 prints rows first to last with the
// balances; a last of 0 or below prints the -last selected rows met from
// row first on, without balances and with the balance column left blank.
// Dates and amounts print whole: their columns widen on a page whose texts
// need it, at the description's expense.
class RegisterPrint
{
public:
    static constexpr int MargeGauche = 15;
    static constexpr int MargeDroite = 10;

    // Asks the print dialog over pageSetup and prints; nothing when the
    // user cancels. A long run shows its progress over parent and stops,
    // leaving no output, when the user asks.
    static void Print(const Compte& compte, const QPageLayout& pageSetup, qint32 first, qint32 last,
                      QWidget* parent = nullptr);
    // The whole run on g: every page laid out, those in g's range drawn,
    // until g is stopped. The number of pages of the printout.
    static qint32 PrintRun(const Compte& compte, PrinterGraphics& g, qint32 first, qint32 last);
    // The PDF file the print dialog proposes: the account's name with
    // ".pdf", in the account's folder. A printout of something else than
    // the register follows the name with complement, which says what it
    // is, so that it does not replace the register's: its slashes and
    // control characters become dashes, and it and the name are cut to
    // what a file name can hold.
    static void ProposeFichier(QPrinter& printer, const Compte& compte, const QString& complement = {});
    // Tells the user over window that the PDF file of g could not be
    // written, and why; nothing for a run that wrote no file or was stopped.
    static void SignaleEchec(const PrinterGraphics& g, QObject* window);
    // How many of a printout's pages g's range holds.
    static int PagesInRange(const PrinterGraphics& g, qint32 pages);
    // The page setup dialog on pageSetup, which changes only when accepted.
    static void PrintSetup(QPageLayout& pageSetup);

    // Widths of the columns from the list's width text: "n%" a share of the
    // page width, "n*" the rest of the page (page width - the others - 25),
    // a plain number a width in points.
    static QList<int> LargeursColonnes(const QString& widths, int columnCount, int pageWidth);
    // A column whose texts print whole (a date, an amount), with the room
    // its cells leave beside the text.
    struct ColonneEntiere
    {
        int column = 0;
        int marges = 0;
    };
    // The widths of one page's columns: each column of entieres as wide as
    // the widest of its texts in the page's rows (numbers counted from 1)
    // needs when that is more than widths gives it, the description column
    // giving up that room down to nothing. Only texts may then be cut.
    static QList<int> LargeursPage(const PrinterGraphics& g, const framework::ListBoxModel& list, QList<int> widths,
                                   const QList<ColonneEntiere>& entieres, int description, const QList<qint32>& rows);
    // How many rows a page holds from line on: a row goes on while its
    // baseline is on the page, and a page just started takes one anyway.
    static int LignesTenant(const PrinterGraphics& g, qint32 line, bool newPage);
    // The top of a page: title centred in bold, the date on the left and the
    // page number on the right, on the first line.
    static void DessineEntetePage(PrinterGraphics& g, const QString& title, qint32 page);
    // The headings of list's columns on line, each centred in its column of
    // widths inside a thick black box whose sides run sideDrop points lower
    // than its top and bottom.
    static void DessineEnteteTableau(PrinterGraphics& g, const framework::ListBoxModel& list, const QList<int>& widths,
                                     qint32 line, int sideDrop);
    // The paper background of register row number r (counted from 1).
    static framework::Color CouleurLigne(const Compte& compte, qint32 r);
    // The date as the page header shows it: the system's long date with
    // the day and month names abbreviated.
    static QString DateAbregee(const QDate& date);

private:
    RegisterPrint(const Compte& compte, PrinterGraphics& g, qint32 first, qint32 last);

    qint32 run();
    // The steps of a run; each advances the line number.
    void PrintEntetePage();
    void PrintPresentation();
    // The table header, its columns as wide as the rows of the page from
    // the next line on need.
    void PrintEnteteTableau(bool newPage);
    // Every row to print; a new page starts when a row's baseline would
    // fall below the page.
    void PrintOperations();
    bool visible() const;

    const Compte& compte_;
    PrinterGraphics& g_;
    // A selection print leaves the balance column blank and the balances out.
    bool selection_ = false;
    // The numbers of the rows to print, in order, and the next to print.
    QList<qint32> rows_;
    qsizetype next_ = 0;
    qint32 page_ = 1;
    qint32 line_ = 1;
    QList<int> widths_;
    QList<int> pageWidths_;
};
