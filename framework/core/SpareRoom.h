#pragma once

#include <cstddef>
#include <vector>

namespace framework {

// Room in vector for rows, and an eighth more when it must grow, so that
// the first rows inserted after a whole register was filled in do not move
// it: moving a million rows means writing pages the system has not handed
// out yet (a window just opened gave its freed memory back). Pages never
// written cost no memory.
template <class T, class Allocator>
void ReserveWithSpare(std::vector<T, Allocator>& vector, size_t rows)
{
    if (vector.capacity() < rows)
        vector.reserve(rows + rows / 8 + 16);
}

} // namespace framework
