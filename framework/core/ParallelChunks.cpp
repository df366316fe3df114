#include "framework/core/ParallelChunks.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <latch>

namespace framework {

namespace {

// Set on every thread while it works on a chunk.
thread_local bool insideChunk = false;

// A pool of its own: a task of another part of the program queued on Qt's
// global pool can never hold a run up.
QThreadPool& Pool()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

bool ParallelChunks::OneThread()
{
    return qEnvironmentVariableIntValue("TARVELIN_ONE_THREAD") != 0;
}

bool ParallelChunks::InsideChunk()
{
    return insideChunk;
}

int ParallelChunks::ThreadCount()
{
    return std::max(Pool().maxThreadCount(), 1);
}

int ParallelChunks::ChunkCount(qsizetype count)
{
    return int(std::clamp<qsizetype>(count / kRowsPerChunk, 1, kMostChunks));
}

// The chunks run on a thread pool, whose threads outlive a run: starting a
// thread costs as much as formatting a thousand amounts.
// Each thread takes the next chunk left until none is, so a thread slowed
// down (by the system, or by fresh memory to touch) holds no one up.
void ParallelChunks::Run(qsizetype count, int chunks, const Work& work)
{
    Q_ASSERT_X(!insideChunk, "ParallelChunks::Run", "a run inside a chunk would wait on itself");
    chunks = int(std::clamp<qsizetype>(chunks, 1, std::max<qsizetype>(count, 1)));
    std::atomic<int> next = 0;
    const auto runChunks = [&] {
        insideChunk = true;
        for (int chunk = next++; chunk < chunks; chunk = next++)
            work(count * chunk / chunks, count * (chunk + 1) / chunks, chunk);
        insideChunk = false;
    };
    QThreadPool& pool = Pool();
    const int helpers = OneThread() ? 0 : std::min(chunks, std::max(pool.maxThreadCount(), 1)) - 1;
    std::latch done(helpers);
    for (int helper = 0; helper < helpers; ++helper) {
        pool.start([&runChunks, &done] {
            runChunks();
            done.count_down();
        });
    }
    runChunks();
    done.wait();
}

} // namespace framework
