#pragma once

#include "framework/core/Clock.h"
#include "framework/core/Folders.h"
#include "framework/core/SoundPlayer.h"
#include "framework/gui/Beep.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/PrintDialogs.h"
#include "framework/gui/ProgressWindow.h"
#include "framework/gui/Resources.h"
#include "framework/gui/ScreenReader.h"
#include "framework/gui/Timer.h"
#include "settings/Settings.h"
#include "text/Erreurs.h"

namespace test_support {

// Puts every seam of the framework, the texts and the settings back to the
// program's own, as support/TestMain.cpp does after each test.
inline void ResetSeams()
{
    framework::Clock::Reset();
    framework::Folders::Reset();
    framework::Resources::SetFolder({});
    framework::FileDialogs::SetOpenAnswer({});
    framework::FileDialogs::SetTitledOpenAnswer({});
    framework::FileDialogs::SetSaveAnswer({});
    framework::FileDialogs::SetSaveFilterAnswer({});
    PrintDialogs::SetPrintAnswer({});
    PrintDialogs::SetPageSetupAnswer({});
    framework::ProgressWindow::SetObserver({});
    framework::SoundPlayer::Install(nullptr);
    framework::SetBeepHandler({});
    framework::ScreenReader::SetListener({});
    Erreurs::SetReporter({});
    framework::Timer::UseManualTime(false);
    routines::ResetSettings();
}

} // namespace test_support
