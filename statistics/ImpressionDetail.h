#pragma once

#include <QList>
#include <QString>

class PrinterGraphics;

namespace framework {
class ListBoxModel;
}

// One print run of the category detail list, laid out as the printed
// register is: on every page the page header (the title in bold in the
// middle, today's date on the left, the page number on the right) and a
// boxed table header, then every row of the list in its current order, in
// lines of the font's height on the row colours. The detail frames every
// cell with black vertical lines, right-aligns its three amount columns to
// the cell's edge and closes the table with a line under the last row.
// Dates and amounts print whole, their columns widening on a page whose
// texts need it, at the description's expense.
// Pages outside the range chosen are laid out but leave no mark.
class ImpressionDetail
{
public:
    ImpressionDetail(const framework::ListBoxModel& liste, const QString& titre, PrinterGraphics& g);

    // One run, stopped with g; the number of pages of the printout.
    qint32 Print();

private:
    // The page header on line 1; the line becomes 3.
    void PrintEntetePage();
    // The table header on the current line, which then advances by 1; its
    // columns as wide as the rows of the page from row first on need.
    void PrintEnteteTableau(int first, bool newPage);
    void PrintOperations();
    void printRow(int r);
    bool visible() const;

    const framework::ListBoxModel& liste_;
    QString titre_;
    PrinterGraphics& g_;
    int page_ = 1;
    int line_ = 1;
    QList<int> widths_;
    QList<int> pageWidths_;
};
