/*
 * Renders the entry window in two states, a half-typed new operation and a loaded cheque, and
 * saves each as a PNG in the test output directory after checking its size.
 */
#include "EntryFixture.h"
#include "tests/support/RegistreDeTest.h"

#include <QDir>
#include <QImage>

using namespace test_support;

namespace entry_test {
namespace {

class SnapshotTest : public EntryTest
{
protected:
    void enregistre(const QString& name)
    {
        saisie->Show();
        // Pending events are processed first so the shown window is laid out and painted before
        // grab, which must return a non-empty 422 by 289 image.
        QApplication::processEvents();
        const QImage image = saisie->grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(422, 289));
        // The directory is created first, since the save fails when it does not exist.
        QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
        EXPECT_TRUE(image.save(QStringLiteral(TARVELIN_TEST_OUTPUT "/") + name));
    }
};

// A new operation half typed: the description shows its grey proposal.
TEST_F(SnapshotTest, NewOperation)
{
    saisie->SelType("Carte");
    saisie->SelCategorie("Logement");
    saisie->FieldDebit()->setText("12,50");
    saisie->FieldLibelle()->setFocus();
    QTest::keyClicks(saisie->FieldLibelle(), "lo");
    ASSERT_EQ(saisie->FieldLibelle()->ProposedText(), "tissement");
    enregistre("entry_window_new.png");
}

// A pointed cheque loaded for modification.
TEST_F(SnapshotTest, Modification)
{
    RegistreDeTest::Liste(registre->account())
        .AddRowCells({"X", "18/03/2024", "1234569", "Garage du Centre", "Loisirs", montant(412.3), "", "", "1"});
    saisie->Get(0);
    enregistre("entry_window_modification.png");
    EXPECT_EQ(saisie->MenuType()->Text(), "Cheque");
    EXPECT_TRUE(saisie->CBpointage()->Value());
}

} // namespace
} // namespace entry_test
