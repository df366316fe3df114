#include "EntryFixture.h"

#include "framework/gui/WindowActivation.h"
#include "tests/support/KeyboardEntry.h"
#include "tests/support/UserInput.h"
#include "text/ErreursTexts.h"

#include <QApplication>

using namespace test_support;

namespace entry_test {
namespace {

// The entry window active, its form filled, Return pressed from the pointing
// box: where the keys are then is where the user's next key goes.
class EntryKeysTest : public EntryTest
{
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        active(saisie);
    }

    void valideAuClavier()
    {
        saisie->CBpointage()->setFocus();
        touche(saisie, Qt::Key_Return);
    }

    QWidget* touches() const { return saisie->focusWidget(); }
};

// After an error the keys are in the field the message names, its text
// selected, so that the user types the right value over the wrong one.
TEST_F(EntryKeysTest, AfterAnErrorTheKeysAreInTheFieldTheMessageNames)
{
    struct Case
    {
        const char* what;
        QStringList form; // day, month, year, nature, description, category, debit, credit
        QString (*message)();
        QWidget* (*field)(const wSaisie&);
    };
    const Case cases[] = {
        {"day 32",
         {"32", "3", "2024", "Carte", "Courses", "Alimentation", "1", ""},
         Erreurs::erreur02,
         [](const wSaisie& w) -> QWidget* { return w.FieldJour(); }},
        {"31 April",
         {"31", "4", "2024", "Carte", "Courses", "Alimentation", "1", ""},
         Erreurs::erreur02,
         [](const wSaisie& w) -> QWidget* { return w.FieldJour(); }},
        {"month 13",
         {"5", "13", "2024", "Carte", "Courses", "Alimentation", "1", ""},
         Erreurs::erreur03,
         [](const wSaisie& w) -> QWidget* { return w.FieldMois(); }},
        {"year 99",
         {"5", "3", "99", "Carte", "Courses", "Alimentation", "1", ""},
         Erreurs::erreur04,
         [](const wSaisie& w) -> QWidget* { return w.FieldAnnee(); }},
        {"no nature",
         {"5", "3", "2024", "", "Courses", "Alimentation", "1", ""},
         Erreurs::erreur05,
         [](const wSaisie& w) -> QWidget* { return w.MenuType(); }},
        {"no description",
         {"5", "3", "2024", "Carte", "", "Alimentation", "1", ""},
         Erreurs::erreur06,
         [](const wSaisie& w) -> QWidget* { return w.FieldLibelle(); }},
        {"no category",
         {"5", "3", "2024", "Carte", "Courses", "", "1", ""},
         Erreurs::erreur07,
         [](const wSaisie& w) -> QWidget* { return w.MenuCategorie(); }},
        {"no amount",
         {"5", "3", "2024", "Carte", "Courses", "Alimentation", "", ""},
         Erreurs::erreur08,
         [](const wSaisie& w) -> QWidget* { return w.FieldDebit(); }},
        {"debit no number",
         {"5", "3", "2024", "Carte", "Courses", "Alimentation", "3a", ""},
         Erreurs::erreur10,
         [](const wSaisie& w) -> QWidget* { return w.FieldDebit(); }},
        {"credit no number",
         {"5", "3", "2024", "Carte", "Courses", "Alimentation", "", "1-"},
         Erreurs::erreur10,
         [](const wSaisie& w) -> QWidget* { return w.FieldCredit(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        errors.clear();
        remplit(test.form[0], test.form[1], test.form[2], test.form[3], test.form[4], test.form[5], test.form[6],
                test.form[7]);
        valideAuClavier();
        EXPECT_EQ(errors, QStringList{test.message()});
        QWidget* named = test.field(*saisie);
        EXPECT_EQ(touches(), named) << (touches() ? touches()->accessibleName().toStdString() : "nothing");
        if (auto* text = qobject_cast<framework::TextField*>(named))
            EXPECT_EQ(text->selectedText(), text->text());
    }
    EXPECT_EQ(registre->account().ListOperation.ListCount(), 0);
}

// After a validated operation the keys are back in the day, its text
// selected: the next operation's day is typed over it, not into the amount.
TEST_F(EntryKeysTest, AfterOKTheNextDayIsTypedOverTheDay)
{
    remplit("5", "3", "2024", "Carte", "Courses", "Alimentation", "12,50");
    saisie->FieldDebit()->setFocus();
    touche(saisie, Qt::Key_Return);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(registre->account().ListOperation.ListCount(), 1);
    EXPECT_EQ(touches(), saisie->FieldJour());
    tape(saisie, "9");
    EXPECT_EQ(saisie->FieldJour()->text(), "9");
    EXPECT_TRUE(saisie->FieldDebit()->text().isEmpty());

    // A modification validated hands the keys back the same way.
    saisie->Get(0);
    saisie->FieldLibelle()->SetText("Courses du samedi");
    valideAuClavier();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(touches(), saisie->FieldJour());
    EXPECT_EQ(saisie->FieldJour()->selectedText(), "05");
}

} // namespace
} // namespace entry_test
