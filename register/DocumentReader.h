#pragma once

#include "framework/core/NumberText.h"
#include "framework/core/TextColumn.h"
#include "register/Compte.h"
#include "register/FieldCutter.h"
#include "register/SharedTexts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

namespace framework {
class TextInputStream;
}

// Reads an account document of any layout the program ever wrote into a new
// account, then completes it: entry date, balances, opening position, date
// order, automatic operations due, category names, budget, completion list.
//
// The first line tells the layout: a negative number is the layout version
// (-300 today), a number of 0 or more is the operation count of the oldest
// layout, whose texts are Mac Roman. Older layouts are upgraded on the way.
//
// Nothing in a file is trusted: a missing line reads as empty, a count never
// reads past the end of the file nor sizes anything, a group of more than
// MaximumRows lines refuses the document, and numbers saturate to 32 bits.
class DocumentReader
{
public:
    // The largest account document read: far above any real account.
    static constexpr qint64 MaximumFileSize = qint64(1) << 30;
    // The most rows of one kind (operations, automatic operations of either
    // list, budget lines) a document may hold: more than a lifetime of
    // operations.
    static constexpr qint64 MaximumRows = 2'000'000;

    explicit DocumentReader(Compte& compte);

    // today: the date of this reading, taken once by the caller. False when
    // a counted group truly holds more than MaximumRows lines: the reading
    // stops there, and the account is to be dropped.
    bool Read(framework::TextInputStream& stream, const QDate& today);

    // Layout thresholds: a layout at or below the value has the feature.
    static constexpr qint32 AnneeCourante = -170;  // yearly lines of nine fields
    static constexpr qint32 AvecLargeurs = -180;   // a column widths line
    static constexpr qint32 AvecCleMois = -210;    // the month key itself, amounts final
    static constexpr qint32 AvecCategories = -280; // category names, not codes
    static constexpr qint32 AvecBudget = -290;     // the budget
    static constexpr qint32 AvecRangJour = -300;   // same-day ranks in the file

    // The cells of a register row: mark to same-day rank.
    static constexpr int kOperationCells = 9;

private:
    using Fields = FieldCutter::Fields;

    // Reading, in file order. The counted groups are false when they hold
    // more than MaximumRows lines.
    bool readFile();
    void readColumnWidths();
    bool readOperations(qint64 count);
    // Appends the cells of the operation lines first to end (excluded) to
    // cells, a column each, their date order keys to dateKeys_ and their
    // amounts to debits_ and credits_. Safe to
    // run on several chunks of lines at once.
    using OperationColumns = std::array<framework::TextColumn, kOperationCells>;
    void readOperationCells(const std::vector<QByteArrayView>& lines, qsizetype first, qsizetype end,
                            OperationColumns& cells);
    // A row of a text column seen lately, by the bytes its text was read
    // from (a view in the file's bytes).
    struct RecentCell
    {
        QByteArrayView bytes;
        qsizetype row = -1;
    };
    struct RecentCells
    {
        RecentCells() { byByte.fill(-1); }
        // The row of each cell of one byte seen, by that byte: the marks
        // and most ranks, found without a hash nor a comparison.
        std::array<qsizetype, 256> byByte;
        std::array<RecentCell, 1024> byHash;
        // The bytes of the column's last row.
        QByteArrayView previous;
    };
    // Appends to column the text decode makes of bytes, or the text of the
    // row recent holds for the same bytes. The row whose text the new row
    // shares, -1 when it has a text of its own. A text recent misses is
    // matched against the column's, but when numbersApart a text of digits
    // alone (a cheque number, which no other row repeats).
    template <typename Decoder>
    static qsizetype appendCell(framework::TextColumn& column, RecentCells& recent, QByteArrayView bytes,
                                const Decoder& decode, bool numbersApart = false);
    void readBalancesAndEntryDate();
    bool readMonthly();
    bool readYearly();
    void readStatisticsAndFrames();
    void readMonthKey();
    bool readBudget();
    // After reading.
    void setEntryDateToToday();
    void convertOlderAmounts();
    void positionList();
    void keepStoredBalance();

    static QByteArrayView rawField(const Fields& fields, int number)
    {
        if (number > fields.count)
            return {};
        const Fields::Field& field = fields.views[size_t(number - 1)];
        return {field.start, field.size};
    }
    QByteArray readLine();
    // The lines of a group of count lines, never past the end of the file;
    // false when there are more than MaximumRows of them.
    bool readCountedLines(qint64 count, std::vector<QByteArrayView>& lines);
    QString readText();
    // A whole number line, saturated to 32 bits; 0 when it is none.
    qint32 readNumber();
    // A count line: never below 0.
    qint64 readCount();
    // A text of a row line: Mac Roman in the oldest layout.
    QString decodedText(QByteArrayView bytes) const;
    // A text field of a row line, shared with the same texts read before.
    QString textField(const Fields& fields, int number);
    // Appends to column the amount of a row line read from bytes, its
    // number to amount. Its text is made and text added to texts unless
    // the cell waits for it as a number (Compte::MontantsLus).
    void appendAmount(framework::TextColumn& column, QByteArrayView bytes, double& amount, quint8& texts,
                      quint8 text) const;
    // An amount field of a row line, in display form.
    // amount: what Util2Dble reads of it.
    QString amountText(QByteArrayView bytes, double& amount) const;
    // The seven fields an automatic operation line starts with: mark, day,
    // nature, description, category, debit and credit.
    QStringList automaticOperationCells(const Fields& fields);

    Compte& compte_;
    framework::TextInputStream* stream_ = nullptr;
    QDate today_;
    qint32 version_ = 0;
    bool oldest_ = false;
    // The system separators, read once per document for its many amounts.
    framework::NumberSeparators separators_;
    SharedTexts texts_;
    // The running balance the first operation line stored: shown when the
    // register has that row alone, which no balance pass recomputes.
    QByteArray firstStoredBalance_;
    // The date order key of every operation read, in file order.
    std::vector<Compte::CleTri> dateKeys_;
    // The numbers of the debits and credits read, in file order, handed
    // over with the rows so that the balances do not read them again.
    std::vector<double> debits_;
    std::vector<double> credits_;
    // Which amount cells of each row hold their texts (Compte::TexteDebit,
    // Compte::TexteCredit), the others waiting as numbers, and whether the
    // row is pointed (Compte::Pointee).
    std::vector<quint8> amountFlags_;
};
