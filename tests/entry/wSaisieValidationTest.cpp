/*
 * Runs a table of filled-in forms through the entry window's OK, checks by check. Each row expects
 * either the message of the first failing check or acceptance. A failure must leave the account,
 * the form and the sounds untouched; an acceptance must write one row and play the validation
 * sound. Separate tests cover what a validation leaves behind: zero-filled and remembered date
 * parts, cheque numbering, where the row is inserted, text cleanup, the grey proposal and the
 * Return key.
 */
#include "EntryFixture.h"

#include "text/ErreursTexts.h"

using namespace test_support;

namespace entry_test {
namespace {

// Field texts in the argument order of remplit; an empty string leaves that field empty.
struct Form
{
    const char* jour;
    const char* mois;
    const char* annee;
    const char* nature;
    const char* description;
    const char* categorie;
    const char* debit;
    const char* credit;
};

// name also becomes the test name through the generator at INSTANTIATE_TEST_SUITE_P.
struct ValidationCase
{
    const char* name;
    Form form;
    // The message expected, "" when the operation is accepted.
    QString (*message)();
};

// Returns an empty string, which the test reads as "accepted".
QString accepted()
{
    return QString();
}

// In the order the checks run: each row fails its own check only.
const ValidationCase cases[] = {
    {"day 0", {"0", "3", "2024", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur02},
    {"day 32", {"32", "3", "2024", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur02},
    {"day empty", {"", "3", "2024", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur02},
    {"day not a number", {"x", "3", "2024", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur02},
    {"day with a fraction", {"5,7", "3", "2024", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur02},
    {"month 13", {"5", "13", "2024", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur03},
    {"month 0", {"5", "0", "2024", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur03},
    {"month with a fraction", {"5", "2.5", "2024", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur03},
    {"year 99", {"5", "3", "99", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur04},
    {"year 1899", {"5", "3", "1899", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur04},
    {"year 2101", {"5", "3", "2101", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur04},
    {"year with a fraction", {"5", "3", "2024.6", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur04},
    {"31 April", {"31", "4", "2024", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur02},
    {"29 February 2023", {"29", "2", "2023", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur02},
    {"29 February 1900", {"29", "2", "1900", "Carte", "Courses", "Alimentation", "1", ""}, Erreurs::erreur02},
    {"no nature", {"5", "3", "2024", "", "Courses", "Alimentation", "1", ""}, Erreurs::erreur05},
    {"empty description", {"5", "3", "2024", "Carte", "", "Alimentation", "1", ""}, Erreurs::erreur06},
    {"no category", {"5", "3", "2024", "Carte", "Courses", "", "1", ""}, Erreurs::erreur07},
    {"both amounts empty", {"5", "3", "2024", "Carte", "Courses", "Alimentation", "", ""}, Erreurs::erreur08},
    {"debit of one blank", {"5", "3", "2024", "Carte", "Courses", "Alimentation", " ", ""}, Erreurs::erreur08},
    {"debit of zero", {"5", "3", "2024", "Carte", "Courses", "Alimentation", "0", ""}, Erreurs::erreur08},
    {"zero debit and credit", {"5", "3", "2024", "Carte", "Courses", "Alimentation", "0,00", "0"}, Erreurs::erreur08},
    {"debit not a number", {"5", "3", "2024", "Carte", "Courses", "Alimentation", "abc", ""}, Erreurs::erreur10},
    {"credit not a number", {"5", "3", "2024", "Carte", "Courses", "Alimentation", "", "1,2,3"}, Erreurs::erreur10},
    {"credit with a sign inside",
     {"5", "3", "2024", "Carte", "Courses", "Alimentation", "3", "1-2"},
     Erreurs::erreur10},
    // Two checks failing at once: the earlier check speaks.
    {"no category and debit not a number", {"5", "3", "2024", "Carte", "Courses", "", "abc", ""}, Erreurs::erreur07},
    {"no category and credit not a number", {"5", "3", "2024", "Carte", "Courses", "", "", "1,2,3"}, Erreurs::erreur07},
    {"bad day and no nature", {"32", "3", "2024", "", "Courses", "Alimentation", "1", ""}, Erreurs::erreur02},
    {"no nature and empty description", {"5", "3", "2024", "", "", "Alimentation", "1", ""}, Erreurs::erreur05},
    {"empty description and no category", {"5", "3", "2024", "Carte", "", "", "1", ""}, Erreurs::erreur06},
    {"no category and both amounts empty", {"5", "3", "2024", "Carte", "Courses", "", "", ""}, Erreurs::erreur07},
    {"29 February 2024", {"29", "2", "2024", "Carte", "Courses", "Alimentation", "1", ""}, accepted},
    {"1 January 1900", {"1", "1", "1900", "Carte", "Courses", "Alimentation", "1", ""}, accepted},
    {"31 December 2100", {"31", "12", "2100", "Carte", "Courses", "Alimentation", "1", ""}, accepted},
    {"debit and credit", {"5", "3", "2024", "Carte", "Courses", "Alimentation", "1", "2"}, accepted},
    {"blanks around the date parts", {" 5 ", "03", " 2024", "Carte", "Courses", "Alimentation", "1", ""}, accepted},
    {"nature case ignored", {"5", "3", "2024", "carte", "Courses", "alimentation", "1", ""}, accepted},
};

class ValidationTest : public EntryTest, public ::testing::WithParamInterface<ValidationCase>
{
};

TEST_P(ValidationTest, FirstFailedCheckReportsAndWritesNothing)
{
    const ValidationCase& test = GetParam();
    const Form& f = test.form;
    // Captured before the form is filled, so a rejected operation can be shown to add no
    // description.
    const QStringList known = registre->account().Descriptions().Texts();
    remplit(f.jour, f.mois, f.annee, f.nature, f.description, f.categorie, f.debit, f.credit);
    ok();
    const QString expected = test.message();
    if (!expected.isEmpty()) {
        // Exactly one message, and nothing changed: no row, no modified flag, the same cheque
        // number, no new description, the description field as typed, and no sound.
        EXPECT_EQ(errors, QStringList{expected});
        EXPECT_EQ(registre->account().ListOperation.ListCount(), 0);
        EXPECT_FALSE(registre->account().bmodif);
        EXPECT_EQ(registre->account().numerocheque(), "123456");
        EXPECT_EQ(registre->account().Descriptions().Texts(), known);
        EXPECT_EQ(saisie->FieldLibelle()->Text(), QString(f.description)) << "the form stays as typed";
        EXPECT_TRUE(sounds.played.isEmpty()) << "no validation sound";
    } else {
        // The joined errors are shown when an accepted case still reports a message.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
        EXPECT_EQ(registre->account().ListOperation.ListCount(), 1);
        EXPECT_EQ(sounds.played, QStringList{"Glass.mp3"});
    }
}

// gtest test names may contain only letters, digits and '_', so every other character is replaced:
// "29 February 2024" becomes "29_February_2024".
INSTANTIATE_TEST_SUITE_P(Checks, ValidationTest, ::testing::ValuesIn(cases), [](const auto& test) {
    std::string name;
    for (const char c : std::string(test.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST_F(EntryTest, DatePartsThatPassedAreZeroFilledAndRememberedBeforeALaterFailure)
{
    // The day passes its check before the month fails, so the day is already zero-filled to "05"
    // and stored. The month is not stored, and "3" remains.
    remplit("5", "13", "2024", "Carte", "Courses", "Alimentation", "1");
    ok();
    EXPECT_EQ(errors, QStringList{Erreurs::erreur03()});
    EXPECT_EQ(saisie->FieldJour()->text(), "05");
    EXPECT_EQ(registre->account().joursaisie(), "05");
    EXPECT_EQ(saisie->FieldMois()->text(), "13");
    EXPECT_EQ(registre->account().moissaisie(), "3");
}

TEST_F(EntryTest, DebitOfOneBlankIsEmptiedBeforeTheAmountCheck)
{
    remplit("5", "3", "2024", "Carte", "Courses", "Alimentation", " ");
    ok();
    EXPECT_EQ(saisie->FieldDebit()->text(), "");
}

// Three operations on two dates. The 1/3 transfer goes before the existing 5/3 row, and the new
// 5/3 cheque goes after it. Balances follow row order: 3000 - 12.50 = 2987.50, then - 650 =
// 2337.50.
TEST_F(EntryTest, NewOperationLandsAfterTheOperationsOfItsDate)
{
    remplit("5", "3", "2024", "Carte", "Courses", "Alimentation", "12,50");
    ok();
    remplit("1", "3", "2024", "Virement", "Paie", "Salaire", "", "2000");
    ok();
    remplit("5", "3", "2024", "Cheque", "Loyer", "Logement", "650");
    saisie->FieldCheque()->setText("123");
    ok();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
    // The mark " " of a fresh form; a validation leaves it empty.
    EXPECT_EQ(lignes(), QStringList({
                            "|01/03/2024|Virement|Paie|Salaire||" + montant(2000) + "|" + montant(3000) + "|#1",
                            " |05/03/2024|Carte|Courses|Alimentation|" + montant(12.5) + "||" + montant(2987.5) + "|#1",
                            "|05/03/2024|123|Loyer|Logement|" + montant(650) + "||" + montant(2337.5) + "|#2",
                        }));
    EXPECT_TRUE(registre->account().bmodif);
    // Cheque 123 makes the next number 124, zero-filled to seven digits and shown in the field.
    EXPECT_EQ(registre->account().numerocheque(), "0000124");
    EXPECT_EQ(saisie->FieldCheque()->text(), "0000124");
    EXPECT_EQ(sounds.played, QStringList({"Glass.mp3", "Glass.mp3", "Glass.mp3"}));
    EXPECT_EQ(registre->account().joursaisie() + "/" + registre->account().moissaisie() + "/"
                  + registre->account().anneesaisie(),
              "05/03/2024");
    // Left for the next operation: the zero-filled date, the nature and the
    // next cheque number; the rest is cleared.
    EXPECT_EQ(saisie->FieldJour()->text() + saisie->FieldMois()->text() + saisie->FieldAnnee()->text(), "05032024");
    EXPECT_EQ(saisie->MenuType()->Text(), "Cheque");
    EXPECT_EQ(saisie->FieldLibelle()->Text(), "");
    EXPECT_EQ(saisie->MenuCategorie()->ListIndex(), -1);
    EXPECT_EQ(saisie->MenuLibelle()->ListIndex(), -1);
    EXPECT_EQ(saisie->FieldDebit()->text() + saisie->FieldCredit()->text() + saisie->FieldPointage()->text(), "");
    EXPECT_FALSE(saisie->CBpointage()->Value());
    EXPECT_EQ(saisie->pNumOp, -1);
    // The descriptions typed ("Loyer", "Paie", "Courses") are merged, sorted, into the known list.
    EXPECT_EQ(registre->account().Descriptions().Texts(), QStringList({"Courses", "Lotissement", "Loyer", "Paie"}));
}

TEST_F(EntryTest, ChequeNumberFollowsTheNature)
{
    struct Row
    {
        const char* nature;
        const char* cheque;
        const char* stored;
        const char* numero;
        const char* field;
    };
    // Nature matching ignores case. A cheque stores its number as the nature, and an empty number
    // counts as 0, so the next is 0000001. Other natures store the nature and leave both the
    // counter and the field unchanged.
    const Row rows[] = {
        {"Cheque", "", "", "0000001", "0000001"},
        {"cheque", "41", "41", "0000042", "0000042"},
        {"Virement", "42", "Virement", "0000042", "42"},
    };
    for (const Row& row : rows) {
        remplit("5", "3", "2024", row.nature, "Courses", "Alimentation", "1");
        saisie->FieldCheque()->setText(row.cheque);
        ok();
        EXPECT_EQ(registre->account().ListOperation.Cell(registre->account().ListOperation.ListCount() - 1,
                                                         Compte::ColNature),
                  row.stored);
        EXPECT_EQ(registre->account().numerocheque(), row.numero) << row.nature;
        EXPECT_EQ(saisie->FieldCheque()->text(), row.field) << row.nature;
    }
}

TEST_F(EntryTest, TabsAndLineEndsBecomeSpaces)
{
    // Tabs and line ends are turned into spaces in the description and the cheque number alike.
    remplit("5", "3", "2024", "Cheque", "Loyer\tde\nmars", "Logement", "650");
    saisie->FieldCheque()->setText("12\t3");
    ok();
    EXPECT_EQ(registre->account().ListOperation.Cell(0, Compte::ColDescription), "Loyer de mars");
    EXPECT_EQ(registre->account().ListOperation.Cell(0, Compte::ColNature), "12 3");
}

TEST_F(EntryTest, DescriptionIncludesTheGreyProposal)
{
    remplit("5", "3", "2024", "Carte", "", "Logement", "650");
    // Typing "lo" brings up the proposal "tissement", and OK stores the full "Lotissement".
    QTest::keyClicks(saisie->FieldLibelle(), "lo");
    ASSERT_EQ(saisie->FieldLibelle()->ProposedText(), "tissement");
    ok();
    EXPECT_EQ(registre->account().ListOperation.Cell(0, Compte::ColDescription), "Lotissement");
}

TEST_F(EntryTest, ReturnInTheFloatingWindowPressesOK)
{
    remplit("5", "3", "2024", "Carte", "Courses", "Alimentation", "1");
    saisie->activateWindow();
    saisie->FieldCredit()->setFocus();
    // Return from the credit field and Enter from the description field both act as OK, each
    // writing one row.
    QTest::keyClick(saisie->FieldCredit(), Qt::Key_Return);
    EXPECT_EQ(registre->account().ListOperation.ListCount(), 1);
    remplit("5", "3", "2024", "Carte", "Courses", "Alimentation", "1");
    QTest::keyClick(saisie->FieldLibelle(), Qt::Key_Enter);
    EXPECT_EQ(registre->account().ListOperation.ListCount(), 2);
}

} // namespace
} // namespace entry_test
