#include "framework/core/TextColumn.h"

#include "framework/core/ParallelGather.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace framework {
namespace {

size_t addressSlot(const QChar* characters, size_t count)
{
    const auto address = reinterpret_cast<quintptr>(characters);
    return size_t((address >> 4) ^ (address >> 12)) % count;
}

} // namespace

TextColumn::TextColumn(qsizetype rows) : rows_(size_t(std::max<qsizetype>(rows, 0)), 0), uses_(1, 0)
{
    texts_.Append(QString());
}

void TextColumn::CountTexts(qsizetype first, qsizetype end,
                            const std::function<void(const QString& text, qsizetype rows)>& visit) const
{
    std::vector<qsizetype> counts(texts_.Size(), 0);
    for (qsizetype row = first; row < end; ++row)
        ++counts[rows_[size_t(row)]];
    // In the order of the rows, so that who is told sees the texts as the
    // rows hold them, whatever their numbers.
    for (qsizetype row = first; row < end; ++row) {
        qsizetype& count = counts[rows_[size_t(row)]];
        if (count > 0) {
            visit(Text(row), count);
            count = 0;
        }
    }
}

void TextColumn::SetText(qsizetype row, const QString& text)
{
    TextNumber& cell = rows_[size_t(row)];
    const TextNumber number = numberOf(text);
    if (number == cell)
        return;
    use(number);
    release(cell);
    cell = number;
}

void TextColumn::Insert(qsizetype row, const QString& text)
{
    const TextNumber number = numberOf(text);
    use(number);
    if (rows_.size() == rows_.capacity())
        makeRoom(1);
    rows_.insert(rows_.begin() + row, number);
}

void TextColumn::Remove(qsizetype row)
{
    release(rows_[size_t(row)]);
    rows_.erase(rows_.begin() + row);
}

void TextColumn::Append(const QString& text)
{
    appendNumber(numberOf(text));
}

void TextColumn::Append(TextColumn&& tail)
{
    if (rows_.empty() && texts_.Size() == 1) {
        std::swap(*this, tail);
        makeRoom(0);
        tail.Clear();
        return;
    }
    // The tail's texts are not matched against these: joining the columns
    // of a document read in chunks costs no hashing. A tail of many texts
    // has its blocks taken over as they are, not its texts moved one by one;
    // the numbers no row holds, the tail's empty text among them, are then
    // free for new texts. A short tail (a row added alone) would leave most
    // of a block unused: its texts are moved.
    std::vector<TextNumber> numbers;
    if (tail.texts_.Size() >= TextBlocks::kBlockTexts) {
        const size_t before = texts_.Size();
        const size_t base = texts_.TakeOver(std::move(tail.texts_));
        for (size_t number = before; number < base; ++number)
            freeNumbers_.push_back(TextNumber(number));
        uses_.resize(base, 0);
        uses_.insert(uses_.end(), tail.uses_.cbegin(), tail.uses_.cend());
        uses_[base] = 0;
        freeNumbers_.push_back(TextNumber(base));
        for (const TextNumber tailNumber : tail.freeNumbers_)
            freeNumbers_.push_back(TextNumber(base + tailNumber));
        numbers.resize(tail.uses_.size());
        std::iota(numbers.begin() + 1, numbers.end(), TextNumber(base + 1));
    } else {
        numbers.assign(tail.texts_.Size(), 0);
        for (size_t tailNumber = 1; tailNumber < tail.texts_.Size(); ++tailNumber) {
            if (tail.uses_[tailNumber] > 0)
                numbers[tailNumber] = newNumber(std::move(tail.texts_[tailNumber]));
            uses_[numbers[tailNumber]] += tail.uses_[tailNumber];
        }
    }
    rowsWithText_ += tail.rowsWithText_;
    makeRoom(tail.Size());
    const size_t start = rows_.size();
    rows_.resize(start + tail.rows_.size());
    std::transform(tail.rows_.cbegin(), tail.rows_.cend(), rows_.begin() + qsizetype(start),
                   [&numbers](TextNumber tailNumber) { return numbers[tailNumber]; });
    tail.Clear();
}

void TextColumn::Reserve(qsizetype rows)
{
    rows_.reserve(rows_.size() + size_t(std::max<qsizetype>(rows, 0)));
}

void TextColumn::Resize(qsizetype rows)
{
    rows = std::max<qsizetype>(rows, 0);
    for (qsizetype row = rows; row < Size(); ++row)
        release(rows_[size_t(row)]);
    if (rows > Size())
        makeRoom(rows - Size());
    rows_.resize(size_t(rows), 0);
}

void TextColumn::Reorder(const std::vector<int>& order, const std::vector<int>& newRowOf, TextNumbers& room)
{
    if (rowsWithText_ == 0) {
        rows_.resize(order.size());
        return;
    }
    if (room.capacity() < order.size()) {
        room = TextNumbers();
        room.reserve(rows_.capacity());
    }
    room.resize(order.size());
    // A column of amounts given as numbers holds texts in the rows shown
    // only: read in order and written where they go, its few texts cost
    // less than a gathering of every row from all over memory.
    constexpr qsizetype kSparse = 16;
    if (rowsWithText_ < Size() / kSparse) {
        std::fill(room.begin(), room.end(), 0);
        const qsizetype count = Size();
        ParallelChunks::Run(count, ParallelChunks::ChunkCount(count),
                            [this, &newRowOf, &room](qsizetype first, qsizetype end, int) {
                                for (qsizetype row = first; row < end; ++row) {
                                    if (rows_[size_t(row)] != 0 && newRowOf[size_t(row)] >= 0)
                                        room[size_t(newRowOf[size_t(row)])] = rows_[size_t(row)];
                                }
                            });
    } else {
        ParallelGather(order, rows_.data(), room.data());
    }
    rows_.swap(room);
}

void TextColumn::Clear()
{
    *this = TextColumn();
}

void TextColumn::Compact()
{
    TextColumn compact;
    compact.rows_.reserve(rows_.size());
    std::vector<TextNumber> numbers(texts_.Size(), 0);
    for (const TextNumber number : rows_) {
        if (number != 0 && numbers[number] == 0)
            numbers[number] = compact.newNumber(std::move(texts_[number]));
        compact.appendNumber(numbers[number]);
    }
    *this = std::move(compact);
}

void TextColumn::EmptyEveryRow()
{
    TextNumbers rows = std::move(rows_);
    Clear();
    std::fill(rows.begin(), rows.end(), 0);
    rows_ = std::move(rows);
}

TextColumn::TextNumber TextColumn::numberOf(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const size_t addressAt = addressSlot(text.constData(), kRecentTexts);
    const TextNumber byAddress = recentByAddress_[addressAt];
    if (byAddress != 0 && uses_[byAddress] > 0 && texts_[byAddress].constData() == text.constData()
        && texts_[byAddress].size() == text.size())
        return byAddress;
    // Four places a text may be found by its hash, so that the texts many
    // rows hold are not put out by texts seen once: a new text takes the
    // place of the text fewest rows hold. The hash is unseeded: texts share
    // alike in every run.
    const size_t hash = qHash(QStringView(text), 0);
    const auto shortHash = quint32(hash);
    std::array<size_t, 4> places{};
    for (size_t at = 0; at < places.size(); ++at)
        places[at] = (hash >> (at * 9)) % kRecentTexts;
    size_t leastUsed = places[0];
    for (const size_t place : places) {
        const Recent& recent = recentByHash_[place];
        if (recent.number != 0 && recent.hash == shortHash && uses_[recent.number] > 0
            && texts_[recent.number] == text) {
            recentByAddress_[addressAt] = recent.number;
            return recent.number;
        }
        if (uses_[recent.number] < uses_[recentByHash_[leastUsed].number])
            leastUsed = place;
    }
    const TextNumber number = newNumber(text);
    recentByHash_[leastUsed] = {number, shortHash};
    recentByAddress_[addressAt] = number;
    return number;
}

TextColumn::TextNumber TextColumn::newNumber(QString text)
{
    if (!freeNumbers_.empty()) {
        const TextNumber number = freeNumbers_.back();
        freeNumbers_.pop_back();
        texts_[number] = std::move(text);
        return number;
    }
    texts_.Append(std::move(text));
    uses_.push_back(0);
    return TextNumber(texts_.Size() - 1);
}

void TextColumn::release(TextNumber number)
{
    if (number == 0)
        return;
    --rowsWithText_;
    if (--uses_[number] > 0)
        return;
    texts_[number] = QString();
    freeNumbers_.push_back(number);
}

void TextColumn::makeRoom(qsizetype rows)
{
    const size_t needed = rows_.size() + size_t(rows);
    // A column grown by many rows at once keeps an eighth spare, so that
    // its first insertions do not move it; pages never written cost no
    // memory.
    const size_t wanted = rows == 1 ? needed : needed + needed / 8 + 16;
    if (rows_.capacity() < wanted)
        rows_.reserve(wanted + wanted / 2);
}

} // namespace framework
