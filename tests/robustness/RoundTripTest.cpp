// Round-trip properties of the account document over seeded random
// accounts: write, read, write gives the same bytes; a document written in
// any row order reads back in date order with the same operations and
// balances; TAB, CR and LF inside texts never shift a field.
#include "framework/core/Clock.h"
#include "framework/core/TextInputStream.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"
#include "tests/robustness/RandomAccount.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/ScopedDefaultLocale.h"
#include "tests/support/TestFiles.h"
#include "text/Erreurs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace test_support;

namespace {

struct RoundTripCase
{
    const char* name;
    QLocale locale;
    bool plantSeparators;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase>
{
protected:
    void SetUp() override
    {
        routines::ResetSettings();
        routines::PreferencesFile::InstallDefaults();
        framework::Clock::SetTodaySource([] { return random_account::Today(); });
        Erreurs::SetReporter([this](const QString& message, QObject*) { errors << message; });
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override { EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString(); }

    random_account::Options Options(int operations, unsigned seed) const
    {
        random_account::Options options;
        options.operations = operations;
        options.seed = seed;
        options.plantSeparators = GetParam().plantSeparators;
        return options;
    }

    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    static std::unique_ptr<Compte> Read(const QString& path)
    {
        auto compte = std::make_unique<Compte>();
        framework::TextInputStream stream;
        EXPECT_TRUE(stream.Open(path)) << path.toStdString();
        compte->Lecture(stream);
        RegistreDeTest::myFile(*compte) = path;
        return compte;
    }

    // What a text cell reads back as: separators inside it become blanks.
    static QString AsWritten(QString text)
    {
        for (QChar separator : {u'\t', u'\r', u'\n'})
            text.replace(separator, u' ');
        return text;
    }

    static QList<QStringList> Rows(const framework::ListBoxModel& list, int columns, bool asWritten)
    {
        QList<QStringList> rows;
        for (int row = 0; row < list.ListCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells << (asWritten ? AsWritten(list.Cell(row, column)) : list.Cell(row, column));
            rows << cells;
        }
        return rows;
    }

    QTemporaryDir folder;
    QStringList errors;
    ScopedDefaultLocale locale{GetParam().locale};
};

// Sizes and seeds of the random accounts: the empty register, one row,
// registers with many rows a day, and one long enough to be read in
// several chunks side by side.
const std::vector<std::pair<int, unsigned>> accounts = {{0, 1},   {1, 2},    {7, 3},    {60, 4},
                                                        {300, 5}, {1500, 6}, {20000, 7}};

// A new account carries the design column widths; the first reading
// completes them with a comma after the hidden rank column, and from then
// on the document is stable. So: write, read, write, read, write; the last
// two writes are identical, and the first differs at most in its widths.
TEST_P(RoundTripTest, WriteReadWriteGivesTheSameBytes)
{
    constexpr qsizetype widthsLine = 1;
    for (const auto& [operations, seed] : accounts) {
        SCOPED_TRACE(testing::Message() << operations << " operations, seed " << seed);
        Compte original;
        random_account::Fill(original, Options(operations, seed));
        QList<QList<QByteArray>> writes;
        RegistreDeTest::myFile(original) = Path(QStringLiteral("save-0.tvl"));
        ASSERT_TRUE(original.Enregistre(false));
        ASSERT_EQ(ReadFile(original.myFile()), random_account::DocumentBytes(original))
            << "a file holds the lines the writer gives";
        writes << ReadFile(original.myFile()).split('\n');
        QString previous = original.myFile();
        for (int round = 1; round <= 2; ++round) {
            const std::unique_ptr<Compte> read = Read(previous);
            RegistreDeTest::myFile(*read) = Path(QStringLiteral("save-%1.tvl").arg(round));
            ASSERT_TRUE(read->Enregistre(false));
            writes << ReadFile(read->myFile()).split('\n');
            previous = read->myFile();
        }
        ASSERT_GT(writes[0].size(), 1);
        for (int round = 1; round <= 2; ++round) {
            const QList<QByteArray>& before = writes[round - 1];
            const QList<QByteArray>& after = writes[round];
            for (qsizetype line = 0; line < qMax(before.size(), after.size()); ++line) {
                if (round == 1 && line == widthsLine)
                    continue;
                ASSERT_EQ(before.value(line).toStdString(), after.value(line).toStdString())
                    << "save " << round << ", line " << line + 1;
            }
        }
    }
}

TEST_P(RoundTripTest, ReadingRestoresDateOrderWithTheSameOperationsAndBalances)
{
    for (const auto& [operations, seed] : accounts) {
        SCOPED_TRACE(testing::Message() << operations << " operations, seed " << seed);
        Compte original;
        random_account::Fill(original, Options(operations, seed));
        const QList<QStringList> inDateOrder = Rows(original.ListOperation, 9, true);
        const QString bankBalance = original.FieldSoldeBanque();

        // Sorted by description, then saved the way the automatic save does:
        // in the order the list shows.
        original.TrieRegistre(Compte::ColDescription);
        ASSERT_EQ(original.TriListOperation(), 0);
        RegistreDeTest::myFile(original) = Path(QStringLiteral("by-description.tvl"));
        ASSERT_TRUE(original.Enregistre(true));

        const std::unique_ptr<Compte> read = Read(original.myFile());
        // A register of one row or none is in order whatever its flag says.
        if (operations > 1) {
            EXPECT_EQ(read->TriListOperation(), 1);
        }
        const QList<QStringList> rows = Rows(read->ListOperation, 9, false);
        ASSERT_EQ(rows.size(), inDateOrder.size());
        for (qsizetype row = 0; row < rows.size(); ++row) {
            // Ranks read back with decimals; their value is what counts.
            EXPECT_EQ(rows[row].mid(0, 8), inDateOrder[row].mid(0, 8)) << "row " << row;
            EXPECT_EQ(routines::Util2Dble(rows[row][8]), routines::Util2Dble(inDateOrder[row][8])) << "row " << row;
        }
        EXPECT_EQ(read->FieldSoldeInit(), original.FieldSoldeInit());
        EXPECT_EQ(read->FieldSoldeBanque(), bankBalance);
    }
}

// Running balances recomputed here in cents, apart from the program's own
// arithmetic, so that a drift in either shows.
TEST_P(RoundTripTest, BalancesAfterReadingAddUpToTheCent)
{
    Compte original;
    random_account::Fill(original, Options(3000, 11));
    RegistreDeTest::myFile(original) = Path(QStringLiteral("balances.tvl"));
    ASSERT_TRUE(original.Enregistre(false));
    const std::unique_ptr<Compte> read = Read(original.myFile());

    const auto cents = [](const QString& amount) { return qRound64(routines::Util2Dble(amount) * 100); };
    qint64 balance = cents(read->FieldSoldeInit());
    qint64 bank = balance;
    const auto& list = read->ListOperation;
    for (int row = 0; row < list.ListCount(); ++row) {
        const qint64 change = cents(list.Cell(row, Compte::ColCredit)) - cents(list.Cell(row, Compte::ColDebit));
        balance += change;
        if (list.Cell(row, Compte::ColPointage) == QStringLiteral("X"))
            bank += change;
        ASSERT_EQ(cents(list.Cell(row, Compte::ColSolde)), balance) << "row " << row;
    }
    EXPECT_EQ(cents(read->FieldSoldeBanque()), bank);
}

TEST_P(RoundTripTest, TextsNeverShiftAField)
{
    for (const auto& [operations, seed] : accounts) {
        SCOPED_TRACE(testing::Message() << operations << " operations, seed " << seed);
        Compte original;
        random_account::Fill(original, Options(operations, seed));
        RegistreDeTest::myFile(original) = Path(QStringLiteral("texts.tvl"));
        ASSERT_TRUE(original.Enregistre(false));
        const std::unique_ptr<Compte> read = Read(original.myFile());

        const QList<QStringList> rows = Rows(read->ListOperation, 8, false);
        const QList<QStringList> expected = Rows(original.ListOperation, 8, true);
        ASSERT_EQ(rows.size(), expected.size());
        for (qsizetype row = 0; row < rows.size(); ++row)
            ASSERT_EQ(rows[row], expected[row]) << "row " << row;
        EXPECT_EQ(Rows(read->FieldOpAutoMois(), 7, false), Rows(original.FieldOpAutoMois(), 7, true));
        EXPECT_EQ(Rows(read->FieldOpAutoAnnee(), 9, false), Rows(original.FieldOpAutoAnnee(), 9, true));
        EXPECT_EQ(read->ListeBudget().mid(0, read->NbBudget()), original.ListeBudget().mid(0, original.NbBudget()));
        EXPECT_EQ(read->numerocheque(), original.numerocheque());
        EXPECT_EQ(read->gDateAuto(), original.gDateAuto());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, RoundTripTest,
    ::testing::Values(RoundTripCase{"French", QLocale(QLocale::French, QLocale::France), false},
                      RoundTripCase{"American", QLocale(QLocale::English, QLocale::UnitedStates), false},
                      RoundTripCase{"FrenchWithSeparatorsInTexts", QLocale(QLocale::French, QLocale::France), true},
                      RoundTripCase{"SwissWithSeparatorsInTexts", QLocale(QLocale::German, QLocale::Switzerland),
                                    true}),
    [](const ::testing::TestParamInfo<RoundTripCase>& test) { return std::string(test.param.name); });

} // namespace
