#pragma once

namespace framework {

// The system's alert beep.
void Beep();

} // namespace framework
