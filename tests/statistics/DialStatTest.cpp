/*
 * Tests the shared period sheet of the statistics, which opens through a register window's
 * statistics command. Each test sets the saved period with periode, opens the sheet, then checks
 * the day, month and year menus, what OK and Cancel store, the statistics window that OK shows,
 * saving the bound account, and the sheet's drawing. Register windows share one sheet, so opening
 * it from another window rebinds it and shows the same saved period.
 */
#include "FenetresFixture.h"
#include "ImagesFenetres.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/WriteFailure.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "tests/support/RegistreDeTest.h"
#include "text/MenuItems.h"

#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace test_support;

namespace {

using namespace statistiques_test;

class DialStatTest : public FenetresTest
{
protected:
    // Three operations, one each in 2003, 2004 and 2005, so the register alone spans those three
    // years.
    Fenetre1* troisAnnees()
    {
        return nouvelle({
            {"10/02/2003", "Alimentation", 12, 0, "Marché"},
            {"03/07/2004", "Loisirs", 40, 0, "Concert"},
            {"21/11/2005", "Logement", 600, 0, "Loyer"},
        });
    }

    // The sheet opened by the register window's statistics command.
    DialStat* ouvre(Fenetre1* fenetre)
    {
        // The command shows the shared sheet; Existing then returns it, or null if the command did
        // not open it.
        fenetre->_CalculStatistiques_Action();
        DialStat* sheet = framework::SharedWindow<DialStat>::Existing();
        EXPECT_NE(sheet, nullptr);
        return sheet;
    }

    // The six menu texts in the order periode takes them: start day, month and year, then end day,
    // month and year.
    static QStringList selection(DialStat* sheet)
    {
        QStringList texts;
        for (framework::PopupMenu* menu : {sheet->PopJourDeb(), sheet->PopMoisDeb(), sheet->PopAnneeDeb(),
                                           sheet->PopJourFin(), sheet->PopMoisFin(), sheet->PopAnneeFin()})
            texts << menu->Text();
        return texts;
    }
};

TEST_F(DialStatTest, TheYearListsSpanTheRegisterAndTheSavedPeriod)
{
    struct Cas
    {
        const char* nom;
        const char* periode[6];
        QStringList annees;
        QStringList selection;
    };
    const QStringList de2003a2005 = {"2003", "2004", "2005"};
    // The year lists run from the earlier of the register's first year and the saved start year to
    // the later of its last year and the saved end year. With no saved period, nothing is
    // selected.
    const std::vector<Cas> cas = {
        {"saved period inside",
         {"15", "3", "2004", "20", "9", "2004"},
         de2003a2005,
         {"15", "3", "2004", "20", "9", "2004"}},
        {"saved start earlier",
         {"1", "1", "2001", "31", "12", "2003"},
         {"2001", "2002", "2003", "2004", "2005"},
         {"1", "1", "2001", "31", "12", "2003"}},
        {"saved end later",
         {"5", "3", "2004", "5", "3", "2006"},
         {"2003", "2004", "2005", "2006"},
         {"5", "3", "2004", "5", "3", "2006"}},
        {"no saved period", {"", "", "", "", "", ""}, de2003a2005, {"", "", "", "", "", ""}},
    };
    Fenetre1* fenetre = troisAnnees();
    // The same register window serves every case, and Cancel hides the sheet before the next
    // opening.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        periode(c.periode[0], c.periode[1], c.periode[2], c.periode[3], c.periode[4], c.periode[5]);
        DialStat* sheet = ouvre(fenetre);
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->pcompte, fenetre);
        EXPECT_EQ(sheet->PopAnneeDeb()->Rows(), c.annees);
        EXPECT_EQ(sheet->PopAnneeFin()->Rows(), c.annees);
        // The day and month menus have a fixed 31 and 12 entries, whatever the period.
        EXPECT_EQ(sheet->PopJourDeb()->ListCount(), 31);
        EXPECT_EQ(sheet->PopMoisFin()->ListCount(), 12);
        EXPECT_EQ(selection(sheet), c.selection);
        sheet->PushButton2_Action();
        EXPECT_FALSE(sheet->isVisible());
    }
}

TEST_F(DialStatTest, ARegisterSortedByAnotherColumnStillGivesItsEarliestAndLatestYears)
{
    // The operations are not in date order, and the latest one, in 2007, sits in the middle.
    Fenetre1* fenetre = nouvelle({
        {"10/02/2003", "Alimentation", 12, 0, "Marché"},
        {"21/11/2007", "Logement", 600, 0, "Azur"},
        {"03/07/2004", "Loisirs", 40, 0, "Concert"},
    });
    // After sorting by description and setting TriListOperation to 0, the first and last rows no
    // longer hold the earliest and latest dates.
    fenetre->account().ListOperation_HeaderPressed(Compte::ColDescription);
    RegistreDeTest::TriListOperation(fenetre->account()) = 0;
    periode("1", "1", "2004", "1", "1", "2004");
    DialStat* sheet = DialStat::Shared();
    sheet->Get(*fenetre);
    // The list runs without a break from 2003 to 2007, including 2005 and 2006, which no operation
    // holds.
    EXPECT_EQ(sheet->PopAnneeDeb()->Rows(), QStringList({"2003", "2004", "2005", "2006", "2007"}));
}

TEST_F(DialStatTest, OkStoresThePeriodAsChosenAndShowsTheStatistics)
{
    Fenetre1* fenetre = troisAnnees();
    // Creating an account sets the period to today: this one comes first.
    Fenetre1* autre = troisAnnees();
    // Set after both windows exist, so neither creation overwrites it.
    periode("1", "1", "2003", "31", "12", "2005");
    DialStat* sheet = ouvre(fenetre);
    // Index 30 of the day menu is 31, index 1 of the month menu is 2, and index 1 of the year menu
    // is 2004, the second year of 2003 to 2005.
    sheet->PopJourDeb()->SetListIndex(30);
    sheet->PopMoisDeb()->SetListIndex(1);
    sheet->PopAnneeDeb()->SetListIndex(1);
    sheet->PushButton1()->click();

    // OK stores the menus' texts as they stand, even a 31 February.
    EXPECT_EQ(QStringList({routines::StatJourDebut, routines::StatMoisDebut, routines::statAnneeDebut,
                           routines::StatJourFin, routines::statMoisFin, routines::statAnneeFin}),
              QStringList({"31", "2", "2004", "31", "12", "2005"}));
    EXPECT_FALSE(sheet->isVisible());
    // Storing the period does not mark the account modified.
    EXPECT_FALSE(fenetre->account().bmodif);
    WStatResult* statistiques = framework::SharedWindow<WStatResult>::Existing();
    ASSERT_NE(statistiques, nullptr);
    EXPECT_TRUE(statistiques->isVisible());
    EXPECT_EQ(statistiques->pCompte, fenetre);
    // With the start in 2004, the 12,00 of 2003 is left out, and 40,00 and 600,00 total 640,00.
    EXPECT_EQ(colonne(statistiques->ListResultat, 1), QStringList({"", "40,00", "600,00", "", "640,00"}));

    // Another register window's sheet opens on the same period.
    EXPECT_EQ(selection(ouvre(autre)), QStringList({"31", "2", "2004", "31", "12", "2005"}));
    // Opening from the other window rebinds the shared sheet to it.
    EXPECT_EQ(DialStat::Shared()->pcompte, autre);
}

TEST_F(DialStatTest, AnnulerKeepsTheSavedPeriodForTheNextOpening)
{
    Fenetre1* fenetre = troisAnnees();
    periode("15", "3", "2004", "20", "9", "2004");
    DialStat* sheet = ouvre(fenetre);
    // The menus are changed, then Cancel is pressed: nothing is stored and no statistics window
    // opens.
    sheet->PopJourDeb()->SetListIndex(0);
    sheet->PopAnneeFin()->SetListIndex(2);
    sheet->PushButton2()->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(framework::SharedWindow<WStatResult>::Existing(), nullptr);
    // Reopening shows the saved period, not the cancelled choices.
    EXPECT_EQ(selection(ouvre(fenetre)), QStringList({"15", "3", "2004", "20", "9", "2004"}));
}

TEST_F(DialStatTest, AReversedPeriodIsStoredAndReportedByTheStatistics)
{
    Fenetre1* fenetre = troisAnnees();
    // The start, in 2005, falls after the end, in 2004.
    periode("1", "6", "2005", "1", "1", "2004");
    DialStat* sheet = ouvre(fenetre);
    sheet->PushButton1_Action();
    EXPECT_EQ(routines::statAnneeDebut, QStringLiteral("2005"));
    // The statistics report erreur01 once, over the statistics window itself, and that window
    // lists no rows.
    EXPECT_EQ(erreurs, QStringList({Erreurs::erreur01()}));
    WStatResult* statistiques = framework::SharedWindow<WStatResult>::Existing();
    ASSERT_NE(statistiques, nullptr);
    EXPECT_EQ(fenetresErreurs.value(0), statistiques);
    EXPECT_TRUE(statistiques->isVisible());
    EXPECT_EQ(statistiques->ListResultat.ListCount(), 0);
}

TEST_F(DialStatTest, SaveWritesTheBoundAccount)
{
    Fenetre1* fenetre = troisAnnees();
    // Binds the account to a file in the temporary folder and marks it changed, so that saving
    // from the sheet has something to write.
    RegistreDeTest::myFile(fenetre->account()) = dossier.filePath(QStringLiteral("compte.tvl"));
    fenetre->account().MarqueModifie();
    DialStat* sheet = ouvre(fenetre);
    sheet->HandleMenu(MenuItems::FileSave);
    EXPECT_TRUE(QFile::exists(fenetre->account().myFile()));
    // Saving clears the changed mark.
    EXPECT_FALSE(fenetre->account().bmodif);
}

TEST_F(DialStatTest, ASaveThatFailsIsShownOverTheRegisterWindow)
{
    Fenetre1* fenetre = troisAnnees();
    // A folder that cannot exist, its parent being a file: the write fails
    // even for the administrator.
    const QString blocker = dossier.filePath(QStringLiteral("blocker"));
    // Creating blocker as a plain file makes the folder part of path a file, so the write reports
    // a missing folder.
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = blocker + QStringLiteral("/compte.tvl");
    RegistreDeTest::myFile(fenetre->account()) = path;
    fenetre->account().MarqueModifie();
    DialStat* sheet = ouvre(fenetre);
    sheet->HandleMenu(MenuItems::FileSave);
    EXPECT_EQ(erreurs,
              QStringList({framework::WriteFailure::Message(path, framework::WriteFailure::Cause::FolderMissing)}));
    // The error shows over the register window rather than the sheet, and the account stays marked
    // changed.
    EXPECT_EQ(fenetresErreurs, QList<QObject*>({fenetre}));
    EXPECT_TRUE(fenetre->account().bmodif);
}

TEST_F(DialStatTest, InFrontTheSheetEnablesSave)
{
    // Only Save is enabled while the sheet is in front; Close and the statistics command are not.
    EXPECT_EQ(actifs(ouvre(troisAnnees()), {MenuItems::FileSave, MenuItems::FileFermer, MenuItems::CalculStatistiques}),
              QStringList({MenuItems::FileSave}));
}

TEST_F(DialStatTest, SnapshotOfTheSheet)
{
    Fenetre1* fenetre = troisAnnees();
    // A period covering 2004, from its first day to its last.
    periode("1", "1", "2004", "31", "12", "2004");
    DialStat* sheet = ouvre(fenetre);
    const QImage image = enregistreImage(sheet, QStringLiteral("statistics_period_sheet.png"));

    // Each menu shows its part of the period whole, left of its arrow.
    const QStringList attendus = {"1", "1", "2004", "31", "12", "2004"};
    const QList<framework::PopupMenu*> menus = {sheet->PopJourDeb(), sheet->PopMoisDeb(), sheet->PopAnneeDeb(),
                                                sheet->PopJourFin(), sheet->PopMoisFin(), sheet->PopAnneeFin()};
    for (qsizetype k = 0; k < menus.size(); ++k) {
        SCOPED_TRACE(k);
        const framework::PopupMenu& menu = *menus.at(k);
        QStyleOptionComboBox option;
        option.initFrom(&menu);
        // The combo box's edit field is where the style draws the text, left of the arrow;
        // texteEntier checks the ink there against the whole text.
        const QRect texte = menu.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                         &menu);
        EXPECT_EQ(texteEntier(image, dansFenetre(*sheet, menu, texte), attendus.at(k), menu.font()), QString());
    }
}

} // namespace
