/*
 * Tests the printing of an account's register: RegisterPrint::Print is run with the print dialog's
 * answer replaced by a lambda that sends the output to a PDF file in the test folder. Page count,
 * text, word boxes and pixels are then read back with poppler's pdfinfo, pdftotext and pdftoppm.
 * The fixture fixes today's date, the title, headings, balances, an A4 page setup and the row
 * colours. Each test fills the register with remplit, may set a progress observer (cleared in
 * TearDown), and prints through imprime. The column widths, row colours and proposed file names
 * are also checked directly.
 */
#include "exchange/RegisterPrint.h"
#include "framework/core/Clock.h"
#include "framework/gui/PrintDialogs.h"
#include "framework/gui/PrinterGraphics.h"
#include "framework/gui/ProgressWindow.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OrdinaryRights.h"
#include "tests/support/ProgressSteps.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/RowColours.h"
#include "text/mFenetre1.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <numeric>
#include <optional>
#include <sys/stat.h>

using namespace test_support;

using namespace Qt::StringLiterals;

namespace {

// Runs a poppler tool; its standard output.
QByteArray poppler(const QString& program, const QStringList& arguments)
{
    // A tool that runs longer than a minute or exits with an error gives empty output, so pages
    // returns -1, texte "" and image a null image.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

class RegisterPrintTest : public ExchangeTest
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        // A fixed day, so the abbreviated date each page header shows can be compared.
        framework::Clock::SetTodaySource([] { return QDate(2024, 3, 5); });
        RegistreDeTest::Title(compte) = QStringLiteral("Compte courant.tvl");
        // The headings are tab-separated; each of them must appear on every printed page.
        RegistreDeTest::Liste(compte).SetHeading(mFenetre1::efentete());
        RegistreDeTest::FieldSoldeInit(compte) = QStringLiteral("1500,00");
        // Printed on the first page as "1 234,56", after the bank balance label.
        RegistreDeTest::FieldSoldeBanque(compte) = routines::Dble2Util(1234.56);
        // A4 portrait with 10 mm margins; some tests change only the page size.
        pageSetup = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                QPageLayout::Millimeter);
        UseEveryRowColour();
    }

    // Observers capture a test's locals by reference; leaving one set would call into a finished
    // test.
    void TearDown() override { framework::ProgressWindow::SetObserver({}); }

    // Operations 1 to count: odd ones debits, every third a credit too
    // (both amounts), every fifth pointed; running balances from 1000.
    void remplit(int count)
    {
        // For example, n = 1 debits 1,25 (balance 998,75), n = 2 credits 102 (1100,75), n = 3
        // debits 3,75 and credits 103 (1200). Row 5 is pointed, row 4 is a cheque, and the day
        // wraps after the 28th.
        double balance = 1000;
        for (int n = 1; n <= count; ++n) {
            const double debit = n % 2 == 1 ? n * 1.25 : 0;
            const double credit = n % 2 == 0 || n % 3 == 0 ? 100 + n : 0;
            balance += credit - debit;
            ligne(compte, n % 5 == 0 ? "X" : " ",
                  QStringLiteral("%1/03/2024").arg((n - 1) % 28 + 1, 2, 10, QLatin1Char('0')),
                  n % 4 == 0 ? QStringLiteral("Cheque") : QStringLiteral("CB"),
                  QStringLiteral("Operation numero %1").arg(n),
                  n % 2 ? QStringLiteral("Courses") : QStringLiteral("Salaire"), debit, credit, balance);
        }
    }

    // Prints to a PDF file through the print dialog's answer; its path, or
    // "" when nothing was printed.
    QString imprime(qint32 first, qint32 last, int fromPage = 0, int toPage = 0)
    {
        // Each call writes its own numbered file, so a later print never finds an earlier one's
        // PDF and pages from different prints can be compared.
        const QString path = dossier.filePath(QStringLiteral("print%1.pdf").arg(++runs));
        // The lambda captures by reference, which holds because Print calls it before imprime
        // returns; it also records the layout the dialog was given.
        PrintDialogs::SetPrintAnswer([&](QPrinter& printer) {
            layoutSeen = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            // Without a page range, the whole printout is written.
            if (fromPage > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(fromPage, toPage);
            }
            return true;
        });
        RegisterPrint::Print(compte, pageSetup, first, last);
        // A dialog that answers false or a print that fails leaves no file, hence "".
        return QFile::exists(path) ? path : QString();
    }

    // Prints pages 2 to 6 of 400 rows over an older file of that name in
    // the test's folder; the file's bytes afterwards.
    QByteArray imprimeSurAncien(const QString& name)
    {
        // The older bytes are written first, so a stopped printout can be shown to have left them
        // as they were.
        const QString pdf = dossier.filePath(name);
        EXPECT_TRUE(WriteFile(pdf, ancienneImpression));
        PrintDialogs::SetPrintAnswer([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPrintRange(QPrinter::PageRange);
            // Five pages, 2 to 6, which the progress texts count as "sur 5".
            printer.setFromTo(2, 6);
            return true;
        });
        RegisterPrint::Print(compte, pageSetup, 1, 400);
        return ReadFile(pdf);
    }

    static inline const QByteArray ancienneImpression{"older printout"};

    // The layout mode pads columns with spaces and amounts use space separators, so comparisons
    // drop every blank on both sides.
    static QString sansBlancs(QString text)
    {
        text.removeIf([](QChar c) { return c.isSpace(); });
        return text;
    }

    // -1 when pdfinfo gives no "Pages:" line, which also happens when the tool failed.
    static int pages(const QString& pdf)
    {
        const QString info = QString::fromUtf8(poppler("pdfinfo", {pdf}));
        for (const QString& line : info.split(u'\n')) {
            if (line.startsWith(QLatin1String("Pages:")))
                return line.mid(6).trimmed().toInt();
        }
        return -1;
    }

    static QString texte(const QString& pdf, int page)
    {
        // -layout keeps a row's cells on one text line; "-" sends the text to standard output.
        return QString::fromUtf8(
            poppler("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"}));
    }

    static QImage image(const QString& pdf, int page, int dpi, const QString& prefix)
    {
        // -singlefile names the output prefix.png without a page suffix; a missing file loads as a
        // null image.
        poppler("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                             QString::number(page), "-singlefile", pdf, prefix});
        return QImage(prefix + ".png");
    }

    // Pixels of exactly this colour in the image.
    static int pixels(const QImage& image, const QColor& color)
    {
        // Exact matches only, so anti-aliased edges of a colour are not counted.
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == color;
        }
        return count;
    }

    // The most rows, from the first on, whose printout takes at most this
    // many pages, as the printout lays them out.
    qint32 lignesTenantSur(int pageCount)
    {
        // A printer with the same page setup, run in layout mode, so PrintRun only returns how
        // many pages rows 1 to last + 1 take.
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(pageSetup);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dossier.filePath(QStringLiteral("mise en page.pdf")));
        PrinterGraphics g(printer);
        g.SetLayoutOnly(true);
        qint32 last = 0;
        // Adds rows one by one while they fit; the result is also the 0-based index of the first
        // row left over. It gives 0 for an empty register or when one row overflows.
        while (last < compte.ListOperation.ListCount() && RegisterPrint::PrintRun(compte, g, 1, last + 1) <= pageCount)
            ++last;
        return last;
    }

    // layoutSeen is filled by the dialog lambda of imprime; runs numbers its files.
    Compte compte;
    QPageLayout pageSetup;
    QPageLayout layoutSeen;
    int runs = 0;
};

// The expected values hold 25 back from the page width: each entry that is a star, unreadable or
// missing gets the page width less 25 and less the other widths. For "2%,10%,8%,1*,72,…" on 500
// that is 500 − 25 − 322 = 153. Entries past the column count, as the trailing "0", are ignored.
TEST(LargeursColonnesTest, WidthsFromTheListWidthText)
{
    const struct
    {
        const char* widths;
        int columns;
        int pageWidth;
        QList<int> expected;
    } cases[] = {
        {"2%,10%,8%,1*,10%,10%,10%,10%", 8, 500, {10, 50, 40, 175, 50, 50, 50, 50}},
        {"2%,10%,8%,1*,10%,10%,10%,10%,0", 8, 500, {10, 50, 40, 175, 50, 50, 50, 50}},
        {"2%,10%,8%,1*,72,10%,10%,10%", 8, 500, {10, 50, 40, 153, 72, 50, 50, 50}},
        {"2%,10%,8%,*,10%,1*,10%,10%", 8, 500, {10, 50, 40, 225, 50, 225, 50, 50}},
        {"33%,33%", 3, 100, {33, 33, 9}},
        {"", 2, 300, {275, 275}},
        {"2.5%,abc", 2, 400, {10, 365}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegisterPrint::LargeursColonnes(QString::fromLatin1(c.widths), c.columns, c.pageWidth), c.expected)
            << c.widths;
}

TEST_F(RegisterPrintTest, RowBackgroundFollowsAmountsPlaceAndMark)
{
    // Rows are counted from 1 in CouleurLigne; row 5's debit is made "n/a", so an unreadable
    // amount counts as none and the row stays white.
    routines::gColorDebit = routines::Couleur(10, 200, 255);
    ligne(compte, " ", "01/03/2024", "CB", "debit", "", 5, 0, 0);  // row 1
    ligne(compte, " ", "01/03/2024", "CB", "credit", "", 0, 5, 0); // row 2, even
    ligne(compte, "x", "01/03/2024", "CB", "both", "", 5, 5, 0);   // row 3, pointed
    ligne(compte, "X", "01/03/2024", "CB", "debit", "", 5, 0, 0);  // row 4, even and pointed
    ligne(compte, " ", "01/03/2024", "CB", "none", "", 0, 0, 0);   // row 5
    RegistreDeTest::Liste(compte).SetCell(4, Compte::ColDebit, QStringLiteral("n/a"));
    using C = routines::Couleur;
    // Each colour combines per channel as the sum less 255 for each added colour, with the
    // even-row tint shown as 235, 235, 255. Row 4's red would be 10 + 235 + 255 − 510 = −10 and is
    // expected as 0.
    const C expected[] = {
        C(10, 200, 255),  C(200 + 235 - 255, 255 + 235 - 255, 200 + 255 - 255),
        C(255, 255, 180), C(0, 200 + 235 - 255, 255 + 255 - 255 + 180 - 255),
        C(255, 255, 255),
    };
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(RegisterPrint::CouleurLigne(compte, r), expected[r - 1]) << "row " << r;
    // With printing in colour turned off, every row prints white whatever its amounts and mark.
    routines::gNoPrintColor = true;
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(RegisterPrint::CouleurLigne(compte, r), C::White()) << "row " << r;
}

TEST_F(RegisterPrintTest, WholePrintHasHeadersOnEveryPageAndBalancesOnTheFirst)
{
    remplit(100);
    const QString pdf = imprime(1, 100);
    ASSERT_FALSE(pdf.isEmpty());
    // The dialog receives the page setup passed to Print, not the printer's default.
    EXPECT_EQ(layoutSeen.pageSize().id(), QPageSize::A4) << "the window's page setup reaches the dialog";
    ASSERT_EQ(pages(pdf), 2);
    const QString first = texte(pdf, 1);
    const QString second = texte(pdf, 2);
    for (const QString& page : {first, second}) {
        EXPECT_TRUE(page.contains("Compte courant.tvl"));
        EXPECT_TRUE(page.contains(RegisterPrint::DateAbregee(QDate(2024, 3, 5))));
        for (const QString& heading : mFenetre1::efentete().split(u'\t'))
            EXPECT_TRUE(page.contains(heading)) << heading.toStdString();
    }
    EXPECT_TRUE(first.contains("Page 1"));
    EXPECT_TRUE(second.contains("Page 2"));
    EXPECT_TRUE(sansBlancs(first).contains(
        sansBlancs(mFenetre1::soldebanque() + "1 234,56" + mFenetre1::SoldeInit() + "1500,00")));
    EXPECT_FALSE(second.contains(mFenetre1::soldebanque()));
    // Each row must be on exactly one page; the trailing space keeps "numero 1" from matching
    // "numero 10".
    int printed = 0;
    for (int n = 1; n <= 100; ++n) {
        const QString description = QStringLiteral("Operation numero %1 ").arg(n);
        const bool onFirst = (first + u'\n').contains(description);
        const bool onSecond = (second + u'\n').contains(description);
        EXPECT_NE(onFirst, onSecond) << n;
        printed += onFirst || onSecond;
        // Page 1 holds a run of rows from the first: a row on it has its predecessor on it too.
        if (n > 1 && onFirst) {
            EXPECT_TRUE((first + u'\n').contains(QStringLiteral("Operation numero %1 ").arg(n - 1)));
        }
    }
    EXPECT_EQ(printed, 100);
    EXPECT_TRUE(second.contains("Operation numero 100"));
    // The first row's balance appears on page 1.
    EXPECT_TRUE(first.contains(compte.ListOperation.Cell(0, Compte::ColSolde)));
}

TEST_F(RegisterPrintTest, PageRangePrintsOnlyThosePagesWithTheirNumbers)
{
    remplit(300);
    const QString all = imprime(1, 300);
    const int total = pages(all);
    ASSERT_GE(total, 4);
    // Only pages 2 and 3 of the same printout; their text must equal those pages of the whole
    // print, page numbers included.
    const QString range = imprime(1, 300, 2, 3);
    ASSERT_EQ(pages(range), 2);
    EXPECT_TRUE(texte(range, 1).contains("Page 2"));
    EXPECT_TRUE(texte(range, 2).contains("Page 3"));
    EXPECT_EQ(texte(range, 1), texte(all, 2));
    EXPECT_EQ(texte(range, 2), texte(all, 3));
}

// Cut, a date or an amount would read as another one: each prints whole,
// its column widening on the page at the description's expense, and only
// texts are cut.
TEST_F(RegisterPrintTest, DatesAndAmountsPrintWholeAndOnlyTextsAreCut)
{
    const QString description = QStringLiteral("Virement permanent vers le compte epargne logement de la famille");
    const struct
    {
        const char* what;
        QPageSize::PageSizeId size;
        int column;
        const char* cell;
    } cases[] = {
        {"a debit of millions", QPageSize::A4, Compte::ColDebit, "1 234 567,89"},
        {"a credit of tens of millions", QPageSize::A4, Compte::ColCredit, "12 345 678,90"},
        {"the balance of a long register", QPageSize::A4, Compte::ColSolde, "7 761 730,25"},
        {"an amount beyond any register", QPageSize::A4, Compte::ColDebit, "-987 654 321 760 783,79"},
        {"a date on a narrow page", QPageSize::A6, Compte::ColDate, "28/02/2024"},
        {"a balance on a narrow page", QPageSize::A6, Compte::ColSolde, "7 761 730,25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from three fresh rows, so a previous case's long cell cannot widen
        // this one.
        RegistreDeTest::Liste(compte).DeleteAllRows();
        remplit(3);
        const QString cell = QString::fromUtf8(c.cell);
        // Row 2 of three gets the wide value and a long description, so the description must yield
        // the room.
        RegistreDeTest::Liste(compte).SetCell(1, c.column, cell);
        RegistreDeTest::Liste(compte).SetCell(1, Compte::ColDescription, description);
        // The page size is set by every case, so what one case leaves does not reach the next.
        pageSetup.setPageSize(QPageSize(c.size));
        const QString pdf = imprime(1, 3);
        ASSERT_EQ(pages(pdf), 1);
        const QString page = texte(pdf, 1);
        EXPECT_TRUE(sansBlancs(page).contains(sansBlancs(cell))) << page.toStdString();
        for (int j : {Compte::ColDate, Compte::ColDebit, Compte::ColCredit, Compte::ColSolde}) {
            // The first and third rows' dates and amounts must also print whole beside the widened
            // column.
            for (int row : {0, 2})
                EXPECT_TRUE(sansBlancs(page).contains(sansBlancs(compte.ListOperation.Cell(row, j))));
        }
        // On a narrow page the description may keep no more than the ellipsis.
        EXPECT_FALSE(sansBlancs(page).contains(sansBlancs(description)));
        EXPECT_TRUE(page.contains(QChar(0x2026))) << page.toStdString();
    }
}

// A mark too wide for its narrow column still shows that the row holds one.
TEST_F(RegisterPrintTest, APointedMarkTooWideForItsColumnIsCutNotLeftOut)
{
    const struct
    {
        const char* what;
        QPageSize::PageSizeId size;
    } cases[] = {{"a page of usual width", QPageSize::A4}, {"a narrow page", QPageSize::A6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RegistreDeTest::Liste(compte).DeleteAllRows();
        remplit(5);
        pageSetup.setPageSize(QPageSize(c.size));
        // Five rows: row 5, dated 05/03/2024, is the one pointed "X".
        const QString page = texte(imprime(1, 5), 1);
        const QStringList lines = page.split(u'\n');
        const auto pointed = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.contains(QLatin1String("05/03/2024"));
        });
        ASSERT_NE(pointed, lines.end()) << page.toStdString();
        // The mark is what stands left of the date on that text line.
        const QString mark = pointed->left(pointed->indexOf(QLatin1String("05/03/2024"))).trimmed();
        EXPECT_TRUE(mark == QStringLiteral("X") || mark == QString(QChar(0x2026))) << pointed->toStdString();
    }
}

// One text in two columns is cut to each column's own width, whichever
// column met it first.
TEST_F(RegisterPrintTest, ATextInTwoColumnsIsCutToEachColumn)
{
    remplit(3);
    const QString text = QStringLiteral(
        "Abonnement annuel de la mediatheque municipale et de la ludotheque du quartier");
    // The same text goes to row 1's category, both columns of row 2 and row 3's description. Read
    // left to right and down, the cut pieces come as category, description, category, description.
    RegistreDeTest::Liste(compte).SetCell(0, Compte::ColCategorie, text);
    RegistreDeTest::Liste(compte).SetCell(1, Compte::ColDescription, text);
    RegistreDeTest::Liste(compte).SetCell(1, Compte::ColCategorie, text);
    RegistreDeTest::Liste(compte).SetCell(2, Compte::ColDescription, text);
    const QString page = texte(imprime(1, 3), 1);
    QList<int> cut;
    for (const QString& line : page.split(u'\n')) {
        // A piece starts at "Abon" and ends at the ellipsis; a text printed whole has none and is
        // not counted.
        static const QRegularExpression piece(QStringLiteral("(Abon[^\u2026]*)\u2026"));
        for (const QRegularExpressionMatch& match : piece.globalMatch(line)) {
            EXPECT_TRUE(text.startsWith(match.captured(1))) << line.toStdString();
            cut << int(match.captured(1).size());
        }
    }
    ASSERT_EQ(cut.size(), 4) << page.toStdString();
    EXPECT_EQ(cut.at(1), cut.at(3)) << "descriptions";
    EXPECT_EQ(cut.at(0), cut.at(2)) << "categories";
    // The description column is the wider one, so it keeps more of the text.
    EXPECT_GT(cut.at(1), cut.at(0));
}

// How much of text a page prints on the first line that starts it: its
// length when whole, less when the line cuts it.
qsizetype imprimeDe(const QString& page, const QString& text)
{
    // The first eight characters find the text; the count then stops at the first character that
    // differs, such as the ellipsis of a cut. It returns 0 when no line holds the start.
    const QString debut = text.left(8);
    for (const QString& line : page.split(u'\n')) {
        const qsizetype at = line.indexOf(debut);
        if (at < 0)
            continue;
        qsizetype length = 0;
        while (length < text.size() && at + length < line.size() && line.at(at + length) == text.at(length))
            ++length;
        return length;
    }
    return 0;
}

// The left and right of the first word of a page that reads word, in
// points from the paper's left edge.
std::optional<std::pair<double, double>> boiteDuMot(const QString& pdf, int page, const QString& word)
{
    // -bbox writes each word as an element with its box in points; the regular expression reads
    // xMin, xMax and the word.
    const QString boxes = QString::fromUtf8(
        poppler("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"}));
    static const QRegularExpression box(
        QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re"));
    for (const QRegularExpressionMatch& match : box.globalMatch(boxes)) {
        if (match.captured(3) == word)
            return std::make_pair(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return std::nullopt;
}

// Each page widens the columns its own rows need: a balance wider than any
// of the first page's takes its room from the description on its page only.
TEST_F(RegisterPrintTest, ALaterPageWidensTheColumnsOfItsOwnRows)
{
    remplit(200);
    // The count of rows page 1 holds, which is also the 0-based index of page 2's first row.
    const qint32 premiere = lignesTenantSur(1);
    ASSERT_LT(premiere + 2, 200);
    const QString text = QStringLiteral(
        "Abonnement annuel de la mediatheque municipale et de la ludotheque du quartier");
    const QString large = QStringLiteral("-987 654 321 760 783,79");
    RegistreDeTest::Liste(compte).SetCell(0, Compte::ColDescription, text);
    // A long description on the first row of each page shows how much room each page's layout left
    // it.
    RegistreDeTest::Liste(compte).SetCell(premiere, Compte::ColDescription, text);
    // The second row of page 2 gets a balance wider than any on page 1.
    RegistreDeTest::Liste(compte).SetCell(premiere + 1, Compte::ColSolde, large);
    const QString pdf = imprime(1, 200);
    const QString page1 = texte(pdf, 1);
    const QString page2 = texte(pdf, 2);
    EXPECT_TRUE(sansBlancs(page2).contains(sansBlancs(large))) << page2.toStdString();
    EXPECT_GT(imprimeDe(page1, text), 0);
    // Page 2's description is cut shorter than page 1's, and page 1's is still printed.
    EXPECT_LT(imprimeDe(page2, text), imprimeDe(page1, text)) << page2.toStdString();
}

// Wherever a page's wide amount falls, on a page far from the first or on
// its page's last row, it widens its own page's column and no other: each
// page's first description shows the room its page left.
TEST_F(RegisterPrintTest, AWideAmountWidensItsOwnPageWhereverItFalls)
{
    remplit(300);
    // Rows are counted from 0 here, pages from 1: page n holds rows
    // debuts[n - 1] to debuts[n] - 1.
    const QList<qint32> debuts{0, lignesTenantSur(1), lignesTenantSur(2), lignesTenantSur(3)};
    // The register must reach past page 3 for page 3's last row to be a real last row.
    ASSERT_LT(debuts.last() + 1, 300);
    const QString text = QStringLiteral(
        "Abonnement annuel de la mediatheque municipale et de la ludotheque du quartier");
    const QString large = QStringLiteral("-987 654 321 760 783,79");
    const struct
    {
        const char* what;
        int page;
        qint32 row;
        int column;
    } cases[] = {
        {"a balance on page 2's last row", 2, debuts.at(2) - 1, Compte::ColSolde},
        {"a balance on page 3's first row", 3, debuts.at(2), Compte::ColSolde},
        {"a debit in the middle of page 3", 3, (debuts.at(2) + debuts.at(3)) / 2, Compte::ColDebit},
        {"a credit on page 3's last row", 3, debuts.at(3) - 1, Compte::ColCredit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case refills the register, so only its own wide amount is present.
        RegistreDeTest::Liste(compte).DeleteAllRows();
        remplit(300);
        for (int page = 1; page <= 3; ++page)
            RegistreDeTest::Liste(compte).SetCell(debuts.at(page - 1), Compte::ColDescription, text);
        RegistreDeTest::Liste(compte).SetCell(c.row, c.column, large);
        const QString pdf = imprime(1, 300);
        QList<qsizetype> descriptions;
        for (int page = 1; page <= 3; ++page)
            descriptions << imprimeDe(texte(pdf, page), text);
        const QString widened = texte(pdf, c.page);
        EXPECT_TRUE(sansBlancs(widened).contains(sansBlancs(large))) << widened.toStdString();
        // Page 1 holds no wide amount in any case.
        EXPECT_GT(descriptions.at(0), 0);
        // Only the page holding the wide amount cuts its description shorter; the other pages keep
        // page 1's length.
        for (int page = 2; page <= 3; ++page) {
            if (page == c.page)
                EXPECT_LT(descriptions.at(page - 1), descriptions.at(0)) << "page " << page;
            else
                EXPECT_EQ(descriptions.at(page - 1), descriptions.at(0)) << "page " << page;
        }
    }
}

// A selection leaves its balances blank: their column keeps its heading and
// gives the rest of its room to the description.
TEST_F(RegisterPrintTest, ASelectionGivesTheRoomOfItsBlankBalancesToTheDescription)
{
    remplit(10);
    const QString text = QStringLiteral(
        "Abonnement annuel de la mediatheque municipale et de la ludotheque du quartier");
    RegistreDeTest::Liste(compte).SetCell(4, Compte::ColDescription, text);
    // Rows 1, 4 and 8 counted from 0, that is operations 2, 5 and 9; row 4 carries the long
    // description.
    for (int row : {1, 4, 8})
        compte.ChangeSelection(row, true);
    const QString entier = texte(imprime(1, 10), 1);
    // A first row of 2 with a negative last prints the selection: the index past the first
    // selected row and minus the count selected.
    const QString selection = texte(imprime(2, -3), 1);
    EXPECT_GT(imprimeDe(selection, text), imprimeDe(entier, text)) << selection.toStdString();
    // The balance heading stays although its cells are blank.
    EXPECT_TRUE(selection.contains(QStringLiteral("Solde")));
}

// Narrowed to its heading, the blank balance column of a selection keeps
// the room a cell leaves on each side of its text: « Solde » stands clear
// of the box's rules.
TEST_F(RegisterPrintTest, ASelectionsBlankBalanceHeadingStandsClearOfTheRules)
{
    remplit(10);
    for (int row : {1, 4, 8})
        compte.ChangeSelection(row, true);
    // The heading's box on the selection's page, in points from the paper's left edge.
    const auto solde = boiteDuMot(imprime(2, -3), 1, QStringLiteral("Solde"));
    ASSERT_TRUE(solde.has_value());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageSetup);
    // Points, the unit poppler's boxes use, so both measures can be compared.
    const QRectF printable = printer.pageRect(QPrinter::Point);
    const QList<int> widths = RegisterPrint::LargeursColonnes(compte.ListOperation.ColumnWidths(),
                                                              compte.ListOperation.ColumnCount(),
                                                              int(printable.width()));
    // The description takes what the balances give up: the box ends where
    // the columns' widths say.
    const double right = printable.left() + RegisterPrint::MargeGauche
                         + std::accumulate(widths.begin(), widths.end(), 0);
    const double width = solde->second - solde->first;
    // A box over ten points wide shows the heading was found whole, not as a stray letter.
    EXPECT_GT(width, 10);
    // Three points of room on each side, the heading centred; the rule,
    // two points wide, covers one of them.
    EXPECT_GE(right - solde->second, 2) << "the heading ends at " << solde->second << ", the box at " << right;
}

TEST_F(RegisterPrintTest, SelectionPrintLeavesBalancesOut)
{
    remplit(10);
    for (int row : {1, 4, 8})
        compte.ChangeSelection(row, true);
    // The printed range is the selection: the first selected row and minus the selection's size,
    // as the window would pass them.
    const QString pdf = imprime(compte.ListOperation.ListIndex() + 1, -compte.ListOperation.SelCount());
    ASSERT_EQ(pages(pdf), 1);
    const QString page = texte(pdf, 1);
    EXPECT_FALSE(page.contains(mFenetre1::soldebanque()));
    EXPECT_TRUE(page.contains("Solde"));
    QStringList printed;
    for (int n = 1; n <= 10; ++n) {
        if ((page + u'\n').contains(QStringLiteral("Operation numero %1 ").arg(n)))
            printed << QString::number(n);
    }
    EXPECT_EQ(printed, QStringList({"2", "5", "9"}));
    for (int row : {1, 4, 8}) {
        // No selected row's balance is printed, as those cells are left blank.
        EXPECT_FALSE(page.contains(compte.ListOperation.Cell(row, Compte::ColSolde)))
            << compte.ListOperation.Cell(row, Compte::ColSolde).toStdString();
    }
    // Consecutive lines.
    const QStringList lines = page.split(u'\n');
    int firstLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        // endsWith covers a description that ends its text line with no space after it.
        if (lines[i].contains("Operation numero 2 ") || lines[i].endsWith("Operation numero 2")) {
            firstLine = i;
            break;
        }
    }
    ASSERT_GE(firstLine, 0);
    // The selected rows print on consecutive lines, with no gap where unselected rows stood.
    EXPECT_TRUE(lines.value(firstLine + 1).contains("Operation numero 5"));
    EXPECT_TRUE(lines.value(firstLine + 2).contains("Operation numero 9"));
}

TEST_F(RegisterPrintTest, EmptyRegisterPrintsTheHeadersAlone)
{
    // A last row of 0 prints no rows at all.
    const QString pdf = imprime(1, 0);
    ASSERT_EQ(pages(pdf), 1);
    const QString page = texte(pdf, 1);
    EXPECT_TRUE(page.contains("Page 1"));
    EXPECT_TRUE(page.contains("Description"));
    // Without rows, the page carries no bank balance line.
    EXPECT_FALSE(page.contains(mFenetre1::soldebanque()));
}

TEST_F(RegisterPrintTest, CancelledDialogPrintsNothing)
{
    remplit(3);
    bool asked = false;
    // A dialog answered false must still have been shown, and must leave the folder without files.
    PrintDialogs::SetPrintAnswer([&](QPrinter&) {
        asked = true;
        return false;
    });
    RegisterPrint::Print(compte, pageSetup, 1, 3);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(RegisterPrintTest, BackgroundColoursAreOnPaperUnlessTurnedOff)
{
    remplit(20);
    const QColor debit(255, 200, 200);
    const QColor pointed(255, 255, 180);
    const QColor grey(179, 179, 179);
    // At 72 dpi one pixel is one point.
    const QImage coloured = image(imprime(1, 20), 1, 72, dossier.filePath("coloured"));
    ASSERT_FALSE(coloured.isNull());
    EXPECT_GT(pixels(coloured, debit), 500);
    // Row 15 is odd, a multiple of three and of five: debit, credit and pointed at once.
    EXPECT_GT(pixels(coloured, pointed), 100) << "row 15 is pointed, with a debit and a credit";

    routines::gNoPrintColor = true;
    // With colours and both kinds of rules turned off, the debit and pointed colours vanish and
    // little grey is left.
    routines::gLignesHori = false;
    routines::gLignesVerti = false;
    const QImage plain = image(imprime(1, 20), 1, 72, dossier.filePath("plain"));
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(pixels(plain, debit), 0);
    EXPECT_EQ(pixels(plain, pointed), 0);
    // The separators are grey; anti-aliased text has a few grey pixels too.
    EXPECT_GT(pixels(coloured, grey), 5 * pixels(plain, grey) + 1000);
}

// Each row's background runs under all its cells: down any column, the
// paper shows the rows' colours in the register's order, the even rows
// tinted, with nothing of another colour between them.
TEST_F(RegisterPrintTest, EveryColumnShowsTheRowColoursInOrder)
{
    remplit(20);
    QList<QColor> expected;
    for (int r = 1; r <= 20; ++r) {
        // Consecutive rows of one colour merge into one entry, as they would on paper with nothing
        // between them.
        const framework::Color c = RegisterPrint::CouleurLigne(compte, r);
        const QColor colour(c.red(), c.green(), c.blue());
        if (expected.isEmpty() || expected.last() != colour)
            expected << colour;
    }
    const QImage page = image(imprime(1, 20), 1, 72, dossier.filePath("columns"));
    ASSERT_FALSE(page.isNull());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageSetup);
    const QRectF printable = printer.pageRect(QPrinter::Point);
    // The same widths the printout uses on this page, so each x falls inside its own column.
    const QList<int> widths = RegisterPrint::LargeursColonnes(compte.ListOperation.ColumnWidths(),
                                                              compte.ListOperation.ColumnCount(),
                                                              int(printable.width()));
    const QColor white(Qt::white);
    int left = RegisterPrint::MargeGauche;
    for (int j = 0; j < widths.size(); ++j) {
        // Two points into the cell: past its separator, short of its text.
        const int x = int(printable.left() + left + 2);
        left += widths.at(j);
        QList<QColor> seen;
        for (int y = 0; y < page.height();) {
            const QColor colour = page.pixelColor(x, y);
            int end = y;
            while (end < page.height() && page.pixelColor(x, end) == colour)
                ++end;
            // Runs of a few pixels are edges, separators and text.
            if (end - y >= 3 && (colour == white || expected.contains(colour))
                && (seen.isEmpty() || seen.last() != colour))
                seen << colour;
            y = end;
        }
        // White above the first row and below the last is header, margin and unused page; only the
        // rows are compared.
        while (!seen.isEmpty() && seen.first() == white)
            seen.removeFirst();
        while (!seen.isEmpty() && seen.last() == white)
            seen.removeLast();
        EXPECT_EQ(seen, expected) << "column " << j;
    }
}

TEST_F(RegisterPrintTest, SnapshotOfAPrintedPage)
{
    remplit(60);
    const QString pdf = imprime(1, 60);
    QDir().mkpath(TARVELIN_TEST_OUTPUT);
    // At 110 dpi an A4 page is about 8.27 × 110 ≈ 910 pixels wide, hence the check above 800. The
    // image is kept in the output folder to be looked at.
    const QImage page = image(pdf, 1, 110, QStringLiteral(TARVELIN_TEST_OUTPUT "/exchange_register_print_page1"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), 800);
}

// A long printout shows its pages one by one over the window it prints
// for; a short one shows nothing.
TEST_F(RegisterPrintTest, LongPrintShowsItsProgressPageByPage)
{
    remplit(300);
    QWidget window;
    QStringList texts;
    bool withCancel = false;
    // Called once per page; the text of each call is kept, and withCancel keeps the state seen at
    // the last call.
    framework::ProgressWindow::SetObserver([&](framework::ProgressWindow& progress, int) {
        texts << progress.Text();
        withCancel = progress.HasCancelButton() && progress.IsVisible();
    });
    const QString pdf = dossier.filePath(QStringLiteral("long.pdf"));
    PrintDialogs::SetPrintAnswer([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    RegisterPrint::Print(compte, pageSetup, 1, 300, &window);
    const int count = pages(pdf);
    ASSERT_GT(count, PrinterGraphics::PagesWithoutProgress);
    // One progress text per page printed, numbered against the total.
    ASSERT_EQ(texts.size(), count);
    EXPECT_EQ(texts.first(), QStringLiteral("Impression… page 1 sur %1").arg(count));
    EXPECT_EQ(texts.last(), QStringLiteral("Impression… page %1 sur %1").arg(count));
    EXPECT_TRUE(withCancel);

    texts.clear();
    // The observer is still set, so a one-page printout must make no call at all.
    EXPECT_FALSE(imprime(1, 40).isEmpty());
    EXPECT_TRUE(texts.isEmpty()) << "one page shows no progress";
}

// Three pages print without a progress window; from four on it shows.
TEST_F(RegisterPrintTest, AProgressWindowShowsFromFourPages)
{
    remplit(300);
    const qint32 troisPages = lignesTenantSur(3);
    const struct
    {
        qint32 last;
        int pages;
        int steps;
    } cases[] = {{troisPages, 3, 0}, {troisPages + 1, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        int steps = 0;
        // The observer is set again for each case, each counting into its own steps.
        framework::ProgressWindow::SetObserver([&steps](framework::ProgressWindow&, int) { ++steps; });
        EXPECT_EQ(pages(imprime(1, c.last)), c.pages);
        EXPECT_EQ(steps, c.steps);
    }
}

// Stopping a printout leaves no partial file, and an older file of the
// same name as it was; the print range counts only its own pages.
TEST_F(RegisterPrintTest, StoppedPrintLeavesNoPartialFile)
{
    remplit(400);
    int lastStep = 0;
    QString lastText;
    framework::ProgressWindow::SetObserver([&](framework::ProgressWindow& progress, int step) {
        // Cancelling at step 2 must stop the run before step 3.
        lastStep = step;
        lastText = progress.Text();
        if (step == 2)
            progress.Cancel();
    });
    EXPECT_EQ(imprimeSurAncien(QStringLiteral("stopped.pdf")), ancienneImpression);
    EXPECT_EQ(lastStep, 2) << "the run goes no further once stopped";
    // Page 2 of the range 2 to 6 is counted as the second of its five pages.
    EXPECT_EQ(lastText, QStringLiteral("Impression… page 2 sur 5"));
    // Hidden files are listed too, so a temporary file left beside the PDF would fail the check.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("stopped.pdf")});
}

// Annuler clicked while the last page is drawn, the click still waiting
// among the events when the printout ends, stops it as at any other page.
TEST_F(RegisterPrintTest, AnnulerPressedAfterTheLastPageStillStopsThePrintout)
{
    // Makes the protected clickAnnuler reachable for invokeMethod.
    struct LateClick : ProgressSteps
    {
        using ProgressSteps::clickAnnuler;
    };
    remplit(400);
    int lastStep = 0;
    framework::ProgressWindow::SetObserver([&](framework::ProgressWindow&, int step) {
        lastStep = step;
        if (step == 5)
            QMetaObject::invokeMethod(qApp, &LateClick::clickAnnuler, Qt::QueuedConnection);
    });
    EXPECT_EQ(imprimeSurAncien(QStringLiteral("late.pdf")), ancienneImpression);
    EXPECT_EQ(lastStep, 5) << "Annuler after the last page";
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("late.pdf")});
}

// A printout that cannot be written says which file and why, and leaves
// an older file of that name as it was, with nothing beside it.
TEST_F(RegisterPrintTest, APrintoutThatCannotBeWrittenSaysWhyAndKeepsTheOlderFile)
{
    remplit(300);
    const struct
    {
        const char* what;
        const char* folder;
        bool older;
        // A size limit of 0 means none is set.
        rlim_t sizeLimit;
        const char* reason;
    } cases[] = {
        {"a full disk", "full", true, 16384, "le fichier dépasse la taille qu'un fichier peut avoir à cet endroit"},
        {"a folder gone", "gone", false, 0, "son dossier n'existe pas ou plus"},
        {"a folder without the right to write", "readonly", true, 0, "vous n'avez pas la permission d'y écrire"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        erreurs.clear();
        const QString folder = dossier.filePath(QString::fromUtf8(c.folder));
        const QString pdf = folder + QStringLiteral("/Compte courant.pdf");
        if (c.older) {
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(WriteFile(pdf, "older printout"));
        }
        const bool readOnly = QString::fromUtf8(c.folder) == QStringLiteral("readonly");
        if (readOnly)
            ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        PrintDialogs::SetPrintAnswer([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        {
            // In their own block, so the size limit and the lowered rights end before the folder's
            // rights are restored and the files read back.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit > 0) {
                // The 16384-byte limit on written files stands in the test for a full disk, giving
                // the message about the file's size.
                limit.emplace(c.sizeLimit);
                ASSERT_TRUE(limit->Holds());
            }
            // Whoever runs the test, as the user it stands for would.
            OrdinaryRights rights;
            ASSERT_TRUE(rights.Holds());
            RegisterPrint::Print(compte, pageSetup, 1, 300);
        }
        if (readOnly)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The message uses non-breaking spaces around the guillemets and before the colon, and the
        // path in native separators.
        const QString expected = QStringLiteral(
                                     "L'impression n'a pu être écrite dans le fichier «\u00A0%1\u00A0»\u00A0: %2.")
                                     .arg(QDir::toNativeSeparators(pdf), QString::fromUtf8(c.reason));
        // Exactly one message per failure.
        EXPECT_EQ(erreurs, QStringList{expected});
        if (c.older) {
            EXPECT_EQ(ReadFile(pdf), QByteArray("older printout"));
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("Compte courant.pdf")});
        } else {
            // The "gone" folder was never created, and the printout must not create it.
            EXPECT_FALSE(QFileInfo::exists(folder));
        }
    }
}

// A printout gets the rights a saved account gets: those the user's umask
// leaves to a new file, those of the file it replaces.
TEST_F(RegisterPrintTest, APrintoutGetsTheRightsOfASavedFile)
{
    remplit(3);
    const QString fresh = dossier.filePath(QStringLiteral("fresh.pdf"));
    const QString replaced = dossier.filePath(QStringLiteral("replaced.pdf"));
    ASSERT_TRUE(WriteFile(replaced, "older printout"));
    // 0640 differs from what the umask would give, so a replaced file that kept it shows its
    // rights came from the file it replaced.
    ASSERT_EQ(::chmod(QFile::encodeName(replaced).constData(), 0640), 0);
    // A umask of 022 gives a new file 0666 & ~022 = 0644; the old umask is restored after both
    // prints.
    const mode_t previous = ::umask(022);
    for (const QString& pdf : {fresh, replaced}) {
        PrintDialogs::SetPrintAnswer([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        RegisterPrint::Print(compte, pageSetup, 1, 3);
    }
    ::umask(previous);
    const auto rights = [](const QString& path) {
        struct stat status
        {
        };
        // Only the permission bits; -1 when the file cannot be stat'ed.
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
    };
    EXPECT_EQ(rights(fresh), 0644);
    EXPECT_EQ(rights(replaced), 0640);
    // The replaced file now holds the new printout, a one-page PDF.
    EXPECT_EQ(pages(replaced), 1);
    EXPECT_TRUE(erreurs.isEmpty());
}

// The print dialog proposes the account's name as a PDF file beside it.
TEST_F(RegisterPrintTest, ThePrintDialogProposesAPdfFileNamedAfterTheAccount)
{
    remplit(3);
    QString proposed;
    PrintDialogs::SetPrintAnswer([&](QPrinter& printer) {
        proposed = printer.outputFileName();
        // Answering false prints nothing; only the name the dialog was given is kept.
        return false;
    });
    RegistreDeTest::myFile(compte) = dossier.filePath(QStringLiteral("Compte courant.tvl"));
    RegisterPrint::Print(compte, pageSetup, 1, 3);
    EXPECT_EQ(proposed, dossier.filePath(QStringLiteral("Compte courant.pdf")));
}

// Another printout's file is proposed beside the register's under the
// account's name and its complement, one name that can be written whatever
// the complement holds and however long the account's name is.
TEST_F(RegisterPrintTest, AnotherPrintoutProposesItsOwnPdfFileBesideTheAccount)
{
    const QString court = QStringLiteral("Compte courant");
    const QString longue = QString(251, u'a');
    const QString rire = QStringLiteral("\U0001F600");
    const struct
    {
        const char* what;
        QString account;
        QString complement;
        QString name;
    } cases[] = {
        {"a complement", court, u" - détail Loisirs"_s, u"Compte courant - détail Loisirs.pdf"_s},
        {"slashes", court, u" - détail Auto/Moto\\Vélo"_s, u"Compte courant - détail Auto-Moto-Vélo.pdf"_s},
        {"control characters", court, u" - a\nb\tc\u0001"_s, u"Compte courant - a-b-c-.pdf"_s},
        {"a long complement", court, u" - "_s + QString(60, u'é'), court + u" - "_s + QString(48, u'é') + u".pdf"_s},
        {"characters of four bytes", court, u" - "_s + rire.repeated(30),
         court + u" - "_s + rire.repeated(24) + u".pdf"_s},
        {"the longest account name", longue, u" - détail Loisirs"_s, QString(233, u'a') + u" - détail Loisirs.pdf"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RegistreDeTest::myFile(compte) = dossier.filePath(c.account + u".tvl"_s);
        QPrinter printer;
        RegisterPrint::ProposeFichier(printer, compte, c.complement);
        EXPECT_EQ(printer.outputFileName(), dossier.filePath(c.name));
        QFile file(printer.outputFileName());
        // The proposed name must be one a file can actually be created under.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    }
}

} // namespace
