// The benchmarks run as a French user would: French number settings, the
// default lists, today fixed at the date the generated accounts end. Windows
// open on the offscreen display, their timers never fire on their own.
#include "app/Menu.h"
#include "bench/OffscreenMessages.h"
#include "framework/core/Clock.h"
#include "framework/gui/Application.h"
#include "framework/gui/Timer.h"
#include "settings/PreferencesFile.h"
#include "tests/robustness/RandomAccount.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    InstallQuietOffscreenMessages();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    framework::Application program;
    program.SetMenuBar(Menu::Shared());
    framework::Timer::UseManualTime(true);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    routines::PreferencesFile::InstallDefaults();
    framework::Clock::SetTodaySource([] { return random_account::Today(); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
