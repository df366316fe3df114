#pragma once

#include <QtGlobal>

// The offscreen display says at every window that it cannot raise it; the
// figures are easier to read without that. Installs a message handler that
// drops those lines and prints the others.
void InstallQuietOffscreenMessages();
