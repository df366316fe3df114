#pragma once

#include <QtGlobal>
#include <functional>

namespace framework {

// Work over many rows cut into consecutive chunks that run side by side:
// reading or saving a register of a hundred thousand operations need not
// wait on one core. A small amount of work stays on the calling thread,
// where handing it over would cost more than it saves.
class ParallelChunks
{
public:
    using Work = std::function<void(qsizetype first, qsizetype end, int chunk)>;

    // The number of chunks worth making for count rows: 1 below a few
    // thousand rows.
    static int ChunkCount(qsizetype count);

    // The most threads a run works on at once: 1 where the program may use
    // one processor only, and chunks then gain nothing.
    static int ThreadCount();

    // Runs work on each chunk [first, end) of [0, count), chunks numbered from
    // 0 in row order, and returns once every chunk is done. Chunks may run in
    // any order, each on one thread; the calling thread takes its share.
    // work must not call Run itself: the chunks of the two runs would wait
    // on each other for the pool's threads.
    static void Run(qsizetype count, int chunks, const Work& work);

    // True when the environment variable TARVELIN_ONE_THREAD is a number
    // other than 0: every chunk then runs on the calling thread, in order,
    // to tell a fault of the chunking from one of the threads.
    static bool OneThread();

private:
    static constexpr qsizetype kRowsPerChunk = 4096;
    static constexpr int kMostChunks = 64;
};

} // namespace framework
