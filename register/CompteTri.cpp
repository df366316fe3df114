// The sorting of a Compte's register list.

#include "framework/core/NumberText.h"
#include "framework/core/ParallelChunks.h"
#include "register/Compte.h"
#include "register/DateSortKeys.h"
#include "text/AmountText.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <optional>

namespace {
Compte::CleTri cleTriDate(const framework::ListBoxModel& list, int row)
{
    return Compte::CleTriDate(list.StoredCellRef(row, Compte::ColDate), list.StoredCellRef(row, Compte::ColRangJour));
}

bool colonneTexte(int column)
{
    return column == Compte::ColPointage || column == Compte::ColNature || column == Compte::ColDescription
           || column == Compte::ColCategorie;
}

// The places of placesDesTextes read from the column's distinct texts
// already in order, letter case ignored first (the descriptions' index):
// texts equal but for case, side by side there, share one. A bank
// statement's descriptions are mostly distinct: their order is then taken
// as it is, where sorting them would compare twenty million pairs at a
// million rows. Nothing when a text of the column is not among them.
std::optional<std::vector<int>> placesSelonLOrdre(const framework::ListBoxModel& list, int column,
                                                  const QStringList& enOrdre)
{
    QHash<QString, int> placeDe;
    placeDe.reserve(enOrdre.size());
    int courante = 0;
    for (qsizetype at = 0; at < enOrdre.size(); ++at) {
        if (at > 0 && DescriptionIndex::CompareIgnoringCase(enOrdre[at - 1], enOrdre[at]) != 0)
            ++courante;
        placeDe.insert(enOrdre[at], courante);
    }
    const auto placeOf = [&placeDe](const QString& text) {
        const auto found = placeDe.constFind(text);
        return found != placeDe.cend() ? *found : -1;
    };
    const int count = list.ListCount();
    std::vector<int> places(static_cast<size_t>(count));
    const framework::TextColumn* cells = list.StoredColumn(column);
    std::vector<int> byNumber(cells ? size_t(cells->TextCount()) : 0, -2);
    for (int row = 0; row < count; ++row) {
        int place = -1;
        if (cells) {
            int& known = byNumber[cells->RowNumbers()[size_t(row)]];
            if (known == -2)
                known = placeOf(cells->TextOfNumber(cells->RowNumbers()[size_t(row)]));
            place = known;
        } else {
            place = placeOf(list.CellRef(row, column));
        }
        if (place < 0)
            return std::nullopt;
        places[size_t(row)] = place;
    }
    return places;
}

// Each row's place among the distinct texts of the column ordered ignoring
// case, texts equal but for case sharing one: compared as numbers, the
// places order the rows as their texts compared ignoring case do. A
// register repeats a few hundred descriptions, so a sort of a million rows
// compares a few hundred texts instead of twenty million pairs.
std::vector<int> placesDesTextes(const framework::ListBoxModel& list, int column)
{
    const int count = list.ListCount();
    std::vector<int> places(static_cast<size_t>(count));
    QHash<QString, int> numeros;
    QStringList distincts;
    const auto distinct = [&numeros, &distincts](const QString& text) {
        const auto found = numeros.constFind(text);
        if (found != numeros.cend())
            return *found;
        numeros.insert(text, int(distincts.size()));
        distincts.append(text);
        return int(distincts.size()) - 1;
    };
    // The rows sharing a text number share their text: one look-up per
    // number instead of one per row. The text columns hold no cells
    // waiting as numbers; any other is read cell by cell.
    if (const framework::TextColumn* cells = list.StoredColumn(column)) {
        std::vector<int> byNumber;
        for (int row = 0; row < count; ++row) {
            const auto number = cells->RowNumbers()[size_t(row)];
            if (number >= byNumber.size())
                byNumber.resize(size_t(number) + 1, -1);
            int& known = byNumber[number];
            if (known < 0)
                known = distinct(cells->TextOfNumber(number));
            places[size_t(row)] = known;
        }
    } else {
        for (int row = 0; row < count; ++row)
            places[size_t(row)] = distinct(list.CellRef(row, column));
    }
    std::vector<int> ordre(size_t(distincts.size()));
    std::iota(ordre.begin(), ordre.end(), 0);
    std::sort(ordre.begin(), ordre.end(), [&distincts](int a, int b) {
        return QString::compare(distincts[a], distincts[b], Qt::CaseInsensitive) < 0;
    });
    std::vector<int> place(ordre.size());
    int courante = 0;
    for (size_t at = 0; at < ordre.size(); ++at) {
        if (at > 0 && QString::compare(distincts[ordre[at - 1]], distincts[ordre[at]], Qt::CaseInsensitive) != 0)
            ++courante;
        place[size_t(ordre[at])] = courante;
    }
    for (int& numero : places)
        numero = place[size_t(numero)];
    return places;
}

// The rows in the order a stable sort by their places gives, in one pass
// per bucket rather than twenty comparisons per row: rows of one place keep
// their order, descending as ascending.
std::vector<int> ordreParPlaces(const std::vector<int>& places, bool descending)
{
    if (places.empty())
        return {};
    const int highest = *std::max_element(places.begin(), places.end());
    const auto bucket = [&](int row) {
        return size_t(descending ? highest - places[size_t(row)] : places[size_t(row)]);
    };
    std::vector<int> starts(size_t(highest) + 2, 0);
    for (size_t row = 0; row < places.size(); ++row)
        ++starts[bucket(int(row)) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<int> order(places.size());
    for (size_t row = 0; row < places.size(); ++row)
        order[size_t(starts[bucket(int(row))]++)] = int(row);
    return order;
}

// The places of a register's rows, in date order, whose date key is the key
// of the place before; nothing when the rows are not in date order after
// all. Each chunk checks its rows, its first one against the row before it.
std::optional<std::vector<int>> placesLiees(const framework::ListBoxModel& list)
{
    const int count = list.ListCount();
    if (count < 2)
        return std::vector<int>();
    const DateSortKeys keys(list);
    const int chunks = framework::ParallelChunks::ChunkCount(count);
    std::vector<quint8> horsOrdre(size_t(chunks), 0);
    std::vector<std::vector<int>> liees(static_cast<size_t>(chunks));
    framework::ParallelChunks::Run(count, chunks, [&](qsizetype first, qsizetype end, int chunk) {
        const qsizetype start = std::max<qsizetype>(first, 1);
        Compte::CleTri previous = keys.Of(int(start - 1));
        for (qsizetype row = start; row < end; ++row) {
            const Compte::CleTri key = keys.Of(int(row));
            if (key < previous) {
                horsOrdre[size_t(chunk)] = 1;
                return;
            }
            if (key == previous)
                liees[size_t(chunk)].push_back(int(row));
            previous = key;
        }
    });
    if (std::any_of(horsOrdre.begin(), horsOrdre.end(), [](quint8 flag) { return flag != 0; }))
        return std::nullopt;
    std::vector<int> places;
    for (const std::vector<int>& chunk : liees)
        places.insert(places.end(), chunk.begin(), chunk.end());
    return places;
}

// What a stable sort by date gives: keys ascending, and rows of one key in
// their present order.
[[maybe_unused]] bool estOrdreDate(const framework::ListBoxModel& list, const std::vector<int>& order)
{
    const DateSortKeys keys(list);
    for (size_t at = 1; at < order.size(); ++at) {
        const Compte::CleTri before = keys.Of(order[at - 1]);
        const Compte::CleTri key = keys.Of(order[at]);
        if (key < before || (key == before && order[at] < order[at - 1]))
            return false;
    }
    return true;
}
} // namespace

bool Compte::ListOperation_CompareRows(int row1, int row2, int column, int& result)
{
    const size_t count = size_t(operations_.ListCount());
    bool after = false;
    if (column == ColDate) {
        // Date first, then the same-day rank; compared as a pair so that no
        // rank, however large, reaches into the next day.
        after = dateSortKeys_.size() == count ? dateSortKeys_[size_t(row1)] > dateSortKeys_[size_t(row2)]
                                              : cleTriDate(operations_, row1) > cleTriDate(operations_, row2);
    } else if (column == ColDebit || column == ColCredit || column == ColSolde) {
        after = amountSortKeys_.size() == count ? amountSortKeys_[size_t(row1)] > amountSortKeys_[size_t(row2)]
                                                : routines::Util2Dble(operations_.CellRef(row1, column))
                                                      > routines::Util2Dble(operations_.CellRef(row2, column));
    } else if (colonneTexte(column) && textSortKeys_.size() == count) {
        after = textSortKeys_[size_t(row1)] > textSortKeys_[size_t(row2)];
    } else {
        return false;
    }
    result = after ? 1 : -1;
    return true;
}

void Compte::prepareSortKeys(int column)
{
    // Let go, not only emptied: at a million rows they weigh 28 MB.
    dateSortKeys_ = {};
    amountSortKeys_ = {};
    textSortKeys_ = {};
    const int count = operations_.ListCount();
    if (column == ColDate) {
        dateSortKeys_.resize(size_t(count));
        const DateSortKeys keys(operations_);
        framework::ParallelChunks::Run(count, framework::ParallelChunks::ChunkCount(count),
                                       [this, &keys](qsizetype first, qsizetype end, int) {
                                           for (qsizetype row = first; row < end; ++row)
                                               dateSortKeys_[size_t(row)] = keys.Of(int(row));
                                       });
    } else if (column == ColDebit || column == ColCredit || column == ColSolde) {
        amountSortKeys_.reserve(size_t(count));
        const auto separators = framework::NumberSeparators::System();
        // A balance's text is made for the key and not kept (Cell): the
        // register keeps the texts of the balances it shows, not of all.
        for (int row = 0; row < count; ++row)
            amountSortKeys_.push_back(column == ColSolde
                                          ? routines::Util2Dble(operations_.Cell(row, column), separators)
                                          : montant(row, column, separators));
    } else if (colonneTexte(column)) {
        std::optional<std::vector<int>> places;
        if (column == ColDescription)
            places = placesSelonLOrdre(operations_, column, descriptions_.Texts());
        textSortKeys_ = places ? std::move(*places) : placesDesTextes(operations_, column);
    }
}

bool Compte::ListOperation_HeaderPressed(int column)
{
    const bool ordreDate = column == ColDate
                           && operations_.ColumnSortDirection(ColDate) == framework::ListBoxModel::SortAscending;
    if (ordreDate && retourneOrdreDate())
        return true;
    DateOrderMemory::Places places = ordreDate_.Take();
    // Leaving the date order, what is needed to come back to it: read
    // before the sort moves the rows.
    std::optional<std::vector<int>> liees;
    if (triListOperation_ == 1 && !ordreDate)
        liees = placesLiees(operations_);
    triListOperation_ = ordreDate ? 1 : 0;
    operations_.SetSortedColumn(column);
    // The list compares rows by their places before the sort, so keys read
    // beforehand stay right until it ends.
    prepareSortKeys(column);
    std::vector<int> order;
    if (colonneTexte(column) && textSortKeys_.size() == size_t(operations_.ListCount())) {
        order = ordreParPlaces(textSortKeys_,
                               operations_.ColumnSortDirection(column) == framework::ListBoxModel::SortDescending);
        operations_.Reorder(order);
    } else {
        order = operations_.Sort();
    }
    prepareSortKeys(-1);
    if (ordreDate)
        CalcSolde();
    else if (liees)
        ordreDate_.LeftDateOrder(order, std::move(*liees));
    else
        ordreDate_.Resorted(std::move(places), order);
    return true;
}

// The order remembered places every row in one pass, where a sort compares
// each row some twenty times. The sort's result is the only order sorted by
// key whose rows of one key keep their present order: the remembered order
// gives it once those rows are put back in that order. Without the selected
// rows, it is the order the rows left after their deletion sort to.
bool Compte::retourneOrdreDate(bool sansSelection)
{
    std::optional<DateOrderMemory::Order> remembered = ordreDate_.DateOrder(sansSelection);
    if (operations_.ListCount() < 2 || !remembered)
        return false;
    DateOrderMemory::Order& order = *remembered;
    for (const auto& [first, end] : order.ties)
        std::sort(order.rows.begin() + first, order.rows.begin() + end);
    Q_ASSERT_X(estOrdreDate(operations_, order.rows), "Compte::retourneOrdreDate",
               "the date order remembered is no longer the rows' date order");
    ordreDate_.Forget();
    triListOperation_ = 1;
    operations_.SetSortedColumn(ColDate);
    // The running balances are written anew for every row just after: they
    // need not move with their rows.
    operations_.Reorder(order.rows, {ColSolde});
    CalcSolde();
    return true;
}
