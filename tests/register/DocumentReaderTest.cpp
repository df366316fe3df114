#include "DocumentTestBase.h"

#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "register/DocumentReader.h"
#include "register/DocumentWriter.h"
#include "tests/support/ListColumn.h"
#include "text/AmountText.h"

#include <QElapsedTimer>
#include <random>

using namespace test_support;

using namespace document_fixtures;

namespace {

QStringList rowCells(const framework::ListBoxModel& list, int row, int columns)
{
    QStringList cells;
    for (int column = 0; column < columns; ++column)
        cells << list.Cell(row, column);
    return cells;
}

int rowOf(const Compte& compte, const QString& description)
{
    return int(colonne(compte.ListOperation, Compte::ColDescription).indexOf(description));
}

QString widthsText(const QStringList& entries)
{
    QString text;
    for (const QString& entry : entries)
        text += entry + u',';
    return text;
}

// What the layout of a version holds, and where its month key ends.
struct Band
{
    qint32 version;
    bool rankFromFile;
    bool currentYearly;
    bool widthsFromFile;
    bool codesReplaced;
    bool budget;
    // The month key after reading, and whether the catch-up asked (the
    // months were then left unwritten) or wrote at once.
    qint32 dateAuto;
    bool asked;
};

// Every threshold taken on both sides, the oldest layout and one below the
// current one.
const Band bands[] = {
    {0, false, false, false, true, false, 202401, true},     {-1, false, false, false, true, false, 202403, false},
    {-169, false, false, false, true, false, 202403, false}, {-170, false, true, false, true, false, 202401, true},
    {-179, false, true, false, true, false, 202403, false},  {-180, false, true, true, true, false, 202401, true},
    {-209, false, true, true, true, false, 202401, true},    {-210, false, true, true, true, false, 202401, true},
    {-279, false, true, true, true, false, 202403, false},   {-280, false, true, true, false, false, 202401, true},
    {-289, false, true, true, false, false, 202403, false},  {-290, false, true, true, false, true, 202401, true},
    {-299, false, true, true, false, true, 202403, false},   {-300, true, true, true, false, true, 202401, true},
    {-301, true, true, true, false, true, 202403, false},
};

class DocumentReaderTest : public DocumentTestBase
{
};

TEST_F(DocumentReaderTest, EveryLayoutBandReadsToItsState)
{
    for (const Band& band : bands) {
        SCOPED_TRACE(band.version);
        routines::ResetSettings();
        routines::PreferencesFile::InstallDefaults();
        FixtureCompte compte;
        compte.read(bytes(sample(band.version)));
        const auto& list = compte.ListOperation;

        // Date order: ranks from the file, or recomputed in file order (the
        // two runs of 03/05/2006 each start at 1).
        const QStringList sorted = band.rankFromFile
                                       ? QStringList{"Dépôt à terme", "Garage", "Café crème", "Pain", "Plein", ""}
                                       : QStringList{"Dépôt à terme", "Café crème", "Pain", "Garage", "Plein", ""};
        QStringList expected = sorted;
        if (!band.asked)
            expected << "Loyer payé" << (band.currentYearly ? "Vignette" : "Taxe foncière") << "Assurance";
        EXPECT_EQ(colonne(list, Compte::ColDescription), expected);
        QStringList distinct = expected;
        std::sort(distinct.begin(), distinct.end(), DescriptionIndex::Before);
        distinct.removeDuplicates();
        EXPECT_EQ(compte.Descriptions().Texts(), distinct);
        EXPECT_EQ(list.Cell(rowOf(compte, "Café crème"), Compte::ColRangJour),
                  routines::File2Util(band.rankFromFile ? "2" : "1"));
        EXPECT_EQ(compte.TriListOperation(), 1);

        EXPECT_EQ(list.Cell(rowOf(compte, "Café crème"), Compte::ColPointage), " ");
        EXPECT_EQ(list.Cell(rowOf(compte, "Garage"), Compte::ColPointage), "X");
        EXPECT_EQ(list.Cell(rowOf(compte, "Dépôt à terme"), Compte::ColPointage), "");
        EXPECT_EQ(list.Cell(rowOf(compte, "Plein"), Compte::ColPointage), "X");
        EXPECT_EQ(list.Cell(rowOf(compte, "Garage"), Compte::ColDebit), routines::Dble2Util(1234.5));
        EXPECT_EQ(list.Cell(rowOf(compte, "Dépôt à terme"), Compte::ColCredit), routines::Dble2Util(1234.5));
        EXPECT_EQ(list.Cell(rowOf(compte, "Café crème"), Compte::ColDebit), "45,20");
        EXPECT_EQ(list.Cell(5, Compte::ColSolde), "941,81");
        EXPECT_EQ(list.Cell(rowOf(compte, "Garage"), Compte::ColNature), "0000012");

        EXPECT_EQ(list.Cell(rowOf(compte, "Café crème"), Compte::ColCategorie), band.codesReplaced ? "Voiture" : "vo");
        EXPECT_EQ(list.Cell(rowOf(compte, "Plein"), Compte::ColCategorie),
                  band.codesReplaced ? "Dépense ordinaire" : "Depense Extra")
            << "a code made from a name without accents finds the name with them";
        EXPECT_EQ(list.Cell(rowOf(compte, "Pain"), Compte::ColCategorie), "Zz");
        EXPECT_EQ(list.Cell(5, Compte::ColCategorie), "");

        const QStringList base = band.widthsFromFile
                                     ? QStringList{"3%", "11%", "9%", "1*", "11%", "12%", "13%", "14%", "0"}
                                     : QStringList{"2%", "10%", "8%", "1*", "10%", "10%", "10%", "10%", "0"};
        const QStringList widths = band.codesReplaced ? base.mid(0, 4) + QStringList{"72"} + base.mid(5, 3) : base;
        EXPECT_EQ(list.ColumnWidths(), widthsText(widths));

        EXPECT_EQ(compte.FieldOpAutoMois().ListCount(), 2);
        EXPECT_EQ(rowCells(compte.FieldOpAutoMois(), 0, 8),
                  (QStringList{" ", "05", "Virt. Auto", "Loyer payé", band.codesReplaced ? "Maison" : "MA", "650,00",
                               "", ""}));
        EXPECT_EQ(compte.FieldOpAutoAnnee().ListCount(), 2);
        const QStringList yearly =
            band.currentYearly
                ? QStringList{"♪",
                              "05 J....J......",
                              "Virement",
                              "Impôts",
                              band.codesReplaced ? "Argent liquide" : "Ar",
                              "120,00",
                              "",
                              "",
                              "0106"}
                : QStringList{" ", "15", "Virement", "Taxe foncière", band.codesReplaced ? "Maison" : "MA", "300,00",
                              "",  " ",  "03"};
        EXPECT_EQ(rowCells(compte.FieldOpAutoAnnee(), 0, 9), yearly);

        EXPECT_EQ(compte.FieldSoldeInit(), "1000,00");
        EXPECT_EQ(compte.FieldSoldeBanque(), "950,50");
        EXPECT_EQ(compte.joursaisie() + "/" + compte.moissaisie() + "/" + compte.anneesaisie(), "15/2/2024");
        EXPECT_EQ(compte.numerocheque(), "0000012");
        EXPECT_EQ(QStringList({routines::StatJourDebut, routines::StatMoisDebut, routines::statAnneeDebut,
                               routines::StatJourFin, routines::statMoisFin, routines::statAnneeFin}),
                  QStringList({"1", "1", "2024", "31", "12", "2024"}));
        EXPECT_EQ(QList<qint32>({compte.WindowFrame().left, compte.WindowFrame().top, compte.WindowFrame().width,
                                 compte.WindowFrame().height, compte.SaisieLeft(), compte.SaisieTop(),
                                 compte.SaisieAutoMensLeft(), compte.SaisieAutoMensTop(), routines::gSaisieAutoAnLeft,
                                 routines::gSaisieAutoAnTop}),
                  QList<qint32>({5, 38, 0, 400, 5, 50, 60, 50, 700, 50}));

        EXPECT_EQ(compte.gDateAuto(), band.dateAuto);
        EXPECT_EQ(compte.prompts, band.asked ? 1 : 0);
        EXPECT_EQ(compte.bmodif, !band.asked);

        EXPECT_EQ(compte.NbBudget(), band.budget ? 2 : 0);
        if (band.budget) {
            EXPECT_EQ(compte.ListeBudget().mid(0, 2),
                      QStringList({"Voiture\t100.00\t1200.00", "Maison\t50.00\t600.00"}));
        }
    }
}

TEST_F(DocumentReaderTest, EveryLineEndReadsAlike)
{
    for (const Band& band : bands) {
        SCOPED_TRACE(band.version);
        QStringList states;
        for (LineEnd end : {LineEnd::LF, LineEnd::CR, LineEnd::CRLF}) {
            routines::ResetSettings();
            routines::PreferencesFile::InstallDefaults();
            FixtureCompte compte;
            compte.read(bytes(sample(band.version), end));
            states << describe(compte);
        }
        EXPECT_EQ(states.at(1), states.at(0));
        EXPECT_EQ(states.at(2), states.at(0));
    }
}

TEST_F(DocumentReaderTest, OnlyTheOldestLayoutIsMacRomanAndCountsOnItsFirstLine)
{
    // "2" then two lines at once: the oldest layout, texts in Mac Roman.
    Document oldest;
    oldest.version = 0;
    oldest.operations = {Fields{" ", "01/01/2000", "Ch\x8Fque", "Caf\x8E", "Vo", "1", "", ""},
                         Fields{" ", "02/01/2000", "", "\xDB", "", "", "", ""}};
    FixtureCompte fromOldest;
    fromOldest.read(bytes(oldest));
    EXPECT_EQ(colonne(fromOldest.ListOperation, Compte::ColDescription), QStringList({"Café", "€"}));
    EXPECT_EQ(fromOldest.ListOperation.Cell(0, Compte::ColNature), "Chèque");

    // The same UTF-8 bytes in layout -1 stay UTF-8; in the oldest they would
    // be taken as Mac Roman.
    Document utf8 = oldest;
    utf8.operations = {Fields{" ", "01/01/2000", "", "Caf\xC3\xA9", "", "", "", ""}};
    utf8.version = -1;
    FixtureCompte fromMinusOne;
    fromMinusOne.read(bytes(utf8));
    EXPECT_EQ(fromMinusOne.ListOperation.Cell(0, Compte::ColDescription), "Café");
    utf8.version = 0;
    FixtureCompte fromZero;
    fromZero.read(bytes(utf8));
    EXPECT_EQ(fromZero.ListOperation.Cell(0, Compte::ColDescription), routines::CorrigeTexte("Caf\xC3\xA9"));
    EXPECT_NE(fromZero.ListOperation.Cell(0, Compte::ColDescription), "Café");
}

TEST_F(DocumentReaderTest, ThresholdsOnBothSides)
{
    const auto read = [](const Document& document) {
        auto compte = std::make_unique<FixtureCompte>();
        compte->read(bytes(document));
        return compte;
    };

    // -299 / -300: a ninth field is the rank only from -300 on.
    Document ranked;
    ranked.operations = {Fields{" ", "03/05/2006", "", "a", "", "", "", "", "7"},
                         Fields{" ", "03/05/2006", "", "b", "", "", "", "", "3"},
                         Fields{" ", "04/05/2006", "", "c", "", "", "", "", "5"}};
    ranked.version = -299;
    EXPECT_EQ(colonne(read(ranked)->ListOperation, Compte::ColRangJour), QStringList({"1,00", "2,00", "1,00"}));
    ranked.version = -300;
    const auto current = read(ranked);
    EXPECT_EQ(colonne(current->ListOperation, Compte::ColDescription), QStringList({"b", "a", "c"}));
    EXPECT_EQ(colonne(current->ListOperation, Compte::ColRangJour), QStringList({"3,00", "7,00", "5,00"}));

    // -289 / -290: the budget is read only from -290 on.
    Document budget;
    budget.version = -289;
    budget.trailing = {"1", "Voiture\t1.00\t12.00"};
    EXPECT_EQ(read(budget)->NbBudget(), 0);
    budget.version = -290;
    budget.trailing.clear();
    budget.budget = {"Voiture\t1.00\t12.00"};
    EXPECT_EQ(read(budget)->ListeBudget().at(0), "Voiture\t1.00\t12.00");

    // -279 / -280: codes become names up to -279 only; the category column
    // then gets its fixed width.
    Document codes;
    codes.operations = {Fields{" ", "03/05/2006", "", "a", "vo", "", "", ""}};
    codes.version = -279;
    const auto replaced = read(codes);
    EXPECT_EQ(replaced->ListOperation.Cell(0, Compte::ColCategorie), "Voiture");
    EXPECT_EQ(replaced->ListOperation.ColumnWidths(), "2%,10%,8%,1*,72,10%,10%,10%,");
    codes.version = -280;
    const auto kept = read(codes);
    EXPECT_EQ(kept->ListOperation.Cell(0, Compte::ColCategorie), "vo");
    EXPECT_EQ(kept->ListOperation.ColumnWidths(), "2%,10%,8%,1*,10%,10%,10%,10%,0,");

    // -209 / -210: a flag computed from the entry date, or the key itself;
    // amounts converted again and balances recomputed above -210 only.
    Document key;
    key.operations = {Fields{" ", "03/05/2006", "", "a", "", "10.00", "", "0"}};
    key.initialBalance = "100.00";
    key.monthly = {Fields{" ", "05", "", "m", "", "1.00", ""}};
    key.mois = "2";
    key.annee = "2024";
    key.monthKey = "202312";
    key.version = -209;
    const auto flag = read(key);
    EXPECT_EQ(flag->gDateAuto(), 202403);
    EXPECT_EQ(flag->prompts, 0);
    key.monthly.clear();
    EXPECT_EQ(read(key)->ListOperation.Cell(0, Compte::ColSolde), "90,00");
    key.version = -210;
    EXPECT_EQ(read(key)->ListOperation.Cell(0, Compte::ColSolde), "");
    // A lone row is never ordered: its balance is shown as the file stored it.
    Document lone = key;
    lone.operations = {Fields{" ", "03/05/2006", "", "a", "", "10.00", "", "75.5"}};
    EXPECT_EQ(read(lone)->ListOperation.Cell(0, Compte::ColSolde), "75,50");
    key.monthly = {Fields{" ", "05", "", "m", "", "1.00", ""}};
    const auto direct = read(key);
    EXPECT_EQ(direct->gDateAuto(), 202312);
    EXPECT_EQ(direct->prompts, 1);

    // -179 / -180: the column widths line exists from -180 on.
    Document widths;
    widths.widths = "1%,2%,3%,4%,5%,6%,7%,8%,9";
    widths.operations = {Fields{" ", "03/05/2006", "", "a", "", "", "", ""}};
    widths.version = -179;
    const auto without = read(widths);
    EXPECT_EQ(without->ListOperation.ListCount(), 1);
    EXPECT_EQ(without->ListOperation.ColumnWidths(), "2%,10%,8%,1*,72,10%,10%,10%,");
    widths.version = -180;
    const auto with = read(widths);
    EXPECT_EQ(with->ListOperation.ListCount(), 1);
    EXPECT_EQ(with->ListOperation.ColumnWidths(), "1%,2%,3%,1*,72,6%,7%,8%,");

    // -169 / -170: yearly lines of nine fields from -170 on.
    Document yearly;
    yearly.yearly = {Fields{" ", "15/03/2004", "n", "d", "", "1", "", "x", "0106"}};
    yearly.monthKey = "1";
    yearly.version = -169;
    EXPECT_EQ(rowCells(read(yearly)->FieldOpAutoAnnee(), 0, 9),
              QStringList({" ", "15", "n", "d", "", "1,00", "", " ", "03"}));
    yearly.version = -170;
    EXPECT_EQ(rowCells(read(yearly)->FieldOpAutoAnnee(), 0, 9),
              QStringList({" ", "15/03/2004", "n", "d", "", "1,00", "", "x", "0106"}));
}

TEST_F(DocumentReaderTest, OlderMonthKeyFromTheEntryDate)
{
    struct Case
    {
        QByteArray mois, annee, flag;
        qint32 expected;
    };
    // With no automatic operation the key is only raised to last month.
    const Case cases[] = {
        {"3", "2005", "1", 202402}, // 200502, left behind: raised
        {"3", "2024", "1", 202402}, {"3", "2024", "0", 202403},
        {"4", "2024", "7", 202404}, {"1", "2024", "1", 202402}, // 202400 is a key, but behind
        {"", "", "0", 202402},                                  // 0 is no month key
    };
    for (const Case& item : cases) {
        SCOPED_TRACE((item.mois + "/" + item.annee + " flag " + item.flag).toStdString());
        Document document;
        document.version = -200;
        document.mois = item.mois;
        document.annee = item.annee;
        document.monthKey = item.flag;
        FixtureCompte compte;
        compte.read(bytes(document));
        EXPECT_EQ(compte.gDateAuto(), item.expected);
    }

    // With automatic operations the computed key stands: flag 1 with the
    // entry date in January gives a key ending in 00.
    Document january;
    january.version = -200;
    january.mois = "1";
    january.annee = "2024";
    january.monthKey = "1";
    january.monthly = {Fields{" ", "05", "", "m", "", "1.00", ""}};
    FixtureCompte compte;
    compte.read(bytes(january));
    EXPECT_EQ(compte.gDateAuto(), 202400);
    EXPECT_EQ(compte.prompts, 1);
}

TEST_F(DocumentReaderTest, FramesAndPositionsAreBounded)
{
    struct Case
    {
        QList<qint32> frames;
        QList<qint32> expected;
    };
    const Case cases[] = {
        {{-20, 10, 0, 0, -1, 49, -1, 49, -1, 49}, {5, 38, 0, 0, 5, 50, 5, 50, 5, 50}},
        {{0, 38, 300, 200, 0, 50, 0, 50, 0, 50}, {0, 38, 300, 200, 0, 50, 0, 50, 0, 50}},
        {{-2147483647 - 1, 37, -5, -5, 2000, 51, 3, 50, 4, 2147483647},
         {5, 38, -5, -5, 2000, 51, 3, 50, 4, 2147483647}},
    };
    for (const Case& item : cases) {
        Document document;
        document.frames = item.frames;
        FixtureCompte compte;
        compte.read(bytes(document));
        EXPECT_EQ(QList<qint32>({compte.WindowFrame().left, compte.WindowFrame().top, compte.WindowFrame().width,
                                 compte.WindowFrame().height, compte.SaisieLeft(), compte.SaisieTop(),
                                 compte.SaisieAutoMensLeft(), compte.SaisieAutoMensTop(), routines::gSaisieAutoAnLeft,
                                 routines::gSaisieAutoAnTop}),
                  item.expected);
    }
}

TEST_F(DocumentReaderTest, OpeningPositionAndEntryDate)
{
    const auto document = [](const QList<QByteArray>& marks, const QList<QByteArray>& dates) {
        Document result;
        for (qsizetype index = 0; index < marks.size(); ++index)
            result.operations << Fields{marks.at(index), dates.at(index), "", "", "", "", "", "", "1"};
        return result;
    };
    const QList<QByteArray> fourDates = {"01/01/2024", "02/01/2024", "03/01/2024", "04/01/2024"};
    struct Case
    {
        qint32 setting;
        Document document;
        int scroll;
    };
    const Case cases[] = {
        {routines::PositionNonPointee, document({"X", "x", " ", "X"}, fourDates), 2},
        {routines::PositionNonPointee, document({"X", "X", "X"}, fourDates.mid(0, 3)), 2},
        {routines::PositionNonPointee, document({"X", "X", ""}, fourDates.mid(0, 3)), 2},
        {routines::PositionFinListe, document({" ", " ", " ", " "}, fourDates), 3},
        {routines::PositionDebutListe, document({" ", " ", " ", " "}, fourDates), 0},
        {7, document({" ", " ", " ", " "}, fourDates), 3},
        // Today (15/03/2024) belongs at position 3 of these (counted from 1).
        {routines::PositionDateJour,
         document({" ", " ", " ", " "}, {"01/01/2025", "01/01/2024", "01/03/2024", "01/04/2024"}), 3},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.setting);
        routines::gDebutOrFin = item.setting;
        FixtureCompte compte;
        compte.read(bytes(item.document));
        EXPECT_EQ(compte.ListOperation.ScrollPosition(), item.scroll);
        EXPECT_EQ(compte.TriListOperation(), 1);
    }

    // One row: neither positioned nor sorted.
    routines::gDebutOrFin = routines::PositionFinListe;
    FixtureCompte single;
    single.read(bytes(document({" "}, {"01/01/2024"})));
    EXPECT_EQ(single.TriListOperation(), 0);

    // The entry date becomes today, after the older month key was computed
    // from the file's entry date.
    routines::gDateJour = true;
    Document older;
    older.version = -200;
    older.jour = "01";
    older.mois = "02";
    older.annee = "2024";
    older.monthKey = "0";
    older.monthly = {Fields{" ", "05", "", "m", "", "1.00", ""}};
    FixtureCompte today;
    today.read(bytes(older));
    EXPECT_EQ(today.joursaisie() + "/" + today.moissaisie() + "/" + today.anneesaisie(), "15/3/2024");
    EXPECT_EQ(today.gDateAuto(), 202403);
    EXPECT_EQ(today.ListOperation.ListCount(), 1);
}

TEST_F(DocumentReaderTest, CatchUpOfAutomaticOperations)
{
    struct Case
    {
        QByteArray key;
        bool monthly;
        bool accept;
        int prompts;
        qint32 dateAuto;
        QStringList dates;
    };
    const Case cases[] = {
        // Both stores empty: nothing is due, the key only catches up.
        {"202001", false, false, 0, 202402, {}},
        {"202402", true, false, 0, 202403, {"05/03/2024"}},
        {"202403", true, false, 0, 202403, {}},
        {"202405", true, false, 0, 202405, {}},
        {"202401", true, false, 1, 202401, {}},
        {"202312", true, false, 1, 202312, {}},
        {"202311", true, true, 1, 202403, {"05/12/2023", "05/01/2024", "05/02/2024", "05/03/2024"}},
        // A key that is no month: only the current month is due.
        {"0", true, false, 0, 202403, {"05/03/2024"}},
        {"-5", true, false, 0, 202403, {"05/03/2024"}},
        {"202413", true, false, 0, 202403, {"05/03/2024"}},
        {"999999", true, false, 0, 202403, {"05/03/2024"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.key.toStdString());
        Document document;
        document.monthKey = item.key;
        if (item.monthly)
            document.monthly = {Fields{" ", "05", "Carte", "m", "vo", "1.00", ""}};
        FixtureCompte compte;
        compte.acceptPrompt = item.accept;
        compte.read(bytes(document));
        EXPECT_EQ(compte.prompts, item.prompts);
        EXPECT_EQ(compte.gDateAuto(), item.dateAuto);
        EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDate), item.dates);
        EXPECT_EQ(compte.bmodif, !item.dates.isEmpty());
    }
}

TEST_F(DocumentReaderTest, ANewYearIsAskedForEvenWithOneMonthDue)
{
    framework::Clock::SetTodaySource([] { return QDate(2024, 1, 10); });
    // December to January: the keys differ by 89, so the question is asked;
    // the key "month 00" of a January account is one month behind.
    const std::pair<QByteArray, int> cases[] = {{"202312", 1}, {"202400", 0}};
    for (const auto& [key, prompts] : cases) {
        Document document;
        document.monthKey = key;
        document.monthly = {Fields{" ", "05", "Carte", "m", "", "1.00", ""}};
        FixtureCompte compte;
        compte.read(bytes(document));
        EXPECT_EQ(compte.prompts, prompts) << key.toStdString();
        EXPECT_EQ(compte.ListOperation.ListCount(), 1 - prompts) << key.toStdString();
    }
}

TEST_F(DocumentReaderTest, OperationsWrittenAtOnceGetCategoryNamesAndBalances)
{
    Document document = sample(-200);
    document.monthKey = "0";
    document.yearly.clear();
    FixtureCompte compte;
    compte.read(bytes(document));
    const int loyer = rowOf(compte, "Loyer payé");
    ASSERT_GE(loyer, 0);
    EXPECT_EQ(compte.ListOperation.Cell(loyer, Compte::ColCategorie), "Maison");
    EXPECT_EQ(compte.ListOperation.Cell(loyer, Compte::ColPointage), "");
    // 941.81 after the file's rows, then the rent.
    EXPECT_EQ(compte.ListOperation.Cell(loyer, Compte::ColSolde), "291,81");
    EXPECT_EQ(compte.Descriptions().FirstBeginningWith("as"), "Assurance") << "written on reading";
}

TEST_F(DocumentReaderTest, CategoryCodes)
{
    struct Case
    {
        QByteArray cell;
        QString expected;
    };
    const Case cases[] = {
        {"ar", "Argent liquide"},
        {"AR", "Argent liquide"},
        {"Ar", "Argent liquide"},
        {"Depense Extra", "Dépense ordinaire"},
        {"Zz", "Zz"},
        {"", ""},
        {"v", "v"},
        // Codes were made from names without accents.
        {"de", "Dépense ordinaire"},
        {"Dé", "Dépense ordinaire"},
        {"im", "Impôts"},
    };
    Document document;
    document.version = -200;
    for (const Case& item : cases)
        document.operations << Fields{" ", "01/01/2024", "", "", item.cell, "", "", ""};
    document.monthly = {Fields{" ", "05", "", "", "vo", "", ""}};
    document.yearly = {Fields{" ", "05 J...........", "", "", "ma", "", "", "", "01"}};
    document.mois = "3";
    document.annee = "2024";
    document.monthKey = "0";
    FixtureCompte compte;
    compte.read(bytes(document));
    for (int row = 0; row < int(std::size(cases)); ++row)
        EXPECT_EQ(compte.ListOperation.Cell(row, Compte::ColCategorie), cases[row].expected) << row;
    EXPECT_EQ(compte.FieldOpAutoMois().Cell(0, Compte::ColAutoCategorie), "Voiture");
    EXPECT_EQ(compte.FieldOpAutoAnnee().Cell(0, Compte::ColAutoCategorie), "Maison");

    // A category name of one letter equals an empty cell's two letters only
    // when it is itself empty.
    routines::ListeCategories = QStringList{"V", ""};
    routines::NbCategories = 2;
    FixtureCompte shortNames;
    shortNames.read(bytes(document));
    EXPECT_EQ(shortNames.ListOperation.Cell(6, Compte::ColCategorie), "V");
    EXPECT_EQ(shortNames.ListOperation.Cell(5, Compte::ColCategorie), "");
}

TEST_F(DocumentReaderTest, EmptyFileIsAnEmptyAccount)
{
    FixtureCompte compte;
    compte.read(QByteArray());
    EXPECT_EQ(compte.ListOperation.ListCount(), 0);
    EXPECT_EQ(compte.FieldSoldeInit(), "0,00");
    EXPECT_EQ(compte.FieldSoldeBanque(), "");
    EXPECT_EQ(compte.joursaisie() + compte.moissaisie() + compte.anneesaisie(), "");
    EXPECT_EQ(compte.numerocheque(), "0000000");
    EXPECT_EQ(compte.FieldOpAutoMois().ListCount() + compte.FieldOpAutoAnnee().ListCount(), 0);
    EXPECT_EQ(compte.WindowFrame().left, 0);
    EXPECT_EQ(compte.WindowFrame().top, 38);
    EXPECT_EQ(compte.SaisieTop(), 50);
    EXPECT_EQ(compte.SaisieAutoMensTop(), 50);
    EXPECT_EQ(routines::gSaisieAutoAnTop, 50);
    EXPECT_EQ(compte.gDateAuto(), 202402);
    EXPECT_EQ(compte.NbBudget(), 0);
    EXPECT_TRUE(compte.Descriptions().Texts().isEmpty());
    EXPECT_EQ(compte.ListOperation.ColumnWidths(), "2%,10%,8%,1*,72,10%,10%,10%,");
    EXPECT_FALSE(compte.bmodif);
}

TEST_F(DocumentReaderTest, DamagedDocumentsReadWithoutCrashOrHang)
{
    // Cut after every line, in the current and the oldest layouts.
    for (qint32 version : {-300, -200, 0}) {
        const QList<QByteArray> all = lines(sample(version));
        for (qsizetype kept = 0; kept <= all.size(); ++kept) {
            FixtureCompte compte;
            compte.read(join(all.mid(0, kept)));
            EXPECT_LE(compte.ListOperation.ListCount(), 9) << version << " " << int(kept);
        }
    }

    // Counts far beyond the file, or below zero.
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& count : {QByteArray("2000000000"), QByteArray("99999999999999999999"), QByteArray("-5")}) {
        SCOPED_TRACE(count.constData());
        Document document = sample(-300);
        document.operationCount = count;
        FixtureCompte operations;
        operations.read(bytes(document));
        EXPECT_LE(operations.ListOperation.ListCount(), 40);

        document = sample(-300);
        document.monthlyCount = count;
        document.yearlyCount = count;
        document.budgetCount = count;
        FixtureCompte stores;
        stores.read(bytes(document));
        EXPECT_LE(stores.FieldOpAutoMois().ListCount(), 40);
        EXPECT_LE(stores.FieldOpAutoAnnee().ListCount(), 40);
        EXPECT_GE(stores.NbBudget(), 0);
        EXPECT_LE(stores.NbBudget(), 43);
        EXPECT_GE(stores.ListeBudget().size(), stores.NbBudget());
    }
    Document negative = sample(-300);
    negative.budgetCount = "-5";
    FixtureCompte budget;
    budget.read(bytes(negative));
    EXPECT_EQ(budget.NbBudget(), 0);

    // Oldest layout whose count is huge: its first line.
    FixtureCompte huge;
    huge.read("2000000000\n \t01/01/2024\t\t\t\t\t\t\t\n");
    EXPECT_EQ(huge.ListOperation.ListCount(), 1);
    EXPECT_LT(timer.elapsed(), 5000);

    // Not a document: read leniently as the oldest layout with no rows.
    FixtureCompte text;
    text.read("Bonjour\nle monde\n12\n");
    EXPECT_EQ(text.ListOperation.ListCount(), 0);
    EXPECT_EQ(text.FieldSoldeInit(), "0,00");
    EXPECT_EQ(text.FieldSoldeBanque(), "12,00");
    EXPECT_EQ(text.joursaisie(), "");

    // Numbers that overflow 32 bits saturate; nothing becomes inf or nan.
    const QByteArray hugeAmount(400, '9');
    Document big;
    big.operations = {Fields{"X", "01/01/2024", "", "", "", hugeAmount, hugeAmount, hugeAmount, "1"},
                      Fields{"X", "02/01/2024", "", "", "", "-" + hugeAmount, "", "", "1"}};
    big.initialBalance = hugeAmount;
    big.bankBalance = "-" + hugeAmount;
    big.frames = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QList<QByteArray> bigLines = lines(big);
    // The frames: the last twelve lines are the ten frames, the month key
    // and the budget count.
    const qsizetype leftLine = bigLines.size() - 12;
    bigLines[leftLine] = "99999999999999999999999";
    bigLines[leftLine + 2] = "-99999999999999999999999";
    bigLines[leftLine + 3] = "1e400";
    FixtureCompte overflow;
    overflow.read(join(bigLines));
    EXPECT_EQ(overflow.WindowFrame().left, 2147483647);
    EXPECT_EQ(overflow.WindowFrame().width, -2147483647 - 1);
    EXPECT_EQ(overflow.WindowFrame().height, 0);
    const QString shown = describe(overflow).toLower();
    EXPECT_FALSE(shown.contains("inf") || shown.contains("nan") || shown.contains(QChar(0x221E)))
        << shown.toStdString();
}

// A header count is never taken for the number of rows: a document truly
// holding more rows than any account (ten million empty lines under a
// count that says so) is refused instead of filling the memory, whichever
// counted group holds them. Up to the cap, and with a count larger than the
// lines that follow, reading goes on as before.
TEST_F(DocumentReaderTest, MoreRowsThanAnAccountCanHoldAreRefused)
{
    const qint64 cap = DocumentReader::MaximumRows;
    const QByteArray tooMany = QByteArray::number(cap + 1) + '\n' + QByteArray(cap + 1, '\n');
    const QByteArray balancesAndDate = "0.00\n0.00\n5\n3\n2024\n0000001\n";
    const QByteArray afterYearly = QByteArray("\n").repeated(6) + QByteArray("0\n").repeated(10) + "202403\n";
    const std::pair<const char*, QByteArray> groups[] = {
        {"operations", "-300\n\n" + tooMany},
        {"monthly", "-300\n\n0\n" + balancesAndDate + tooMany},
        {"yearly", "-300\n\n0\n" + balancesAndDate + "0\n" + tooMany},
        {"budget", "-300\n\n0\n" + balancesAndDate + "0\n0\n" + afterYearly + tooMany},
        {"oldest layout", QByteArray::number(cap + 1) + '\n' + QByteArray(cap + 1, '\n')},
    };
    for (const auto& [group, content] : groups) {
        SCOPED_TRACE(group);
        FixtureCompte compte;
        framework::TextInputStream stream(content);
        EXPECT_FALSE(compte.Lecture(stream));
        EXPECT_EQ(compte.ListOperation.ListCount(), 0);
        EXPECT_EQ(compte.FieldOpAutoMois().ListCount(), 0);
        EXPECT_EQ(compte.NbBudget(), 0);
    }

    FixtureCompte lying;
    framework::TextInputStream stream("-300\n\n" + QByteArray::number(cap * 5) + "\n \t01/01/2024\t\t\t\t\t\t\t\n");
    EXPECT_TRUE(lying.Lecture(stream));
    EXPECT_EQ(lying.ListOperation.ListCount(), 1);
}

// The most rows an account holds are read: the refusal starts one row
// further. Every counted group is bounded by the same reading of its lines;
// the register's rows and the budget's lines, the cheapest to build by the
// million, stand for them.
TEST_F(DocumentReaderTest, AsManyRowsAsAnAccountCanHoldAreRead)
{
    const qint64 cap = DocumentReader::MaximumRows;
    const QByteArray full = QByteArray::number(cap) + '\n' + QByteArray(cap, '\n');
    const QByteArray balancesAndDate = "0.00\n0.00\n5\n3\n2024\n0000001\n";
    const QByteArray afterYearly = QByteArray("\n").repeated(6) + QByteArray("0\n").repeated(10) + "202403\n";

    // One at a time: each holds its rows.
    {
        FixtureCompte operations;
        framework::TextInputStream operationLines("-300\n\n" + full + balancesAndDate + "0\n0\n" + afterYearly + "0\n");
        EXPECT_TRUE(operations.Lecture(operationLines));
        EXPECT_EQ(operations.ListOperation.ListCount(), cap);
    }
    {
        FixtureCompte budget;
        framework::TextInputStream budgetLines("-300\n\n0\n" + balancesAndDate + "0\n0\n" + afterYearly + full);
        EXPECT_TRUE(budget.Lecture(budgetLines));
        EXPECT_EQ(budget.NbBudget(), cap);
    }
}

// The chunks of a long register each cut their own lines, in the order of
// the text: rows of every length, so that lines start at every place of
// the cutter's windows, keep their fields in every chunk.
TEST_F(DocumentReaderTest, RowsOfEveryLengthKeepTheirFieldsInEveryChunk)
{
    const int rows = 3 * 4096 + 100;
    Document document;
    const QDate first(2000, 1, 1);
    for (int row = 0; row < rows; ++row) {
        const QByteArray date = first.addDays(row).toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
        const QByteArray description = QByteArray::number(row) + QByteArray(row % 150, 'd');
        document.operations.append(
            Fields{" ", date, "", description, "", QByteArray::number(row % 97) + ".25", "", "", "1"});
    }
    FixtureCompte compte;
    compte.read(bytes(document));
    const auto& list = compte.ListOperation;
    ASSERT_EQ(list.ListCount(), rows);
    for (int row = 0; row < rows; ++row) {
        ASSERT_EQ(list.Cell(row, Compte::ColDescription), QString::number(row) + QString(row % 150, u'd')) << row;
        ASSERT_EQ(compte.Montant(row, Compte::ColDebit, compte.SeparateursMontants()), row % 97 + 0.25) << row;
    }
}

// A day of more than 999 operations: its ranks, read from the file or
// counted, keep their value through sorting and writing.
TEST_F(DocumentReaderTest, RanksOfAThousandAndMoreKeepTheirValue)
{
    struct Case
    {
        qint32 version;
        int rows;
    };
    for (const Case& item : {Case{-300, 1002}, Case{-299, 1002}}) {
        SCOPED_TRACE(item.version);
        Document document;
        document.version = item.version;
        for (int row = 0; row < item.rows; ++row) {
            // The current layout stores the ranks in reverse file order.
            const QByteArray rank = QByteArray::number(item.version <= -300 ? item.rows - row : row + 1);
            document.operations.append(
                Fields{" ", "03/05/2006", "", "op" + QByteArray::number(row), "", "", "", "", rank});
        }
        FixtureCompte compte;
        compte.read(bytes(document));
        const auto& list = compte.ListOperation;
        ASSERT_EQ(list.ListCount(), item.rows);
        const QStringList written = DocumentWriter(compte).Lines(1, item.rows, true);
        for (int row = 0; row < item.rows; ++row) {
            const int fileRow = item.version <= -300 ? item.rows - 1 - row : row;
            ASSERT_EQ(list.Cell(row, Compte::ColDescription), QString("op%1").arg(fileRow)) << row;
            ASSERT_EQ(written.at(3 + row).section(u'\t', 8, 8), QString::number(row + 1)) << row;
        }
    }
}

// A row repeating the date above and a rank read before takes its order from
// them without reading them again: a day whose ranks come down in the file,
// each rank repeating one read before, is put in their order.
TEST_F(DocumentReaderTest, RepeatedDatesAndRanksOrderTheRows)
{
    const Fields rows[] = {
        Fields{" ", "02/05/2006", "", "a", "", "", "", "", "2"},
        Fields{" ", "03/05/2006", "", "b", "", "", "", "", "1"},
        Fields{" ", "03/05/2006", "", "c", "", "", "", "", "2"},
        Fields{" ", "03/05/2006", "", "d", "", "", "", "", "1"},
        Fields{" ", "04/05/2006", "", "e", "", "", "", "", "3"},
        Fields{" ", "04/05/2006", "", "f", "", "", "", "", "2"},
    };
    Document document;
    for (const Fields& row : rows)
        document.operations.append(row);
    FixtureCompte compte;
    compte.read(bytes(document));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"a", "b", "d", "c", "f", "e"}));
}

TEST_F(DocumentReaderTest, ShortLinesLeaveCellsEmpty)
{
    Document document;
    document.operations = {Fields{"x"}, Fields{}};
    document.monthly = {Fields{" ", "05"}};
    document.yearly = {Fields{}};
    document.monthKey = "202403";
    FixtureCompte compte;
    compte.read(bytes(document));
    ASSERT_EQ(compte.ListOperation.ListCount(), 2);
    EXPECT_EQ(rowCells(compte.ListOperation, 0, 9), QStringList({"X", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rowCells(compte.ListOperation, 1, 9), QStringList({"", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rowCells(compte.FieldOpAutoMois(), 0, 8), QStringList({" ", "05", "", "", "", "", "", ""}));
    EXPECT_EQ(compte.FieldOpAutoAnnee().ListCount(), 1);
}

// A byte order mark is the first bytes of a file only: anywhere else it is
// a character of a text, and it comes back where it was written (found by
// fuzzing, a yearly month cell starting with one lost it on reading).
TEST_F(DocumentReaderTest, TextsStartingWithAByteOrderMarkKeepIt)
{
    const QByteArray mark = "\xEF\xBB\xBF";
    Document document;
    document.operations = {Fields{" ", "03/05/2006", mark + "CB", mark + "Boulangerie", mark + "Divers", "1.00"}};
    document.yearly = {Fields{" ", "05", "", mark + "Assurance", "", "", "", " ", mark + "03"}};
    document.jour = mark + "3";
    document.monthKey = "202403";
    FixtureCompte compte;
    compte.read(bytes(document));
    const QString bom(QChar(0xFEFF));
    ASSERT_EQ(compte.ListOperation.ListCount(), 1);
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColNature), bom + "CB");
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColDescription), bom + "Boulangerie");
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColCategorie), bom + "Divers");
    ASSERT_EQ(compte.FieldOpAutoAnnee().ListCount(), 1);
    EXPECT_EQ(compte.FieldOpAutoAnnee().Cell(0, Compte::ColAutoDescription), bom + "Assurance");
    EXPECT_EQ(compte.FieldOpAutoAnnee().Cell(0, Compte::ColAutoMoisChoisis), bom + "03");

    const QStringList written = DocumentWriter(compte).Lines(1, 1, true);
    FixtureCompte again;
    again.read((written.join(u'\n') + u'\n').toUtf8());
    EXPECT_EQ(DocumentWriter(again).Lines(1, 1, true), written);
}

// The amounts of a document in the form the program writes wait as numbers
// until their texts are read; any other form is made a text at once. Either
// way the register shows, sorts, sums and saves what the texts would give,
// the number settings changed since the reading or not.
TEST_F(DocumentReaderTest, AmountsReadWaitAsNumbersAndActAsTheirTexts)
{
    struct Amount
    {
        QByteArray file;
        bool waits;
    };
    const Amount amounts[] = {
        {"12.50", true},  {"-3.1", true}, {"1234567.89", true},         {"0.00", true}, {"", true},
        {"1.234", false}, {"1,5", false}, {"12345678901234.56", false}, {"abc", false}, {"0007.", true},
    };
    Document document;
    // Enough rows for chunks read side by side.
    const int rows = 2 * 4096 + 7;
    for (int row = 0; row < rows; ++row) {
        const Amount& debit = amounts[size_t(row) % std::size(amounts)];
        const Amount& credit = amounts[size_t(row / 3) % std::size(amounts)];
        document.operations.append(Fields{" ", "03/05/2006", "", "op" + QByteArray::number(row), "", debit.file,
                                          credit.file, "", QByteArray::number(rows - row)});
    }
    const auto read = [&document] {
        auto compte = std::make_unique<FixtureCompte>();
        compte->read(bytes(document));
        return compte;
    };
    const auto textsMade = [](Compte& compte) {
        for (int row = 0; row < compte.ListOperation.ListCount(); ++row) {
            compte.ListOperation.CellRef(row, Compte::ColDebit);
            compte.ListOperation.CellRef(row, Compte::ColCredit);
        }
    };

    const std::unique_ptr<FixtureCompte> waiting = read();
    const auto& list = waiting->ListOperation;
    ASSERT_EQ(list.ListCount(), rows);
    for (int row = 0; row < rows; ++row) {
        const int fileRow = rows - 1 - row;
        const Amount& debit = amounts[size_t(fileRow) % std::size(amounts)];
        ASSERT_EQ(list.CellNumber(row, Compte::ColDebit).has_value(), debit.waits) << debit.file.toStdString();
        ASSERT_EQ(list.Cell(row, Compte::ColDebit), routines::File2Util(QString::fromUtf8(debit.file)))
            << debit.file.toStdString();
    }

    const std::unique_ptr<FixtureCompte> made = read();
    textsMade(*made);
    // The first line told apart, not thousands of them.
    const auto sameLines = [](const QStringList& lines, const QStringList& expected) -> ::testing::AssertionResult {
        for (qsizetype line = 0; line < std::max(lines.size(), expected.size()); ++line) {
            if (lines.value(line) != expected.value(line))
                return ::testing::AssertionFailure() << "line " << line << ": " << lines.value(line).toStdString()
                                                     << " for " << expected.value(line).toStdString();
        }
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(sameLines(DocumentWriter(*waiting).Lines(1, rows, true), DocumentWriter(*made).Lines(1, rows, true)));
    EXPECT_EQ(waiting->FieldSoldeBanque(), made->FieldSoldeBanque());
    {
        ScopedDefaultLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_TRUE(
            sameLines(DocumentWriter(*waiting).Lines(1, rows, true), DocumentWriter(*made).Lines(1, rows, true)))
            << "separators changed since the reading";
    }
    for (const int column : {Compte::ColDebit, Compte::ColCredit}) {
        waiting->ListOperation_HeaderPressed(column);
        made->ListOperation_HeaderPressed(column);
        ASSERT_EQ(colonne(waiting->ListOperation, Compte::ColDescription),
                  colonne(made->ListOperation, Compte::ColDescription));
    }
    waiting->ListOperation_HeaderPressed(Compte::ColDate);
    made->ListOperation_HeaderPressed(Compte::ColDate);
    EXPECT_EQ(colonne(waiting->ListOperation, Compte::ColSolde), colonne(made->ListOperation, Compte::ColSolde));
}

// A line whose last field is not followed by a TAB (a file edited by hand,
// or cut by another program) keeps that field, in every counted group.
TEST_F(DocumentReaderTest, ALastFieldWithoutATabIsKept)
{
    Document document;
    document.operations = {Fields{"placeholder"}};
    document.monthly = {Fields{"placeholder"}};
    document.yearly = {Fields{"placeholder"}};
    document.monthKey = "202403";
    QList<QByteArray> documentLines = lines(document);
    documentLines[documentLines.indexOf("placeholder\t")] = " \t01/06/2006\tVirement\tSalaire\tDivers\t0.00\t1500.00";
    documentLines[documentLines.indexOf("placeholder\t")] = " \t05\tCarte\tLoyer\tMaison\t\t20.50";
    documentLines[documentLines.indexOf("placeholder\t")] =
        " \t05 J....J......\tCarte\tImp\xC3\xB4ts\t\t120.00\t\t \t0106";
    FixtureCompte compte;
    compte.read(join(documentLines));
    ASSERT_EQ(compte.ListOperation.ListCount(), 1);
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColCredit), routines::Dble2Util(1500));
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColDebit), routines::Dble2Util(0));
    ASSERT_EQ(compte.FieldOpAutoMois().ListCount(), 1);
    EXPECT_EQ(rowCells(compte.FieldOpAutoMois(), 0, 7),
              QStringList({" ", "05", "Carte", "Loyer", "Maison", "", "20,50"}));
    ASSERT_EQ(compte.FieldOpAutoAnnee().ListCount(), 1);
    EXPECT_EQ(rowCells(compte.FieldOpAutoAnnee(), 0, 9),
              QStringList({" ", "05 J....J......", "Carte", "Impôts", "", "120,00", "", " ", "0106"}));
}

// Rows that share a text share its decoding, found by the row above and by
// a hash of the bytes: cells that differ only inside, or in a byte the hash
// of a short cell mixes in alone, keep their own texts, whatever the words
// they are compared by.
TEST_F(DocumentReaderTest, ShortCellsDifferingInsideKeepTheirTexts)
{
    const QList<QByteArray> texts[] = {
        {"a", "b", "a", "b"},
        {"ab", "ax", "ab", "xb"},
        {"Bar", "Bor", "Bar", "Bor"},
        {"Abcd", "Abxd", "Axcd", "Abcd"},
        {"Abcdef", "Abcdxf", "xbcdef", "Abcdef"},
        {"Abcdefghijkl", "Abcdefxhijkl", "Abcxefghijkl", "xbcdefghijkl"},
        {"Abcdefghijklmnopqrst", "Abcdefghijxlmnopqrst", "Abcdefghijklmnopqrsx", "Abcdefghijklmnopqrst"},
    };
    for (const QList<QByteArray>& cells : texts) {
        SCOPED_TRACE(cells.join(',').toStdString());
        Document document;
        QStringList expected;
        for (qsizetype row = 0; row < cells.size(); ++row) {
            const QByteArray date = "0" + QByteArray::number(row + 1) + "/01/2024";
            document.operations.append(Fields{" ", date, cells.at(row), cells.at(row), cells.at(row), "", "", "", "1"});
            expected << QString::fromUtf8(cells.at(row));
        }
        FixtureCompte compte;
        compte.read(bytes(document));
        for (const int column : {Compte::ColNature, Compte::ColDescription, Compte::ColCategorie})
            EXPECT_EQ(colonne(compte.ListOperation, column), expected) << column;
    }
}

// Overlong forms are not UTF-8: like any other such byte, each is kept as
// it was read and a save writes it back unchanged.
TEST_F(DocumentReaderTest, OverlongFormsAreKeptByteForByte)
{
    const QByteArray descriptions[] = {"a\xC0\x80z", "a\xE0\x81\x81z", "a\xF0\x80\x80\x80z",
                                       "\xC0\x80\xE0\x81\x81\xF0\x80\x80\x80"};
    Document document;
    for (const QByteArray& description : descriptions)
        document.operations.append(Fields{" ", "01/01/2024", "", description, "", "", "", "", "1"});
    FixtureCompte compte;
    compte.read(bytes(document));
    ASSERT_EQ(compte.ListOperation.ListCount(), int(std::size(descriptions)));
    const QStringList written = DocumentWriter(compte).Lines(1, compte.ListOperation.ListCount(), true);
    for (int row = 0; row < int(std::size(descriptions)); ++row) {
        // Each byte of an overlong form on its own, as any byte that is not
        // UTF-8.
        QString kept;
        for (const char byte : descriptions[row])
            kept += quint8(byte) < 0x80 ? QChar(byte)
                                        : QChar(char16_t(framework::TextInputStream::EscapeBase + quint8(byte)));
        EXPECT_EQ(compte.ListOperation.Cell(row, Compte::ColDescription), kept) << row;
        const QByteArray line = framework::TextOutputStream::Utf8(written.at(3 + row));
        EXPECT_EQ(line.split('\t').value(3), descriptions[row]) << row;
    }
}

} // namespace

// Cheque numbers, digits alone, are each written once: they take texts of
// their own without being looked for among the column's. The natures they
// push out of the reading's recent cells are still found there, so a nature
// read again after thousands of cheques shares the text read first.
TEST_F(DocumentReaderTest, NaturesReadAgainAfterManyChequesShareTheirText)
{
    constexpr int kCheques = 5000;
    Document document;
    QStringList expected;
    const auto add = [&](int row, const QByteArray& nature) {
        const QByteArray date = QDate(2000, 1, 1).addDays(row).toString(u"dd/MM/yyyy").toLatin1();
        document.operations.append(Fields{" ", date, nature, "Row " + QByteArray::number(row), "", "", "", "", "1"});
        expected << QString::fromLatin1(nature);
    };
    add(0, "Carte");
    add(1, "12 rue");
    std::mt19937 random(1215);
    for (int cheque = 1; cheque <= kCheques; ++cheque)
        add(1 + cheque, QByteArray::number(1000000 + random() % 9000000));
    add(kCheques + 2, "Carte");
    add(kCheques + 3, "12 rue");
    FixtureCompte compte;
    compte.read(bytes(document));
    const framework::ListBoxModel& list = compte.ListOperation;
    ASSERT_EQ(colonne(list, Compte::ColNature), expected);
    const auto shared = [&list](int first, int again) {
        return list.CellRef(first, Compte::ColNature).constData() == list.CellRef(again, Compte::ColNature).constData();
    };
    EXPECT_TRUE(shared(0, kCheques + 2));
    EXPECT_TRUE(shared(1, kCheques + 3));
}
