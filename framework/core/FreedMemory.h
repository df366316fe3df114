#pragma once

namespace framework {

// Gives the system back the memory freed by a large piece of work, such as
// reading a document of a million operations. The C library keeps freed
// memory for later use, and memory freed by the threads that shared the
// work lies between blocks still in use, where it is never given back by
// itself: the program would hold the peak of the work for as long as it
// runs.
void ReturnFreedMemory();

} // namespace framework
