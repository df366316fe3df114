#include "register/DateSortKeys.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/ParallelChunks.h"
#include "framework/core/TextColumn.h"
#include "register/NombreEntier.h"

using TextNumber = framework::TextColumn::TextNumber;

DateSortKeys::DateSortKeys(const framework::ListBoxModel& list)
    : list_(list), dates_(list.StoredColumn(Compte::ColDate)), ranks_(list.StoredColumn(Compte::ColRangJour))
{
    if (dates_ == nullptr || ranks_ == nullptr)
        return;
    // Every number the columns may hold, those of texts no row holds any
    // more included: no more than the rows they would otherwise be read
    // for, and as many as a third of them (the column matches a new text
    // against the texts seen lately only).
    const qsizetype dates = dates_->TextCount();
    dateByNumber_.resize(size_t(dates));
    framework::ParallelChunks::Run(
        dates, framework::ParallelChunks::ChunkCount(dates), [this](qsizetype first, qsizetype end, int) {
            for (qsizetype number = first; number < end; ++number)
                dateByNumber_[size_t(number)] =
                    Compte::CleTriDate(dates_->TextOfNumber(TextNumber(number)), QString()).first;
        });
    rankByNumber_.resize(size_t(ranks_->TextCount()));
    for (size_t number = 0; number < rankByNumber_.size(); ++number)
        rankByNumber_[number] = nombreEntier(ranks_->TextOfNumber(number));
}

Compte::CleTri DateSortKeys::Of(int row) const
{
    if (dates_ == nullptr || ranks_ == nullptr)
        return Compte::CleTriDate(list_.StoredCellRef(row, Compte::ColDate),
                                  list_.StoredCellRef(row, Compte::ColRangJour));
    return {dateByNumber_[dates_->RowNumbers()[size_t(row)]], rankByNumber_[ranks_->RowNumbers()[size_t(row)]]};
}
