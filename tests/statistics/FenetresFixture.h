#pragma once

#include "StatistiquesTestSupport.h"

#include "app/Menu.h"
#include "framework/core/Clock.h"
#include "framework/core/SoundPlayer.h"
#include "framework/gui/Application.h"
#include "framework/gui/Beep.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PrintDialogs.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/Timer.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/OuvertureComptes.h"
#include "statistics/DetailStat.h"
#include "statistics/DialStat.h"
#include "statistics/Statistiques.h"
#include "statistics/WBudget.h"
#include "statistics/WStatResult.h"
#include "tests/support/ClosingWindows.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

// Sounds asked for, by file name, instead of played.
class SonsEnregistres : public framework::SoundPlayer
{
public:
    void Play(const QString& fileName) override { joues.append(fileName); }
    QStringList joues;
};

// Register windows and the statistics windows on the offscreen display with
// the real menu bar, manual timers, recorded sounds, beeps and errors, and
// today's date fixed on 5 March 2024.
class FenetresTest : public StatistiquesTest
{
protected:
    void SetUp() override
    {
        StatistiquesTest::SetUp();
        // Lives until the program ends, after the Qt application is gone:
        // it is never destroyed.
        static framework::Application* application = new framework::Application;
        if (!application->GetMenuBar())
            application->SetMenuBar(Menu::Shared());
        framework::Timer::UseManualTime(true);
        framework::SoundPlayer::Install(&sons);
        framework::SetBeepHandler([this] { ++beeps; });
        framework::Clock::SetTodaySource([] { return QDate(2024, 3, 5); });
        Erreurs::SetReporter([this](const QString& message, QObject* window) {
            erreurs << message;
            fenetresErreurs << window;
        });
        framework::FileDialogs::SetSaveAnswer([](const QString&, const QString&) { return QString(); });
        Fenetre1Services::Installed() = {};
        Statistiques::InstalleServices(Fenetre1Services::Installed());
    }

    void TearDown() override
    {
        for (framework::Window* partagee : std::initializer_list<framework::Window*>{
                 framework::SharedWindow<DialStat>::Existing(), framework::SharedWindow<WStatResult>::Existing(),
                 framework::SharedWindow<DetailStat>::Existing(), framework::SharedWindow<WBudget>::Existing()}) {
            if (partagee)
                partagee->Close();
        }
        test_support::fermeSansQuestion(fenetres);
        Fenetre1Services::Installed() = {};
    }

    // A new register window holding these operations, in date order.
    Fenetre1* nouvelle(std::initializer_list<Operation> operations)
    {
        Fenetre1* fenetre = OuvertureComptes::NewDoc();
        fenetres.append(fenetre);
        statistiques_test::remplit(fenetre->account(), operations);
        fenetre->account().OublieModifications();
        return fenetre;
    }

    // The names of the menu items enabled with window in front, among names.
    static QStringList actifs(framework::Window* window, const QStringList& names)
    {
        window->Show();
        QApplication::processEvents();
        framework::Application::Instance()->UpdateMenus();
        QStringList enabled;
        for (const QString& name : names) {
            if (framework::MenuItem* item = Menu::Shared()->Item(name); item && item->Enabled())
                enabled << name;
        }
        return enabled;
    }

    // The widget as it shows, kept among the snapshots under name for a
    // person to look at.
    static QImage enregistreImage(QWidget* widget, const QString& name)
    {
        QApplication::processEvents();
        const QImage image = widget->grab().toImage();
        QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
        EXPECT_TRUE(image.save(QStringLiteral(TARVELIN_TEST_OUTPUT "/") + name));
        return image;
    }

    SonsEnregistres sons;
    int beeps = 0;
    QList<QObject*> fenetresErreurs;
    QList<QPointer<Fenetre1>> fenetres;
    QTemporaryDir dossier;
};
