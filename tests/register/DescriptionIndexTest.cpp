/*
 * Tests a sorted index of row descriptions in which each distinct text is kept once with a count
 * of the rows holding it, ordered case-insensitively first and then exactly, and asked for the
 * first text that begins with what was typed. The reference is brute force: sort every row's
 * description and scan for the first prefix match. The index is checked against it on tricky
 * Unicode samples, on edits to a live register, on changes of thousands of rows at once, on a
 * settling stopped partway and on accounts read from a document. Change adjusts a text's count,
 * and Settle puts the pending changes in order, reporting progress and stopping when asked.
 */
#include "framework/core/TextInputStream.h"
#include "register/Compte.h"
#include "register/DescriptionIndex.h"
#include "tests/register/CompteRows.h"
#include "tests/robustness/RandomAccount.h"
#include "tests/support/ListColumn.h"
#include "tests/support/RegistreDeTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace test_support;

namespace {

// What the entry window proposed when it kept one description per row: the
// whole list sorted, case ignored first, then the first that begins with
// what was typed.
void sortAsTheEntryWindowDid(QStringList& descriptions)
{
    // The stable sort keeps exact duplicates in input order. Ties ignoring case fall back to
    // QString's code-unit order, so "Loyer", "loyer" and "LOYER" come out as "LOYER", "Loyer",
    // "loyer", because 'O' sorts before 'o' and 'L' before 'l'.
    std::stable_sort(descriptions.begin(), descriptions.end(), [](const QString& a, const QString& b) {
        const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
        return ignoringCase != 0 ? ignoringCase < 0 : a < b;
    });
}

// Taking the list by value leaves the caller's rows unsorted. An empty QString comes back when
// nothing matches, and an empty typed text returns the first sorted text, which here is the empty
// description.
QString proposalFromEveryRow(QStringList descriptions, const QString& typed)
{
    sortAsTheEntryWindowDid(descriptions);
    for (const QString& description : descriptions) {
        if (description.startsWith(typed, Qt::CaseInsensitive))
            return description;
    }
    return QString();
}

// Repeated texts ("Loyer" three times, "Zèbre" twice) and an empty one make the index count rows
// rather than store each row.
const QStringList sampleDescriptions = {
    "Loyer",       "loyer",
    "LOYER",       "Loyer",
    "Lotissement", "Loyers",
    "École",       "école",
    "Ecole",       "ecole",
    "éclair",      "Éclair",
    "Eclair",      "Œuvre",
    "œuf",         "Ça",
    "ça",          "ca",
    "Ca",          "",
    "Zèbre",       "zebre",
    "ß",           "SS",
    "ss",          "Straße",
    "Strasse",     "İstanbul",
    "istanbul",    "Lo",
    "lo",          "Zèbre",
    " espace",     "1er versement",
    "10 %",        "Loyer",
};

struct CompletionCase
{
    const char* typed;
    const char* expected;
};

TEST(DescriptionIndex, ProposesWhatTheWholeListOfRowsProposed)
{
    // Each sample goes in as one row, so duplicates raise a count instead of adding an entry.
    DescriptionIndex index;
    for (const QString& description : sampleDescriptions)
        index.Change(description, 1);
    // "l" gives "Lo" because a text that is the start of a longer one sorts before it, and "Lo"
    // comes before "lo" on the exact tiebreak. "loyer " with its trailing space matches no sample.
    for (const CompletionCase& c : {CompletionCase{"", ""},
                                    CompletionCase{"l", "Lo"},
                                    CompletionCase{"lo", "Lo"},
                                    CompletionCase{"loy", "LOYER"},
                                    CompletionCase{"LOYERS", "Loyers"},
                                    CompletionCase{"loyer ", ""},
                                    CompletionCase{"lot", "Lotissement"},
                                    CompletionCase{"é", "Éclair"},
                                    CompletionCase{"É", "Éclair"},
                                    CompletionCase{"éco", "École"},
                                    CompletionCase{"e", "Eclair"},
                                    CompletionCase{"ec", "Eclair"},
                                    CompletionCase{"eco", "Ecole"},
                                    CompletionCase{"ç", "Ça"},
                                    CompletionCase{"c", "Ca"},
                                    CompletionCase{"œ", "œuf"},
                                    CompletionCase{"ŒUV", "Œuvre"},
                                    CompletionCase{"s", "SS"},
                                    CompletionCase{"str", "Strasse"},
                                    CompletionCase{"straß", "Straße"},
                                    CompletionCase{"ß", "ß"},
                                    CompletionCase{"i", "istanbul"},
                                    CompletionCase{"İ", "İstanbul"},
                                    CompletionCase{"z", "zebre"},
                                    CompletionCase{"ZÈ", "Zèbre"},
                                    CompletionCase{"x", ""},
                                    CompletionCase{" ", " espace"},
                                    CompletionCase{"1", "10 %"},
                                    CompletionCase{"1e", "1er versement"}}) {
        const QString typed = QString::fromUtf8(c.typed);
        // The reference and the literal expectation are both checked, so a slip in either one
        // shows up.
        EXPECT_EQ(index.FirstBeginningWith(typed), proposalFromEveryRow(sampleDescriptions, typed)) << c.typed;
        EXPECT_EQ(index.FirstBeginningWith(typed), QString::fromUtf8(c.expected)) << c.typed;
    }
}

// The order's first key compares as Qt compares ignoring case, ASCII or
// not, surrogate pairs (Deseret letters, which fold across the pair) and
// texts that are the start of others included.
TEST(DescriptionIndex, ComparesIgnoringCaseAsQtDoes)
{
    QStringList texts = sampleDescriptions;
    // Punctuation placed just before or after the ASCII letter ranges ("@", "`", "[", "{") sorts
    // differently depending on whether case folds up or down. Prefixes that differ only in case
    // also test whether a shorter text sorts first.
    texts << QString::fromUtf8("a\xF0\x90\x90\x80"
                               "b")
          << QString::fromUtf8("A\xF0\x90\x90\xA8"
                               "B")
          << QString::fromUtf8("A\xF0\x90\x90\xA9") << "CB CARREFOUR 12/03"
          << "cb carrefour 12/03 n°2"
          << "CB CARREFOUR 12/O3"
          << "[x]"
          << "{x}"
          << "@"
          << "`" << QString::fromUtf8("\xE2\x84\xAA") << "k";
    // Only the sign is compared, since the two comparisons need not agree on magnitude.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (const QString& a : texts) {
        for (const QString& b : texts)
            EXPECT_EQ(sign(DescriptionIndex::CompareIgnoringCase(a, b)), sign(a.compare(b, Qt::CaseInsensitive)))
                << a.toStdString() << " / " << b.toStdString();
    }
}

TEST(DescriptionIndex, KeepsEachTextOnceInOrderUntilItsLastRowLeaves)
{
    DescriptionIndex index;
    for (const char* description : {"b", "C", "a", "B", "b", "a"})
        index.Change(description, 1);
    // "B" precedes "b" on the exact tiebreak, and the repeated "b" and "a" appear once.
    EXPECT_EQ(index.Texts(), QStringList({"a", "B", "b", "C"}));
    index.Change("b", -1);
    EXPECT_EQ(index.Texts(), QStringList({"a", "B", "b", "C"})) << "one row still holds it";
    index.Change("b", -1);
    index.Change("a", -2);
    // Removing a text that was never added must leave the index unchanged.
    index.Change("z", -1);
    EXPECT_EQ(index.Texts(), QStringList({"B", "C"}));
    // With the lowercase "b" gone, typing "b" proposes the remaining "B".
    EXPECT_EQ(index.FirstBeginningWith("b"), "B");
    index.Change("d", 3);
    index.Change("d", -2);
    EXPECT_EQ(index.Texts(), QStringList({"B", "C", "d"}));
    index.Clear();
    EXPECT_TRUE(index.Texts().isEmpty());
    // An empty index proposes an empty text, even for an empty prefix.
    EXPECT_EQ(index.FirstBeginningWith(""), "");
}

// The account keeps the descriptions of its rows as they are added, changed,
// moved and deleted, whatever way the rows come.
TEST(DescriptionIndex, FollowsTheRegisterRows)
{
    using compte_rows::ecrit;
    Compte compte;
    auto& list = RegistreDeTest::Liste(compte);
    ecrit(compte, "05/03/2024", "Loyer");
    ecrit(compte, "01/03/2024", "Courses");
    ecrit(compte, "07/03/2024", "Loyer");
    compte_rows::ajouteLigne(compte, "09/03/2024", "1", "Paie");
    // Two rows are given column by column with the same description, so "Impôts" is counted twice.
    list.AddRowsByColumn({{" ", " "}, {"10/03/2024", "11/03/2024"}, {"", ""}, {"Impôts", "Impôts"}});
    EXPECT_EQ(compte.Descriptions().Texts(), QStringList({"Courses", "Impôts", "Loyer", "Paie"}));

    list.SetCell(0, Compte::ColDescription, "courses du mois");
    // After the last row is removed, "Impôts" stays in the list because its other row still holds
    // it.
    list.RemoveRow(list.ListCount() - 1);
    EXPECT_EQ(compte.Descriptions().Texts(), QStringList({"courses du mois", "Impôts", "Loyer", "Paie"}));
    list.PressHeader(Compte::ColDescription);
    // Once sorted by description the rows run courses du mois, Impôts, Loyer, Loyer, Paie.
    // Removing the last two drops Paie and only one of the two Loyer rows.
    list.RemoveRow(list.ListCount() - 1);
    list.RemoveRow(list.ListCount() - 1);
    EXPECT_EQ(compte.Descriptions().Texts(), QStringList({"courses du mois", "Impôts", "Loyer"})) << "one Loyer left";

    oLigne ligne = compte_rows::operation("02/03/2024", "Cinéma");
    // Row 0 is "courses du mois" after the sort, so replacing it swaps that text for "Cinéma".
    compte.RemplaceOperation(0, ligne);
    EXPECT_EQ(compte.Descriptions().Texts(), QStringList({"Cinéma", "Impôts", "Loyer"}));
    list.InsertRow(1);
    // A blank inserted row counts its empty description, which sorts ahead of every other text.
    EXPECT_EQ(compte.Descriptions().Texts(), QStringList({"", "Cinéma", "Impôts", "Loyer"})) << "a row without one";
    list.DeleteAllRows();
    EXPECT_TRUE(compte.Descriptions().Texts().isEmpty());
}

// A bank statement's descriptions, mostly distinct: dated card payments in
// any letter case, cheque numbers, accented texts, and a few repeated.
QStringList statementDescriptions(int count, unsigned seed)
{
    static const QStringList shops = {"CB CARREFOUR", "cb carrefour", "CB Boulangerie Étienne",
                                      "CB ÉPICERIE",  "Prlv EDF",     "Virement Loyer",
                                      "Chèque",       "Retrait DAB"};
    // A fixed seed makes each statement reproducible, so the rows and the expectations stay in
    // step.
    std::mt19937 random(seed);
    QStringList descriptions;
    for (int at = 0; at < count; ++at) {
        const QString& shop = shops.at(qsizetype(random() % unsigned(shops.size())));
        // About one draw in ten yields a bare shop name, which supplies repeats among mostly
        // distinct dated texts.
        if (random() % 10 == 0)
            descriptions << shop;
        else
            descriptions << QStringLiteral("%1 %2/%3 n°%4")
                                .arg(shop)
                                .arg(1 + random() % 28, 2, 10, QLatin1Char('0'))
                                .arg(1 + random() % 12, 2, 10, QLatin1Char('0'))
                                .arg(random() % 100000);
    }
    return descriptions;
}

QStringList distinctInOrder(QStringList descriptions)
{
    sortAsTheEntryWindowDid(descriptions);
    // Exact duplicates are adjacent after the sort, so removeDuplicates leaves each text once in
    // index order.
    descriptions.removeDuplicates();
    return descriptions;
}

// Thousands of texts arriving or leaving at once (a document read, an
// import, rows rewritten or deleted together) are put in order all at once:
// the order and the proposals must be those of one text at a time.
TEST(DescriptionIndex, KeepsItsOrderThroughChangesOfManyRowsAtOnce)
{
    Compte compte;
    auto& list = RegistreDeTest::Liste(compte);
    const auto expectProposals = [&compte](const QStringList& rows, const char* when) {
        EXPECT_EQ(compte.Descriptions().Texts(), distinctInOrder(rows)) << when;
        // "cb é" and "cb e" check that accented and unaccented letters are not merged when
        // matching a prefix.
        for (const char* typed : {"", "c", "CB C", "cb é", "cb e", "chè", "pr", "Virement Loyer 0", "z"}) {
            const QString text = QString::fromUtf8(typed);
            EXPECT_EQ(compte.Descriptions().FirstBeginningWith(text), proposalFromEveryRow(rows, text))
                << when << " " << typed;
        }
    };
    // Enough rows for the new texts to be sorted in several chunks.
    constexpr int kRows = 20000;
    QStringList rows = statementDescriptions(kRows, 7);
    list.AddRowsByColumn({QStringList(kRows, " "), QStringList(kRows, "01/03/2024"), QStringList(kRows), rows});
    expectProposals(rows, "added at once");

    const QStringList rewritten = statementDescriptions(kRows / 2, 8);
    // Half the descriptions are rewritten in one call from row kRows/4, and the reference list is
    // updated in the same range.
    list.SetColumnCells(Compte::ColDescription, kRows / 4, rewritten);
    for (int at = 0; at < rewritten.size(); ++at)
        rows[kRows / 4 + at] = rewritten.at(at);
    expectProposals(rows, "half of them rewritten");

    list.SetCell(0, Compte::ColDescription, "cb carrefour 01/01 n°1");
    rows[0] = "cb carrefour 01/01 n°1";
    list.RemoveRow(1);
    rows.removeAt(1);
    expectProposals(rows, "one changed, one deleted");

    const QStringList more = statementDescriptions(kRows, 9);
    list.AddRowsByColumn({QStringList(kRows, " "), QStringList(kRows, "02/03/2024"), QStringList(kRows), more});
    // The additions and the rewrite land before any read, so pending changes from two bulk
    // operations must combine correctly.
    list.SetColumnCells(Compte::ColDescription, 0, QStringList(kRows / 2, "Chèque"));
    for (int at = 0; at < kRows / 2; ++at)
        rows[at] = "Chèque";
    rows += more;
    expectProposals(rows, "added, then rewritten, before any reading");

    list.DeleteAllRows();
    EXPECT_TRUE(compte.Descriptions().Texts().isEmpty());
}

// A settling told of its progress goes chunk by chunk up to all of its
// work; stopped at any step, it leaves the texts that came and left still
// to settle, so that the order read next is as if it had never started,
// whatever left since.
TEST(DescriptionIndex, SettlingStoppedOnTheWayLeavesItsWorkToDo)
{
    constexpr int kRows = 20000;
    const QStringList kept = statementDescriptions(kRows, 10);
    const QStringList gone = statementDescriptions(kRows / 4, 11);
    const QStringList arriving = statementDescriptions(kRows, 12);
    // The texts that are kept or will leave are settled first. The leavings and arrivals then
    // remain pending, so the timed Settle has both removals and a large sort-and-merge to do.
    const auto prepared = [&](DescriptionIndex& index) {
        for (const QStringList* texts : {&kept, &gone}) {
            for (const QString& text : *texts)
                index.Change(text, 1);
        }
        index.Settle();
        for (const QString& text : gone)
            index.Change(text, -1);
        for (const QString& text : arriving)
            index.Change(text, 1);
    };
    QList<qsizetype> steps;
    DescriptionIndex whole;
    prepared(whole);
    // Settle returns true when it finishes, and each report must show strictly more work done than
    // the one before, within the total.
    EXPECT_TRUE(whole.Settle([&steps](qsizetype done, qsizetype total) {
        EXPECT_GT(done, steps.isEmpty() ? 0 : steps.back());
        EXPECT_LE(done, total);
        steps << done * 1000 / total;
        return true;
    }));
    ASSERT_EQ(steps.back(), 1000);
    // With 20000 arriving texts the bound is four steps: each of the sort and the merge covers at
    // most ten thousand texts per report.
    EXPECT_GE(steps.size(), 2 * arriving.size() / 10000) << "sorted, then merged, ten thousand texts a step at most";
    const QStringList expected = distinctInOrder(kept + arriving);
    EXPECT_EQ(whole.Texts(), expected);

    // The stops tried are the first report, a middle one and the last. At steps.size() the
    // callback still returns false on its final call, so even a complete pass counts as stopped.
    for (const qsizetype stopAt : {qsizetype(1), steps.size() / 2, steps.size()}) {
        SCOPED_TRACE(stopAt);
        DescriptionIndex index;
        prepared(index);
        qsizetype told = 0;
        // Once the callback answers false, Settle must return false and never call it again.
        EXPECT_FALSE(index.Settle([&told, stopAt](qsizetype, qsizetype) { return ++told < stopAt; }));
        EXPECT_EQ(told, stopAt) << "nothing told once stopped";
        // Half of the texts that came leave before the order is read, as
        // the rows of an import stopped do.
        for (const QString& text : arriving.mid(0, kRows / 2))
            index.Change(text, -1);
        // Removals made after the stop must act on the pending work, giving the same order as a
        // fresh settle of what remains.
        EXPECT_EQ(index.Texts(), distinctInOrder(kept + arriving.mid(kRows / 2)));
    }
}

// A bank statement's account read from its document: the entry window
// proposes what the whole list of its rows proposed.
TEST(DescriptionIndex, ProposesFromAStatementAccountAsFromEveryRow)
{
    for (const random_account::Texts texts : {random_account::Texts::Statement, random_account::Texts::Distinct}) {
        Compte genere;
        random_account::Options options;
        options.operations = 5000;
        options.seed = 3;
        options.texts = texts;
        random_account::Fill(genere, options);
        Compte lu;
        framework::TextInputStream stream(random_account::DocumentBytes(genere));
        // The account is written to its document form and read back, so the index is built by the
        // reading path.
        ASSERT_TRUE(lu.Lecture(stream));
        const QStringList rows = colonne(lu.ListOperation, Compte::ColDescription);
        const QStringList distinct = distinctInOrder(rows);
        // This guards the premise that the generated texts are mostly distinct, which is what
        // makes the index's bulk handling matter.
        EXPECT_GT(distinct.size(), rows.size() * 3 / 4) << "most descriptions distinct";
        EXPECT_EQ(lu.Descriptions().Texts(), distinct);
        for (const char* typed : {"c", "CB P", "cb pâ", "chèque n° 12", "PRLV SEPA É", "rem", "retrait dab 1", "x"}) {
            const QString text = QString::fromUtf8(typed);
            EXPECT_EQ(lu.Descriptions().FirstBeginningWith(text), proposalFromEveryRow(rows, text)) << typed;
        }
    }
}

} // namespace
