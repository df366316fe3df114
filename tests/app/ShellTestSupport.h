/*
 * Shared fixtures for the shell tests. RecordingCapp logs each start and close step before passing
 * it on to Capp. ShellTest gives each test default settings, private temporary preferences and
 * program folders, a recording sound player and manual timers, and destroys windows and the
 * application afterwards.
 */
#pragma once

#include "app/Capp.h"
#include "framework/core/Folders.h"
#include "framework/core/SoundPlayer.h"
#include "framework/gui/Timer.h"
#include "settings/Settings.h"
#include "tests/framework/GuiTestSupport.h"
#include "text/Erreurs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A Capp that notes its start and close steps.
class RecordingCapp : public Capp
{
public:
    // Each override logs first and then calls the base, so the log order is the call order.
    void ReadPrefs() override
    {
        log << QStringLiteral("ReadPrefs");
        Capp::ReadPrefs();
    }
    void SavePrefs() override
    {
        log << QStringLiteral("SavePrefs");
        Capp::SavePrefs();
    }
    void Event_NewDocument() override
    {
        log << QStringLiteral("NewDocument");
        Capp::Event_NewDocument();
    }
    void Event_OpenDocument(const QString& path) override
    {
        log << QStringLiteral("OpenDocument ") + path;
        Capp::Event_OpenDocument(path);
    }

    QStringList log;
};

// Private preferences and program folders, recorded sounds, manual timers.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        routines::ResetSettings();
        framework::Folders::SetPreferencesFolder(preferencesFolder.path());
        framework::Folders::SetApplicationFolder(programFolder.path());
        framework::SoundPlayer::Install(&sounds);
        // With manual time, timers fire only through Timer::Advance, so periods such as two
        // seconds can be checked to the millisecond.
        framework::Timer::UseManualTime(true);
    }

    void TearDown() override
    {
        // Windows are destroyed before the Capp they were made under is released.
        guitest::destroyAllWindows();
        capp.reset();
    }

    // Each QTemporaryDir removes its folder when the fixture is destroyed.
    QTemporaryDir preferencesFolder;
    QTemporaryDir programFolder;
    guitest::RecordingSoundPlayer sounds;
    std::unique_ptr<Capp> capp;
};
