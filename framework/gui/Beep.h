#pragma once

#include <functional>

namespace framework {

// The system's alert beep.
void Beep();

// Tests count the beeps instead of sounding them; an empty handler brings
// back the system's beep.
void SetBeepHandler(std::function<void()> handler);

} // namespace framework
