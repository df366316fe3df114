/*
 * Runs each command of a register window as its own parameterized test. SetUp saves a
 * three-operation account to a temporary file, opens it through the application's open-document
 * event and activates its window. Each Commande lambda then drives that window with clicks, keys
 * and menu choices, and checks the result a person would see. The test body runs the lambda, then
 * checks that no error sheet is up. A modal sheet is answered in advance through repondra, which
 * must be called before the command that shows it, because the command only returns once the sheet
 * is dismissed.
 */
#include "tests/program/ProgramFixture.h"

#include "auto_operations/EcritOpAutosDial.h"
#include "auto_operations/SaisieAutoAnnee.h"
#include "auto_operations/SaisieAutoMois.h"
#include "auto_operations/WAutoAnnee.h"
#include "auto_operations/WAutoMois.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/PopupMenu.h"
#include "preferences/Preferences.h"
#include "register_window/DialChercher.h"
#include "register_window/SaveChanges.h"
#include "register_window/Suppression.h"
#include "statistics/DetailStat.h"
#include "statistics/DialStat.h"
#include "statistics/WBudget.h"
#include "statistics/WStatResult.h"
#include "tests/support/ListColumn.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/TestFiles.h"
#include "text/MenuItems.h"

#include <QFile>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>

using namespace test_support;

namespace program_test {
namespace {

// Declared ahead because Commande's function type takes a ProgramCommands&, and the class is
// defined only after the table's element type.
class ProgramCommands;

// One command of the register window, with what a person sees it do.
struct Commande
{
    const char* nom;
    // Receives the fixture, for its helpers, temporary folder and document path, and the register
    // window that SetUp opened and activated.
    std::function<void(ProgramCommands&, Fenetre1&)> essai;
};

// Every command and button of a register window, one at a time, over a small
// account opened as the command line opens it: 01/03 Boulangerie 7,80 ;
// 02/03 Salaire +2100 (pointed) ; 04/03 Essence 60, from 1000.
class ProgramCommands : public ProgramTest, public ::testing::WithParamInterface<Commande>
{
public:
    // ProgramTest::SetUp must run first: it resets the settings, fixes today at 7 March 2024 and
    // starts the application that the document is then opened in. The account is saved to disk
    // before opening, so the window reads it exactly as it would read any file.
    void SetUp() override
    {
        ProgramTest::SetUp();
        document = dossier.filePath("Petit compte.tvl");
        Compte compte;
        // Opening balance 1000. The running balance after the last row is 1000 − 7,80 + 2100 − 60
        // = 3032,20. The bank balance counts only the pointed Salaire: 1000 + 2100 = 3100.
        RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(1000);
        RegistreDeTest::numerocheque(compte) = QStringLiteral("1234567");
        // Year-month form: the reopening test expects this value to become 202405 once today is in
        // May 2024.
        RegistreDeTest::gDateAuto(compte) = 202403;
        RegistreDeTest::TriListOperation(compte) = 1;
        // Arguments after the account: date, pointing mark (" " unpointed, "X" pointed), type,
        // description, category, debit, credit. The rows are listed in date order, so Boulangerie
        // is row 0, Salaire row 1 and Essence row 2.
        ecritOperation(compte, "01/03/2024", " ", "Carte", "Boulangerie", "Depense ordinaire", montantOuRien(7.8),
                       montantOuRien(0));
        ecritOperation(compte, "02/03/2024", "X", "Virement", "Salaire", "Operation Profes.", montantOuRien(0),
                       montantOuRien(2100));
        ecritOperation(compte, "04/03/2024", " ", "Carte", "Essence", "Voiture", montantOuRien(60), montantOuRien(0));
        // Both balances are computed before saving, so the document starts with balances that
        // agree with its rows.
        compte.CalcSolde();
        compte.CalcSoldeBanque();
        // Enregistre writes to this path, which is also what Event_OpenDocument is then given.
        RegistreDeTest::myFile(compte) = document;
        // A fatal failure here makes gtest skip the test body, so no command runs against an
        // unsaved account.
        ASSERT_TRUE(compte.Enregistre(false));

        capp->Event_OpenDocument(document);
        // registre() casts the front window, so it is null when the front window is not a
        // register; the assertion that follows catches that.
        fenetre = registre();
        ASSERT_TRUE(fenetre);
        // Keys and menu commands go to the active window, so the register must be active before
        // any command is sent.
        active(fenetre);
    }

    // Descriptions in list order; after deleting row 2 of the three, this gives {"Boulangerie",
    // "Salaire"}.
    QStringList descriptions() const { return colonne(fenetre->account().ListOperation, Compte::ColDescription); }

    // The print dialog answered "Imprimer" into a PDF file; the text of the
    // pages once printed.
    QString imprimeEnPdf(const std::function<void()>& commande)
    {
        const QString pdf = dossier.filePath("registre.pdf");
        // The old PDF is removed first, so the exists check below proves that this command wrote
        // it.
        QFile::remove(pdf);
        // Stands in for the print dialog: the printer is sent to a PDF file and the dialog counts
        // as accepted.
        PrintDialogs::SetPrintAnswer([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        commande();
        EXPECT_TRUE(QFile::exists(pdf));
        QProcess texte;
        // pdftotext with "-layout" writes the text to standard output ("-"), which is read back
        // below.
        texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // If pdftotext cannot start or takes more than 60 s, a marker string comes back, so the
        // content checks fail instead of the test hanging.
        if (!texte.waitForFinished(60000))
            return QStringLiteral("(pdftotext did not run)");
        return QString::fromUtf8(texte.readAllStandardOutput());
    }

    // The row of that operation is written pointed ("x" or "X") in the document.
    bool pointeeDansLeFichier(const char* description) const
    {
        const QString texte = QString::fromUtf8(ReadFile(document));
        // A row matches when it starts the file or follows a newline, has x or X as its first
        // field, and has the description as a whole tab-separated field further on. For example,
        // "X\t02/03/2024\t…\tSalaire\t" matches for "Salaire". The description goes into the
        // pattern as is, so it should hold no regex special characters.
        const QString ligne = QStringLiteral("(^|\\n)[xX]\\t[^\\n]*\\t%1\\t").arg(QLatin1String(description));
        return texte.contains(QRegularExpression(ligne));
    }

    // Chooses the row whose text matches exactly. A fatal assertion here only returns from this
    // helper; the test is marked failed, but the caller goes on.
    static void choisitDans(framework::PopupMenu* menu, const QString& text)
    {
        const int row = static_cast<int>(menu->Rows().indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString();
        menu->SetListIndex(row);
    }

    static void remplace(QLineEdit* field, const QString& text)
    {
        // Focus and select-all make the typed keys replace the old content, as a person retyping
        // the field would.
        field->setFocus();
        field->selectAll();
        // Typed as key events, so the field's own input handling runs, not just a text setter.
        QTest::keyClicks(field, text);
    }

    // A monthly automatic operation "Loyer" on the 15th, 650, added
    // through its list window and entry window.
    void ajouteLoyerMensuel()
    {
        // The ASSERTs here stop only this helper, not the calling command.
        ASSERT_TRUE(choisit(fenetre, MenuItems::OpAutoMois));
        WAutoMois* liste = WAutoMois::Existing();
        ASSERT_TRUE(liste && liste->isVisible());
        clique(liste->Boutonsaisie());
        SaisieAutoMois* saisie = SaisieAutoMois::Existing();
        ASSERT_TRUE(saisie && saisie->isVisible());
        remplace(saisie->FieldJour(), QStringLiteral("15"));
        remplace(saisie->FieldLibelle(), QStringLiteral("Loyer"));
        choisitDans(saisie->MenuType(), QStringLiteral("Virement"));
        choisitDans(saisie->MenuCategorie(), QStringLiteral("Maison"));
        remplace(saisie->FieldDebit(), QStringLiteral("650"));
        clique(saisie->PushButton1());
        // PushButton1 validates the entry; an error sheet here means the fields were refused, and
        // its text is shown with the failure.
        ASSERT_TRUE(sansErreur()) << erreurAffichee().toStdString();
        EXPECT_FALSE(saisie->isVisible());
        // The account starts with no monthly operations, so exactly one is listed.
        EXPECT_EQ(liste->ListOperation.ListCount(), 1);
    }

    QString document;
    Fenetre1* fenetre = nullptr;
};

// Each nom becomes the name suffix of its test instance, so names must be unique and made of
// letters, digits or underscores.
const Commande commandes[] = {
    {"BoutonSaisie",
     [](ProgramCommands&, Fenetre1& f) {
         clique(f.Boutonsaisie());
         // qobject_cast gives null when there is no entry window or it is of another class; the
         // assertion reports either case.
         auto* saisie = qobject_cast<wSaisie*>(f.myWsaisie.data());
         ASSERT_TRUE(saisie && saisie->isVisible());
         EXPECT_TRUE(saisie->FieldLibelle()->Text().isEmpty());
     }},
    {"BoutonModif",
     [](ProgramCommands&, Fenetre1& f) {
         // Row 1 is Salaire, so the entry window opens on it, with its 2100 credit.
         ProgramTest::cliqueLigne(f.ListOperationView(), 1);
         clique(f.ButtonModif());
         auto* saisie = qobject_cast<wSaisie*>(f.myWsaisie.data());
         ASSERT_TRUE(saisie && saisie->isVisible());
         EXPECT_EQ(saisie->FieldLibelle()->Text(), "Salaire");
         EXPECT_EQ(saisie->FieldCredit()->text(), ProgramTest::montant(2100));
     }},
    {"BoutonPointage",
     [](ProgramCommands&, Fenetre1& f) {
         ProgramTest::cliqueLigne(f.ListOperationView(), 0);
         clique(f.ButtonPointage());
         // Pointing from the window writes a lowercase "x"; the bank balance becomes 3100 − 7,80 =
         // 3092,20.
         EXPECT_EQ(f.account().ListOperation.Cell(0, Compte::ColPointage), "x");
         EXPECT_EQ(f.FieldSoldeBanqueEdit()->text(), ProgramTest::montant(3100 - 7.8));
     }},
    {"BoutonSupprimer",
     [](ProgramCommands& t, Fenetre1& f) {
         ProgramTest::cliqueLigne(f.ListOperationView(), 2);
         // The answer is set before the click, because the confirmation sheet appears modally
         // during it. Save confirms, and row 2 (Essence) is removed.
         t.repondra<Suppression>([](Suppression& sheet) { return sheet.Save(); });
         clique(f.ButtonSup());
         EXPECT_EQ(t.descriptions(), QStringList({"Boulangerie", "Salaire"}));
     }},
    {"EffacerAnnule",
     [](ProgramCommands& t, Fenetre1& f) {
         ProgramTest::cliqueLigne(f.ListOperationView(), 0);
         // Cancel leaves all three rows. The menu item is still enabled, so choisit returns true.
         t.repondra<Suppression>([](Suppression& sheet) { return sheet.Cancel(); });
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::EditClear));
         EXPECT_EQ(f.account().ListOperation.ListCount(), 3);
     }},
    {"BoutonChercher",
     [](ProgramCommands&, Fenetre1& f) {
         clique(f.ButtonChercher());
         DialChercher* palette = framework::SharedWindow<DialChercher>::Existing();
         ASSERT_TRUE(palette && palette->isVisible());
         active(palette);
         // "ess" matches only Essence, at row 2; Return confirms the search and closes the
         // palette.
         tape(palette, QStringLiteral("ess"));
         touche(palette, Qt::Key_Return);
         EXPECT_EQ(f.account().ListOperation.ListIndex(), 2);
         EXPECT_FALSE(palette->isVisible());
     }},
    {"ChercherPuisChercherEncore",
     [](ProgramCommands&, Fenetre1& f) {
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::EditionChercher));
         DialChercher* palette = framework::SharedWindow<DialChercher>::Existing();
         ASSERT_TRUE(palette && palette->isVisible());
         active(palette);
         // "alai" matches only Salaire (row 1). Ctrl+G then searches again from there, finds no
         // other match, and the selection stays on 1.
         tape(palette, QStringLiteral("alai"));
         clique(palette->PushButton1());
         EXPECT_EQ(f.account().ListOperation.ListIndex(), 1) << "Salaire";
         active(&f);
         touche(&f, Qt::Key_G, Qt::ControlModifier);
         EXPECT_EQ(f.account().ListOperation.ListIndex(), 1) << "no other row holds it";
     }},
    {"BoutonImprimer",
     [](ProgramCommands& t, Fenetre1& f) {
         const QString pages = t.imprimeEnPdf([&f] { clique(f.BoutonPrint()); });
         for (const char* description : {"Boulangerie", "Salaire", "Essence"})
             EXPECT_TRUE(pages.contains(QLatin1String(description))) << description;
     }},
    {"Imprimer",
     [](ProgramCommands& t, Fenetre1& f) {
         // Printing the whole register also prints the document's name.
         const QString pages = t.imprimeEnPdf([&f] { EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::FilePrint)); });
         EXPECT_TRUE(pages.contains("Petit compte")) << pages.toStdString();
         EXPECT_TRUE(pages.contains("Essence"));
     }},
    {"ImprimerLaSelection",
     [](ProgramCommands& t, Fenetre1& f) {
         // Disabled while one row or none is selected. Clicking row 0 and then Ctrl-clicking row 2
         // selects two rows, leaving Salaire out of the printout.
         EXPECT_FALSE(ProgramTest::choisit(&f, MenuItems::FilePrintSelect)) << "disabled with one row or none";
         ProgramTest::cliqueLigne(f.ListOperationView(), 0);
         ProgramTest::cliqueLigne(f.ListOperationView(), 2, Qt::ControlModifier);
         const QString pages = t.imprimeEnPdf(
             [&f] { EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::FilePrintSelect)); });
         EXPECT_TRUE(pages.contains("Boulangerie") && pages.contains("Essence"));
         EXPECT_FALSE(pages.contains("Salaire"));
     }},
    {"FormatImpression",
     [](ProgramCommands&, Fenetre1& f) {
         // Stands in for the page setup dialog: the layout is turned to landscape and accepted,
         // and the window keeps it in PageSetup.
         PrintDialogs::SetPageSetupAnswer([](QPageLayout& layout) {
             layout.setOrientation(QPageLayout::Landscape);
             return true;
         });
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::FilePrintSetup));
         EXPECT_EQ(f.PageSetup.orientation(), QPageLayout::Landscape);
     }},
    {"ExporterPuisImporter",
     [](ProgramCommands& t, Fenetre1& f) {
         const QString echange = t.dossier.filePath("echange.txt");
         framework::FileDialogs::SetSaveAnswer([echange](const QString&, const QString&) { return echange; });
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::FileExporter));
         // The export writes one line per operation (3 lines) and does not mark the account
         // modified. Importing the same file appends those three rows (3 + 3 = 6) and does mark
         // it.
         EXPECT_EQ(ReadFile(echange).count('\n'), 3);
         EXPECT_FALSE(f.account().bmodif);
         framework::FileDialogs::SetOpenAnswer([echange](const QString&, const QString&) { return echange; });
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::FileImport));
         EXPECT_EQ(f.account().ListOperation.ListCount(), 6);
         EXPECT_TRUE(f.account().bmodif);
     }},
    {"EnregistrerSous",
     [](ProgramCommands& t, Fenetre1& f) {
         const QString copie = t.dossier.filePath("Copie.tvl");
         framework::FileDialogs::SetSaveAnswer([copie](const QString&, const QString&) { return copie; });
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::SaveAs));
         // Lets queued events run before the copy and the window title are checked.
         QCoreApplication::processEvents();
         EXPECT_TRUE(ReadFile(copie).contains("\tEssence\t"));
         // The window now carries the copy's name, so later saves go to the copy.
         EXPECT_EQ(f.Title(), "Copie.tvl — Tarvelin");
     }},
    {"EnregistrerApresPointage",
     [](ProgramCommands& t, Fenetre1& f) {
         // Pointing Essence marks the account modified; FileSave clears that and writes the mark,
         // which pointeeDansLeFichier then finds.
         ProgramTest::cliqueLigne(f.ListOperationView(), 2);
         clique(f.ButtonPointage());
         EXPECT_TRUE(f.account().bmodif);
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::FileSave));
         EXPECT_FALSE(f.account().bmodif);
         EXPECT_TRUE(t.pointeeDansLeFichier("Essence"));
     }},
    {"CalculDesSoldes",
     [](ProgramCommands&, Fenetre1& f) {
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::CalculSoldes));
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::CalculSoldeBanque));
         // Row 2 holds 1000 − 7,80 + 2100 − 60 = 3032,20; the bank balance counts only the pointed
         // Salaire: 3100.
         EXPECT_EQ(f.account().ListOperation.Cell(2, Compte::ColSolde), ProgramTest::montant(1000 - 7.8 + 2100 - 60));
         EXPECT_EQ(f.FieldSoldeBanqueEdit()->text(), ProgramTest::montant(3100));
     }},
    {"Statistiques",
     [](ProgramCommands& t, Fenetre1& f) {
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::CalculStatistiques));
         DialStat* periode = framework::SharedWindow<DialStat>::Existing();
         ASSERT_TRUE(periode && periode->isVisible());
         // The period 1/3/2024 to 31/3/2024 covers all three operations.
         t.choisitDans(periode->PopJourDeb(), "1");
         t.choisitDans(periode->PopMoisDeb(), "3");
         t.choisitDans(periode->PopAnneeDeb(), "2024");
         t.choisitDans(periode->PopJourFin(), "31");
         t.choisitDans(periode->PopMoisFin(), "3");
         t.choisitDans(periode->PopAnneeFin(), "2024");
         clique(periode->PushButton1());
         WStatResult* resultat = framework::SharedWindow<WStatResult>::Existing();
         ASSERT_TRUE(resultat && resultat->isVisible());
         EXPECT_FALSE(periode->isVisible());
         // Every category of the settings, then the other codes and the totals.
         EXPECT_EQ(resultat->ListResultat.ListCount(), routines::NbCategories + 2);
         EXPECT_EQ(resultat->ListResultat.Cell(2, 0), "Voiture");
         EXPECT_EQ(resultat->ListResultat.Cell(2, 1), ProgramTest::montant(60));
         // Debits 7,80 + 60 = 67,80; the only credit is the 2100 Salaire.
         EXPECT_DOUBLE_EQ(resultat->TotalDebit, 67.8);
         EXPECT_DOUBLE_EQ(resultat->TotalCredit, 2100);
         ProgramTest::cliqueLigne(resultat->ListResultatView(), 0);
         clique(resultat->BtnDetail());
         DetailStat* detail = framework::SharedWindow<DetailStat>::Existing();
         EXPECT_TRUE(detail && detail->isVisible());
     }},
    {"Budget",
     [](ProgramCommands& t, Fenetre1& f) {
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::CalculBudget));
         WBudget* budget = framework::SharedWindow<WBudget>::Existing();
         ASSERT_TRUE(budget && budget->isVisible());
         int voiture = -1;
         // The category is found by name, so the test does not depend on the order of the
         // settings' categories.
         for (int row = 0; row < budget->ListCategories.ListCount(); ++row) {
             if (budget->ListCategories.Cell(row, 0) == "Voiture")
                 voiture = row;
         }
         ASSERT_GE(voiture, 0);
         ProgramTest::cliqueLigne(budget->ListCategoriesView(), voiture);
         // The monthly amount is applied to the selected category by ButBudgetModif. PushButton1
         // then closes the window and stores the budget in the account, which marks it modified.
         t.remplace(budget->efMensuel(), "100");
         clique(budget->ButBudgetModif());
         clique(budget->PushButton1());
         EXPECT_FALSE(budget->isVisible());
         EXPECT_TRUE(f.account().ListeBudget().join(u'|').contains("Voiture\t"))
             << f.account().ListeBudget().join(u'|').toStdString();
         EXPECT_TRUE(f.account().bmodif);
     }},
    {"OperationsAutomatiquesMensuelles",
     [](ProgramCommands& t, Fenetre1& f) {
         t.ajouteLoyerMensuel();
         // The account's list of monthly operations holds the description in column 3.
         EXPECT_EQ(f.account().FieldOpAutoMois().ListCount(), 1);
         EXPECT_EQ(f.account().FieldOpAutoMois().Cell(0, 3), "Loyer");
         EXPECT_TRUE(f.account().bmodif);
     }},
    {"OperationsAutomatiquesAnnuelles",
     [](ProgramCommands& t, Fenetre1& f) {
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::OpAutoAnnee));
         WAutoAnnee* liste = WAutoAnnee::Existing();
         ASSERT_TRUE(liste && liste->isVisible());
         clique(liste->Boutonsaisie());
         SaisieAutoAnnee* saisie = SaisieAutoAnnee::Existing();
         ASSERT_TRUE(saisie && saisie->isVisible());
         t.remplace(saisie->FieldJour(), "10");
         t.remplace(saisie->FieldLibelle(), "Assurance");
         t.choisitDans(saisie->MenuCategorie(), "Voiture");
         t.remplace(saisie->FieldDebit(), "300");
         // Toggles month box 6; the list then shows the day 10 and month "06" as DateMarquee
         // formats them.
         clique(saisie->cb(6));
         clique(saisie->PushButton1());
         ASSERT_TRUE(ProgramTest::sansErreur()) << ProgramTest::erreurAffichee().toStdString();
         EXPECT_EQ(liste->ListOperation.ListCount(), 1);
         EXPECT_EQ(f.account().FieldOpAutoAnnee().ListCount(), 1);
         EXPECT_EQ(WAutoAnnee::DateMarquee("10", "06"), liste->ListOperation.Cell(0, 1));
     }},
    {"OperationsAutomatiquesDuesALaReouverture",
     [](ProgramCommands& t, Fenetre1& f) {
         t.ajouteLoyerMensuel();
         active(&f);
         // Ctrl+S saves the Loyer operation and Ctrl+W closes the window. flushDeletes deletes it,
         // so only the reopened window counts below.
         touche(&f, Qt::Key_S, Qt::ControlModifier);
         touche(&f, Qt::Key_W, Qt::ControlModifier);
         guitest::flushDeletes();
         // Two months later.
         framework::Clock::SetTodaySource([] { return QDate(2024, 5, 7); });
         framework::FileDialogs::SetOpenAnswer([&t](const QString&, const QString&) { return t.document; });
         // No register is open, so Ctrl+O goes to the application's own window; the open dialog
         // answers with the saved document.
         active(t.capp->OwnWindow());
         touche(t.capp->OwnWindow(), Qt::Key_O, Qt::ControlModifier);
         QCoreApplication::processEvents();
         // The question stands in front of the account it is about.
         ASSERT_EQ(ProgramTest::registres().size(), 1);
         Fenetre1* relu = ProgramTest::registres().first();
         EcritOpAutosDial* question = EcritOpAutosDial::EcritOpAutosDialDe(*relu);
         ASSERT_TRUE(question->isVisible());
         // The question is aligned on the window's top, and its horizontal centre matches the
         // window's.
         EXPECT_EQ(question->Top(), relu->Top()) << "on the account's window, where its document put it";
         EXPECT_EQ(question->Left() + question->Width() / 2, relu->Left() + relu->Width() / 2);
         // Accepting adds two Loyer rows (3 + 2 = 5), the last dated 15/05/2024, and moves
         // gDateAuto to 202405.
         clique(question->PushButton1());
         EXPECT_FALSE(question->isVisible());
         EXPECT_EQ(relu->account().ListOperation.ListCount(), 5);
         EXPECT_EQ(relu->account().ListOperation.Cell(4, Compte::ColDate), "15/05/2024");
         EXPECT_EQ(relu->account().gDateAuto(), 202405);
     }},
    {"Preferences",
     [](ProgramCommands& t, Fenetre1& f) {
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::OptPrefs));
         Preferences* preferences = framework::SharedWindow<Preferences>::Existing();
         ASSERT_TRUE(preferences && preferences->isVisible());
         // Types "Especes" and adds it as a type. OK closes and destroys the shared Preferences
         // window, so Existing() becomes null.
         t.remplace(preferences->EditTypes(), "Especes");
         clique(preferences->ButTypeNew());
         clique(preferences->ButtonOK());
         EXPECT_EQ(framework::SharedWindow<Preferences>::Existing(), nullptr);
         EXPECT_TRUE(routines::ListeNature.contains("Especes"));
         // The entry window offers it at once.
         clique(f.Boutonsaisie());
         auto* saisie = qobject_cast<wSaisie*>(f.myWsaisie.data());
         ASSERT_TRUE(saisie);
         EXPECT_TRUE(saisie->MenuType()->Rows().contains("Especes"));
     }},
    {"APropos",
     [](ProgramCommands&, Fenetre1& f) {
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::AProposTarvelin));
         apropos* fenetre = framework::SharedWindow<apropos>::Existing();
         EXPECT_TRUE(fenetre && fenetre->isVisible());
     }},
    {"NouveauDepuisUnRegistre",
     [](ProgramCommands& t, Fenetre1& f) {
         // Ctrl+N opens an untitled register in front, while the original stays open.
         touche(&f, Qt::Key_N, Qt::ControlModifier);
         Fenetre1* nouveau = t.registre();
         ASSERT_TRUE(nouveau && nouveau != &f);
         EXPECT_EQ(nouveau->Title(), "Sans titre — Tarvelin");
         EXPECT_FALSE(f.IsClosed());
     }},
    {"FermerSansEnregistrer",
     [](ProgramCommands& t, Fenetre1& f) {
         // The file's bytes are kept, so that closing with NoSave can be shown to leave it
         // unchanged.
         const QByteArray avant = ReadFile(t.document);
         ProgramTest::cliqueLigne(f.ListOperationView(), 0);
         clique(f.ButtonPointage());
         // The QPointer becomes null if closing deletes the window, so the check accepts either a
         // deleted window or a closed one.
         const QPointer<Fenetre1> garde = &f;
         t.repondra<SaveChanges>([](SaveChanges& sheet) { return sheet.NoSave(); });
         touche(&f, Qt::Key_W, Qt::ControlModifier);
         guitest::flushDeletes();
         EXPECT_TRUE(!garde || garde->IsClosed());
         EXPECT_EQ(ReadFile(t.document), avant);
     }},
    {"FermerAnnulerPuisEnregistrer",
     [](ProgramCommands& t, Fenetre1& f) {
         ProgramTest::cliqueLigne(f.ListOperationView(), 2);
         clique(f.ButtonPointage());
         // Cancel keeps the window open and still modified. The second close, answered with Save,
         // writes the pointed Essence before closing.
         t.repondra<SaveChanges>([](SaveChanges& sheet) { return sheet.Cancel(); });
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::FileFermer));
         ASSERT_FALSE(f.IsClosed());
         EXPECT_TRUE(f.account().bmodif);
         const QPointer<Fenetre1> garde = &f;
         t.repondra<SaveChanges>([](SaveChanges& sheet) { return sheet.Save(); });
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::FileFermer));
         guitest::flushDeletes();
         EXPECT_TRUE(!garde || garde->IsClosed());
         EXPECT_TRUE(t.pointeeDansLeFichier("Essence"));
     }},
    {"Quitter",
     [](ProgramCommands& t, Fenetre1& f) {
         // An open entry window and an unsaved change are both up when Quit is chosen. NoSave
         // answers the question; afterwards no register is in front and every window in the stack
         // is hidden.
         clique(f.Boutonsaisie());
         ProgramTest::cliqueLigne(f.ListOperationView(), 0);
         clique(f.ButtonPointage());
         t.repondra<SaveChanges>([](SaveChanges& sheet) { return sheet.NoSave(); });
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::FileQuit));
         guitest::flushDeletes();
         EXPECT_EQ(t.registre(), nullptr);
         for (framework::Window* window : framework::Window::Stack())
             EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
     }},
};

TEST_P(ProgramCommands, RunsAndShowsItsOutcome)
{
    // Runs one command against the window opened in SetUp. Any error sheet left up afterwards
    // fails the test, with its text.
    GetParam().essai(*this, *fenetre);
    EXPECT_TRUE(sansErreur()) << erreurAffichee().toStdString();
}

// The name generator uses nom, so each command shows up as
// Registre/ProgramCommands.RunsAndShowsItsOutcome/<nom>.
INSTANTIATE_TEST_SUITE_P(Registre, ProgramCommands, ::testing::ValuesIn(commandes),
                         [](const ::testing::TestParamInfo<Commande>& test) { return std::string(test.param.nom); });

} // namespace
} // namespace program_test
