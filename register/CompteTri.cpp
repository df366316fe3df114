// The sorting of a Compte's register list.

#include "framework/core/NumberText.h"
#include "framework/core/ParallelChunks.h"
#include "register/Compte.h"
#include "text/AmountText.h"

#include <QHash>
#include <algorithm>
#include <numeric>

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
    const QString* precedent = nullptr;
    for (int row = 0; row < count; ++row) {
        const QString& text = list.CellRef(row, column);
        // Rows read from a document share their repeated texts.
        if (precedent && precedent->constData() == text.constData() && precedent->size() == text.size()) {
            places[size_t(row)] = places[size_t(row) - 1];
            continue;
        }
        precedent = &text;
        const auto found = numeros.constFind(text);
        if (found != numeros.cend()) {
            places[size_t(row)] = *found;
            continue;
        }
        places[size_t(row)] = int(distincts.size());
        numeros.insert(text, int(distincts.size()));
        distincts.append(text);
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
        framework::ParallelChunks::Run(count, framework::ParallelChunks::ChunkCount(count),
                                       [this](qsizetype first, qsizetype end, int) {
                                           for (qsizetype row = first; row < end; ++row)
                                               dateSortKeys_[size_t(row)] = cleTriDate(operations_, int(row));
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
        textSortKeys_ = placesDesTextes(operations_, column);
    }
}

bool Compte::ListOperation_HeaderPressed(int column)
{
    triListOperation_ = column == ColDate
                                && operations_.ColumnSortDirection(ColDate) == framework::ListBoxModel::SortAscending
                            ? 1
                            : 0;
    operations_.SetSortedColumn(column);
    // The list compares rows by their places before the sort, so keys read
    // beforehand stay right until it ends.
    prepareSortKeys(column);
    operations_.Sort();
    prepareSortKeys(-1);
    if (triListOperation_ == 1)
        CalcSolde();
    return true;
}
