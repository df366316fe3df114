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

SoundPlayer* SoundPlayer::installed()
{
    return current;
}

void SoundPlayer::install(SoundPlayer* player)
{
    current = player;
}

} // namespace framework
