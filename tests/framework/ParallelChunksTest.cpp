#include "framework/core/ParallelChunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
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

// A run in order hands each chunk over once, in chunk order, on the calling
// thread and outside any chunk, once every row of it is worked on.
TEST(ParallelChunks, HandsEachChunkOverInOrderOnceItsWorkIsOver)
{
    const struct
    {
        qsizetype count;
        int chunks;
    } cases[] = {{0, 1}, {1, 1}, {1, 8}, {7, 3}, {100000, 8}, {100000, 64}, {12345, 64}};
    for (const auto& item : cases) {
        SCOPED_TRACE(testing::Message() << item.count << " rows in " << item.chunks << " chunks");
        std::vector<std::atomic<int>> visits(size_t(item.count));
        std::vector<Chunk> chunks(size_t(item.chunks), Chunk{-1, -1});
        std::vector<std::atomic<bool>> insideChunks(size_t(item.chunks));
        std::vector<int> handed;
        const std::thread::id caller = std::this_thread::get_id();
        ParallelChunks::RunInOrder(
            item.count, item.chunks,
            [&](qsizetype first, qsizetype end, int chunk) {
                insideChunks[size_t(chunk)] = ParallelChunks::InsideChunk();
                for (qsizetype row = first; row < end; ++row)
                    ++visits[size_t(row)];
                chunks[size_t(chunk)] = {first, end};
            },
            [&](int chunk) {
                EXPECT_EQ(std::this_thread::get_id(), caller) << "chunk " << chunk;
                EXPECT_FALSE(ParallelChunks::InsideChunk()) << "chunk " << chunk;
                EXPECT_TRUE(insideChunks[size_t(chunk)]) << "chunk " << chunk;
                const Chunk rows = chunks[size_t(chunk)];
                ASSERT_LE(rows.first, rows.end) << "chunk " << chunk << " handed over before its work";
                for (qsizetype row = rows.first; row < rows.end; ++row)
                    ASSERT_EQ(visits[size_t(row)], 1) << "row " << row << " of chunk " << chunk;
                handed.push_back(chunk);
            });
        const int made = int(std::count_if(chunks.begin(), chunks.end(), [](Chunk c) { return c.first >= 0; }));
        ASSERT_EQ(int(handed.size()), made);
        qsizetype next = 0;
        for (int index = 0; index < made; ++index) {
            EXPECT_EQ(handed[size_t(index)], index);
            EXPECT_EQ(chunks[size_t(index)].first, next) << "chunk " << index;
            next = chunks[size_t(index)].end;
        }
        EXPECT_EQ(next, item.count);
        EXPECT_GE(made, 1);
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

    // Both kinds of run, the one in order handing its chunks over too.
    auto run = std::async(std::launch::async, [&] {
        std::atomic<int> rows = 0;
        const ParallelChunks::Work count = [&](qsizetype first, qsizetype end, int) { rows += int(end - first); };
        ParallelChunks::Run(qsizetype{8} * 4096, 8, count);
        int handed = 0;
        ParallelChunks::RunInOrder(qsizetype{8} * 4096, 8, count, [&](int) { ++handed; });
        return std::pair(int(rows), handed);
    });
    // Not a measure of speed: a run that waits for a helper never ends here,
    // and the pool is let go after a while so that the test itself ends.
    const bool ended = run.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    released = true;
    released.notify_all();
    firstHolder.join();
    secondHolder.join();
    EXPECT_TRUE(ended) << "the run waited for a helper that could not start";
    EXPECT_EQ(run.get(), std::pair(2 * 8 * 4096, 8));
}

} // namespace
