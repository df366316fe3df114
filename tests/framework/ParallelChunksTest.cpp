#include "framework/core/ParallelChunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

using framework::ParallelChunks;

namespace {

struct Chunk
{
    qsizetype first;
    qsizetype end;
};

// Each row is worked on exactly once, in the chunk its number says, and the
// chunks, taken by number, follow each other in row order.
TEST(ParallelChunks, CoversEveryRowOnceInNumberedConsecutiveChunks)
{
    const struct
    {
        qsizetype count;
        int chunks;
    } cases[] = {{0, 1}, {1, 1}, {1, 8}, {7, 3}, {4096, 1}, {100000, 8}, {100000, 64}, {12345, 64}};
    for (const auto& item : cases) {
        SCOPED_TRACE(testing::Message() << item.count << " rows in " << item.chunks << " chunks");
        std::vector<std::atomic<int>> visits(size_t(item.count));
        std::vector<Chunk> chunks(size_t(item.chunks), Chunk{-1, -1});
        std::mutex guard;
        int calls = 0;
        ParallelChunks::Run(item.count, item.chunks, [&](qsizetype first, qsizetype end, int chunk) {
            for (qsizetype row = first; row < end; ++row)
                ++visits[size_t(row)];
            const std::lock_guard lock(guard);
            ++calls;
            chunks[size_t(chunk)] = {first, end};
        });
        for (qsizetype row = 0; row < item.count; ++row)
            ASSERT_EQ(visits[size_t(row)], 1) << "row " << row;
        qsizetype next = 0;
        for (int chunk = 0; chunk < calls; ++chunk) {
            EXPECT_EQ(chunks[size_t(chunk)].first, next) << "chunk " << chunk;
            next = chunks[size_t(chunk)].end;
        }
        EXPECT_EQ(next, item.count);
        EXPECT_GE(calls, 1);
    }
}

TEST(ParallelChunks, SmallWorkStaysInOneChunk)
{
    EXPECT_EQ(ParallelChunks::ChunkCount(0), 1);
    EXPECT_EQ(ParallelChunks::ChunkCount(4095), 1);
    EXPECT_GT(ParallelChunks::ChunkCount(100000), 1);
}

} // namespace
