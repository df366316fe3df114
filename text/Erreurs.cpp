#include "text/Erreurs.h"

#include "framework/core/SoundPlayer.h"

namespace Erreurs {
namespace {
Reporter& currentReporter()
{
    static Reporter reporter;
    return reporter;
}
} // namespace

void ErreurStr(const QString& message, QObject* window)
{
    if (currentReporter())
        currentReporter()(message, window);
}

void setReporter(Reporter reporter)
{
    currentReporter() = std::move(reporter);
}

void JoueSon(const QString& name)
{
    if (auto* player = framework::SoundPlayer::installed(); player && !name.isEmpty() && name != QLatin1String("---"))
        player->play(name + QStringLiteral(".mp3"));
}

} // namespace Erreurs
