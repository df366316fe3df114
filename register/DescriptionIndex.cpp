#include "register/DescriptionIndex.h"

#include "framework/core/ParallelChunks.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <vector>

namespace {

// Up to this many texts changed, each is placed by a binary search, moving
// the list's tail once: an operation typed or deleted costs one move, where
// a merge would copy the whole list.
constexpr qsizetype kPlacedOneByOne = 8;

// Sorted in chunks side by side, then merged two by two, the pairs of each
// round side by side: a million descriptions, mostly distinct and sharing
// long beginnings (« CB CARREFOUR 12/03 CARTE… »), take twenty million
// comparisons, the reading's longest part on one core. progress is told of
// each chunk sorted and each pair merged; once it answers false, the chunks
// and pairs not started are left as they are and false is returned.
bool sortSideBySide(QStringList& texts, const DescriptionIndex::Progress& progress)
{
    using framework::ParallelChunks;
    const qsizetype count = texts.size();
    const int chunks = ParallelChunks::ChunkCount(count);
    QString* const first = texts.data();
    std::vector<qsizetype> bounds(size_t(chunks) + 1);
    for (int chunk = 0; chunk <= chunks; ++chunk)
        bounds[size_t(chunk)] = count * chunk / chunks;
    const auto at = [&bounds, chunks](int chunk) { return bounds[size_t(std::min(chunk, chunks))]; };
    int rounds = 0;
    for (int width = 1; width < chunks; width *= 2)
        ++rounds;
    const qsizetype total = count * (1 + rounds);
    qsizetype done = 0;
    // Read by the chunks, written between them on the calling thread.
    std::atomic<bool> stopped = false;
    const auto tell = [&](qsizetype sorted) {
        done += sorted;
        if (progress && !stopped && !progress(done, total))
            stopped = true;
    };
    ParallelChunks::RunInOrder(
        chunks, chunks,
        [&](qsizetype chunk, qsizetype, int) {
            if (!stopped)
                std::sort(first + at(int(chunk)), first + at(int(chunk) + 1), DescriptionIndex::Before);
        },
        [&](int chunk) { tell(at(chunk + 1) - at(chunk)); });
    for (int width = 1; width < chunks && !stopped; width *= 2) {
        const int pairs = (chunks + 2 * width - 1) / (2 * width);
        ParallelChunks::RunInOrder(
            pairs, pairs,
            [&](qsizetype pair, qsizetype, int) {
                const int low = int(pair) * 2 * width;
                if (!stopped)
                    std::inplace_merge(first + at(low), first + at(low + width), first + at(low + 2 * width),
                                       DescriptionIndex::Before);
            },
            [&](int pair) { tell(at((pair + 1) * 2 * width) - at(pair * 2 * width)); });
    }
    return !stopped;
}

} // namespace

bool DescriptionIndex::Before(const QString& a, const QString& b)
{
    const int ignoringCase = CompareIgnoringCase(a, b);
    return ignoringCase != 0 ? ignoringCase < 0 : a < b;
}

int DescriptionIndex::CompareIgnoringCase(QStringView a, QStringView b)
{
    // Qt folds each UTF-16 unit through the Unicode tables, a surrogate
    // with the one before it; bank statements are mostly ASCII, whose
    // letters fold to small ones and nothing else folds. From the first
    // other unit on, Qt compares the rest: the unit before it is ASCII, so
    // no pair of surrogates is cut there.
    const qsizetype common = std::min(a.size(), b.size());
    const auto folded = [](char16_t unit) { return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit; };
    for (qsizetype at = 0; at < common; ++at) {
        const char16_t x = a[at].unicode();
        const char16_t y = b[at].unicode();
        if (x >= 0x80 || y >= 0x80)
            return a.sliced(at).compare(b.sliced(at), Qt::CaseInsensitive);
        if (folded(x) != folded(y))
            return folded(x) < folded(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void DescriptionIndex::Change(const QString& text, qsizetype delta)
{
    if (delta == 0)
        return;
    auto found = entries_.find(text);
    if (found == entries_.end()) {
        if (delta < 0)
            return;
        entries_.insert(text, Entry{delta, settlings_});
        arrived_.append(text);
        return;
    }
    const bool held = found->rows > 0;
    found->rows = std::max<qsizetype>(found->rows + delta, 0);
    if (held == (found->rows > 0))
        return;
    if (listed(*found)) {
        if (held)
            left_.append(text);
        return;
    }
    unheldArrivals_ += held ? 1 : -1;
}

void DescriptionIndex::Settle()
{
    settle();
}

bool DescriptionIndex::Settle(const Progress& progress)
{
    return settle(progress);
}

bool DescriptionIndex::settle(const Progress& progress) const
{
    if (arrived_.isEmpty() && left_.isEmpty())
        return true;
    if (arrived_.size() + left_.size() <= kPlacedOneByOne)
        placeOneByOne();
    else if (!mergeAll(progress))
        return false;
    arrived_.clear();
    left_.clear();
    unheldArrivals_ = 0;
    ++settlings_;
    return true;
}

void DescriptionIndex::placeOneByOne() const
{
    for (const QString& text : std::as_const(left_)) {
        const auto found = entries_.constFind(text);
        if (found == entries_.cend() || found->rows > 0)
            continue;
        entries_.erase(found);
        const auto at = std::lower_bound(texts_.cbegin(), texts_.cend(), text, Before);
        if (at != texts_.cend() && *at == text)
            texts_.erase(at);
    }
    for (const QString& text : std::as_const(arrived_)) {
        const auto found = entries_.find(text);
        if (found->rows == 0) {
            entries_.erase(found);
            continue;
        }
        texts_.insert(std::upper_bound(texts_.cbegin(), texts_.cend(), text, Before), text);
    }
}

bool DescriptionIndex::mergeAll(const Progress& progress) const
{
    // Sorted before anything else changes, so that a stop leaves the index
    // as it was.
    QStringList added;
    QStringList unheld;
    if (unheldArrivals_ == 0) {
        added = arrived_;
    } else {
        added.reserve(arrived_.size() - unheldArrivals_);
        for (const QString& text : std::as_const(arrived_))
            (entries_.constFind(text)->rows > 0 ? added : unheld).append(text);
    }
    if (!sortSideBySide(added, progress))
        return false;
    for (const QString& text : std::as_const(unheld))
        entries_.remove(text);
    if (!left_.isEmpty()) {
        const auto gone = std::remove_if(texts_.begin(), texts_.end(), [this](const QString& text) {
            const auto found = entries_.constFind(text);
            if (found == entries_.cend())
                return true;
            if (found->rows > 0)
                return false;
            entries_.erase(found);
            return true;
        });
        texts_.erase(gone, texts_.end());
    }
    QStringList merged;
    merged.reserve(texts_.size() + added.size());
    std::merge(std::make_move_iterator(texts_.begin()), std::make_move_iterator(texts_.end()),
               std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()), std::back_inserter(merged),
               Before);
    texts_ = std::move(merged);
    return true;
}

void DescriptionIndex::Compact()
{
    settle();
    entries_.squeeze();
    texts_.squeeze();
    arrived_.squeeze();
    left_.squeeze();
}

void DescriptionIndex::Clear()
{
    entries_.clear();
    texts_.clear();
    arrived_.clear();
    left_.clear();
    unheldArrivals_ = 0;
}

const QStringList& DescriptionIndex::Texts() const
{
    settle();
    return texts_;
}

QString DescriptionIndex::FirstBeginningWith(const QString& typed) const
{
    settle();
    // The texts that begin with typed, case ignored, follow one another from
    // the first that does not come before it, case ignored.
    const auto first = std::lower_bound(texts_.cbegin(), texts_.cend(), typed,
                                        [](const QString& text, const QString& key) {
                                            return text.compare(key, Qt::CaseInsensitive) < 0;
                                        });
    if (first != texts_.cend() && first->startsWith(typed, Qt::CaseInsensitive))
        return *first;
    return QString();
}
