/*
 * Tests for EFCompletion, a field that completes what is typed with a known description from a
 * DescriptionIndex: the typed part is shown black and the proposed rest gray, and the caret never
 * enters the rest. The fixture puts the field, with a QLineEdit after it, in a shown and active
 * window. It fills the index with two descriptions and gives the field a callback that returns the
 * index. Tests type with QTest and check the text, the typed/proposed split, the selection and
 * each character's colour. They cover backspace, Tab, Control-Tab, arrows, text set by the
 * program, changing descriptions or their source, Return and pasting.
 */
#include "entry/EFCompletion.h"
#include "register/DescriptionIndex.h"
#include "tests/support/Patience.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Typed characters must be black and proposed ones this gray, as expectColours checks character by
// character.
const QColor black(0, 0, 0);
const QColor gray(144, 144, 144);

// The field with its drop entry point opened to the test.
class Field : public EFCompletion
{
public:
    using EFCompletion::EFCompletion;
    using EFCompletion::insertFromMimeData;
};

// The field in a window of its own with a second field after it, so that
// Tab has somewhere to go.
class EFCompletionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 80);
        field = new Field(&window, QRect(10, 10, 197, 22));
        next = new QLineEdit(&window);
        next->setGeometry(10, 40, 100, 22);
        // Change with 1 makes a description known. The tests use -1 to make one unknown again.
        known.Change("Loyer", 1);
        known.Change("Lotissement", 1);
        field->Set([this] { return &known; });
        window.show();
        window.activateWindow();
        // Focus is set only once the window is active, so the key clicks reach the field.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test_support::Patience));
        field->setFocus();
    }

    void type(const QString& keys) { QTest::keyClicks(field, keys); }

    // "Lo|tissement": the typed part, a bar, the proposed rest.
    QString shown() const { return field->TypedText() + u'|' + field->ProposedText(); }

    void expectColours()
    {
        for (int index = 0; index < field->Text().size(); ++index)
            EXPECT_EQ(field->CharacterColor(index), index < field->TypedText().size() ? black : gray)
                << "character " << index << " of " << field->Text().toStdString();
    }

    DescriptionIndex known;
    QWidget window;
    Field* field = nullptr;
    QLineEdit* next = nullptr;
};

TEST_F(EFCompletionTest, TypingProposesTheFirstKnownDescriptionInGrey)
{
    // "lo" proposes Lotissement over Loyer. The typed part takes the proposal's case, "Lo", and
    // the caret stays at 2 with nothing selected.
    type("lo");
    EXPECT_EQ(field->Text(), "Lotissement");
    EXPECT_EQ(shown(), "Lo|tissement");
    EXPECT_EQ(field->SelStart(), 2);
    EXPECT_EQ(field->SelLength(), 0);
    expectColours();

    type("y");
    EXPECT_EQ(shown(), "Loy|er");
    EXPECT_EQ(field->SelStart(), 3);
    expectColours();

    // A character that no description continues drops the proposal.
    type("z");
    EXPECT_EQ(shown(), "Loyz|");
    expectColours();
}

TEST_F(EFCompletionTest, BackspaceRecomputesAndEmptiesWithTheLastTypedCharacter)
{
    type("loy");
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(shown(), "Lo|tissement");
    EXPECT_EQ(field->SelStart(), 2);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(shown(), "L|otissement");
    QTest::keyClick(field, Qt::Key_Backspace);
    // Removing the last typed character leaves the field empty, proposal included.
    EXPECT_EQ(field->Text(), "");
}

TEST_F(EFCompletionTest, TabAcceptsTheProposalAndMovesOn)
{
    type("lo");
    QTest::keyClick(field, Qt::Key_Tab);
    // Tab turns the whole proposal into typed text and moves focus to the next field.
    EXPECT_EQ(shown(), "Lotissement|");
    expectColours();
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(EFCompletionTest, ControlTabKeepsTheProposalGrey)
{
    type("lo");
    QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(shown(), "Lo|tissement");
}

TEST_F(EFCompletionTest, ArrowsDoNotCarryTheCaretIntoTheProposal)
{
    type("lo");
    // End and Shift+Right stop at the end of the typed part: the caret stays at 2 and nothing gets
    // selected.
    QTest::keyClick(field, Qt::Key_End);
    EXPECT_EQ(field->SelStart(), 2);
    QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(field->SelLength(), 0);
    EXPECT_EQ(shown(), "Lo|tissement");
}

TEST_F(EFCompletionTest, TypingInsideTheTypedPartKeepsProposing)
{
    type("lt");
    EXPECT_EQ(shown(), "Lt|");
    QTest::keyClick(field, Qt::Key_Left);
    type("o");
    // An "o" inserted after "L" makes "Lot" match again. The caret stays just after the inserted
    // character, at 2.
    EXPECT_EQ(shown(), "Lot|issement");
    EXPECT_EQ(field->SelStart(), 2);
}

TEST_F(EFCompletionTest, TypingTheProposedCharacterItself)
{
    type("lot");
    EXPECT_EQ(shown(), "Lot|issement");
    EXPECT_EQ(field->SelStart(), 3);
}

TEST_F(EFCompletionTest, TextSetByTheProgramNeverProposes)
{
    field->SetText("Lo");
    EXPECT_EQ(shown(), "Lo|");
    field->SetText("Loyer de mars");
    EXPECT_EQ(field->Text(), "Loyer de mars");
    expectColours();
}

TEST_F(EFCompletionTest, NoKnownDescriptionsNoProposal)
{
    field->Set({});
    type("lo");
    // With no index given, nothing is proposed and the typed case is kept.
    EXPECT_EQ(shown(), "lo|");
}

TEST_F(EFCompletionTest, TypedPartLongerThanEveryDescription)
{
    type("lotissements");
    // The text keeps the case of the last proposal after passing the end of every description.
    EXPECT_EQ(shown(), "Lotissements|");
}

TEST_F(EFCompletionTest, SetEmptiesTheFieldAndProposesFromTheNewDescriptions)
{
    type("lo");
    DescriptionIndex other;
    for (const char* description : {"b", "C", "a", "B"})
        other.Change(description, 1);
    field->Set([&other] { return &other; });
    EXPECT_EQ(field->Text(), "");
    type("b");
    // Among "b", "C", "a" and "B", typing "b" gives "B" with nothing left to propose.
    EXPECT_EQ(shown(), "B|");
    field->Set([] { return nullptr; });
    type("b");
    // A callback returning null means no descriptions.
    EXPECT_EQ(shown(), "b|") << "no descriptions once the account is gone";
}

TEST_F(EFCompletionTest, ProposalsFollowTheDescriptionsAsTheyChange)
{
    type("lot");
    EXPECT_EQ(shown(), "Lot|issement");
    known.Change("Lotissement", -1);
    known.Change("Loto", 1);
    type("o");
    // The index is read again as typing goes on, so the removed Lotissement gives way to the newly
    // known Loto.
    EXPECT_EQ(shown(), "Loto|");
    field->SetText(QString());
    type("lo");
    // Loto is now proposed for "lo" ahead of Loyer.
    EXPECT_EQ(shown(), "Lo|to");
}

TEST_F(EFCompletionTest, ReturnIsLeftToTheWindow)
{
    type("lo");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(field, &press);
    // The field does not accept Return. The full proposed text stays in it.
    EXPECT_FALSE(press.isAccepted());
    EXPECT_EQ(field->Text(), "Lotissement");
}

TEST_F(EFCompletionTest, PastedLinesAndTabsBecomeSpaces)
{
    QMimeData data;
    data.setText("a\tb\r\nc\nd");
    field->insertFromMimeData(&data);
    // A tab and each line break, CRLF included, become a single space.
    EXPECT_EQ(field->Text(), "a b c d");
}

} // namespace
