#include "register/DocumentReader.h"

#include "framework/core/NumberText.h"
#include "framework/core/ParallelChunks.h"
#include "framework/core/TextInputStream.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace {

// The n-th entry (from 1) of a text split at commas; "" when there is none.
QString nthField(const QStringList& entries, int number)
{
    return number <= entries.size() ? entries.at(number - 1) : QString();
}

// A same-day rank in display form but never grouped: the ordering and the
// writer take the whole number at the start of the cell, which a thousands
// separator ("1 000,00") would cut short.
QString rankText(const QString& text)
{
    const double rank = routines::File2Dble(text);
    return rank == 0 ? QString() : routines::Dble2UtilSple(rank);
}

// The bytes of a cell mixed eight at a time: enough to tell the few hundred
// texts a register repeats apart, at a fraction of a byte loop's cost.
quint64 hashOf(QByteArrayView bytes)
{
    constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15u;
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    quint64 hash = quint64(left) * kMultiplier;
    for (; left >= 8; at += 8, left -= 8) {
        quint64 word;
        std::memcpy(&word, at, sizeof word);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    // The last bytes are loaded whole, never copied one by one into a word:
    // reading a word just written a byte at a time stalls the processor for
    // longer than the rest of the hash. A cell of eight bytes or more takes
    // its last eight, some of them mixed already; a shorter one two loads
    // that may overlap.
    quint64 word = 0;
    if (bytes.size() >= 8) {
        std::memcpy(&word, bytes.constData() + bytes.size() - 8, sizeof word);
    } else if (left >= 4) {
        quint32 first;
        quint32 last;
        std::memcpy(&first, at, sizeof first);
        std::memcpy(&last, at + left - 4, sizeof last);
        word = quint64(first) | quint64(last) << 32;
    } else if (left > 0) {
        const auto byte = [at](qsizetype index) { return quint64(quint8(at[index])); };
        word = byte(0) | byte(left / 2) << 8 | byte(left - 1) << 16;
    }
    hash = (hash ^ word) * kMultiplier;
    return hash ^ (hash >> 32);
}

template <typename Word>
Word wordAt(const char* at)
{
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Two cells alike, compared a word at a time with loads that may overlap
// and never leave the cells: a call to memcmp costs more than a short cell,
// and cells that differ mostly differ at their ends.
bool sameBytes(QByteArrayView one, QByteArrayView other)
{
    const qsizetype size = one.size();
    if (size != other.size())
        return false;
    const char* const first = one.data();
    const char* const second = other.data();
    if (size >= 8) {
        if (wordAt<quint64>(first + size - 8) != wordAt<quint64>(second + size - 8))
            return false;
        for (qsizetype at = 0; at < size - 8; at += 8) {
            if (wordAt<quint64>(first + at) != wordAt<quint64>(second + at))
                return false;
        }
        return true;
    }
    if (size >= 4)
        return wordAt<quint32>(first) == wordAt<quint32>(second)
               && wordAt<quint32>(first + size - 4) == wordAt<quint32>(second + size - 4);
    // One to three bytes: the first, the middle and the last cover them.
    return size == 0
           || (first[0] == second[0] && first[size / 2] == second[size / 2] && first[size - 1] == second[size - 1]);
}

// Digits and nothing else: a cheque number in the nature column.
bool digitsAlone(QByteArrayView bytes)
{
    return !bytes.isEmpty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

DocumentReader::DocumentReader(Compte& compte)
    : compte_(compte), texts_([this](QByteArrayView bytes) { return decodedText(bytes); })
{
}

bool DocumentReader::Read(framework::TextInputStream& stream, const QDate& today)
{
    stream_ = &stream;
    today_ = today;
    separators_ = framework::NumberSeparators::System();
    const bool accepted = readFile();
    stream_ = nullptr;
    if (!accepted)
        return false;

    setEntryDateToToday();
    convertOlderAmounts();
    positionList();
    compte_.RattrapeOpAutos(Compte::CleMois(today_));
    if (version_ > AvecCategories)
        compte_.UtiliserLibelleCategories();
    return true;
}

// ---- Reading ----

bool DocumentReader::readFile()
{
    version_ = readNumber();
    oldest_ = version_ >= 0;
    qint64 count = version_;
    if (!oldest_) {
        readColumnWidths();
        count = readCount();
    }
    if (!readOperations(count))
        return false;
    readBalancesAndEntryDate();
    if (!readMonthly() || !readYearly())
        return false;
    readStatisticsAndFrames();
    readMonthKey();
    return readBudget();
}

void DocumentReader::readColumnWidths()
{
    auto& list = compte_.operations_;
    if (version_ <= AvecLargeurs)
        list.SetColumnWidths(readText());
    // Whatever the file says, the description takes the remaining width and
    // the rank column stays hidden.
    const QStringList entries = list.ColumnWidths().split(u',');
    QString widths;
    for (const QString& entry :
         {nthField(entries, 1), nthField(entries, 2), nthField(entries, 3), QStringLiteral("1*"), nthField(entries, 5),
          nthField(entries, 6), nthField(entries, 7), nthField(entries, 8), QStringLiteral("0")})
        widths += entry + u',';
    list.SetColumnWidths(widths);
}

bool DocumentReader::readOperations(qint64 count)
{
    std::vector<QByteArrayView> lines;
    if (!readCountedLines(count, lines))
        return false;
    if (!lines.empty())
        firstStoredBalance_ = rawField(FieldCutter::CutAlone(lines.front()), 8).toByteArray();

    // Older layouts number the lines of one date as they come, from the
    // first line on: they are read in one piece, as is every layout where
    // chunks would run one after the other and only cost their joining.
    const qsizetype rows = qsizetype(lines.size());
    const bool chunked = version_ <= AvecRangJour && framework::ParallelChunks::ThreadCount() > 1;
    const int chunks = chunked ? framework::ParallelChunks::ChunkCount(rows) : 1;
    static_assert(kOperationCells == Compte::ColRangJour + 1);
    // Each chunk makes its own columns; they are joined in file order.
    std::vector<OperationColumns> parts(static_cast<size_t>(chunks));
    dateKeys_.resize(size_t(rows));
    debits_.resize(size_t(rows));
    credits_.resize(size_t(rows));
    amountFlags_.resize(size_t(rows));
    framework::ParallelChunks::Run(rows, chunks, [&](qsizetype first, qsizetype end, int chunk) {
        readOperationCells(lines, first, end, parts[size_t(chunk)]);
    });
    lines = {};
    // Each column is joined on its own, side by side.
    std::vector<framework::TextColumn> columns(kOperationCells);
    framework::ParallelChunks::Run(kOperationCells, kOperationCells, [&](qsizetype first, qsizetype end, int) {
        for (qsizetype column = first; column < end; ++column) {
            for (OperationColumns& part : parts)
                columns[size_t(column)].Append(std::move(part[size_t(column)]));
        }
    });
    // Added at the end in one go: a window showing the list is told once.
    const int first = compte_.operations_.ListCount();
    compte_.operations_.AddRowsByColumn(std::move(columns));
    // Ordered now, while the account opens, rather than at the first
    // keystroke of a description.
    compte_.descriptions_.Settle();
    compte_.MontantsLus(first, debits_, credits_, amountFlags_, separators_);
    debits_ = {};
    credits_ = {};
    amountFlags_ = {};
    return true;
}

void DocumentReader::readOperationCells(const std::vector<QByteArrayView>& lines, qsizetype first, qsizetype end,
                                        OperationColumns& cells)
{
    const auto decoded = [this](QByteArrayView bytes) { return decodedText(bytes); };
    const auto mark = [this](QByteArrayView bytes) {
        const QString text = decodedText(bytes);
        return Compte::EstPointee(text) ? Compte::MarquePointeeEnregistree : text;
    };
    const auto rank = [](QByteArrayView bytes) { return rankText(QString::fromUtf8(bytes)); };
    // Rows seen lately by the bytes of each column matched (the mark, the
    // nature to the category, the rank): a row repeating them shares that
    // row's text, neither decoded nor compared again. Made for those alone,
    // as each chunk of a reading on several threads makes its own.
    constexpr size_t kMarks = 0;
    constexpr size_t kRanks = 1;
    const auto textsOf = [](int column) { return size_t(2 + column - Compte::ColNature); };
    std::vector<RecentCells> recent(textsOf(Compte::ColCategorie) + 1);
    QByteArrayView previousDateBytes;
    QString previousDate = QStringLiteral(" ");
    qint64 dayRank = 1;
    // The keys of this chunk's rows, by their rows in its columns.
    const std::span<Compte::CleTri> keys(dateKeys_.data() + first, size_t(end - first));
    for (framework::TextColumn& column : cells)
        column.Reserve(end - first);
    FieldCutter cutter(stream_->Bytes());
    for (qsizetype index = first; index < end; ++index) {
        const Fields fields = cutter.Cut(lines[size_t(index)]);
        framework::TextColumn& marks = cells[Compte::ColPointage];
        appendCell(marks, recent[kMarks], rawField(fields, 1), mark);
        // Told to the balances with the amounts: reading it back through
        // the list cost as much as the amounts.
        quint8& flags = amountFlags_[size_t(index)];
        flags = Compte::EstPointee(marks.Text(marks.Size() - 1)) ? Compte::Pointee : 0;
        // The dates come in runs, each date in one run in a register in
        // order: the row above is the only one worth looking at.
        const QByteArrayView date = rawField(fields, Compte::ColDate + 1);
        framework::TextColumn& dates = cells[Compte::ColDate];
        const bool sameDate = index > first && sameBytes(date, previousDateBytes);
        if (sameDate)
            dates.AppendCopyOf(dates.Size() - 1);
        else
            dates.AppendUnmatched(decodedText(date));
        previousDateBytes = date;
        for (int column = Compte::ColNature; column <= Compte::ColCategorie; ++column)
            appendCell(cells[size_t(column)], recent[textsOf(column)], rawField(fields, column + 1), decoded,
                       column == Compte::ColNature);
        appendAmount(cells[Compte::ColDebit], rawField(fields, 6), debits_[size_t(index)], flags, Compte::TexteDebit);
        appendAmount(cells[Compte::ColCredit], rawField(fields, 7), credits_[size_t(index)], flags,
                     Compte::TexteCredit);
        // The running balances stay empty: every one but a lone row's is
        // recomputed once the register is in order.
        cells[Compte::ColSolde].Append(QString());
        qsizetype sameRank = -1;
        if (version_ <= AvecRangJour) {
            sameRank = appendCell(cells[Compte::ColRangJour], recent[kRanks], rawField(fields, 9), rank);
        } else {
            // Older layouts kept no rank: the lines of one date are numbered
            // in file order.
            const QString& dateText = dates.Text(dates.Size() - 1);
            if (dateText.compare(previousDate, Qt::CaseInsensitive) != 0) {
                previousDate = dateText;
                dayRank = 1;
            }
            cells[Compte::ColRangJour].Append(rankText(QString::number(dayRank)));
            ++dayRank;
        }
        // A row sharing its date with the row above and its rank with a row
        // read before shares their keys: most rows read no text for them.
        const qsizetype row = dates.Size() - 1;
        if (sameDate && sameRank >= 0)
            keys[size_t(row)] = {keys[size_t(row - 1)].first, keys[size_t(sameRank)].second};
        else
            keys[size_t(row)] = Compte::CleTriDate(dates.Text(row), cells[Compte::ColRangJour].Text(row));
    }
}

template <typename Decoder>
qsizetype DocumentReader::appendCell(framework::TextColumn& column, RecentCells& recent, QByteArrayView bytes,
                                     const Decoder& decode, bool numbersApart)
{
    if (bytes.size() == 1) {
        recent.previous = bytes;
        qsizetype& row = recent.byByte[quint8(bytes[0])];
        if (row >= 0) {
            column.AppendCopyOf(row);
            return row;
        }
        column.Append(decode(bytes));
        row = column.Size() - 1;
        return -1;
    }
    // The row above first: the rows of one day follow each other.
    const qsizetype last = column.Size() - 1;
    if (last >= 0 && sameBytes(bytes, recent.previous)) {
        column.AppendCopyOf(last);
        return last;
    }
    recent.previous = bytes;
    RecentCell& cell = recent.byHash[hashOf(bytes) % recent.byHash.size()];
    if (cell.row >= 0 && sameBytes(cell.bytes, bytes)) {
        column.AppendCopyOf(cell.row);
        return cell.row;
    }
    // A cheque number is written once: looking for it among the column's
    // texts cost more than all else its row costs.
    if (numbersApart && digitsAlone(bytes))
        column.AppendUnmatched(decode(bytes));
    else
        column.Append(decode(bytes));
    cell = {bytes, column.Size() - 1};
    return -1;
}

void DocumentReader::readBalancesAndEntryDate()
{
    const QString initial = readText();
    compte_.soldeInit_ = routines::File2UtilSple(initial);
    compte_.soldeBanque_ = routines::File2Util(readText());
    compte_.jourSaisie_ = readText();
    compte_.moisSaisie_ = readText();
    compte_.anneeSaisie_ = readText();
    compte_.numeroCheque_ = framework::Format(framework::Val(readText()), QStringLiteral("0000000"));
}

QStringList DocumentReader::automaticOperationCells(const Fields& fields)
{
    QStringList cells;
    for (int number = 1; number <= 5; ++number)
        cells.append(textField(fields, number));
    double amount = 0;
    cells.append(amountText(rawField(fields, 6), amount));
    cells.append(amountText(rawField(fields, 7), amount));
    return cells;
}

bool DocumentReader::readMonthly()
{
    std::vector<QByteArrayView> lines;
    if (!readCountedLines(readCount(), lines))
        return false;
    for (const QByteArrayView line : lines)
        compte_.opAutoMois_.AddRowCells(automaticOperationCells(FieldCutter::CutAlone(line)));
    return true;
}

bool DocumentReader::readYearly()
{
    std::vector<QByteArrayView> lines;
    if (!readCountedLines(readCount(), lines))
        return false;
    for (const QByteArrayView line : lines) {
        const Fields fields = FieldCutter::CutAlone(line);
        QStringList cells = automaticOperationCells(fields);
        if (version_ <= AnneeCourante) {
            cells.append(textField(fields, 8));
            cells.append(textField(fields, 9));
        } else {
            // Older yearly lines held one full date "dd/mm/yyyy": the day
            // stays, the month becomes the one month chosen.
            const QString date = cells.at(Compte::ColAutoJour);
            cells[Compte::ColAutoJour] = date.left(2);
            cells.append(QStringLiteral(" "));
            cells.append(date.mid(3, 2));
        }
        compte_.opAutoAnnee_.AddRowCells(cells);
    }
    return true;
}

void DocumentReader::readStatisticsAndFrames()
{
    for (QString* text : {&routines::StatJourDebut, &routines::StatMoisDebut, &routines::statAnneeDebut,
                          &routines::StatJourFin, &routines::statMoisFin, &routines::statAnneeFin})
        *text = readText();

    const auto atLeast = [](qint32 value, qint32 bound, qint32 replacement) {
        return value < bound ? replacement : value;
    };
    compte_.frame_.left = atLeast(readNumber(), 0, 5);
    compte_.frame_.top = atLeast(readNumber(), 38, 38);
    compte_.frame_.width = readNumber();
    compte_.frame_.height = readNumber();
    compte_.saisieLeft_ = atLeast(readNumber(), 0, 5);
    compte_.saisieTop_ = atLeast(readNumber(), 50, 50);
    compte_.saisieAutoMensLeft_ = atLeast(readNumber(), 0, 5);
    compte_.saisieAutoMensTop_ = atLeast(readNumber(), 50, 50);
    routines::gSaisieAutoAnLeft = atLeast(readNumber(), 0, 5);
    routines::gSaisieAutoAnTop = atLeast(readNumber(), 50, 50);
}

void DocumentReader::readMonthKey()
{
    const qint32 value = readNumber();
    if (version_ <= AvecCleMois) {
        compte_.dateAuto_ = value;
        return;
    }
    // Older layouts kept a flag: 1 when the automatic operations of the
    // month of the last entry date were still to be written.
    const double year = framework::CDbl(compte_.anneeSaisie_);
    const double month = framework::CDbl(compte_.moisSaisie_);
    compte_.dateAuto_ = framework::ToInt32(year * 100 + month - (value == 1 ? 1 : 0));
}

bool DocumentReader::readBudget()
{
    if (version_ > AvecBudget)
        return true;
    std::vector<QByteArrayView> budgetLines;
    if (!readCountedLines(readCount(), budgetLines))
        return false;
    QStringList lines;
    for (const QByteArrayView line : budgetLines)
        lines.append(framework::TextInputStream::DecodeUtf8(line));
    compte_.nbBudget_ = qint32(lines.size());
    if (compte_.listeBudget_.size() < lines.size())
        compte_.listeBudget_.resize(lines.size());
    std::copy(lines.cbegin(), lines.cend(), compte_.listeBudget_.begin());
    return true;
}

// ---- After reading ----

void DocumentReader::setEntryDateToToday()
{
    if (!routines::gDateJour)
        return;
    compte_.jourSaisie_ = QString::number(today_.day());
    compte_.moisSaisie_ = QString::number(today_.month());
    compte_.anneeSaisie_ = QString::number(today_.year());
}

void DocumentReader::convertOlderAmounts()
{
    if (version_ <= AvecCleMois)
        return;
    auto& list = compte_.operations_;
    const int count = list.ListCount();
    for (int row = 0; row < count; ++row) {
        list.SetCell(row, Compte::ColDebit, routines::File2Util(list.CellRef(row, Compte::ColDebit)));
        list.SetCell(row, Compte::ColCredit, routines::File2Util(list.CellRef(row, Compte::ColCredit)));
    }
    compte_.CalcSolde();
}

void DocumentReader::positionList()
{
    auto& list = compte_.operations_;
    const int count = list.ListCount();
    if (count <= 1) {
        keepStoredBalance();
        return;
    }
    qint32 position = routines::gDebutOrFin;
    if (position == routines::PositionNonPointee) {
        position = count - 1;
        for (int row = 0; row < count - 1; ++row) {
            if (!Compte::EstPointee(list.CellRef(row, Compte::ColPointage))) {
                position = row;
                break;
            }
        }
    } else if (position == routines::PositionDateJour) {
        position = compte_.CalIndex(QString::number(today_.day()), QString::number(today_.month()),
                                    QString::number(today_.year()));
    }
    list.SetScrollPosition(position);
    compte_.TriParDateUp(dateKeys_);
}

// A register of one row is not ordered, so no balance pass reaches its
// stored running balance: it is shown as the file gave it.
void DocumentReader::keepStoredBalance()
{
    auto& list = compte_.operations_;
    if (list.ListCount() == 1 && version_ <= AvecCleMois)
        list.SetCell(0, Compte::ColSolde, routines::File2Util(QString::fromUtf8(firstStoredBalance_)));
}

// ---- Lines and fields ----

bool DocumentReader::readCountedLines(qint64 count, std::vector<QByteArrayView>& lines)
{
    Q_ASSERT(count >= 0);
    // One line past the most rows tells a group of too many.
    lines = stream_->ReadLineViews(qsizetype(std::min<qint64>(count, qint64(MaximumRows) + 1)));
    return qint64(lines.size()) <= qint64(MaximumRows);
}

QByteArray DocumentReader::readLine()
{
    return stream_->ReadLine();
}

QString DocumentReader::readText()
{
    return framework::TextInputStream::DecodeUtf8(readLine());
}

qint32 DocumentReader::readNumber()
{
    return framework::ToInt32(framework::CDbl(readText()));
}

qint64 DocumentReader::readCount()
{
    return std::max<qint64>(readNumber(), 0);
}

QString DocumentReader::decodedText(QByteArrayView bytes) const
{
    return oldest_ ? routines::CorrigeTexte(bytes.toByteArray()) : framework::TextInputStream::DecodeUtf8(bytes);
}

QString DocumentReader::textField(const Fields& fields, int number)
{
    return texts_.Text(rawField(fields, number));
}

void DocumentReader::appendAmount(framework::TextColumn& column, QByteArrayView bytes, double& amount, quint8& texts,
                                  quint8 text) const
{
    // Amounts in the form the program writes stay numbers until shown: a
    // register of 100,000 rows shows a few dozen.
    // The empty cell every operation leaves as its debit or its credit
    // waits as zero, whose text is as empty.
    if (version_ <= AvecCleMois) {
        amount = 0;
        if (bytes.isEmpty() || routines::CommonFileAmount(bytes, amount)) {
            column.AppendUnmatched(QString());
            return;
        }
    }
    texts |= text;
    // Amounts seldom repeat: they are not matched.
    column.AppendUnmatched(amountText(bytes, amount));
}

QString DocumentReader::amountText(QByteArrayView bytes, double& amount) const
{
    // Every operation leaves its debit or its credit empty.
    if (bytes.isEmpty()) {
        amount = 0;
        return QString();
    }
    return routines::File2Util(bytes, separators_, amount);
}
