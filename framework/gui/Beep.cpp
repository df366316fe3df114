#include "framework/gui/Beep.h"

#include "framework/core/SoundPlayer.h"

#include <QString>

namespace framework {
namespace {

std::function<void()>& beepHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void Beep()
{
    if (beepHandler()) {
        beepHandler()();
        return;
    }
    // The display's bell, which most desktops mute, would leave the user
    // without any feedback: the beep is a sound of the program's own.
    if (SoundPlayer* player = SoundPlayer::Installed())
        player->Play(QStringLiteral("Bip.wav"));
}

void SetBeepHandler(std::function<void()> handler)
{
    beepHandler() = std::move(handler);
}

} // namespace framework
