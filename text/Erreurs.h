#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Error reporting and event sounds. The account model reports through here
// without knowing about windows: the application installs a reporter that
// plays the alert sound and shows the error sheet over the window.
namespace Erreurs {

using Reporter = std::function<void(const QString& message, QObject* window)>;

void ErreurStr(const QString& message, QObject* window);
void setReporter(Reporter reporter);

// Plays one of the fourteen sounds by its name ("Basso", "Tink", ...).
void JoueSon(const QString& name);

} // namespace Erreurs
