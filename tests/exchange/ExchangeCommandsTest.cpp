#include "exchange/ExchangeCommands.h"
#include "exchange/ExchangeImport.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/FeuilleLecture.h"
#include "exchange/ImportProgress.h"
#include "framework/core/TextInputStream.h"
#include "framework/gui/Label.h"
#include "framework/gui/PrintDialogs.h"
#include "framework/gui/ProgressWindow.h"
#include "framework/gui/PushButton.h"
#include "register_window/CouleursLignes.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/register_window/FenetreFixture.h"
#include "tests/support/Patience.h"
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
#include <QSet>
#include <QTest>
#include <QTimer>
#include <optional>
#include <set>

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
        fenetre = fenetreDeQuatreOperations();
    }

    // A new register window of four saved operations, one of them pointed.
    Fenetre1* fenetreDeQuatreOperations()
    {
        Fenetre1* nouvelleFenetre = nouvelle();
        remplit(nouvelleFenetre->account(), {{"01/03/2024", "x", "un", 10, 0},
                                             {"02/03/2024", " ", "deux", 0, 20},
                                             {"03/03/2024", " ", "trois", 30, 0},
                                             {"04/03/2024", " ", "quatre", 0, 40}});
        nouvelleFenetre->account().OublieModifications();
        return nouvelleFenetre;
    }

    void TearDown() override
    {
        framework::FileDialogs::SetSaveFilterAnswer({});
        framework::ProgressWindow::SetObserver({});
        FeuilleLecture::SetAnswer({});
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

// A file whose two readings are as likely: « ½ » of Windows-1252 or « œ »
// of ISO-8859-15, each alone between spaces. The user is asked in a sheet
// that shows the line in each reading; Annuler adds nothing.
TEST_F(ExchangeCommandsTest, CloseReadingsAreAskedAndAnnulerAddsNothing)
{
    const QString path = dossier.filePath("abonnement.csv");
    ASSERT_TRUE(
        WriteFile(path,
                  "\"X\",\"05\",\"03\",\"2024\",\"CB\",\"ABONNEMENT \xBD TARIF\",\"Transports\",\"37,60\","
                  "\"\",\"\",\r\n"
                  "\"X\",\"06\",\"03\",\"2024\",\"CB\",\"CARTE NAVIGO\",\"Transports\",\"86,40\",\"\",\"\",\r\n"));
    framework::FileDialogs::SetOpenAnswer([&](const QString&, const QString&) { return path; });
    const struct
    {
        const char* answer;
        std::optional<ExchangeText::Encoding> chosen;
        QString description;
    } cases[] = {
        {"Windows-1252", ExchangeText::Encoding::Windows1252, QStringLiteral("ABONNEMENT ½ TARIF")},
        {"ISO-8859-15", ExchangeText::Encoding::Iso885915, QStringLiteral("ABONNEMENT œ TARIF")},
        {"Annuler", std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        std::optional<FeuilleLecture::Question> asked;
        FeuilleLecture::SetAnswer([&](const FeuilleLecture::Question& question) {
            asked = question;
            return c.chosen;
        });
        fenetre->_FileImport_Action();
        ASSERT_TRUE(asked.has_value()) << c.answer;
        EXPECT_EQ(std::set({asked->likelier, asked->rival}),
                  std::set({ExchangeText::Encoding::Windows1252, ExchangeText::Encoding::Iso885915}));
        // Only the line that differs is shown, in each reading.
        ASSERT_EQ(asked->lines.size(), 1) << c.answer;
        const bool windowsFirst = asked->likelier == ExchangeText::Encoding::Windows1252;
        const QString windows = windowsFirst ? asked->lines[0].first : asked->lines[0].second;
        const QString iso = windowsFirst ? asked->lines[0].second : asked->lines[0].first;
        EXPECT_TRUE(windows.contains(QStringLiteral("ABONNEMENT ½ TARIF"))) << windows.toStdString();
        EXPECT_TRUE(iso.contains(QStringLiteral("ABONNEMENT œ TARIF"))) << iso.toStdString();
        EXPECT_TRUE(erreurs.isEmpty()) << c.answer;
        if (!c.chosen) {
            EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 4);
            EXPECT_FALSE(fenetre->account().bmodif);
            continue;
        }
        ASSERT_EQ(fenetre->account().ListOperation.ListCount(), 6) << c.answer;
        EXPECT_EQ(fenetre->account().ListOperation.Cell(4, Compte::ColDescription), c.description);
        EXPECT_EQ(fenetre->account().ListOperation.Cell(5, Compte::ColDescription), "CARTE NAVIGO");
        for (int row = 5; row >= 4; --row)
            RegistreDeTest::Liste(fenetre->account()).RemoveRow(row);
        fenetre->account().OublieModifications();
    }
}

// The sheet itself: named by its question for a screen reader, each
// reading's lines named by their reading, Return reads the file in the
// likelier reading and Escape cancels.
TEST_F(ExchangeCommandsTest, ReadingSheetAnswersReturnAndEscape)
{
    const QString path = dossier.filePath("abonnement.txt");
    ASSERT_TRUE(WriteFile(path, "X\t05\t03\t2024\tCB\tABONNEMENT \xBD TARIF\tTransports\t37,60\t\t\t\r\n"));
    framework::FileDialogs::SetOpenAnswer([&](const QString&, const QString&) { return path; });
    const auto shownSheet = [] {
        FeuilleLecture* sheet = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<FeuilleLecture*>(window);
            sheet = shown && shown->isVisible() ? shown : sheet;
        }
        return sheet;
    };
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        QStringList names;
        // Keys that leave the sheet up would wait for ever: it is cancelled.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the reading sheet was still up after " << (key == Qt::Key_Escape ? "Escape" : "Return");
            if (FeuilleLecture* sheet = shownSheet())
                sheet->Cancel()->click();
        });
        guard.start(test_support::Patience);
        // The sheet shows once the file is read: the answer waits for it.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            FeuilleLecture* sheet = shownSheet();
            if (!sheet)
                return;
            watch.stop();
            names << sheet->accessibleName() << sheet->LikelierLines()->accessibleName()
                  << sheet->RivalLines()->accessibleName() << sheet->ReadLikelier()->text()
                  << sheet->ReadRival()->text();
            EXPECT_TRUE(sheet->ReadLikelier()->IsDefault());
            EXPECT_TRUE(sheet->Cancel()->IsCancel());
            QTest::keyClick(sheet->windowHandle(), key);
        });
        watch.start(10);
        fenetre->_FileImport_Action();
        guard.stop();
        ASSERT_EQ(names.size(), 5);
        EXPECT_EQ(names[0], ExchangeMessages::QuestionLecture());
        EXPECT_TRUE(names[0].contains(QStringLiteral("deux façons")));
        EXPECT_EQ(QSet<QString>({names[1], names[2]}), QSet<QString>({QStringLiteral("Lu en Windows-1252\u00A0:"),
                                                                      QStringLiteral("Lu en ISO-8859-15\u00A0:")}));
        EXPECT_EQ(names[3], names[1] == QStringLiteral("Lu en Windows-1252\u00A0:") ? "Lire en Windows-1252"
                                                                                    : "Lire en ISO-8859-15");
        EXPECT_EQ(fenetre->account().ListOperation.ListCount(), key == Qt::Key_Escape ? 4 : 5);
    }
}

// A bank statement of `lines` operations with distinct descriptions, chosen
// in the open dialog; steps record the progress shown, Annuler pressed at
// the step numbered stopAt (counted from 1).
class LongImportTest : public ExchangeCommandsTest, protected ProgressSteps
{
protected:
    static QByteArray releve(qint64 lines)
    {
        QByteArray bytes;
        for (qint64 line = 0; line < lines; ++line) {
            bytes += "x\t" + QByteArray::number(line % 28 + 1).rightJustified(2, '0') + "\t03\t2024\tCB\t"
                     + "CARTE X4521 BOULANGERIE N" + QByteArray::number(line) + "\tAlimentation\t"
                     + QByteArray::number(line % 90 + 1) + ",50\t\t\n";
        }
        return bytes;
    }

    void importe(const QByteArray& bytes, int stopAt = 0)
    {
        const QString path = dossier.filePath("releve.txt");
        ASSERT_TRUE(WriteFile(path, bytes));
        framework::FileDialogs::SetOpenAnswer([path](const QString&, const QString&) { return path; });
        observe(stopAt);
        fenetre->_FileImport_Action();
    }

    // The stage a step's text tells.
    static int stage(const QString& text)
    {
        const QStringList starts = {ExchangeMessages::ImportationLecture(), ExchangeMessages::ImportationDecodage(),
                                    ExchangeMessages::ImportationComptage(),
                                    ExchangeMessages::ImportationLigne(1, 2).section(u' ', 0, 1),
                                    ExchangeMessages::ImportationAjout()};
        for (qsizetype index = 0; index < starts.size(); ++index) {
            if (text.startsWith(starts[index]))
                return int(index);
        }
        return -1;
    }

    // The bar's steps of each stage, checked to come in order with Annuler
    // and never to go back.
    std::array<QList<int>, 5> barsByStage() const
    {
        std::array<QList<int>, 5> bars;
        int previous = 0;
        for (const Etape& etape : std::as_const(etapes)) {
            const int at = stage(etape.text);
            EXPECT_GE(at, previous) << etape.text.toStdString() << ": the stages come in order";
            previous = qMax(at, 0);
            EXPECT_TRUE(etape.cancel) << etape.text.toStdString();
            EXPECT_TRUE(bars[size_t(previous)].isEmpty() || etape.bar >= bars[size_t(previous)].back())
                << etape.text.toStdString() << " at " << etape.bar << ": the bar never goes back";
            bars[size_t(previous)] << etape.bar;
        }
        return bars;
    }

    // The account as the window holds it: its rows, descriptions, bank
    // balance and unchanged state.
    QStringList etat() const
    {
        const Compte& compte = fenetre->account();
        return lignes(compte) + compte.Descriptions().Texts()
               + QStringList{compte.FieldSoldeBanque(), compte.bmodif ? "modifié" : "intact"};
    }
};

// The window shows from the first byte read to the last row added, every
// stage in turn moving the one bar, with Annuler in each.
TEST_F(LongImportTest, LongFileShowsEveryStageFromTheFirstByteWithAnnuler)
{
    const QByteArray bytes = releve(30'000);
    ASSERT_GE(bytes.size(), ImportProgress::OctetsSansProgression);
    importe(bytes);
    ASSERT_EQ(fenetre->account().ListOperation.ListCount(), 4 + 30'000);
    EXPECT_TRUE(erreurs.isEmpty());
    ASSERT_FALSE(etapes.isEmpty());
    EXPECT_EQ(etapes.first().text, ExchangeMessages::ImportationLecture());
    EXPECT_EQ(etapes.first().bar, 0);
    const std::array<QList<int>, 5> bars = barsByStage();
    for (size_t at = 0; at < bars.size(); ++at) {
        ASSERT_GE(bars[at].size(), 2) << "stage " << at;
        EXPECT_LT(bars[at].front(), bars[at].back()) << "stage " << at << " moves the bar";
        EXPECT_LT(bars[at].back(), ImportProgress::Etapes) << "stage " << at << " never sits at the end";
    }
    // The first line shows where counting ended: at 130 of the 1000 steps,
    // after reading (20), decoding (80) and counting (30).
    const QString groupe = QLocale().groupSeparator();
    EXPECT_TRUE(etapes.contains(
        Etape{QStringLiteral("Importation… ligne 1 sur 30") + groupe + QStringLiteral("000"), true, 130}));
    EXPECT_TRUE(fenetre->account().bmodif);
    EXPECT_TRUE(fenetre->account().Descriptions().Texts().contains("CARTE X4521 BOULANGERIE N29999"));
}

// A long file of two close readings, read in the one the user picks: its
// decoding goes on from where the bar stood when the sheet was shown.
TEST_F(LongImportTest, OtherReadingPickedKeepsTheBarGoing)
{
    const QByteArray bytes = releve(30'000).replace("CARTE X4521", "ABONNEMENT \xBD TARIF");
    ASSERT_GE(bytes.size(), ImportProgress::OctetsSansProgression);
    std::optional<ExchangeText::Encoding> likelier;
    FeuilleLecture::SetAnswer([&](const FeuilleLecture::Question& question) {
        likelier = question.likelier;
        return question.rival;
    });
    importe(bytes);
    ASSERT_TRUE(likelier.has_value());
    ASSERT_EQ(fenetre->account().ListOperation.ListCount(), 4 + 30'000);
    const QString description = fenetre->account().Descriptions().Texts().filter("N29999").value(0);
    EXPECT_EQ(description, *likelier == ExchangeText::Encoding::Windows1252 ? "ABONNEMENT œ TARIF BOULANGERIE N29999"
                                                                            : "ABONNEMENT ½ TARIF BOULANGERIE N29999");
    const std::array<QList<int>, 5> bars = barsByStage();
    EXPECT_FALSE(bars[1].isEmpty()) << "the decoding shows";
}

// Annuler at the first and at the last step of each stage leaves the
// account as it was; nothing is shown once it is pressed.
TEST_F(LongImportTest, AnnulerInEveryStageLeavesTheAccountAsItWas)
{
    const QByteArray bytes = releve(30'000);
    const QStringList avant = etat();
    importe(bytes);
    const QList<Etape> toutes = etapes;
    ASSERT_EQ(fenetre->account().ListOperation.ListCount(), 4 + 30'000);
    QList<int> arrets;
    for (qsizetype at = 0; at < toutes.size(); ++at) {
        const bool first = at == 0 || stage(toutes[at].text) != stage(toutes[at - 1].text);
        const bool last = at + 1 == toutes.size() || stage(toutes[at].text) != stage(toutes[at + 1].text);
        if (first || last)
            arrets << int(at + 1);
    }
    ASSERT_GE(arrets.size(), 10) << "a first and a last step in each of the five stages";
    // A fresh window for each stop: the first import changed this one.
    for (const int stopAt : arrets) {
        SCOPED_TRACE(toutes[stopAt - 1].text.toStdString());
        fenetre = fenetreDeQuatreOperations();
        etapes.clear();
        importe(bytes, stopAt);
        EXPECT_EQ(etapes.size(), stopAt) << "nothing shown once stopped";
        EXPECT_EQ(etat(), avant);
        EXPECT_TRUE(erreurs.isEmpty()) << "stopping is no error";
    }
}

// Adding many rows moves the bar as it goes and hears Annuler on the way:
// its share of the bar stands for at least twice the rows (the rows added,
// then their descriptions ordered), and no step of it covers more than
// 60,000 rows of that work, however fast the machine. Annuler after the
// first rows were added, or while the descriptions are ordered, leaves the
// account as it was.
TEST_F(LongImportTest, AddingManyRowsMovesTheBarEveryFewRowsAndStopsOnTheWay)
{
    constexpr qint64 rows = 150'000;
    constexpr qint64 rowsPerStep = 60'000;
    const QByteArray bytes = releve(rows);
    const QStringList avant = etat();
    importe(bytes);
    ASSERT_EQ(fenetre->account().ListOperation.ListCount(), 4 + rows);
    QList<qsizetype> adding;
    for (qsizetype at = 0; at < etapes.size(); ++at) {
        if (stage(etapes[at].text) == 4)
            adding << at;
    }
    ASSERT_FALSE(adding.isEmpty());
    const int start = ImportProgress::Etape(ExchangeImport::Stage::Adding, 0, 1);
    const int share = ImportProgress::Etape(ExchangeImport::Stage::Adding, 1, 1) - start;
    const double mostPerStep = double(share) * rowsPerStep / double(2 * rows);
    int previous = start;
    for (const qsizetype at : std::as_const(adding)) {
        EXPECT_LE(etapes[at].bar - previous, mostPerStep) << "step " << at + 1;
        previous = etapes[at].bar;
    }
    EXPECT_GE(adding.size(), 2 * rows / rowsPerStep);

    // The second step of the adding follows its first rows added; the one
    // halfway comes while the descriptions are ordered.
    const QList<Etape> toutes = etapes;
    for (const qsizetype at : {adding[1], adding[adding.size() / 2]}) {
        SCOPED_TRACE(at + 1);
        fenetre = fenetreDeQuatreOperations();
        etapes.clear();
        importe(bytes, int(at + 1));
        ASSERT_EQ(etapes.size(), at + 1) << "nothing shown once stopped";
        EXPECT_EQ(etapes.last().bar, toutes[at].bar);
        // Compared whole but not printed: a failure would print every row.
        const QStringList apres = etat();
        EXPECT_EQ(apres.size(), avant.size());
        EXPECT_TRUE(apres == avant) << "the account as it was";
        EXPECT_TRUE(erreurs.isEmpty());
    }
}

// A file of more lines than an import takes is refused once they are
// counted, the window showing the reading, the decoding and the counting
// until then.
TEST_F(LongImportTest, TooManyLinesAreRefusedAfterTheCountingShownOverTheWindow)
{
    const QByteArray bytes = QByteArray("\r\n").repeated(ExchangeImport::LignesMaximum + 1);
    ASSERT_GE(bytes.size(), ImportProgress::OctetsSansProgression);
    const QStringList avant = etat();
    importe(bytes);
    EXPECT_EQ(erreurs, QStringList{ExchangeMessages::FichierTropGrand("releve.txt")});
    EXPECT_EQ(etat(), avant);
    QList<int> stages;
    for (const Etape& etape : std::as_const(etapes)) {
        if (stages.isEmpty() || stages.back() != stage(etape.text))
            stages << stage(etape.text);
    }
    EXPECT_EQ(stages, (QList<int>{0, 1, 2}));
}

TEST_F(LongImportTest, SmallerFileShowsNothing)
{
    QByteArray bytes = releve(30'000);
    bytes.truncate(bytes.lastIndexOf('\n', ImportProgress::OctetsSansProgression - 1) + 1);
    importe(bytes);
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 4 + bytes.count('\n'));
    EXPECT_TRUE(etapes.isEmpty());
}

// The click on Annuler comes in while the lines after the last step are
// read: it is still heard, at the adding, not lost under it.
TEST_F(LongImportTest, AnnulerPressedAfterTheLastLineStepStillStopsTheImport)
{
    const QByteArray bytes = releve(30'000);
    importe(bytes);
    qsizetype derniereLigne = 0;
    for (qsizetype at = 0; at < etapes.size(); ++at)
        derniereLigne = stage(etapes[at].text) == 3 ? at : derniereLigne;
    fenetre = nouvelle();
    const QStringList avant = etat();
    etapes.clear();
    observeLateAnnuler(int(derniereLigne + 1));
    fenetre->_FileImport_Action();
    QCoreApplication::processEvents();
    EXPECT_EQ(etat(), avant);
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
