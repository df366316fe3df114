/*
 * Filters the application's Qt messages. Lines opening with either of two offscreen warnings are
 * dropped, and every other line is formatted by qFormatLogMessage and printed on standard error.
 */
#include "bench/OffscreenMessages.h"

#include <QString>
#include <cstdio>

namespace {

void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void InstallQuietOffscreenMessages()
{
    qInstallMessageHandler(quietOffscreenWarnings);
}
