#include "register/Compte.h"
#include "register/DescriptionIndex.h"
#include "tests/register/CompteRows.h"
#include "tests/support/RegistreDeTest.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace test_support;

namespace {

// What the entry window proposed when it kept one description per row: the
// whole list sorted, case ignored first, then the first that begins with
// what was typed.
QString proposalFromEveryRow(QStringList descriptions, const QString& typed)
{
    std::stable_sort(descriptions.begin(), descriptions.end(), [](const QString& a, const QString& b) {
        const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
        return ignoringCase != 0 ? ignoringCase < 0 : a < b;
    });
    for (const QString& description : descriptions) {
        if (description.startsWith(typed, Qt::CaseInsensitive))
            return description;
    }
    return QString();
}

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
    DescriptionIndex index;
    for (const QString& description : sampleDescriptions)
        index.Change(description, 1);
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
        EXPECT_EQ(index.FirstBeginningWith(typed), proposalFromEveryRow(sampleDescriptions, typed)) << c.typed;
        EXPECT_EQ(index.FirstBeginningWith(typed), QString::fromUtf8(c.expected)) << c.typed;
    }
}

TEST(DescriptionIndex, KeepsEachTextOnceInOrderUntilItsLastRowLeaves)
{
    DescriptionIndex index;
    for (const char* description : {"b", "C", "a", "B", "b", "a"})
        index.Change(description, 1);
    EXPECT_EQ(index.Texts(), QStringList({"a", "B", "b", "C"}));
    index.Change("b", -1);
    EXPECT_EQ(index.Texts(), QStringList({"a", "B", "b", "C"})) << "one row still holds it";
    index.Change("b", -1);
    index.Change("a", -2);
    index.Change("z", -1);
    EXPECT_EQ(index.Texts(), QStringList({"B", "C"}));
    EXPECT_EQ(index.FirstBeginningWith("b"), "B");
    index.Change("d", 3);
    index.Change("d", -2);
    EXPECT_EQ(index.Texts(), QStringList({"B", "C", "d"}));
    index.Clear();
    EXPECT_TRUE(index.Texts().isEmpty());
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
    list.AddRowsByColumn({{" ", " "}, {"10/03/2024", "11/03/2024"}, {"", ""}, {"Impôts", "Impôts"}});
    EXPECT_EQ(compte.Descriptions().Texts(), QStringList({"Courses", "Impôts", "Loyer", "Paie"}));

    list.SetCell(0, Compte::ColDescription, "courses du mois");
    list.RemoveRow(list.ListCount() - 1);
    EXPECT_EQ(compte.Descriptions().Texts(), QStringList({"courses du mois", "Impôts", "Loyer", "Paie"}));
    list.PressHeader(Compte::ColDescription);
    list.RemoveRow(list.ListCount() - 1);
    list.RemoveRow(list.ListCount() - 1);
    EXPECT_EQ(compte.Descriptions().Texts(), QStringList({"courses du mois", "Impôts", "Loyer"})) << "one Loyer left";

    oLigne ligne = compte_rows::operation("02/03/2024", "Cinéma");
    compte.RemplaceOperation(0, ligne);
    EXPECT_EQ(compte.Descriptions().Texts(), QStringList({"Cinéma", "Impôts", "Loyer"}));
    list.InsertRow(1);
    EXPECT_EQ(compte.Descriptions().Texts(), QStringList({"", "Cinéma", "Impôts", "Loyer"})) << "a row without one";
    list.DeleteAllRows();
    EXPECT_TRUE(compte.Descriptions().Texts().isEmpty());
}

} // namespace
