/*
 * Holds the one installed player pointer, which the installed player's destructor clears.
 */
#include "framework/core/SoundPlayer.h"

namespace framework {
namespace {
SoundPlayer* current = nullptr;
}

SoundPlayer::~SoundPlayer()
{
    if (current == this)
        current = nullptr;
}

SoundPlayer* SoundPlayer::Installed()
{
    return current;
}

void SoundPlayer::Install(SoundPlayer* player)
{
    current = player;
}

} // namespace framework
