/*
 * Defines the file-error logging category, showing warnings and above by default.
 */
#include "framework/core/FileLog.h"

namespace framework {

Q_LOGGING_CATEGORY(fileErrors, "tarvelin.files", QtWarningMsg)

} // namespace framework
