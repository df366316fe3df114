#pragma once

#include <QStringList>

// What the installation test reads from the installed program, started with
// --check-installation and an account: where it found its resources, each
// picture and event sound found or missing, a text of its table, and the
// accounts it opened with their number of operations.
namespace InstallationCheck {

QString Flag();
QStringList Report();

} // namespace InstallationCheck
