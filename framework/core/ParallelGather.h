#pragma once

#include "framework/core/ParallelChunks.h"

#include <vector>

namespace framework {

// into[i] = from[order[i]] for every i of order, in chunks side by side: a
// reorder of a million rows reads megabytes from all over memory, and each
// thread waits on its own loads. into holds order.size() elements.
template <class T>
void ParallelGather(const std::vector<int>& order, const T* from, T* into)
{
    const qsizetype count = qsizetype(order.size());
    ParallelChunks::Run(count, ParallelChunks::ChunkCount(count),
                        [&order, from, into](qsizetype first, qsizetype end, int) {
                            for (qsizetype to = first; to < end; ++to)
                                into[to] = from[order[size_t(to)]];
                        });
}

} // namespace framework
