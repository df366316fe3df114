#include "framework/core/ParallelChunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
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

// On cores kept busy by other programs the pool's threads may not start
// before the calling thread has done every chunk itself: a run then returns
// without waiting for them. Here every pool thread is held by two other runs
// until this one is over; a run that waited for its helpers would never end.
TEST(ParallelChunks, ReturnsWithoutWaitingForHelpersThatTookNoChunk)
{
    const int threads = ParallelChunks::ThreadCount();
    // Two runs, each with a helper fewer than the pool has threads, hold all
    // of them and their two calling threads (only those on one thread).
    const int holders = 2 + (ParallelChunks::OneThread() ? 0 : std::min(threads, 2 * (threads - 1)));
    std::atomic<int> holding = 0;
    std::atomic<bool> released = false;
    const auto hold = [&] {
        ParallelChunks::Run(qsizetype{4} * threads, 4 * threads, [&](qsizetype, qsizetype, int) {
            ++holding;
            holding.notify_all();
            released.wait(false);
        });
    };
    std::thread firstHolder(hold);
    std::thread secondHolder(hold);
    for (int held = holding; held < holders; held = holding)
        holding.wait(held);

    auto run = std::async(std::launch::async, [&] {
        std::atomic<int> rows = 0;
        ParallelChunks::Run(qsizetype{8} * 4096, 8,
                            [&](qsizetype first, qsizetype end, int) { rows += int(end - first); });
        return int(rows);
    });
    // Not a measure of speed: a run that waits for a helper never ends here,
    // and the pool is let go after a while so that the test itself ends.
    const bool ended = run.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    released = true;
    released.notify_all();
    firstHolder.join();
    secondHolder.join();
    EXPECT_TRUE(ended) << "the run waited for a helper that could not start";
    EXPECT_EQ(run.get(), 8 * 4096);
}

} // namespace
