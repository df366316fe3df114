/*
 * Checks how account windows come to be: a new account seeded from one reading of today's date and
 * fixed defaults, documents opened through the dialog or by path, and the frame, column widths and
 * texts a document carries in and back out. The file dialogs and the clock are replaced by answers
 * each test sets, and windows returned by OuvertureComptes are passed to garde. Opens that fail
 * are checked to report at most one message through erreurs and, once deferred deletes are
 * flushed, to leave the window stack as it was.
 */
#include "FenetreFixture.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/TextInputStream.h"
#include "framework/gui/ListView.h"
#include "framework/gui/TextField.h"
#include "register/DocumentReader.h"
#include "tests/support/Patience.h"
#include "tests/support/RegistreDeTest.h"
#include "text/ErreursFichiers.h"
#include "text/MenuItems.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace test_support;

namespace {

using OuvertureComptesTest = FenetreTest;

// A new account reads the date source once and takes every date field, its own and the statistics
// ones, from that single reading.
TEST_F(OuvertureComptesTest, NewDocStartsFromOneReadingOfToday)
{
    struct Cas
    {
        QDate jour;
        const char* jourTexte;
        const char* moisTexte;
        const char* anneeTexte;
        qint32 dateAuto;
    };
    // dateAuto is the year times 100 plus the month before: month 3 adds 2, month 12 adds 11.
    const Cas cas[] = {
        {QDate(2024, 3, 5), "5", "3", "2024", 202402},
        // In January the month before is written as month 00.
        {QDate(2024, 1, 5), "5", "1", "2024", 202400},
        {QDate(2023, 12, 31), "31", "12", "2023", 202311},
    };
    for (const Cas& each : cas) {
        int lectures = 0;
        // Each call is counted, so a second reading of the date would show.
        framework::Clock::SetTodaySource([&] {
            ++lectures;
            return each.jour;
        });
        // The yearly entry window's place is set beforehand so the checks below show a new account
        // moving it to its default.
        routines::gSaisieAutoAnLeft = routines::gSaisieAutoAnTop = 3;
        Fenetre1* fenetre = nouvelle();
        EXPECT_EQ(lectures, 1);

        EXPECT_EQ(fenetre->account().joursaisie(), QLatin1String(each.jourTexte));
        EXPECT_EQ(fenetre->account().moissaisie(), QLatin1String(each.moisTexte));
        EXPECT_EQ(fenetre->account().anneesaisie(), QLatin1String(each.anneeTexte));
        for (const QString* debut : {&routines::StatJourDebut, &routines::StatJourFin})
            EXPECT_EQ(*debut, QLatin1String(each.jourTexte));
        for (const QString* mois : {&routines::StatMoisDebut, &routines::statMoisFin})
            EXPECT_EQ(*mois, QLatin1String(each.moisTexte));
        for (const QString* annee : {&routines::statAnneeDebut, &routines::statAnneeFin})
            EXPECT_EQ(*annee, QLatin1String(each.anneeTexte));
        EXPECT_EQ(fenetre->account().gDateAuto(), each.dateAuto);

        EXPECT_EQ(fenetre->Left(), 10);
        EXPECT_EQ(fenetre->Top(), 50);
        EXPECT_EQ(fenetre->Width(), 747);
        EXPECT_EQ(fenetre->Height(), 300);
        EXPECT_EQ(fenetre->account().SaisieLeft(), 650);
        EXPECT_EQ(fenetre->account().SaisieTop(), 50);
        EXPECT_EQ(fenetre->account().SaisieAutoMensLeft(), 650);
        EXPECT_EQ(fenetre->account().SaisieAutoMensTop(), 50);
        EXPECT_EQ(routines::gSaisieAutoAnLeft, 650);
        EXPECT_EQ(routines::gSaisieAutoAnTop, 50);

        // The plain form of 123456.78 in both balance fields.
        const QString solde = routines::Dble2UtilSple(123456.78);
        EXPECT_EQ(fenetre->account().FieldSoldeInit(), solde);
        EXPECT_EQ(fenetre->account().FieldSoldeBanque(), solde);
        EXPECT_EQ(fenetre->FieldSoldeInitEdit()->text(), solde);
        EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), solde);

        EXPECT_EQ(fenetre->account().numerocheque(), QLatin1String("123456"));
        // A window from nouvelle has TriListOperation set to 1 and, as the checks below require,
        // no rows and no file.
        EXPECT_EQ(fenetre->account().TriListOperation(), 1);
        EXPECT_FALSE(fenetre->account().bmodif);
        EXPECT_TRUE(fenetre->account().myFile().isEmpty());
        EXPECT_EQ(fenetre->Title(), QStringLiteral("Sans titre — Tarvelin"));
        EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 0);
        EXPECT_TRUE(fenetre->isVisible());
        EXPECT_TRUE(sons.joues.isEmpty());
    }
}

TEST_F(OuvertureComptesTest, TwoNewAccountsAreTwoWindowsAtTheSamePlace)
{
    Fenetre1* premiere = nouvelle();
    Fenetre1* seconde = nouvelle();
    EXPECT_NE(premiere, seconde);
    EXPECT_EQ(premiere->Left(), seconde->Left());
    EXPECT_EQ(premiere->Top(), seconde->Top());
    EXPECT_EQ(seconde->Title(), QStringLiteral("Sans titre — Tarvelin"));
}

TEST_F(OuvertureComptesTest, OpeningThroughTheDialogReadsTheDocumentIntoANewWindow)
{
    const QString path = document(QStringLiteral("Courant.tvl"), {{"02/03/2024", "X", "Boulangerie", 12.5, 0},
                                                                  {"01/03/2024", " ", "Salaire", 0, 2000},
                                                                  {"03/03/2024", " ", "Essence", 60, 0}});
    QString filtre;
    // The filter handed to the dialog is kept to check what it offers.
    framework::FileDialogs::SetOpenAnswer([&](const QString& filter, const QString&) {
        filtre = filter;
        return path;
    });
    Fenetre1* fenetre = garde(OuvertureComptes::FichierOuvrir());
    ASSERT_NE(fenetre, nullptr);
    EXPECT_TRUE(filtre.contains(QLatin1String("*.tvl")));
    // A file named otherwise can still be chosen.
    EXPECT_TRUE(filtre.endsWith(QLatin1String(";;Tous les fichiers (*)"))) << filtre.toStdString();
    EXPECT_EQ(fenetre->Title(), QStringLiteral("Courant.tvl — Tarvelin"));
    EXPECT_EQ(fenetre->account().myFile(), QFileInfo(path).absoluteFilePath());
    ASSERT_EQ(fenetre->account().ListOperation.ListCount(), 3);
    // Rows come out ordered by date: the document's second row, the earliest, is first.
    EXPECT_EQ(fenetre->account().ListOperation.Cell(0, Compte::ColDescription), QLatin1String("Salaire"));
    // Only the row marked X, a debit of 12.5, is taken off for the bank balance.
    EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), routines::Dble2Util(1000 - 12.5));
    EXPECT_EQ(fenetre->FieldSoldeInitEdit()->text(), fenetre->account().FieldSoldeInit());
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_TRUE(fenetre->isVisible());
}

// Opened through the dialog, a one-row document leaves TriListOperation at 0; opened by path it
// gets 1; the rows themselves are the same.
TEST_F(OuvertureComptesTest, TheTwoOpenPathsDifferOnlyInTheDateOrderFlagOfShortDocuments)
{
    const QString path = document(QStringLiteral("Court.tvl"), {{"02/03/2024", " ", "Seule", 10, 0}});
    framework::FileDialogs::SetOpenAnswer([&](const QString&, const QString&) { return path; });
    Fenetre1* dialogue = garde(OuvertureComptes::FichierOuvrir());
    Fenetre1* lancement = garde(OuvertureComptes::OpenDocument(path));
    ASSERT_NE(dialogue, nullptr);
    ASSERT_NE(lancement, nullptr);
    EXPECT_EQ(dialogue->account().TriListOperation(), 0);
    EXPECT_EQ(lancement->account().TriListOperation(), 1);
    EXPECT_EQ(lancement->Title(), QStringLiteral("Court.tvl — Tarvelin"));
    EXPECT_EQ(dialogue->account().ListOperation.RowCells(0), lancement->account().ListOperation.RowCells(0));
}

TEST_F(OuvertureComptesTest, TheWindowTakesTheFrameAndColumnsTheDocumentHolds)
{
    Compte compte;
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(10);
    RegistreDeTest::Frame(compte).left = 120;
    RegistreDeTest::Frame(compte).top = 140;
    RegistreDeTest::Frame(compte).width = 800;
    RegistreDeTest::Frame(compte).height = 420;
    // The widths mix percentages, one 1* share and a 0.
    RegistreDeTest::Liste(compte).SetColumnWidths(QStringLiteral("3%,11%,9%,1*,11%,12%,13%,14%,0"));
    remplit(compte, {{"02/03/2024", " ", "Une", 10, 0}, {"03/03/2024", " ", "Deux", 10, 0}});
    RegistreDeTest::myFile(compte) = dossier.filePath(QStringLiteral("Cadre.tvl"));
    // Enregistre(false) writes the document the window then opens.
    ASSERT_TRUE(compte.Enregistre(false));

    Fenetre1* fenetre = garde(OuvertureComptes::OpenDocument(compte.myFile()));
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(QRect(fenetre->Left(), fenetre->Top(), fenetre->Width(), fenetre->Height()), QRect(120, 140, 800, 420));
    EXPECT_EQ(QRect(fenetre->account().WindowFrame().left, fenetre->account().WindowFrame().top,
                    fenetre->account().WindowFrame().width, fenetre->account().WindowFrame().height),
              QRect(120, 140, 800, 420));
    EXPECT_TRUE(
        fenetre->ListOperationView()->ColumnWidths().startsWith(QStringLiteral("3%,11%,9%,1*,11%,12%,13%,14%,0")));
    // The date column's 11% is of the viewport width with integer division: a 700-pixel viewport
    // gives 77.
    EXPECT_EQ(fenetre->ListOperationView()->columnWidth(Compte::ColDate),
              fenetre->ListOperationView()->viewport()->width() * 11 / 100);

    // Moved by the user, the window saves its new place.
    fenetre->SetLeft(200);
    fenetre->HandleMenu(MenuItems::FileSave);
    Compte relu;
    // Read back through a fresh stream rather than a window, so only what the file holds is
    // checked.
    framework::TextInputStream stream;
    ASSERT_TRUE(stream.Open(compte.myFile()));
    relu.Lecture(stream);
    EXPECT_EQ(relu.WindowFrame().left, 200);
    EXPECT_EQ(relu.WindowFrame().width, 800);
}

// Both the open and the save dialog start in the folder of the account in front; an account with
// no file leaves them in their usual folder.
TEST_F(OuvertureComptesTest, FileDialogsStartInTheFolderOfTheAccountInFront)
{
    const QString habituel = framework::FileDialogs::StartFolder();
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("Maison")));
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("Banque 2")));
    const QString maison = document(QStringLiteral("Maison/Courant.tvl"), {{"02/03/2024", " ", "Pain", 2, 0}});
    const QString banque = document(QStringLiteral("Banque 2/Livret.tvl"), {{"02/03/2024", " ", "Virement", 0, 50}});
    // Where each dialog opens, asked as the account in front shows it.
    const auto departs = [&](Fenetre1* devant) {
        devant->raise();
        devant->activateWindow();
        // The account in front is the active window, so activation is awaited before any dialog
        // opens.
        EXPECT_TRUE(QTest::qWaitForWindowActive(devant, test_support::Patience));
        QString ouverture, enregistrement;
        framework::FileDialogs::SetOpenAnswer([&](const QString&, const QString&) {
            ouverture = framework::FileDialogs::StartFolder();
            return QString();
        });
        framework::FileDialogs::SetSaveAnswer([&](const QString&, const QString&) {
            enregistrement = framework::FileDialogs::StartFolder();
            return QString();
        });
        OuvertureComptes::FichierOuvrir();
        devant->HandleMenu(MenuItems::SaveAs);
        EXPECT_EQ(ouverture, enregistrement);
        return ouverture;
    };

    Fenetre1* premier = garde(OuvertureComptes::OpenDocument(maison));
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(departs(premier), QFileInfo(maison).absolutePath());
    Fenetre1* second = garde(OuvertureComptes::OpenDocument(banque));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(departs(second), QFileInfo(banque).absolutePath());
    EXPECT_EQ(departs(premier), QFileInfo(maison).absolutePath());
    // An account not saved yet has no folder: the dialogs open where they usually do.
    EXPECT_EQ(departs(nouvelle()), habituel);
    // The usual folder must differ from the accounts' folder, or the last check could pass by
    // chance.
    EXPECT_NE(habituel, QFileInfo(maison).absolutePath());
}

TEST_F(OuvertureComptesTest, NothingOpensWhenTheDialogIsCancelledOrTheFileUnreadable)
{
    framework::FileDialogs::SetOpenAnswer([](const QString&, const QString&) { return QString(); });
    // Windows are counted before, so any window a failed open leaves behind shows in the count.
    const qsizetype avant = framework::Window::Stack().size();
    EXPECT_EQ(OuvertureComptes::FichierOuvrir(), nullptr);
    // An empty path opens nothing and, unlike a missing file, gives no message.
    EXPECT_EQ(OuvertureComptes::OpenDocument(QString()), nullptr);
    EXPECT_TRUE(erreurs.isEmpty());

    // The message names the file and says why it was not opened.
    const std::pair<QString, const char*> refuses[] = {
        {dossier.filePath(QStringLiteral("absent.tvl")), "est introuvable"},
        {dossier.path(), "est un dossier et non un fichier"},
    };
    for (const auto& [path, raison] : refuses) {
        erreurs.clear();
        EXPECT_EQ(OuvertureComptes::OpenDocument(path), nullptr);
        ASSERT_EQ(erreurs.size(), 1);
        EXPECT_TRUE(erreurs.front().contains(path)) << erreurs.front().toStdString();
        EXPECT_TRUE(erreurs.front().contains(QLatin1String(raison))) << erreurs.front().toStdString();
    }
    // Windows scheduled for deletion are destroyed before counting, so only windows still alive
    // are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(framework::Window::Stack().size(), avant);
}

TEST_F(OuvertureComptesTest, ADocumentOfMoreRowsThanAnAccountCanHoldOpensNoWindow)
{
    const qint64 rows = DocumentReader::MaximumRows + 1;
    const QString path = dossier.filePath(QStringLiteral("Trop long.tvl"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The declared row count is one over MaximumRows and that many newlines follow it.
        const QByteArray content = "-300\n\n" + QByteArray::number(rows) + '\n' + QByteArray(rows, '\n');
        ASSERT_EQ(file.write(content), content.size());
    }
    const qsizetype avant = framework::Window::Stack().size();
    EXPECT_EQ(OuvertureComptes::OpenDocument(path), nullptr);
    EXPECT_EQ(erreurs, QStringList{Erreurs::tropDeLignes(path, DocumentReader::MaximumRows)});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(framework::Window::Stack().size(), avant);
}

// Texts holding bytes that are not UTF-8 are shown, painted and saved back
// as they were.
TEST_F(OuvertureComptesTest, TextsOfBytesThatAreNotUtf8AreShownAndSavedBack)
{
    const QString path = document(QStringLiteral("Latin.tvl"), {{"02/03/2024", " ", "Cafe", 3, 0}});
    QByteArray content = ReadFile(path);
    // Lone high bytes followed by a space or a letter, which are not valid UTF-8.
    content.replace("Cafe", "Caf\xE9 cr\xE8me");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    Fenetre1* fenetre = garde(OuvertureComptes::OpenDocument(path));
    ASSERT_NE(fenetre, nullptr);
    // Only the ASCII start is checked; how the other bytes are shown is not fixed here.
    EXPECT_TRUE(fenetre->account().ListOperation.Cell(0, Compte::ColDescription).startsWith(QLatin1String("Caf")));
    EXPECT_FALSE(fenetre->grab().isNull());
    fenetre->HandleMenu(MenuItems::FileSave);
    // The field must be written back whole, between its tab separators, with the same bytes.
    EXPECT_TRUE(ReadFile(path).contains("\tCaf\xE9 cr\xE8me\t"));
}

} // namespace
