#pragma once

#include <functional>

namespace framework {

// The alert beep: a short sound of the program's own, through the
// installed sound player.
void Beep();

// Tests count the beeps instead of sounding them; an empty handler brings
// back the sound.
void SetBeepHandler(std::function<void()> handler);

} // namespace framework
