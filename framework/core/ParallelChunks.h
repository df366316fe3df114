#pragma once

#include <QtGlobal>
#include <functional>

namespace framework {

// The rule of every pass that runs in chunks: a chunk reads shared data and
// writes only what is its own (its rows of an output made beforehand, its
// own block, taken from spare blocks behind a lock of their own). Nothing
// else shared is written from inside a chunk, not even a
// cache behind a const method: a list's cell that waits as a number is read
// with ListBoxModel::Cell, CellNumber or StoredCellRef there, never with
// CellRef, which makes and keeps the cell's text. Code that would write a
// shared thing asks InsideChunk first, and a build with asserts fails there.
//
// Work over many rows cut into consecutive chunks that run side by side:
// reading or saving a register of a hundred thousand operations need not
// wait on one core. A small amount of work stays on the calling thread,
// where handing it over would cost more than it saves.
class ParallelChunks
{
public:
    using Work = std::function<void(qsizetype first, qsizetype end, int chunk)>;
    using Done = std::function<void(int chunk)>;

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

    // Run, each chunk handed to done on the calling thread once its work is
    // over, in chunk order: what a chunk made can be used and let go while
    // later chunks are still being made. The calling thread hands over every
    // chunk ready before it takes one more, so that a save writes the lines
    // made so far instead of waiting with them; done runs outside any chunk
    // and may write what is shared.
    static void RunInOrder(qsizetype count, int chunks, const Work& work, const Done& done);

    // True when the environment variable TARVELIN_ONE_THREAD is a number
    // other than 0: every chunk then runs on the calling thread, in order,
    // to tell a fault of the chunking from one of the threads.
    static bool OneThread();

    // True on a thread while it works on a chunk of a run, the calling
    // thread's share included.
    static bool InsideChunk();

private:
    static constexpr qsizetype kRowsPerChunk = 4096;
    static constexpr int kMostChunks = 64;
};

} // namespace framework
