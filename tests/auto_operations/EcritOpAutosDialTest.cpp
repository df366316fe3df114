/*
 * Tests the prompt that asks whether to write a register's overdue monthly automatic operations.
 * Each register window whose catch-up finds several months due gets its own prompt: OK writes the
 * due months and moves the account's last written month on, while Annuler or Escape writes nothing
 * and leaves the account unmodified. The fixture fixes today, installs the prompt into the
 * register services and closes its windows at teardown, and compteEnRetard builds a late account
 * and starts its catch-up. LongCatchUpTest adds enough monthly rows for the progress window to
 * show, records its steps, and can stop at a chosen step to check that a stopped catch-up writes
 * nothing. A last test saves an image of the prompt drawn over its register window.
 */
#include "app/Menu.h"
#include "auto_operations/EcritOpAutosDial.h"
#include "auto_operations/RattrapageOpAutos.h"
#include "framework/core/Clock.h"
#include "framework/core/SoundPlayer.h"
#include "framework/gui/Application.h"
#include "framework/gui/Label.h"
#include "framework/gui/ProgressWindow.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Timer.h"
#include "register/oLigne.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/OuvertureComptes.h"
#include "settings/Settings.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/ProgressSteps.h"
#include "tests/support/RegistreDeTest.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace test_support;

namespace {

// Register windows on the offscreen display, today fixed on 5 March 2024,
// each account with one monthly automatic operation written last in
// December 2023: January to March are due, so opening asks.
class EcritOpAutosDialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Never destroyed: at exit the QApplication is gone already.
        static auto* application = new framework::Application;
        // The application is static and outlives each test, so the menu bar is set only by the
        // first test that finds none.
        if (!application->GetMenuBar())
            application->SetMenuBar(Menu::Shared());
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        routines::ResetSettings();
        framework::Timer::UseManualTime(true);
        framework::Clock::SetTodaySource([] { return QDate(2024, 3, 5); });
        // Every reported error lands in errors, so a test can assert that none came while it ran.
        Erreurs::SetReporter([this](const QString& message, QObject*) { errors << message; });
        // The services are cleared before the prompt installs itself, so no hook set by an earlier
        // test stays in place.
        Fenetre1Services::Installed() = {};
        EcritOpAutosDial::Installe(Fenetre1Services::Installed());
    }

    void TearDown() override
    {
        // fenetres holds QPointers, so a window a test has already closed is null by now and is
        // skipped.
        fermeSansQuestion(fenetres);
        // The observer that LongCatchUpTest sets through observe is cleared, so later tests record
        // no steps.
        framework::ProgressWindow::SetObserver({});
        Fenetre1Services::Installed() = {};
        // The locale goes back to C, so later suites do not inherit French number and date
        // formats.
        QLocale::setDefault(QLocale::c());
    }

    // A register window just read: its catch-up runs as the reader runs it.
    Fenetre1* compteEnRetard(const QString& description, double debit)
    {
        Fenetre1* fenetre = OuvertureComptes::NewDoc();
        fenetres << fenetre;
        // Worked numbers: an opening balance of 500 with a debit of 100 on the 10th of each due
        // month gives balances 400, 300 and 200 for January to March.
        RegistreDeTest::FieldSoldeInit(fenetre->account()) = routines::Dble2UtilSple(500);
        RegistreDeTest::FieldOpAutoMois(fenetre->account())
            .AddRowCells({"", "10", "Virt. Auto", description, "Logement", routines::Dble2Util(debit), ""});
        RegistreDeTest::gDateAuto(fenetre->account()) = 202312;
        // Modifications are forgotten here, so bmodif afterwards shows only what the prompt's
        // answer did: true after OK, false after Annuler.
        fenetre->account().OublieModifications();
        // The catch-up runs up to today's month key, 202403. With three months due it shows the
        // prompt and writes nothing yet.
        fenetre->account().RattrapeOpAutos(Compte::CleMois(framework::Clock::Today()));
        return fenetre;
    }

    // Each row as "date description balance", in ListOperation's order, so a whole register
    // compares as one list.
    static QStringList lignes(const Compte& compte)
    {
        QStringList rows;
        for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
            rows << compte.ListOperation.Cell(row, Compte::ColDate) + " "
                        + compte.ListOperation.Cell(row, Compte::ColDescription) + " "
                        + compte.ListOperation.Cell(row, Compte::ColSolde);
        return rows;
    }

    QStringList errors;
    QList<QPointer<Fenetre1>> fenetres;
};

TEST_F(EcritOpAutosDialTest, EachLateAccountGetsItsOwnPrompt)
{
    Fenetre1* loyer = compteEnRetard("Loyer", 100);
    Fenetre1* assurance = compteEnRetard("Assurance", 20);
    EcritOpAutosDial* promptLoyer = EcritOpAutosDial::EcritOpAutosDialDe(*loyer);
    EcritOpAutosDial* promptAssurance = EcritOpAutosDial::EcritOpAutosDialDe(*assurance);
    // Two late accounts must not share one prompt, or the second would take over the first.
    ASSERT_NE(promptLoyer, promptAssurance);
    EXPECT_TRUE(promptLoyer->isVisible());
    EXPECT_TRUE(promptAssurance->isVisible());
    EXPECT_EQ(promptLoyer->pcompte(), loyer);
    EXPECT_EQ(promptAssurance->pcompte(), assurance);
    EXPECT_EQ(promptLoyer->STerreur()->text(), "Voulez-vous écrire les opérations automatiques\u00A0?");
    EXPECT_TRUE(lignes(loyer->account()).isEmpty()) << "nothing is written before the answer";

    // "OK" writes the due months into its own account only.
    promptLoyer->PushButton1()->click();
    EXPECT_FALSE(promptLoyer->isVisible());
    // Only the Loyer account is written. Its balance drops from 500 by 100 per month, and the rows
    // fall on the 10th of each due month.
    EXPECT_EQ(lignes(loyer->account()), QStringList({"10/01/2024 Loyer " + routines::Dble2Util(400),
                                                     "10/02/2024 Loyer " + routines::Dble2Util(300),
                                                     "10/03/2024 Loyer " + routines::Dble2Util(200)}));
    // The last written month moves on to the current month's key, so the next opening finds
    // nothing due.
    EXPECT_EQ(loyer->account().gDateAuto(), 202403);
    EXPECT_TRUE(loyer->account().bmodif);
    // The other account, still waiting on its own prompt, is untouched by the first OK.
    EXPECT_TRUE(lignes(assurance->account()).isEmpty());
    EXPECT_EQ(assurance->account().gDateAuto(), 202312);

    // "Annuler" writes nothing and only hides.
    promptAssurance->PushButton2()->click();
    EXPECT_FALSE(promptAssurance->isVisible());
    EXPECT_TRUE(lignes(assurance->account()).isEmpty());
    EXPECT_EQ(assurance->account().gDateAuto(), 202312);
    // Annuler leaves the account unmodified, so closing it has nothing to save.
    EXPECT_FALSE(assurance->account().bmodif);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(EcritOpAutosDialTest, ReturnAnswersOKAndEscapeAnnuler)
{
    Fenetre1* loyer = compteEnRetard("Loyer", 100);
    Fenetre1* assurance = compteEnRetard("Assurance", 20);
    EcritOpAutosDial* promptLoyer = EcritOpAutosDial::EcritOpAutosDialDe(*loyer);
    EcritOpAutosDial* promptAssurance = EcritOpAutosDial::EcritOpAutosDialDe(*assurance);
    // Escape goes to one prompt while both are up, and only that one hides. Return then answers OK
    // on the other.
    QTest::keyClick(promptAssurance, Qt::Key_Escape);
    EXPECT_FALSE(promptAssurance->isVisible());
    EXPECT_TRUE(lignes(assurance->account()).isEmpty());
    QTest::keyClick(promptLoyer, Qt::Key_Return);
    EXPECT_FALSE(promptLoyer->isVisible());
    EXPECT_EQ(lignes(loyer->account()).size(), 3);
}

TEST_F(EcritOpAutosDialTest, OneMonthLateWritesWithoutAsking)
{
    Fenetre1* fenetre = OuvertureComptes::NewDoc();
    fenetres << fenetre;
    RegistreDeTest::FieldOpAutoMois(fenetre->account())
        .AddRowCells({"", "10", "Virt. Auto", "Loyer", "Logement", "100,00", ""});
    // Only March is due after February 2024, a single month.
    RegistreDeTest::gDateAuto(fenetre->account()) = 202402;
    fenetre->account().RattrapeOpAutos(202403);
    EXPECT_EQ(lignes(fenetre->account()).size(), 1);
    // The lookup still returns a prompt for the window, but it was never shown.
    EXPECT_FALSE(EcritOpAutosDial::EcritOpAutosDialDe(*fenetre)->isVisible());
}

TEST_F(EcritOpAutosDialTest, ThePromptGoesWithItsRegisterWindow)
{
    Fenetre1* loyer = compteEnRetard("Loyer", 100);
    QPointer<EcritOpAutosDial> prompt = EcritOpAutosDial::EcritOpAutosDialDe(*loyer);
    // Changes are forgotten so that closing the window has no unsaved changes to ask about.
    loyer->account().OublieModifications();
    loyer->Close();
    // Deferred deletes are flushed twice, since a deletion run by the first pass can post another
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prompt.isNull());
}

// What a progress window showed at each step.
// Accounts left since December 2003 with enough monthly operations for
// their catch-up to be long; the progress shown is recorded, stopped at the
// step numbered stopAt (counted from 1).
class LongCatchUpTest : public EcritOpAutosDialTest, protected ProgressSteps
{
protected:
    // January 2004 to March 2024: 20 whole years plus 3 months, 243 months due from December 2003.
    static constexpr int MoisDus = 20 * 12 + 3;

    Fenetre1* compteLongtempsEnRetard()
    {
        Fenetre1* fenetre = compteEnRetard("Loyer", 1);
        // Row counts the Loyer row already there. Rows are added until rows × 243 reaches the
        // threshold, so the total is the smallest count that does.
        for (int row = 1; qint64{row} * MoisDus < RattrapageOpAutos::OperationsSansProgression; ++row)
            RegistreDeTest::FieldOpAutoMois(fenetre->account())
                .AddRowCells({"", "12", "Virt. Auto", "Charge", "Logement", "1,00", ""});
        // Set after compteEnRetard's own catch-up has shown the prompt, so the OK click catches up
        // from December 2003.
        RegistreDeTest::gDateAuto(fenetre->account()) = 200312;
        return fenetre;
    }
};

TEST_F(LongCatchUpTest, ShowsTheMonthsMadeThenTheWritingWithoutAnnuler)
{
    // Without an argument the run is recorded to its end.
    observe();
    Fenetre1* court = compteEnRetard("Assurance", 20);
    EcritOpAutosDial::EcritOpAutosDialDe(*court)->PushButton1()->click();
    EXPECT_EQ(lignes(court->account()).size(), 3);
    // Three months of one row stay far below the threshold.
    EXPECT_TRUE(etapes.isEmpty()) << "a short catch-up shows nothing";

    Fenetre1* fenetre = compteLongtempsEnRetard();
    const int operations = fenetre->account().FieldOpAutoMois().ListCount() * MoisDus;
    ASSERT_GE(operations, RattrapageOpAutos::OperationsSansProgression);
    EcritOpAutosDial::EcritOpAutosDialDe(*fenetre)->PushButton1()->click();
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), operations);
    EXPECT_EQ(fenetre->account().gDateAuto(), 202403);
    // 243 steps for the months plus one for the writing: 244.
    ASSERT_EQ(etapes.size(), MoisDus + 1) << "every month, then the writing";
    EXPECT_EQ(etapes.first().text, QStringLiteral("Opérations automatiques… mois 1 sur %1").arg(MoisDus));
    EXPECT_EQ(etapes.at(MoisDus - 1).text, QStringLiteral("Opérations automatiques… mois %1 sur %1").arg(MoisDus));
    EXPECT_TRUE(etapes.first().cancel);
    EXPECT_EQ(etapes.last().text, QStringLiteral("Opérations automatiques… écriture dans le registre"));
    EXPECT_FALSE(etapes.last().cancel) << "the months are written all at once";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LongCatchUpTest, StoppedCatchUpWritesNothingAndAsksAgainNextTime)
{
    Fenetre1* fenetre = compteLongtempsEnRetard();
    // The run stops at step 2, the second month.
    observe(2);
    EcritOpAutosDial::EcritOpAutosDialDe(*fenetre)->PushButton1()->click();
    EXPECT_EQ(etapes.size(), 2) << "the run goes no further once stopped";
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 0);
    // The last written month stays at December 2003, so the same months are due again at the next
    // catch-up.
    EXPECT_EQ(fenetre->account().gDateAuto(), 200312);
    EXPECT_FALSE(fenetre->account().bmodif);
    // Stopping also hides the prompt.
    EXPECT_FALSE(EcritOpAutosDial::EcritOpAutosDialDe(*fenetre)->isVisible());
}

// The progress shows from exactly as many operations due as take about
// half a second to write: one fewer shows nothing.
TEST_F(LongCatchUpTest, ProgressShowsFromTwentyThousandOperationsDue)
{
    const struct
    {
        int parMois;
        int moisDus;
        bool progression;
    } cases[] = {{2857, 7, false}, {2500, 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parMois * c.moisDus);
        // The fixture and its record are shared by both cases, so the steps are cleared and
        // observed again for each.
        etapes.clear();
        observe();
        Fenetre1* fenetre = compteEnRetard("Loyer", 1);
        RegistreDeTest::FieldOpAutoMois(fenetre->account())
            .AddRowsCells(
                QList<QStringList>(c.parMois - 1, {"", "12", "Virt. Auto", "Charge", "Logement", "1,00", ""}));
        // Today is 5 March 2024. Minus 7 months gives 202308, so September to March, 7 months, are
        // due. Minus 8 gives 202307, so 8 are due.
        RegistreDeTest::gDateAuto(fenetre->account()) = qint32(
            Compte::CleMois(framework::Clock::Today().addMonths(-c.moisDus)));
        EcritOpAutosDial::EcritOpAutosDialDe(*fenetre)->PushButton1()->click();
        EXPECT_EQ(fenetre->account().ListOperation.ListCount(), c.parMois * c.moisDus);
        EXPECT_EQ(etapes.size(), c.progression ? c.moisDus + 1 : 0);
    }
}

// The click on Annuler comes in just after the last month is made, as the
// writing begins: it still stops the catch-up, which writes nothing.
TEST_F(LongCatchUpTest, AnnulerPressedAfterTheLastMonthStillStopsTheCatchUp)
{
    Fenetre1* fenetre = compteLongtempsEnRetard();
    // Annuler arrives after step 243, the last month made.
    observeLateAnnuler(MoisDus);
    EcritOpAutosDial::EcritOpAutosDialDe(*fenetre)->PushButton1()->click();
    // Events posted during the run are handled before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(etapes.size(), MoisDus) << "the writing is never shown";
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 0);
    EXPECT_EQ(fenetre->account().gDateAuto(), 200312);
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_TRUE(errors.isEmpty());
}

// The prompt as it shows over the register window that asks.
TEST_F(EcritOpAutosDialTest, SnapshotOverTheRegisterWindow)
{
    // The row colours are fixed, so the image does not depend on the settings left by other tests.
    routines::gColorDebit = routines::Couleur(255, 226, 226);
    routines::gColorCredit = routines::Couleur(222, 244, 222);
    routines::gColorPaires = routines::Couleur(243, 243, 243);
    routines::gColorPointees = routines::Couleur(232, 238, 255);
    Fenetre1* fenetre = OuvertureComptes::NewDoc();
    fenetres << fenetre;
    fenetre->SetHeight(380);
    RegistreDeTest::FieldSoldeInit(fenetre->account()) = routines::Dble2UtilSple(1850.35);
    const struct
    {
        const char* date;
        const char* description;
        double debit;
        double credit;
    } operations[] = {
        {"04/12/2023", "Boulangerie du Port", 7.8, 0}, {"08/12/2023", "Supermarché", 86.42, 0},
        {"15/12/2023", "Virement épargne", 150, 0},    {"28/12/2023", "Salaire décembre", 0, 2380.12},
        {"29/12/2023", "Frais bancaires", 4.5, 0},     {"30/12/2023", "Librairie Mollat", 32.5, 0},
        {"30/12/2023", "Remboursement ami", 0, 40},
    };
    for (const auto& operation : operations) {
        oLigne ligne;
        const QString date = operation.date;
        // Each "dd/mm/yyyy" date is split into day, month and year: characters 0–1, 3–4 and the
        // last four.
        ligne.jour = date.left(2);
        ligne.mois = date.mid(3, 2);
        ligne.annee = date.right(4);
        ligne.pointage = " ";
        ligne.nature = "Carte";
        // The descriptions carry accented letters in UTF-8 literals.
        ligne.description = QString::fromUtf8(operation.description);
        ligne.code = "Divers";
        ligne.debit = routines::Dble2Util(operation.debit);
        ligne.credit = routines::Dble2Util(operation.credit);
        fenetre->account().EcritOperation(ligne);
    }
    RegistreDeTest::FieldOpAutoMois(fenetre->account())
        .AddRowCells({"", "10", "Virt. Auto", "Loyer", "Logement", "720,00", ""});
    RegistreDeTest::gDateAuto(fenetre->account()) = 202312;
    // Three months are due, so this shows the prompt over the window.
    fenetre->account().RattrapeOpAutos(Compte::CleMois(framework::Clock::Today()));
    fenetre->account().CalcSoldeBanque();
    fenetre->AfficheSoldes();
    fenetre->Event_Activate();
    EcritOpAutosDial* prompt = EcritOpAutosDial::EcritOpAutosDialDe(*fenetre);
    // Pending layout and paint events run before anything is grabbed.
    QApplication::processEvents();

    QImage image = fenetre->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The window's grab does not hold the prompt, so the prompt is drawn onto it at its offset
    // from the window's corner.
    const QPoint offset = prompt->geometry().topLeft() - fenetre->geometry().topLeft();
    QPainter painter(&image);
    painter.drawPixmap(offset, prompt->grab());
    painter.setPen(QColor(120, 120, 120));
    // The rectangle shrinks by one pixel on the right and bottom, so its frame stays inside the
    // prompt's area.
    painter.drawRect(QRect(offset, prompt->size()).adjusted(0, 0, -1, -1));
    painter.end();
    // The output folder is made first, or the save would fail in a fresh build tree.
    QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
    EXPECT_TRUE(image.save(QStringLiteral(TARVELIN_TEST_OUTPUT "/automatic_operations_prompt.png")));
}

} // namespace
