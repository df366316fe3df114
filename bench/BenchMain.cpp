// The benchmarks run as a French user would: French number settings, the
// default lists, today fixed at the date the generated accounts end. Windows
// open on the offscreen display, their timers never fire on their own.
#include "app/Menu.h"
#include "framework/core/Clock.h"
#include "framework/gui/Application.h"
#include "framework/gui/Timer.h"
#include "settings/PreferencesFile.h"
#include "tests/robustness/RandomAccount.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The offscreen display says at every window that it cannot raise it; the
// figures are easier to read without that.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(QuietOffscreenWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    framework::Application program;
    program.SetMenuBar(Menu::Shared());
    framework::Timer::UseManualTime(true);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    routines::PreferencesFile::InstallDefaults();
    framework::Clock::setTodaySource([] { return random_account::Today(); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
