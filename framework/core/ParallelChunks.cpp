#include "framework/core/ParallelChunks.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <memory>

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

// What the threads of a run share. A helper holds it for as long as it
// lives, which can be longer than the run: a helper that starts once every
// chunk is taken finds nothing left and touches nothing of the caller's.
struct Shared
{
    Shared(const ParallelChunks::Work* runWork, qsizetype rowCount, int chunkCount)
        : work(runWork), count(rowCount), chunks(chunkCount),
          over(std::make_unique<std::atomic<bool>[]>(size_t(chunkCount)))
    {
    }

    const ParallelChunks::Work* work;
    qsizetype count;
    int chunks;
    std::atomic<int> next = 0;
    std::atomic<int> finished = 0;
    // Set once the chunk's work is over, before finished counts it.
    std::unique_ptr<std::atomic<bool>[]> over;
};

void WorkOn(Shared& shared, int chunk)
{
    insideChunk = true;
    (*shared.work)(shared.count * chunk / shared.chunks, shared.count * (chunk + 1) / shared.chunks, chunk);
    insideChunk = false;
    shared.over[size_t(chunk)].store(true, std::memory_order_release);
    // Woken at every chunk: a run in order waits for one chunk in particular.
    ++shared.finished;
    shared.finished.notify_all();
}

void RunChunks(Shared& shared)
{
    for (int chunk = shared.next++; chunk < shared.chunks; chunk = shared.next++)
        WorkOn(shared, chunk);
}

// The helpers a run of chunks starts on the pool, each taking chunks until
// none is left.
std::shared_ptr<Shared> StartHelpers(qsizetype count, int chunks, const ParallelChunks::Work& work)
{
    auto shared = std::make_shared<Shared>(&work, count, chunks);
    QThreadPool& pool = Pool();
    const int helpers = ParallelChunks::OneThread() ? 0 : std::min(chunks, std::max(pool.maxThreadCount(), 1)) - 1;
    for (int helper = 0; helper < helpers; ++helper)
        pool.start([shared] { RunChunks(*shared); });
    return shared;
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
// down (by the system, or by fresh memory to touch) holds no one up. The
// calling thread waits only for the chunks taken: on cores kept busy by
// other programs a helper may not start before the caller has done every
// chunk, and waiting for it would cost a turn of the system's scheduler.
void ParallelChunks::Run(qsizetype count, int chunks, const Work& work)
{
    Q_ASSERT_X(!insideChunk, "ParallelChunks::Run", "a run inside a chunk would wait on itself");
    chunks = int(std::clamp<qsizetype>(chunks, 1, std::max<qsizetype>(count, 1)));
    const auto shared = StartHelpers(count, chunks, work);
    RunChunks(*shared);
    for (int finished = shared->finished; finished < chunks; finished = shared->finished)
        shared->finished.wait(finished);
}

// Handing a chunk over comes before taking one more: on cores kept busy by
// other programs a helper may hold a chunk for a turn of the scheduler, and
// the calling thread meanwhile both makes chunks and uses those ready.
void ParallelChunks::RunInOrder(qsizetype count, int chunks, const Work& work, const Done& done)
{
    Q_ASSERT_X(!insideChunk, "ParallelChunks::RunInOrder", "a run inside a chunk would wait on itself");
    chunks = int(std::clamp<qsizetype>(chunks, 1, std::max<qsizetype>(count, 1)));
    const auto shared = StartHelpers(count, chunks, work);
    for (int handed = 0; handed < chunks;) {
        const int finished = shared->finished;
        if (shared->over[size_t(handed)].load(std::memory_order_acquire)) {
            done(handed++);
        } else if (const int chunk = shared->next++; chunk < chunks) {
            WorkOn(*shared, chunk);
        } else {
            // Every chunk is taken and the next to hand over is not ready:
            // woken when any chunk is over.
            shared->finished.wait(finished);
        }
    }
}

} // namespace framework
