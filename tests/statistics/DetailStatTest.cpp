/*
 * Tests the shared category detail window of the statistics. Each test builds a register through
 * the fixture, opens the detail of one category over all its operations, then checks its rows,
 * sorting, printout, print dialog, page setup, menus and drawing. Printing goes through a
 * print-dialog answer installed per test, which sends the printer to a PDF file; pdftotext then
 * turns that file back into text, page by page. The window is shared, so each call of detail
 * reuses the same one and replaces its rows, and the fixture's teardown closes it between tests.
 */
#include "FenetresFixture.h"
#include "ImagesFenetres.h"

#include "framework/gui/ListView.h"
#include "framework/gui/QtColor.h"
#include "statistics/LignesDetail.h"
#include "tests/support/RegistreDeTest.h"
#include "text/MenuItems.h"

#include <QPalette>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <optional>

using namespace test_support;

namespace {

using namespace statistiques_test;

class DetailStatTest : public FenetresTest
{
protected:
    void SetUp() override
    {
        FenetresTest::SetUp();
        // Three of the four operations fall under Loisirs, one of them spelt in lower case, so the
        // Loisirs detail has three operation rows. Their net is a 10 debit against 4 and 6 in
        // credit, zero overall.
        fenetre = nouvelle({
            {"03/01/2005", "Loisirs", 10, 0, "Cinéma", "X"},
            {"05/01/2005", "Alimentation", 99, 0, "Marché"},
            {"07/01/2005", "loisirs", 0, 4, "Remboursement"},
            {"09/01/2005", "Loisirs", 0, 6, "Vente"},
        });
    }

    // Fills the shared window with the category's operations from index 1 to the register's count,
    // which is the whole register: with four operations, indexdebut is 1 and indexFin is 4. A
    // second call returns the same window.
    DetailStat* detail(const QString& categorie = QStringLiteral("Loisirs"))
    {
        DetailStat* window = DetailStat::Shared();
        window->Get(fenetre, 1, fenetre->account().ListOperation.ListCount(), categorie);
        window->Show();
        return window;
    }

    // The printout of the detail window into a PDF file of the snapshots,
    // pages first to last (0 and 0 for every page); its text, page by page.
    QStringList imprime(DetailStat* window, const QString& name, int first = 0, int last = 0)
    {
        QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
        const QString path = QStringLiteral(TARVELIN_TEST_OUTPUT "/") + name;
        // Removing any earlier file lets the exists check below tell whether this print wrote
        // anything.
        QFile::remove(path);
        // Installed as the print dialog's answer, it aims the printer at the PDF and returns true
        // so printing goes on. A page range is set only when first is above zero.
        PrintDialogs::SetPrintAnswer([path, first, last](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            if (first > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(first, last);
            }
            return true;
        });
        window->HandleMenu(MenuItems::FilePrint);
        // No file means nothing was printed, and the empty list then makes the callers' page-count
        // checks fail.
        if (!QFile::exists(path))
            return {};
        QProcess pdftotext;
        // -layout keeps the columns in place, and the trailing - sends the text to standard
        // output.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        // pdftotext ends each page with a form feed, so splitting on it gives one string per page.
        // SkipEmptyParts drops the empty piece after the last one.
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar(u'\f'), Qt::SkipEmptyParts);
    }

    Fenetre1* fenetre = nullptr;
};

TEST_F(DetailStatTest, TheWindowTakesTheCategoryAsTitleAndReplacesItsRowsAtEveryRequest)
{
    DetailStat* window = detail();
    EXPECT_EQ(window->Title(), QStringLiteral("Loisirs"));
    EXPECT_EQ(window->ListOpSel.ColumnWidths(), DetailStat::LargeursColonnes);
    // The rows are the three operations, a blank row and the Total row. Column 6 holds the running
    // balance: the 10 debit gives -10,00, the 4 credit gives -6,00, and the 6 credit brings it to
    // zero, shown empty like the blank and Total rows.
    EXPECT_EQ(colonne(window->ListOpSel, 6), QStringList({"-10,00", "-6,00", "", "", ""}));
    EXPECT_EQ(window->indexdebut, 1);
    EXPECT_EQ(window->indexFin, 4);

    // A request for another category returns the same window under a new title, and its rows
    // replace the Loisirs ones: one operation, the blank row and Total.
    EXPECT_EQ(detail(QStringLiteral("Alimentation")), window);
    EXPECT_EQ(window->Title(), QStringLiteral("Alimentation"));
    EXPECT_EQ(colonne(window->ListOpSel, 3), QStringList({"Marché", "", "Total"}));
}

TEST_F(DetailStatTest, AnAscendingDateSortComputesTheBalanceAgainAndOtherSortsKeepIt)
{
    DetailStat* window = detail();
    // A descending sort on column 5 puts Total first and the blank row last. Column 6 keeps each
    // row's balance as computed in date order, so the values move with their rows.
    window->ListOpSel.SetColumnSortDirection(5, framework::ListBoxModel::SortDescending);
    window->ListOpSel.PressHeader(5);
    EXPECT_EQ(colonne(window->ListOpSel, 3), QStringList({"Total", "Vente", "Remboursement", "Cinéma", ""}));
    EXPECT_EQ(colonne(window->ListOpSel, 6), QStringList({"", "", "-6,00", "-10,00", ""}));

    // An ascending sort by date (column 1) restores date order and computes the balance again,
    // which here gives the same values as at opening.
    window->ListOpSel.SetColumnSortDirection(1, framework::ListBoxModel::SortAscending);
    window->ListOpSel.PressHeader(1);
    EXPECT_EQ(colonne(window->ListOpSel, 3), QStringList({"Cinéma", "Remboursement", "Vente", "", "Total"}));
    EXPECT_EQ(colonne(window->ListOpSel, 6), QStringList({"-10,00", "-6,00", "", "", ""}));

    // A descending sort by date only reverses the rows. The balance is not computed again, so
    // -10,00 ends on the last row.
    window->ListOpSel.SetColumnSortDirection(1, framework::ListBoxModel::SortDescending);
    window->ListOpSel.PressHeader(1);
    EXPECT_EQ(colonne(window->ListOpSel, 6), QStringList({"", "", "", "-6,00", "-10,00"}));
}

TEST_F(DetailStatTest, ThePrintoutHoldsTheHeaderTheRowsAndTheTotal)
{
    // The five rows fit on one page.
    const QStringList pages = imprime(detail(), QStringLiteral("statistics_detail_print.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages.at(0);
    EXPECT_TRUE(page.contains(QStringLiteral("Loisirs"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Page 1")));
    // The fixed date the fixture gives as today, printed in French.
    EXPECT_TRUE(page.contains(QStringLiteral("5 mars 2024")));
    // The column titles of the French table head the printout.
    EXPECT_TRUE(page.contains(QStringLiteral("Description")));
    EXPECT_TRUE(page.contains(QStringLiteral("Crédit")));
    EXPECT_TRUE(page.contains(QStringLiteral("Remboursement")));
    // The rows print their date and amounts as the list shows them.
    EXPECT_TRUE(page.contains(QStringLiteral("03/01/2005")));
    EXPECT_TRUE(page.contains(QStringLiteral("-10,00")));
    EXPECT_TRUE(page.contains(QStringLiteral("---------")));
    EXPECT_TRUE(page.contains(QStringLiteral("Total")));
}

// Cut, an amount would read as another one: each prints whole, its column
// widening at the description's expense, and only texts are cut.
TEST_F(DetailStatTest, AmountsPrintWholeAndOnlyTextsAreCut)
{
    // A description long enough that the table must cut it, whatever the width of the amount.
    const QString description = QStringLiteral("Abonnement annuel de la mediatheque municipale et de la ludotheque");
    // Each case puts one amount into the first row's debit, credit or balance column; the last
    // case is far wider than the others.
    const struct
    {
        int column;
        const char* cell;
    } cases[] = {
        {LignesDetail::ColDebit, "1 234 567,89"},
        {LignesDetail::ColCredit, "12 345 678,90"},
        {LignesDetail::ColCumul, "-7 761 730,25"},
        {LignesDetail::ColDebit, "987 654 321 760 783 456,79"},
    };
    // Whitespace is removed before comparing, since the amounts hold group spaces and the layout
    // text may space their parts differently.
    const auto sansBlancs = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // Each case starts again from a freshly filled window, so only one wide amount is present
        // at a time.
        DetailStat* window = detail();
        const QString cell = QString::fromUtf8(c.cell);
        window->ListOpSel.SetCell(0, c.column, cell);
        window->ListOpSel.SetCell(0, LignesDetail::ColDescription, description);
        const QStringList pages = imprime(window, QStringLiteral("statistics_detail_wide_amount.pdf"));
        ASSERT_EQ(pages.size(), 1);
        const QString& page = pages.at(0);
        // The amount must appear in full, with its digits in order.
        EXPECT_TRUE(sansBlancs(page).contains(sansBlancs(cell))) << page.toStdString();
        // The other rows still print their date and balance, so the widened column has not pushed
        // them out.
        EXPECT_TRUE(page.contains(QStringLiteral("03/01/2005")));
        EXPECT_TRUE(page.contains(QStringLiteral("-6,00")));
        // The description must not appear whole, but its first word followed by an ellipsis must:
        // the text was cut, not dropped.
        EXPECT_FALSE(sansBlancs(page).contains(sansBlancs(description)));
        EXPECT_TRUE(page.contains(QStringLiteral("Abonnement")) && page.contains(QChar(0x2026))) << page.toStdString();
    }
}

TEST_F(DetailStatTest, ALongDetailGoesOnOverPagesAndOnlyThePagesChosenArePrinted)
{
    // Adds 28 × 4 = 112 Loisirs operations of 1,25 debit each, all in February, after the
    // fixture's January ones.
    for (int day = 1; day <= 28; ++day) {
        for (int n = 0; n < 4; ++n) {
            const QByteArray date = QStringLiteral("%1/02/2005").arg(day, 2, 10, QChar(u'0')).toLatin1();
            const QByteArray description = QStringLiteral("Sortie %1-%2").arg(day).arg(n).toUtf8();
            statistiques_test::ajoute(fenetre->account(),
                                      {date.constData(), "Loisirs", 1.25, 0, description.constData()});
        }
    }
    DetailStat* window = detail();
    // The 3 fixture operations, the 112 added ones, then the blank and Total rows: 117 in all.
    ASSERT_EQ(window->ListOpSel.ListCount(), 3 + 112 + 2);

    const QStringList toutes = imprime(window, QStringLiteral("statistics_detail_print_long.pdf"));
    ASSERT_GE(toutes.size(), 2);
    EXPECT_TRUE(toutes.first().contains(QStringLiteral("Page 1")));
    EXPECT_TRUE(toutes.last().contains(QStringLiteral("Total")));
    // 112 × 1,25 = 140,00, since the fixture's Loisirs operations net to zero.
    EXPECT_TRUE(toutes.last().contains(QStringLiteral("140,00")));
    // Every page carries its own number and repeats the column titles.
    for (int p = 0; p < toutes.size(); ++p) {
        EXPECT_TRUE(toutes.at(p).contains(QStringLiteral("Page %1").arg(p + 1)));
        EXPECT_TRUE(toutes.at(p).contains(QStringLiteral("Description")));
    }

    // Printing pages 2 to 2 gives one page. Once whitespace is normalised, its text is identical
    // to the second page of the full printout, so the page breaks do not depend on the range
    // chosen.
    const QStringList deuxieme = imprime(window, QStringLiteral("statistics_detail_print_page2.pdf"), 2, 2);
    ASSERT_EQ(deuxieme.size(), 1);
    EXPECT_TRUE(deuxieme.at(0).contains(QStringLiteral("Page 2")));
    EXPECT_FALSE(deuxieme.at(0).contains(QStringLiteral("Page 1")));
    EXPECT_EQ(deuxieme.at(0).simplified(), toutes.at(1).simplified());
}

TEST_F(DetailStatTest, ACancelledPrintDialogPrintsNothing)
{
    DetailStat* window = detail();
    int demandes = 0;
    // Returning false cancels the dialog; the test checks only that the dialog was asked once.
    PrintDialogs::SetPrintAnswer([&demandes](QPrinter&) {
        ++demandes;
        return false;
    });
    window->HandleMenu(MenuItems::FilePrint);
    EXPECT_EQ(demandes, 1);
}

// The detail's printout is proposed beside the account under a name of its
// own, so that it does not replace the register's printout.
TEST_F(DetailStatTest, ThePrintDialogProposesAPdfFileOfItsOwnBesideTheAccount)
{
    // Binds the account to a file in the temporary folder. The proposed PDF name is built from
    // that file's base name and the category.
    RegistreDeTest::myFile(fenetre->account()) = dossier.filePath(QStringLiteral("Compte courant.tvl"));
    // A slash in the category becomes a hyphen in the proposed name: Auto/Moto gives Auto-Moto.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Loisirs"), QStringLiteral("Compte courant \u2013 détail Loisirs.pdf")},
        {QStringLiteral("Auto/Moto"), QStringLiteral("Compte courant \u2013 détail Auto-Moto.pdf")},
    };
    for (const auto& [categorie, nom] : cases) {
        DetailStat* window = detail(categorie);
        QString propose;
        // Records the file name the printer holds when the dialog opens, then cancels.
        PrintDialogs::SetPrintAnswer([&propose](QPrinter& printer) {
            propose = printer.outputFileName();
            return false;
        });
        window->HandleMenu(MenuItems::FilePrint);
        EXPECT_EQ(propose, dossier.filePath(nom)) << categorie.toStdString();
    }
}

TEST_F(DetailStatTest, ThePageSetupIsTheWindowsOwnAndReachesThePrintDialog)
{
    DetailStat* window = detail();
    // The page-setup answer switches to landscape and accepts.
    PrintDialogs::SetPageSetupAnswer([](QPageLayout& pageSetup) {
        pageSetup.setOrientation(QPageLayout::Landscape);
        return true;
    });
    window->HandleMenu(MenuItems::FilePrintSetup);
    EXPECT_EQ(window->PageSetup.orientation(), QPageLayout::Landscape);
    QPageLayout recue;
    // The printer handed to the print dialog arrives with the window's landscape layout.
    PrintDialogs::SetPrintAnswer([&recue](QPrinter& printer) {
        recue = printer.pageLayout();
        return false;
    });
    window->HandleMenu(MenuItems::FilePrint);
    EXPECT_EQ(recue.orientation(), QPageLayout::Landscape);

    // A new window starts from the default page setup.
    window->HandleMenu(MenuItems::FileFermer);
    // Closing destroys the shared window, so the next detail call builds a new one, which starts
    // in portrait.
    EXPECT_EQ(framework::SharedWindow<DetailStat>::Existing(), nullptr);
    EXPECT_EQ(detail()->PageSetup.orientation(), QPageLayout::Portrait);
}

TEST_F(DetailStatTest, InFrontItEnablesSavePrintPageSetupAndClose)
{
    // Of the six items, print selection and copy stay disabled while the detail is in front.
    EXPECT_EQ(actifs(detail(), {MenuItems::FileSave, MenuItems::FilePrint, MenuItems::FilePrintSetup,
                                MenuItems::FileFermer, MenuItems::FilePrintSelect, MenuItems::EditCopy}),
              QStringList(
                  {MenuItems::FileSave, MenuItems::FilePrint, MenuItems::FilePrintSetup, MenuItems::FileFermer}));
}

TEST_F(DetailStatTest, SnapshotOfTheDetailWindow)
{
    // Fixed, distinct colours for debit, credit and alternate rows, so the background check
    // compares known values.
    routines::gColorDebit = routines::Couleur(255, 226, 226);
    routines::gColorCredit = routines::Couleur(222, 244, 222);
    routines::gColorPaires = routines::Couleur(243, 243, 243);
    DetailStat* window = detail();
    // Selecting row 1 brings the highlight case into the check.
    window->ListOpSel.SetListIndex(1);
    const QImage image = enregistreImage(window, QStringLiteral("statistics_detail_window.png"));

    // Every row stands on the colour of its amounts, every other one mixed
    // with the pairs' colour, the selected one on the highlight; each
    // amount is drawn whole in its cell, and the empty cells stay empty.
    const auto* liste = window->findChild<framework::ListView*>(QStringLiteral("ListOpSel"));
    ASSERT_NE(liste, nullptr);
    // Five rows: the three operations, the blank row and Total.
    ASSERT_EQ(window->ListOpSel.ListCount(), 5);
    for (int row = 0; row < window->ListOpSel.ListCount(); ++row) {
        SCOPED_TRACE(row);
        const auto cellule = [&](int column) {
            // Cell rectangles are in the coordinates of the list's viewport; dansFenetre moves
            // them onto the grabbed image of the window.
            return dansFenetre(*window, *liste->viewport(), liste->CellRect(row, column));
        };
        // An empty optional from Fond stands for the highlight colour. Any other value is
        // converted to the Qt colour expected under the description.
        const std::optional<framework::Color> couleur = LignesDetail::Fond(window->ListOpSel, row);
        const QColor attendue = couleur ? framework::ToQColor(*couleur) : liste->palette().color(QPalette::Highlight);
        EXPECT_EQ(couleurDeFond(image, cellule(LignesDetail::ColDescription)).name(), attendue.name());
        for (const int column : {LignesDetail::ColDebit, LignesDetail::ColCredit, LignesDetail::ColCumul}) {
            SCOPED_TRACE(column);
            // texteEntier returns an empty string when the ink spans the whole text, or when a
            // blank cell has no ink.
            EXPECT_EQ(texteEntier(image, cellule(column), window->ListOpSel.Cell(row, column), liste->font()),
                      QString());
        }
    }
}

} // namespace
