#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Error reporting and event sounds. The account model reports through here
// without knowing about windows: the application installs the reporter,
// which plays the alert sound and shows the error sheet over the window.
namespace Erreurs {

using Reporter = std::function<void(const QString& message, QObject* window)>;

// Reports message over window and returns at once; nothing when no
// reporter is installed.
void ErreurStr(const QString& message, QObject* window);
void SetReporter(Reporter reporter);

// Starts one of the fourteen event sounds, named without regard to case
// ("basso" plays "Basso.mp3"), and returns at once. "---", the empty text
// and every other text play nothing.
void JoueSon(const QString& name);

} // namespace Erreurs
