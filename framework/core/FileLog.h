#pragma once

#include <QLoggingCategory>

namespace framework {

// File errors with their path and the system's reason, as warnings under
// "tarvelin.files". The windows show the user fixed messages; the log keeps
// why an open or a save failed.
Q_DECLARE_LOGGING_CATEGORY(fileErrors)

} // namespace framework
