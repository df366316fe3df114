#pragma once

#include <QString>

namespace framework {

// Why a file could not be written, in words the user can act on (the disk
// is full, the folder is gone, writing there is not allowed), from the
// system's error number of the call that failed. Written to follow a colon
// in a message that names the file.
QString WriteFailureReason(int errorNumber);

} // namespace framework
