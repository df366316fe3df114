#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QPainter;
class QPrinter;

namespace framework {
class ListBoxModel;
}

// One print run of the category detail list: on every page a header (the
// title in bold in the middle, today's date on the left, the page number on
// the right), a boxed table header with the column headings, then the rows
// in lines of the font's height on their row colours, framed by black
// vertical lines and closed by a line under the last row. Everything is in
// points from the top left of the printable area; pages outside the range
// chosen in the print dialog are laid out but leave no mark.
class ImpressionDetail
{
public:
    static constexpr int MargeGauche = 15;
    static constexpr int MargeDroite = 10;
    static constexpr int MargesReste = 25;
    static constexpr int RetraitTexte = 3;

    ImpressionDetail(const framework::ListBoxModel& liste, const QString& titre);

    // Prints every row of the list, in its current order, on printer.
    void Print(QPrinter& printer);

    // The width of each column for a page pageWidth wide: percentages of
    // the page, plain numbers as they stand, and the rest ("*", "1*", 0) for
    // each column without a width of its own.
    static QList<int> LargeursColonnes(const QString& widths, int columnCount, int pageWidth);

private:
    // The page header on line 1; the line becomes 3.
    void PrintEntetePage();
    // The table header on the current line, which then advances by 1.
    void PrintEnteteTableau();
    void PrintOperations();
    void printRow(int r, const QList<int>& widths);
    // True while the page being laid out lies in the range chosen.
    bool visible() const;
    void drawText(const QString& text, int x, int baseline);
    void drawLine(int x1, int y1, int x2, int y2);

    const framework::ListBoxModel& liste_;
    QString titre_;
    QPrinter* printer_ = nullptr;
    QPainter* g_ = nullptr;
    QFont font_;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    int textHeight_ = 0;
    int firstPage_ = 1;
    int lastPage_ = 1;
    int page_ = 1;
    int line_ = 1;
};
