/*
 * Keeps the one error reporter the program installs, and starts event sounds through the installed
 * sound player; nothing is shown until SetReporter has stored a callable, and nothing is heard
 * without a player.
 */
#include "text/Erreurs.h"

#include "framework/core/SoundPlayer.h"

#include <array>

namespace Erreurs {
namespace {

Reporter& currentReporter()
{
    // Built on first use, so SetReporter and ErreurStr reach the same object whichever runs first.
    static Reporter reporter;
    return reporter;
}

// In the order they are tried.
constexpr std::array<const char*, 14> soundNames{
    "Basso", "Blow", "Bottle", "Frog", "Funk",   "Glass",     "Hero",
    "Morse", "Ping", "Pop",    "Purr", "Sosumi", "Submarine", "Tink",
};

} // namespace

void ErreurStr(const QString& message, QObject* window)
{
    if (currentReporter())
        currentReporter()(message, window);
}

void SetReporter(Reporter reporter)
{
    currentReporter() = std::move(reporter);
}

void JoueSon(const QString& name)
{
    framework::SoundPlayer* player = framework::SoundPlayer::Installed();
    if (!player || name == QLatin1String("---"))
        return;
    for (const char* soundName : soundNames) {
        if (name.compare(QLatin1String(soundName), Qt::CaseInsensitive) == 0) {
            // The file takes the table's spelling, not the caller's.
            player->Play(QLatin1String(soundName) + QStringLiteral(".mp3"));
            return;
        }
    }
}

} // namespace Erreurs
