#include "register/DocumentWriter.h"

#include "framework/core/NumberText.h"
#include "framework/core/ParallelChunks.h"
#include "framework/core/TextOutputStream.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

namespace {

const QChar tab = u'\t';

QString entier(qint64 value)
{
    return QString::number(value);
}

bool isSeparator(char16_t c)
{
    return c == u'\t' || c == u'\r' || c == u'\n';
}

// Lines made as the bytes of UTF-8 for a stream: written straight into
// room asked for ahead, which grows only when a line needs more. Made on the
// threads that build the lines, without a text in between.
class Utf8Block
{
public:
    void reserve(size_t capacity)
    {
        if (capacity > capacity_)
            grow(capacity - used_);
    }
    // Room for size bytes at the end of the block, to be written, then
    // given back to grown.
    char* room(size_t size)
    {
        if (capacity_ - used_ < size)
            grow(size);
        return bytes_.get() + used_;
    }
    size_t capacity() const { return capacity_; }
    // The block now ends at end, within the room just asked for.
    void grown(const char* end) { used_ = size_t(end - bytes_.get()); }
    // Empty again, its room kept for the next lines.
    void clear() { used_ = 0; }
    std::string_view bytes() const { return std::string_view(bytes_.get(), used_); }

private:
    void grow(size_t size)
    {
        capacity_ = std::max(2 * capacity_, used_ + size);
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity_);
        std::copy_n(bytes_.get(), used_, bigger.get());
        bytes_ = std::move(bigger);
    }

    std::unique_ptr<char[]> bytes_;
    size_t capacity_ = 0;
    size_t used_ = 0;
};

// A line is made as text for a line sink, and as bytes for a stream.

void appendText(QString& line, const QString& text)
{
    line += text;
}

void appendText(Utf8Block& line, const QString& text)
{
    line.grown(framework::TextOutputStream::WriteUtf8(text, line.room(3 * size_t(text.size()))));
}

// Empties a block of lines, its room kept.
void clearKeepingRoom(QString& block)
{
    block.resize(0);
}

void clearKeepingRoom(Utf8Block& block)
{
    block.clear();
}

void appendAscii(QString& line, std::string_view text)
{
    line += QLatin1StringView(text.data(), qsizetype(text.size()));
}

void appendAscii(Utf8Block& line, std::string_view text)
{
    line.grown(std::copy(text.begin(), text.end(), line.room(text.size())));
}

void appendTab(QString& line)
{
    line += u'\t';
}

void appendTab(Utf8Block& line)
{
    char* const at = line.room(1);
    *at = '\t';
    line.grown(at + 1);
}

// Appends cell as a field of a line: its TAB, CR and LF become spaces.
void appendField(QString& line, const QString& cell)
{
    // Looked for without an early exit, which runs on whole vectors of
    // characters: cells almost never hold one.
    bool separator = false;
    for (const QChar c : QStringView(cell))
        separator |= isSeparator(c.unicode());
    if (!separator) {
        line += cell;
        return;
    }
    for (const QChar c : QStringView(cell))
        line += isSeparator(c.unicode()) ? QChar(u' ') : c;
}

// The separators are looked for in the bytes: the bytes of a character
// beyond ASCII, and those escapes stand for, all lie above 0x7F.
void appendField(Utf8Block& line, const QString& cell)
{
    char* const start = line.room(3 * size_t(cell.size()));
    char* const end = framework::TextOutputStream::WriteUtf8(cell, start);
    for (char* byte = start; byte != end; ++byte)
        *byte = isSeparator(char16_t(*byte)) ? ' ' : *byte;
    line.grown(end);
}

// The digits a rank cell starts with, when they are the whole number it
// reads as: at most nine of them (within a 32-bit number), no leading zero,
// ended by the cell's end or by what ends a number without being a decimal
// point or an exponent ("1,00", a rank read from a file under a ","
// system), or by a "." and at most two digits so ended ("1.00"). Empty for
// any other cell.
QStringView leadingWholeNumber(const QString& cell)
{
    constexpr qsizetype kMostDigits = 9;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto endsNumber = [&](qsizetype at) {
        return at == cell.size() || (!isDigit(cell.at(at)) && cell.at(at) != u'e' && cell.at(at) != u'E');
    };
    qsizetype digits = 0;
    while (digits < cell.size() && isDigit(cell.at(digits)))
        ++digits;
    if (digits == 0 || digits > kMostDigits || (digits > 1 && cell.front() == u'0'))
        return {};
    if (digits < cell.size() && cell.at(digits) == u'.') {
        qsizetype end = digits + 1;
        while (end < cell.size() && end <= digits + 2 && isDigit(cell.at(end)))
            ++end;
        return endsNumber(end) ? QStringView(cell).first(digits) : QStringView();
    }
    return endsNumber(digits) ? QStringView(cell).first(digits) : QStringView();
}

// The rank of a row within its day, as the whole number its cell reads as.
template <typename Line>
void appendRank(Line& line, const QString& cell)
{
    std::array<char, 16> rank{};
    const QStringView digits = leadingWholeNumber(cell);
    const char* const end =
        digits.isEmpty()
            ? std::to_chars(rank.data(), rank.data() + rank.size(), framework::ToInt32(framework::Val(cell))).ptr
            : std::transform(digits.begin(), digits.end(), rank.data(), [](QChar c) { return char(c.unicode()); });
    appendAscii(line, std::string_view(rank.data(), size_t(end - rank.data())));
}

// Appends an amount cell in file form; the empty cell an operation leaves
// as its debit or its credit is zero.
template <typename Line>
void appendAmount(Line& line, const QString& amount, const framework::NumberSeparators& separators)
{
    static const QString zero = routines::Dble2File(0);
    std::array<char, routines::CommonFileAmountRoom> room;
    if (amount.isEmpty())
        appendText(line, zero);
    else if (const std::string_view file = routines::CommonUtil2File(amount, separators, room.data()); !file.empty())
        appendAscii(line, file);
    else
        appendText(line, routines::Dble2File(routines::Util2Dble(amount, separators)));
    appendTab(line);
}

// Which of the cells waiting as numbers make their texts with the
// separators a save writes with: their file form is then written from the
// number, without making the text.
struct NumbersFit
{
    bool amounts = false;
    bool balances = false;
};

// Appends an amount, debit, credit or balance, of a row; the amounts of a
// document read and the balances most often still wait as numbers.
template <typename Line>
void appendAmountCell(Line& line, const framework::ListBoxModel& list, int row, int column,
                      const framework::NumberSeparators& separators, bool numbersFit)
{
    const std::optional<double> number = list.CellNumber(row, column);
    if (!number) {
        // Without a copy: copies of one text would all count on one shared
        // counter.
        appendAmount(line, list.StoredCellRef(row, column), separators);
        return;
    }
    if (numbersFit) {
        std::array<char, routines::CommonFileAmountRoom> room;
        if (const std::string_view file = routines::CommonDble2File(*number, room.data()); !file.empty()) {
            appendAscii(line, file);
            appendTab(line);
            return;
        }
    }
    // Its text made for this line alone: rows are written on several threads
    // at once.
    appendAmount(line, list.Cell(row, column), separators);
}

// Appends the line of a register row. Safe to run for several rows at once.
template <typename Line>
void appendOperationLine(Line& line, const framework::ListBoxModel& list, int row,
                         const framework::NumberSeparators& separators, NumbersFit numbersFit)
{
    for (int column = Compte::ColPointage; column <= Compte::ColCategorie; ++column) {
        appendField(line, list.StoredCellRef(row, column));
        appendTab(line);
    }
    appendAmountCell(line, list, row, Compte::ColDebit, separators, numbersFit.amounts);
    appendAmountCell(line, list, row, Compte::ColCredit, separators, numbersFit.amounts);
    appendAmountCell(line, list, row, Compte::ColSolde, separators, numbersFit.balances);
    appendRank(line, list.StoredCellRef(row, Compte::ColRangJour));
    appendTab(line);
}

// Blocks of lines handed back once written, for later chunks to build in:
// memory the system hands out afresh costs a fault for every page, and a
// thread's own heap gives its memory back once the blocks built there are
// let go. The one thing the chunks of a save share, behind its lock.
template <typename Block>
class SpareBlocks
{
public:
    Block Take()
    {
        const std::lock_guard lock(guard_);
        if (spare_.empty())
            return Block();
        Block block = std::move(spare_.back());
        spare_.pop_back();
        return block;
    }
    void GiveBack(Block&& block)
    {
        clearKeepingRoom(block);
        const std::lock_guard lock(guard_);
        spare_.push_back(std::move(block));
    }

private:
    std::mutex guard_;
    std::vector<Block> spare_;
};

// The lines of these register rows, built in chunks side by side, the lines
// of a chunk joined by line ends and handed to put in row order as soon as
// they and those before them are built: a save writes while it builds, and
// holds a few chunks' lines at a time, not the whole file's.
template <typename Block, typename Put>
void putOperationBlocks(const framework::ListBoxModel& list, const std::vector<int>& rows,
                        const framework::NumberSeparators& separators, NumbersFit numbersFit, const Put& put)
{
    const qsizetype count = qsizetype(rows.size());
    const int chunks = framework::ParallelChunks::ChunkCount(count);
    // Room for the longest chunk, so that any block given back fits any
    // chunk's lines of common length.
    const size_t room = size_t((count + chunks - 1) / chunks) * 128;
    std::vector<Block> blocks(static_cast<size_t>(chunks));
    SpareBlocks<Block> spares;
    framework::ParallelChunks::RunInOrder(
        count, chunks,
        [&](qsizetype first, qsizetype end, int chunk) {
            // Built apart and moved in once done: blocks side by side in one
            // vector share cache lines, which every append would fight over.
            Block block = spares.Take();
            if (size_t(block.capacity()) < room)
                block.reserve(room);
            for (qsizetype index = first; index < end; ++index) {
                if (index > first)
                    appendAscii(block, "\n");
                appendOperationLine(block, list, rows[size_t(index)], separators, numbersFit);
            }
            blocks[size_t(chunk)] = std::move(block);
        },
        [&](int chunk) {
            put(std::as_const(blocks[size_t(chunk)]));
            spares.GiveBack(std::move(blocks[size_t(chunk)]));
        });
}

} // namespace

DocumentWriter::DocumentWriter(Compte& compte) : compte_(compte)
{
}

QString DocumentWriter::Champ(const QString& cell)
{
    QString field;
    appendField(field, cell);
    return field;
}

QString DocumentWriter::Ligne(const QString& text)
{
    QString line = text;
    for (QChar& character : line) {
        if (character == u'\r' || character == u'\n')
            character = u' ';
    }
    return line;
}

QStringList DocumentWriter::Lines(qint32 first, qint32 last, bool keepOrder)
{
    QStringList lines;
    Write(
        [&lines](const QString& text) {
            lines.append(text.split(u'\n'));
            return true;
        },
        first, last, keepOrder);
    return lines;
}

bool DocumentWriter::Write(const LineSink& sink, qint32 first, qint32 last, bool keepOrder)
{
    sink_ = &sink;
    const bool written = writeDocument(first, last, keepOrder);
    sink_ = nullptr;
    return written;
}

bool DocumentWriter::Write(framework::TextOutputStream& stream, qint32 first, qint32 last, bool keepOrder)
{
    stream_ = &stream;
    const bool written = writeDocument(first, last, keepOrder);
    stream_ = nullptr;
    return written;
}

bool DocumentWriter::writeDocument(qint32 first, qint32 last, bool keepOrder)
{
    ok_ = true;
    separators_ = framework::NumberSeparators::System();
    auto& list = compte_.operations_;
    if (compte_.triListOperation_ != 1 && !keepOrder) {
        list.SetColumnSortDirection(Compte::ColDate, framework::ListBoxModel::SortAscending);
        compte_.TriParDateUp();
        compte_.triListOperation_ = 1;
    }

    put(entier(VersionCourante));
    put(Ligne(list.ColumnWidths()));
    // The count is that of the lines that follow, so that the document stays
    // readable whatever first, last or the selection say.
    const std::vector<int> rows = rowsToWrite(first, last);
    put(entier(qint64(rows.size())));
    putOperationLines(rows);

    const int firstIndex = rows.empty() ? first - 1 : rows.front();
    const bool fromStart = firstIndex <= 0;
    put(fromStart ? routines::Util2File(compte_.soldeInit_) : routines::Dble2File(initialBalance(firstIndex)));
    if (last == list.ListCount()) {
        put(routines::Util2File(compte_.soldeBanque_));
    } else {
        const double initial = fromStart ? routines::Util2Dble(compte_.soldeInit_) : initialBalance(firstIndex);
        put(routines::Dble2File(bankBalance(initial, rows)));
    }

    put(Ligne(compte_.jourSaisie_));
    put(Ligne(compte_.moisSaisie_));
    put(Ligne(compte_.anneeSaisie_));
    put(framework::Format(framework::Val(compte_.numeroCheque_), QStringLiteral("0000000")));

    const int monthlyCount = compte_.opAutoMois_.ListCount();
    put(entier(monthlyCount));
    for (int row = 0; row < monthlyCount; ++row)
        put(monthlyLine(row));
    const int yearlyCount = compte_.opAutoAnnee_.ListCount();
    put(entier(yearlyCount));
    for (int row = 0; row < yearlyCount; ++row)
        put(yearlyLine(row));

    for (const QString* text : {&routines::StatJourDebut, &routines::StatMoisDebut, &routines::statAnneeDebut,
                                &routines::StatJourFin, &routines::statMoisFin, &routines::statAnneeFin})
        put(Ligne(*text));
    for (qint32 value : {compte_.frame_.left, compte_.frame_.top, compte_.frame_.width, compte_.frame_.height,
                         compte_.saisieLeft_, compte_.saisieTop_, compte_.saisieAutoMensLeft_,
                         compte_.saisieAutoMensTop_, routines::gSaisieAutoAnLeft, routines::gSaisieAutoAnTop})
        put(entier(value));

    put(entier(compte_.dateAuto_));
    const qsizetype budgetCount = std::clamp<qsizetype>(compte_.nbBudget_, 0, compte_.listeBudget_.size());
    put(entier(budgetCount));
    for (qsizetype index = 0; index < budgetCount; ++index)
        put(Ligne(compte_.listeBudget_.at(index)));

    return ok_;
}

std::vector<int> DocumentWriter::rowsToWrite(qint32 first, qint32 last) const
{
    const auto& list = compte_.operations_;
    const int count = list.ListCount();
    std::vector<int> rows;
    if (last >= 1) {
        const int from = std::max(first, 1) - 1;
        const int to = std::min(last, count);
        for (int row = from; row < to; ++row)
            rows.push_back(row);
        return rows;
    }
    const qint64 wanted = -qint64(last);
    for (int row = 0; row < count && qint64(rows.size()) < wanted; ++row) {
        if (list.Selected(row))
            rows.push_back(row);
    }
    return rows;
}

void DocumentWriter::putOperationLines(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    const auto& list = compte_.operations_;
    const bool readsBack = routines::DisplayReadsBack(separators_);
    const NumbersFit numbersFit{readsBack && compte_.SeparateursMontants() == separators_,
                                readsBack && compte_.SeparateursSoldes() == separators_};
    if (stream_ && stream_->WritesUtf8()) {
        putOperationBlocks<Utf8Block>(list, rows, separators_, numbersFit, [this](const Utf8Block& block) {
            if (ok_)
                ok_ = stream_->WriteEncodedLine(block.bytes());
        });
        return;
    }
    putOperationBlocks<QString>(list, rows, separators_, numbersFit, [this](const QString& block) { put(block); });
}

QString DocumentWriter::automaticOperationFields(const framework::ListBoxModel& store, int row)
{
    QString line;
    for (int column = Compte::ColAutoMarque; column <= Compte::ColAutoCategorie; ++column)
        line += Champ(store.CellRef(row, column)) + tab;
    line += routines::Util2File(store.CellRef(row, Compte::ColAutoDebit)) + tab;
    line += routines::Util2File(store.CellRef(row, Compte::ColAutoCredit)) + tab;
    return line;
}

QString DocumentWriter::monthlyLine(int row) const
{
    return automaticOperationFields(compte_.opAutoMois_, row);
}

QString DocumentWriter::yearlyLine(int row) const
{
    const auto& store = compte_.opAutoAnnee_;
    QString line = automaticOperationFields(store, row);
    line += Champ(store.CellRef(row, Compte::ColAutoVide)) + tab;
    line += Champ(store.CellRef(row, Compte::ColAutoMoisChoisis)) + tab;
    return line;
}

double DocumentWriter::initialBalance(int firstIndex) const
{
    const auto& list = compte_.operations_;
    return routines::Util2Dble(list.CellRef(firstIndex, Compte::ColSolde))
           + routines::Util2Dble(list.CellRef(firstIndex, Compte::ColDebit))
           - routines::Util2Dble(list.CellRef(firstIndex, Compte::ColCredit));
}

double DocumentWriter::bankBalance(double initial, const std::vector<int>& rows) const
{
    const auto& list = compte_.operations_;
    double balance = initial;
    for (int row : rows) {
        if (Compte::EstPointee(list.CellRef(row, Compte::ColPointage)))
            balance = (balance - routines::Util2Dble(list.CellRef(row, Compte::ColDebit)))
                      + routines::Util2Dble(list.CellRef(row, Compte::ColCredit));
    }
    return balance;
}

bool DocumentWriter::put(const QString& line)
{
    if (ok_)
        ok_ = stream_ ? stream_->WriteLine(line) : (*sink_)(line);
    return ok_;
}
