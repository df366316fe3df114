#include "exchange/ExchangeCommands.h"
#include "exchange/ExchangeMessages.h"
#include "framework/core/TextInputStream.h"
#include "framework/gui/PrintDialogs.h"
#include "framework/gui/ProgressWindow.h"
#include "register_window/CouleursLignes.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/register_window/FenetreFixture.h"
#include "tests/support/ProgressSteps.h"
#include "tests/support/RegisterRows.h"
#include "tests/support/RegistreDeTest.h"
#include "text/ErreursTexts.h"
#include "text/mFenetre1.h"

#include <QApplication>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>

using namespace test_support;

namespace {

// The register window's import, export and print commands, through its
// menu handlers and print button, with the dialogs answered by the test.
class ExchangeCommandsTest : public FenetreTest
{
protected:
    void SetUp() override
    {
        FenetreTest::SetUp();
        ExchangeCommands::Install();
        fenetre = nouvelle();
        remplit(fenetre->account(), {{"01/03/2024", "x", "un", 10, 0},
                                     {"02/03/2024", " ", "deux", 0, 20},
                                     {"03/03/2024", " ", "trois", 30, 0},
                                     {"04/03/2024", " ", "quatre", 0, 40}});
        fenetre->account().OublieModifications();
    }

    void TearDown() override
    {
        framework::FileDialogs::SetSaveFilterAnswer({});
        framework::ProgressWindow::SetObserver({});
        FenetreTest::TearDown();
    }

    void selectionne(std::initializer_list<int> rows)
    {
        fenetre->account().SelectionneOperation(-1);
        for (int row : rows)
            fenetre->account().ChangeSelection(row, true);
    }

    // The save dialog answers this path and remembers what it was offered.
    void enregistreSous(const QString& path)
    {
        framework::FileDialogs::SetSaveAnswer([this, path](const QString& filter, const QString& suggested) {
            filtreOffert = filtreOffert.isEmpty() ? filter : filtreOffert;
            nomPropose = suggested;
            ++dialogues;
            return path;
        });
    }

    // The save dialog answers name in the test folder under the filter
    // entry that holds pattern, and remembers what it was offered.
    void enregistreSousFiltre(const QString& name, const QString& pattern)
    {
        framework::FileDialogs::SetSaveFilterAnswer([=, this](const framework::FileDialogs::SaveQuestion& question) {
            filtreOffert = question.filter;
            nomPropose = question.suggestedName;
            ++dialogues;
            QString entry;
            for (const QString& candidate : question.filter.split(";;"))
                entry = candidate.contains(pattern) ? candidate : entry;
            return std::pair{dossier.filePath(name), entry};
        });
    }

    Fenetre1* fenetre = nullptr;
    QString filtreOffert;
    QString nomPropose;
    int dialogues = 0;
};

// A row pointed in this window keeps its mark through an export of any
// kind, and with it the colour that tells it; the file holds the mark as
// the row does.
TEST_F(ExchangeCommandsTest, ExportLeavesTheMarksOfRowsPointedInThisWindow)
{
    struct Cas
    {
        const char* name;
        QByteArray start;
    };
    for (const Cas& cas : {Cas{"pointees.txt", "x\t01\t03\t2024\t"}, Cas{"pointees.csv", "\"x\",\"01\",\"03\","},
                           Cas{"pointees.tvl", ""}}) {
        const QString path = dossier.filePath(QString::fromLatin1(cas.name));
        enregistreSous(path);
        EXPECT_FALSE(fenetre->_FileExporter_Action());
        EXPECT_EQ(fenetre->account().ListOperation.Cell(0, Compte::ColPointage), "x") << cas.name;
        EXPECT_EQ(CouleursLignes::Texte(fenetre->account().ListOperation, 0), routines::gColorPointage) << cas.name;
        EXPECT_TRUE(ReadFile(path).startsWith(cas.start)) << cas.name << ": " << ReadFile(path).left(40).toStdString();
        EXPECT_TRUE(erreurs.isEmpty()) << cas.name;
    }
}

TEST_F(ExchangeCommandsTest, EmptyRegisterAsksForNoFile)
{
    Fenetre1* vide = nouvelle();
    enregistreSous(dossier.filePath("vide.txt"));
    EXPECT_FALSE(vide->_FileExporter_Action());
    EXPECT_EQ(dialogues, 0);
    EXPECT_FALSE(QFile::exists(dossier.filePath("vide.txt")));
}

TEST_F(ExchangeCommandsTest, ExportWritesTheSelectionOnlyWhenSeveralRowsAreSelected)
{
    const QString path = dossier.filePath("export.txt");
    enregistreSous(path);
    selectionne({2});
    EXPECT_FALSE(fenetre->_FileExporter_Action());
    EXPECT_EQ(nomPropose, "Sans titre.csv");
    EXPECT_TRUE(filtreOffert.contains("*.tvl") && filtreOffert.contains("*.txt") && filtreOffert.contains("*.csv"))
        << filtreOffert.toStdString();
    EXPECT_EQ(ReadFile(path).count('\n'), 4);

    selectionne({1, 3});
    fenetre->_FileExporter_Action();
    const QList<QByteArray> lines = ReadFile(path).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains("\tdeux\t"));
    EXPECT_TRUE(lines[1].contains("\tquatre\t"));
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_TRUE(erreurs.isEmpty());
}

TEST_F(ExchangeCommandsTest, ExportNameTakesTheSuffixOfTheChosenFilter)
{
    const struct
    {
        const char* name;
        const char* pattern;
        const char* written;
        const char* firstBytes;
    } cases[] = {
        {"sans suffixe", "*.csv", "sans suffixe.csv", "\"x\","},
        {"tabulations", "*.txt", "tabulations.txt", "x\t"},
        {"document", "*.tvl", "document.tvl", "-300"},
        {"garde.csv", "*.txt", "garde.csv", "\"x\","},
    };
    for (const auto& c : cases) {
        enregistreSousFiltre(QString::fromUtf8(c.name), QString::fromLatin1(c.pattern));
        fenetre->_FileExporter_Action();
        EXPECT_TRUE(ReadFile(dossier.filePath(QString::fromUtf8(c.written))).startsWith(c.firstBytes)) << c.name;
        EXPECT_FALSE(QFile::exists(dossier.filePath(QString::fromUtf8(c.name))) && QString(c.name) != c.written)
            << c.name;
    }
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(' ').toStdString();
}

TEST_F(ExchangeCommandsTest, ExportNeverWritesOverAnOpenAccount)
{
    const QString own = dossier.filePath("compte.tvl");
    const QString other = dossier.filePath("autre.tvl");
    ASSERT_TRUE(WriteFile(own, "le compte"));
    ASSERT_TRUE(WriteFile(other, "un autre compte"));
    RegistreDeTest::myFile(fenetre->account()) = own;
    RegistreDeTest::Title(fenetre->account()) = "compte.tvl";
    fenetre->SetTitle("compte.tvl");
    Fenetre1* autre = nouvelle();
    RegistreDeTest::myFile(autre->account()) = other;

    // The account's name typed under the document kind gets its suffix.
    enregistreSousFiltre("compte", "*.tvl");
    fenetre->_FileExporter_Action();
    EXPECT_NE(nomPropose, "compte.tvl");
    enregistreSousFiltre("autre", "*.tvl");
    fenetre->_FileExporter_Action();

    EXPECT_EQ(ReadFile(own), "le compte");
    EXPECT_EQ(ReadFile(other), "un autre compte");
    ASSERT_EQ(erreurs.size(), 2);
    EXPECT_TRUE(erreurs[0].contains("compte.tvl")) << erreurs[0].toStdString();
    EXPECT_TRUE(erreurs[1].contains("autre.tvl")) << erreurs[1].toStdString();
    EXPECT_FALSE(fenetre->account().bmodif);
}

// Entrée in the export dialog as it opens writes an exchange file, never
// asks to write over the account.
TEST_F(ExchangeCommandsTest, DialogsAreTitledAndExportStartsOnTheCsvKind)
{
    const QString own = dossier.filePath("Courant.tvl");
    ASSERT_TRUE(WriteFile(own, "le compte"));
    RegistreDeTest::myFile(fenetre->account()) = own;
    RegistreDeTest::Title(fenetre->account()) = "Courant.tvl";
    fenetre->SetTitle("Courant.tvl");
    framework::FileDialogs::SaveQuestion asked;
    framework::FileDialogs::SetSaveFilterAnswer([&](const framework::FileDialogs::SaveQuestion& question) {
        asked = question;
        return std::pair{dossier.filePath(question.suggestedName), question.selectedEntry};
    });
    fenetre->_FileExporter_Action();
    EXPECT_EQ(asked.title, "Exporter");
    EXPECT_EQ(asked.selectedEntry, "Fichiers CSV (*.csv)");
    EXPECT_TRUE(asked.filter.split(";;").contains(asked.selectedEntry)) << asked.filter.toStdString();
    EXPECT_EQ(asked.suggestedName, "Courant.csv");
    EXPECT_TRUE(ReadFile(dossier.filePath("Courant.csv")).startsWith("\"x\","));
    EXPECT_EQ(ReadFile(own), "le compte");
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(' ').toStdString();

    QString title;
    framework::FileDialogs::SetTitledOpenAnswer([&](const QString&, const QString& shownTitle) {
        title = shownTitle;
        return QString();
    });
    fenetre->_FileImport_Action();
    framework::FileDialogs::SetTitledOpenAnswer({});
    EXPECT_EQ(title, "Importer");
}

TEST_F(ExchangeCommandsTest, CancelledDialogsChangeNothing)
{
    framework::FileDialogs::SetOpenAnswer([](const QString&, const QString&) { return QString(); });
    enregistreSous(QString());
    fenetre->_FileExporter_Action();
    fenetre->_FileImport_Action();
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 4);
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_TRUE(erreurs.isEmpty());
    EXPECT_EQ(fenetre->account().ListOperation.Cell(0, Compte::ColPointage), "x");
}

TEST_F(ExchangeCommandsTest, ImportAppendsTheFileAndMarksTheAccountChanged)
{
    const QString path = dossier.filePath("import.csv");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"X\",\"05\",\"03\",\"2024\",\"CB\",\"March\x8E\",\"Courses\",\"12,50\",\"0,00\",\"845,30\",\n");
    }
    QString filtre;
    framework::FileDialogs::SetOpenAnswer([&](const QString& filter, const QString&) {
        filtre = filter;
        return path;
    });
    EXPECT_FALSE(fenetre->_FileImport_Action());
    EXPECT_TRUE(filtre.contains("*.txt") && filtre.contains("*.csv") && !filtre.contains("*.tvl"))
        << filtre.toStdString();
    EXPECT_TRUE(filtre.endsWith(";;Tous les fichiers (*)")) << filtre.toStdString();
    ASSERT_EQ(fenetre->account().ListOperation.ListCount(), 5);
    EXPECT_EQ(fenetre->account().ListOperation.Cell(4, Compte::ColDescription), "Marché");
    // The balances follow from the register, not from the file's 845,30.
    const double debit = routines::Util2Dble(fenetre->account().ListOperation.Cell(4, Compte::ColDebit));
    EXPECT_EQ(fenetre->account().ListOperation.Cell(4, Compte::ColSolde),
              routines::Dble2Util(123456.78 + 20 + 40 - 10 - 30 - debit));
    EXPECT_EQ(fenetre->account().FieldSoldeBanque(), routines::Dble2Util(123456.78 - 10 - debit));
    EXPECT_TRUE(fenetre->account().bmodif);
}

// The reader's refusal is shown by the command, once, over its window.
TEST_F(ExchangeCommandsTest, RefusedImportIsShownOverTheWindow)
{
    const QString path = dossier.filePath("releve.txt");
    ASSERT_TRUE(WriteFile(path, "X\t05\t03\t2024\tCB\tBoulangerie\tCourses\t4,2O\t\t\n"));
    framework::FileDialogs::SetOpenAnswer([path](const QString&, const QString&) { return path; });
    QList<QObject*> sousLesFenetres;
    Erreurs::SetReporter([&](const QString& message, QObject* window) {
        erreurs.append(message);
        sousLesFenetres.append(window);
    });
    fenetre->_FileImport_Action();
    EXPECT_EQ(erreurs, QStringList{ExchangeMessages::LigneIncorrecte(1, ExchangeMessages::Champ::Debit)});
    EXPECT_EQ(sousLesFenetres, QList<QObject*>{fenetre});
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 4);
}

// What a progress window showed at each step.
// A file of `lines` operations, chosen in the open dialog; steps record the
// progress shown, stopped at the step numbered stopAt (counted from 1).
class LongImportTest : public ExchangeCommandsTest, protected ProgressSteps
{
protected:
    void importe(qint64 lines, int stopAt = 0)
    {
        const QString path = dossier.filePath("long.txt");
        ASSERT_TRUE(WriteFile(path, QByteArray("x\t05\t03\t2024\tCB\tLigne\tDivers\t1,00\t\t\n").repeated(lines)));
        framework::FileDialogs::SetOpenAnswer([path](const QString&, const QString&) { return path; });
        observe(stopAt);
        fenetre->_FileImport_Action();
    }
};

// The steps of the adding: each tenth of the rows made ready, then the rows
// added, before the balances.
constexpr int kEtapesAjout = 11;

TEST_F(LongImportTest, LongFileShowsTheLinesReadThenTheAddingWithAnnuler)
{
    const qint64 lines = ExchangeCommands::LignesImportSansProgression;
    importe(lines);
    ASSERT_EQ(fenetre->account().ListOperation.ListCount(), 4 + lines);
    ASSERT_EQ(etapes.size(), 100 + kEtapesAjout) << "every hundredth of the file, then the adding";
    // The counts grouped as the amounts are.
    ASSERT_EQ(lines, 30000);
    const QString groupe = QLocale().groupSeparator();
    EXPECT_EQ(etapes.first().text, QStringLiteral("Importation… ligne 1 sur 30") + groupe + QStringLiteral("000"));
    EXPECT_EQ(etapes.at(99).text, QStringLiteral("Importation… ligne 29") + groupe + QStringLiteral("701 sur 30")
                                      + groupe + QStringLiteral("000"));
    EXPECT_TRUE(etapes.first().cancel);
    for (qsizetype etape = 100; etape < etapes.size(); ++etape) {
        EXPECT_EQ(etapes.at(etape).text, QStringLiteral("Importation… ajout des opérations au registre"));
        EXPECT_TRUE(etapes.at(etape).cancel) << "the adding stops too, the account left as it was";
    }
    EXPECT_TRUE(fenetre->account().bmodif);
    EXPECT_TRUE(fenetre->account().Descriptions().Texts().contains("Ligne"));
    EXPECT_TRUE(erreurs.isEmpty());
}

// Annuler at any step of the adding, the rows already added to the register
// at the last one, leaves the account as it was: its rows, balances,
// descriptions and unchanged state.
TEST_F(LongImportTest, AnnulerAtEveryStepOfTheAddingLeavesTheAccountAsItWas)
{
    const Compte& compte = fenetre->account();
    const QStringList rows = lignes(compte);
    const QStringList descriptions = compte.Descriptions().Texts();
    const QString soldeBanque = compte.FieldSoldeBanque();
    for (int stopAt = 101; stopAt <= 100 + kEtapesAjout; ++stopAt) {
        SCOPED_TRACE(stopAt);
        etapes.clear();
        importe(ExchangeCommands::LignesImportSansProgression, stopAt);
        EXPECT_EQ(etapes.size(), stopAt) << "nothing shown once stopped";
        EXPECT_EQ(lignes(compte), rows);
        EXPECT_EQ(compte.Descriptions().Texts(), descriptions);
        EXPECT_EQ(compte.FieldSoldeBanque(), soldeBanque);
        EXPECT_FALSE(compte.bmodif);
        EXPECT_TRUE(erreurs.isEmpty());
    }
    etapes.clear();
    importe(ExchangeCommands::LignesImportSansProgression);
    EXPECT_EQ(compte.ListOperation.ListCount(), 4 + ExchangeCommands::LignesImportSansProgression)
        << "an import after them adds every row";
}

TEST_F(LongImportTest, ShorterFileShowsNothing)
{
    importe(ExchangeCommands::LignesImportSansProgression - 1);
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 4 + ExchangeCommands::LignesImportSansProgression - 1);
    EXPECT_TRUE(etapes.isEmpty());
}

TEST_F(LongImportTest, StoppedImportLeavesTheAccountAsItWas)
{
    importe(ExchangeCommands::LignesImportSansProgression, 2);
    EXPECT_EQ(etapes.size(), 2) << "the reading goes no further once stopped";
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 4);
    EXPECT_EQ(fenetre->account().ListOperation.Cell(3, Compte::ColDescription), "quatre");
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_TRUE(erreurs.isEmpty()) << "stopping is no error";
}

TEST_F(LongImportTest, AnnulerAtTheLastStepStillStopsTheImport)
{
    importe(ExchangeCommands::LignesImportSansProgression, 100);
    EXPECT_EQ(etapes.size(), 100) << "Annuler at the last step of the reading";
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 4);
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_TRUE(erreurs.isEmpty());
}

// The click on Annuler comes in while the lines after the last step are
// read: it is still the reading it stops, not lost under the adding.
TEST_F(LongImportTest, AnnulerPressedAfterTheLastStepStillStopsTheImport)
{
    const QString path = dossier.filePath("long.txt");
    const qint64 lines = ExchangeCommands::LignesImportSansProgression;
    ASSERT_TRUE(WriteFile(path, QByteArray("x\t05\t03\t2024\tCB\tLigne\tDivers\t1,00\t\t\n").repeated(lines)));
    framework::FileDialogs::SetOpenAnswer([path](const QString&, const QString&) { return path; });
    int steps = 0;
    framework::ProgressWindow::SetObserver([&steps](framework::ProgressWindow&, int) {
        if (++steps != 100)
            return;
        QMetaObject::invokeMethod(qApp, &ProgressSteps::clickAnnuler, Qt::QueuedConnection);
    });
    fenetre->_FileImport_Action();
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 4);
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_TRUE(erreurs.isEmpty());
}

TEST_F(ExchangeCommandsTest, PrintCommandsUseTheWindowPageSetup)
{
    QList<QPageLayout> vues;
    QList<std::pair<int, int>> plages;
    PrintDialogs::SetPageSetupAnswer([](QPageLayout& layout) {
        layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                             QPageLayout::Millimeter);
        return true;
    });
    const QString pdf = dossier.filePath("fenetre.pdf");
    PrintDialogs::SetPrintAnswer([&](QPrinter& printer) {
        vues << printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    EXPECT_FALSE(fenetre->_FilePrintSetup_Action());
    EXPECT_EQ(fenetre->PageSetup.pageSize().id(), QPageSize::Letter);
    EXPECT_FALSE(fenetre->_FilePrint_Action());
    ASSERT_EQ(vues.size(), 1);
    EXPECT_EQ(vues[0].pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(vues[0].orientation(), QPageLayout::Landscape);

    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(page.contains("Sans titre"));
    EXPECT_TRUE(page.contains(mFenetre1::soldebanque()));
    for (const char* description : {"un", "deux", "trois", "quatre"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(" %1 ").arg(description))) << description;

    selectionne({1, 2});
    fenetre->BoutonPrint_Action();
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString selection = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_FALSE(selection.contains(mFenetre1::soldebanque()));
    EXPECT_TRUE(selection.contains(" deux ") && selection.contains(" trois "));
    EXPECT_FALSE(selection.contains(" un ") || selection.contains(" quatre "));
}

} // namespace
