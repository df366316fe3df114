#include "tests/support/ClosingWindows.h"
#include "tests/support/KeyboardEntry.h"
#include "tests/support/KnownSettings.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RegisterRows.h"

#include "app/Menu.h"
#include "entry/EFCompletion.h"
#include "entry/wSaisie.h"
#include "framework/core/Clock.h"
#include "framework/core/NumberText.h"
#include "framework/gui/Application.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Timer.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/OuvertureComptes.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace test_support;

namespace {

// The main road as a person takes it: a new account, three operations typed
// at the keyboard into the entry window (one pointed), saved under a name,
// closed and opened again. Keys and clicks go through the windows the way
// the window system delivers them, so the test runs the same offscreen and
// on an X display.
class WholeRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Never destroyed: at exit the QApplication is gone already.
        static auto* application = new framework::Application;
        if (!application->GetMenuBar())
            application->SetMenuBar(Menu::Shared());
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        routines::ResetSettings();
        known_settings::natures(known_settings::Natures);
        known_settings::categories({"Alimentation", "Logement", "Loisirs", "Salaire"});
        framework::Timer::UseManualTime(true);
        framework::Clock::SetTodaySource([] { return QDate(2024, 3, 7); });
        Erreurs::SetReporter([this](const QString& message, QObject*) { errors << message; });
        Fenetre1Services::Installed() = {};
        wSaisie::Installe(Fenetre1Services::Installed());
        path = folder.filePath("Compte courant.tvl");
        framework::FileDialogs::SetSaveAnswer([this](const QString&, const QString&) { return path; });
    }

    void TearDown() override
    {
        fermeSansQuestion(fenetres);
        Fenetre1Services::Installed() = {};
        QLocale::setDefault(QLocale::c());
    }

    static QString montant(double value) { return routines::Dble2Util(value); }

    QStringList errors;
    QTemporaryDir folder;
    QString path;
    QList<QPointer<Fenetre1>> fenetres;
};

TEST_F(WholeRoadTest, NewAccountThreeOperationsSavedAndOpenedAgain)
{
    Fenetre1* fenetre = OuvertureComptes::NewDoc();
    fenetres << fenetre;
    const double initial = 123456.78;

    saisitAuClavier(fenetre, {"12", "03", "2024", "Loyer", "650", true, 3, 2});
    saisitAuClavier(fenetre, {"5", "3", "2024", "Garage", "80", false, 1, 3});
    saisitAuClavier(fenetre, {"05", "03", "2024", "Courses", "42,10", false, 4, 1});
    ASSERT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
    ASSERT_EQ(fenetre->account().ListOperation.ListCount(), 3);
    EXPECT_EQ(fenetre->account().numerocheque(), "0123457");

    active(fenetre);
    touche(fenetre, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(fenetre->account().myFile(), path);
    EXPECT_FALSE(fenetre->account().bmodif);
    fenetre->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Fenetre1* relu = OuvertureComptes::OpenDocument(path);
    ASSERT_TRUE(relu);
    fenetres << relu;
    EXPECT_EQ(lignes(relu->account()),
              // A mark "x" of this session is saved as "X".
              QStringList(
                  {" |05/03/2024|0123456|Garage|Loisirs|" + montant(80) + "||" + montant(initial - 80) + "|1",
                   " |05/03/2024|Carte|Courses|Alimentation|" + montant(42.1) + "||" + montant(initial - 122.1) + "|2",
                   "X|12/03/2024|Virement|Loyer|Logement|" + montant(650) + "||" + montant(initial - 772.1) + "|1"}));
    EXPECT_EQ(routines::Util2Dble(relu->account().FieldSoldeBanque()), initial - 650);
    EXPECT_EQ(relu->account().numerocheque(), "0123457");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

} // namespace
