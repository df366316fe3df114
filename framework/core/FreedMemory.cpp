/*
 * Trims the malloc heap on glibc; elsewhere the call does nothing.
 */
#include "framework/core/FreedMemory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace framework {

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace framework
