/*
 * Provides a gtest fixture for register window tests. SetUp puts one long-lived application on the
 * real menu bar and resets settings to known values. It also switches timers to manual time and
 * routes sounds, today's date and error reports into fixture fields that tests can inspect.
 * Windows passed through garde or nouvelle are kept and closed without a question in TearDown.
 * ajoute and remplit write operations into an account and recompute its balances, and document
 * saves such an account in the temporary folder and returns its path.
 */
#pragma once

#include "app/Menu.h"
#include "framework/core/Clock.h"
#include "framework/core/SoundPlayer.h"
#include "framework/gui/Application.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/Timer.h"
#include "register/Compte.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/OuvertureComptes.h"
#include "settings/Settings.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/KnownSettings.h"
#include "tests/support/RegisterRows.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/TestFiles.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Sounds asked for, by file name, instead of played.
class SonsEnregistres : public framework::SoundPlayer
{
public:
    // Keeps the file name instead of playing it, so a test can check which sounds were asked for
    // and in what order.
    void Play(const QString& fileName) override { joues.append(fileName); }
    QStringList joues;
};

// One operation of a test register.
struct Operation
{
    const char* date; // "dd/mm/yyyy"
    const char* pointage;
    const char* description;
    double debit;
    double credit;
};

// Register windows on the offscreen display with the real menu bar, manual
// timers, recorded sounds and errors, and today's date fixed on 5 March 2024.
class FenetreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Never destroyed: it would outlive the QApplication of main().
        static framework::Application* application = new framework::Application;
        // The application outlives each test, so the menu bar is set only by the first SetUp that
        // finds none.
        if (!application->GetMenuBar())
            application->SetMenuBar(Menu::Shared());
        routines::ResetSettings();
        test_support::known_settings::couleursBlanches();
        // Fixed sound names make the names recorded in sons the same from one run to the next.
        routines::gSonorisation = {QStringLiteral("Glass"),
                                   QStringLiteral("Pop"),
                                   QStringLiteral("Purr"),
                                   QStringLiteral("Frog"),
                                   QStringLiteral("Tink"),
                                   QStringLiteral("Basso"),
                                   QString()};
        // Timers then depend on the test rather than on the real clock.
        framework::Timer::UseManualTime(true);
        framework::SoundPlayer::Install(&sons);
        // The lambda reads aujourdhui at each call, so a test can move today's date by assigning
        // that field.
        framework::Clock::SetTodaySource([this] { return aujourdhui; });
        // Errors are collected in erreurs instead of being shown, so tests can assert on them.
        Erreurs::SetReporter([this](const QString& message, QObject*) { erreurs.append(message); });
        Fenetre1Services::Installed() = {};
        // Open and save dialogs answer with empty results at once, so no test waits on a dialog.
        framework::FileDialogs::SetOpenAnswer({});
        framework::FileDialogs::SetSaveAnswer([](const QString&, const QString&) { return QString(); });
    }

    void TearDown() override
    {
        // Windows are held by QPointer, which becomes null for a window a test has already
        // destroyed.
        test_support::fermeSansQuestion(fenetres);
        Fenetre1Services::Installed() = {};
    }

    // Returns its argument, so it can wrap the call that creates a window.
    Fenetre1* garde(Fenetre1* fenetre)
    {
        fenetres.append(fenetre);
        return fenetre;
    }

    Fenetre1* nouvelle() { return garde(OuvertureComptes::NewDoc()); }

    static void ajoute(Compte& compte, const Operation& operation)
    {
        test_support::ecritOperation(compte, QString::fromLatin1(operation.date),
                                     QString::fromLatin1(operation.pointage), QStringLiteral("CB"),
                                     QString::fromUtf8(operation.description), QStringLiteral("Divers"),
                                     test_support::montantOuRien(operation.debit),
                                     test_support::montantOuRien(operation.credit));
    }

    static void remplit(Compte& compte, std::initializer_list<Operation> operations)
    {
        for (const Operation& operation : operations)
            ajoute(compte, operation);
        // Balances are recomputed once, after every operation is written.
        compte.CalcSolde();
        compte.CalcSoldeBanque();
    }

    // An account document holding these operations, written by a headless
    // account; its path.
    QString document(const QString& name, std::initializer_list<Operation> operations)
    {
        Compte compte;
        // A starting balance of 1000 and fixed values in the other fields make each saved document
        // the same between runs.
        RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(1000);
        RegistreDeTest::numerocheque(compte) = QStringLiteral("1234567");
        RegistreDeTest::gDateAuto(compte) = 202402;
        remplit(compte, operations);
        RegistreDeTest::myFile(compte) = dossier.filePath(name);
        // A failed save is reported by the expectation, but the path is still returned.
        EXPECT_TRUE(compte.Enregistre(false));
        return compte.myFile();
    }

    QDate aujourdhui = QDate(2024, 3, 5);
    SonsEnregistres sons;
    QStringList erreurs;
    QTemporaryDir dossier;
    QList<QPointer<Fenetre1>> fenetres;
};
