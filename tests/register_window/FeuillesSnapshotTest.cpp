/*
 * Snapshot tests that picture confirmation sheets and the find palette over a sample register
 * window. registreExemple fills a new window with five operations around the fixed date of 5 March
 * 2024 and shows its balances. It then selects an operation and forgets the modifications.
 * photographieFeuille shows a sheet with pendantAffichage, takes the picture and then clicks an
 * answer. Each test checks that a picture was taken, and the FichierModifie test also checks the
 * answer, the message and the default button.
 */
#include "FenetreFixture.h"
#include "SheetTestSupport.h"

#include "framework/gui/Label.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "register_window/DialChercher.h"
#include "register_window/FichierModifie.h"
#include "register_window/SaveChanges.h"
#include "register_window/Suppression.h"
#include "tests/support/RegistreDeTest.h"

using namespace test_support;

namespace {

class FeuillesSnapshotTest : public FenetreTest
{
protected:
    Fenetre1* registreExemple()
    {
        Fenetre1* fenetre = nouvelle();
        // Summing all five operations gives 1520.40 + 2140 − 720 − 86.35 − 64.10 + 23.50 =
        // 2813.45.
        RegistreDeTest::FieldSoldeInit(fenetre->account()) = routines::Dble2UtilSple(1520.40);
        remplit(fenetre->account(), {{"02/03/2024", "X", "Salaire de février", 0, 2140.00},
                                     {"04/03/2024", "X", "Loyer", 720.00, 0},
                                     {"05/03/2024", " ", "Courses ordinaires", 86.35, 0},
                                     {"08/03/2024", " ", "Électricité", 64.10, 0},
                                     {"11/03/2024", " ", "Remboursement mutuelle", 0, 23.50}});
        // Called after remplit, so the displayed balances include the operations just written.
        fenetre->AfficheSoldes();
        fenetre->account().SelectionneOperation(2);
        fenetre->account().OublieModifications();
        return fenetre;
    }

    // The picture of sheet over fenetre, taken while it is shown modally.
    QImage photographieFeuille(const QString& name, Fenetre1* fenetre, FeuilleConfirmation* sheet,
                               framework::PushButton* answer)
    {
        QImage image;
        pendantAffichage(
            sheet,
            [&] {
                image = photographie(name, {fenetre, sheet});
                // The answer is clicked only after the picture, so the sheet is still on screen
                // when photographed and the Demande call can then return.
                answer->click();
            },
            [&] { sheet->Demande(fenetre); });
        return image;
    }
};

TEST_F(FeuillesSnapshotTest, SaveChangesOverARegisterWindow)
{
    Fenetre1* fenetre = registreExemple();
    SaveChanges* sheet = SaveChanges::Shared();
    const QImage image = photographieFeuille(QStringLiteral("SaveChanges"), fenetre, sheet, sheet->NoSave());
    EXPECT_FALSE(image.isNull());
}

TEST_F(FeuillesSnapshotTest, SuppressionOverARegisterWindow)
{
    Fenetre1* fenetre = registreExemple();
    Suppression* sheet = Suppression::Shared();
    const QImage image = photographieFeuille(QStringLiteral("Suppression"), fenetre, sheet, sheet->Cancel());
    EXPECT_FALSE(image.isNull());
}

TEST_F(FeuillesSnapshotTest, FichierModifieOverARegisterWindow)
{
    Fenetre1* fenetre = registreExemple();
    FichierModifie* sheet = FichierModifie::Shared();
    QImage image;
    QString reponse;
    pendantAffichage(
        sheet,
        [&] {
            image = photographie(QStringLiteral("FichierModifie"), {fenetre, sheet});
            sheet->Save()->click();
        },
        [&] { reponse = sheet->Demande(fenetre, QStringLiteral("Compte joint 2024.tvl")); });
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(reponse, FichierModifie::Enregistrer);
    EXPECT_EQ(sheet->StaticText1()->text(),
              QStringLiteral("Le fichier «\u00A0Compte joint 2024.tvl\u00A0» a été modifié en dehors de cette fenêtre "
                             "depuis son ouverture. L'enregistrer quand même\u00A0?"));
    // Cancel, not Save, must be the default button of this sheet.
    EXPECT_TRUE(sheet->Cancel()->IsDefault());
    EXPECT_FALSE(sheet->Save()->IsDefault());
}

TEST_F(FeuillesSnapshotTest, FindPaletteBesideARegisterWindow)
{
    Fenetre1* fenetre = registreExemple();
    // "ordinaire" occurs in the description "Courses ordinaires" of the sample register.
    fenetre->gLastSearch = QStringLiteral("ordinaire");
    fenetre->doSearch();
    DialChercher* palette = DialChercher::Shared();
    // Where a window manager might put it: over the register's right side.
    palette->move(fenetre->geometry().right() - palette->width() + 60, fenetre->geometry().top() + 150);
    const QImage image = photographie(QStringLiteral("DialChercher"), {fenetre, palette});
    EXPECT_FALSE(image.isNull());
    // The palette is not among the windows that TearDown closes, so it is hidden here.
    palette->Hide();
}

} // namespace
