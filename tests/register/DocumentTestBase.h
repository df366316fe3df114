#pragma once

#include "DocumentFixtures.h"

#include "framework/core/Clock.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedDefaultLocale.h"
#include "text/Erreurs.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// Reader and writer tests: French number settings, the default categories,
// today fixed at the fixtures' date, errors recorded instead of shown.
class DocumentTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        routines::ResetSettings();
        routines::PreferencesFile::InstallDefaults();
        routines::gDateJour = false;
        routines::gDebutOrFin = routines::PositionDebutListe;
        framework::Clock::SetTodaySource([] { return document_fixtures::sampleToday(); });
        Erreurs::SetReporter([this](const QString& message, QObject*) { errors << message; });
    }

    QStringList errors;
    test_support::ScopedDefaultLocale locale{QLocale(QLocale::French, QLocale::France)};
};
