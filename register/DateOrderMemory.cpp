#include "register/DateOrderMemory.h"

#include "framework/core/ListBoxModel.h"

#include <algorithm>
#include <numeric>
#include <utility>

DateOrderMemory::DateOrderMemory(framework::ListBoxModel& list) : list_(list)
{
    using Model = framework::ListBoxModel;
    connections_ = {
        QObject::connect(&list, &Model::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) { rowsRemoved(first, last); }),
        QObject::connect(&list, &Model::rowsInserted, [this] { Forget(); }),
        QObject::connect(&list, &Model::layoutChanged, [this] { Forget(); }),
        QObject::connect(&list, &Model::modelReset, [this] { Forget(); }),
        QObject::connect(&list, &Model::rowsMoved, [this] { Forget(); }),
    };
}

DateOrderMemory::~DateOrderMemory()
{
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
}

void DateOrderMemory::LeftDateOrder(const std::vector<int>& order)
{
    if (!order.empty()) {
        places_ = order;
        return;
    }
    places_.resize(size_t(list_.ListCount()));
    std::iota(places_.begin(), places_.end(), 0);
}

std::vector<int> DateOrderMemory::Take()
{
    return std::exchange(places_, {});
}

void DateOrderMemory::Resorted(std::vector<int> places, const std::vector<int>& order)
{
    if (places.size() != size_t(list_.ListCount()))
        return;
    if (order.empty()) {
        places_ = std::move(places);
        return;
    }
    if (order.size() != places.size())
        return;
    places_.resize(order.size());
    for (size_t row = 0; row < order.size(); ++row)
        places_[row] = places[size_t(order[row])];
}

std::vector<int> DateOrderMemory::DateOrder() const
{
    if (places_.empty() || places_.size() != size_t(list_.ListCount()))
        return {};
    // The places with the gaps of the removed rows, then closed up.
    const int highest = *std::max_element(places_.begin(), places_.end());
    std::vector<int> byPlace(size_t(highest) + 1, -1);
    for (size_t row = 0; row < places_.size(); ++row) {
        const int place = places_[row];
        if (place < 0 || byPlace[size_t(place)] >= 0)
            return {};
        byPlace[size_t(place)] = int(row);
    }
    std::vector<int> order;
    order.reserve(places_.size());
    for (const int row : byPlace)
        if (row >= 0)
            order.push_back(row);
    return order;
}

void DateOrderMemory::Forget()
{
    places_ = {};
}

void DateOrderMemory::rowsRemoved(int first, int last)
{
    if (places_.empty())
        return;
    if (first < 0 || last < first || size_t(last) >= places_.size()) {
        Forget();
        return;
    }
    places_.erase(places_.begin() + first, places_.begin() + last + 1);
}
