/*
 * Fills a register with thirty operations over a month and a half, using set row colours and
 * horizontal grid lines, and saves a picture of it as register_window.png in the test output
 * folder. It also checks that the grab produced an image, that all thirty rows are in the list,
 * and that the print button offers the selection when several rows are selected.
 */
#include "FenetreFixture.h"

#include "framework/gui/ListView.h"
#include "framework/gui/PushButton.h"
#include "tests/support/RegistreDeTest.h"

#include <QDir>
#include <QImage>

using namespace test_support;

namespace {

using Fenetre1SnapshotTest = FenetreTest;

// A month and a half of a household account, drawn as the user sees it.
TEST_F(Fenetre1SnapshotTest, ARegisterOfThirtyOperations)
{
    // The colour settings are globals, set before the window is built so its rows are drawn with
    // them.
    routines::gColorDebit = routines::Couleur(255, 226, 226);
    routines::gColorCredit = routines::Couleur(222, 244, 222);
    routines::gColorPaires = routines::Couleur(243, 243, 243);
    routines::gColorPointees = routines::Couleur(232, 238, 255);
    // Horizontal grid lines are applied when the window is activated, below.
    routines::gLignesHori = true;

    Fenetre1* fenetre = nouvelle();
    // The initial balance is stored as text in the account's format, produced by Dble2UtilSple.
    RegistreDeTest::FieldSoldeInit(fenetre->account()) = routines::Dble2UtilSple(1850.35);
    // The pointing column mixes "X", lowercase "x" and blank, so the picture shows all three
    // states; rows with a debit, a credit or both get their row colours.
    remplit(fenetre->account(), {
                                    {"01/02/2024", "X", "Loyer février", 720, 0},
                                    {"02/02/2024", "X", "Supermarché Leclerc", 86.42, 0},
                                    {"03/02/2024", "X", "Boulangerie du Port", 7.8, 0},
                                    {"05/02/2024", "X", "Électricité EDF", 64, 0},
                                    {"06/02/2024", "X", "Pharmacie centrale", 18.9, 0},
                                    {"08/02/2024", "X", "Remboursement Sécurité sociale", 0, 16.5},
                                    {"09/02/2024", "X", "Carburant Total", 58.1, 0},
                                    {"12/02/2024", "X", "Abonnement téléphone", 19.99, 0},
                                    {"14/02/2024", "X", "Restaurant La Marine", 46, 0},
                                    {"15/02/2024", "X", "Virement épargne", 150, 0},
                                    {"17/02/2024", "X", "Supermarché Leclerc", 112.37, 0},
                                    {"20/02/2024", "X", "Assurance habitation", 23.45, 0},
                                    {"22/02/2024", "X", "Cinéma", 21, 0},
                                    {"26/02/2024", "X", "Chèque 1234568 plombier", 135, 0},
                                    {"28/02/2024", "X", "Salaire février", 0, 2380.12},
                                    {"29/02/2024", "x", "Frais bancaires", 4.5, 0},
                                    {"01/03/2024", "x", "Loyer mars", 720, 0},
                                    {"01/03/2024", "x", "Allocations familiales", 0, 139.22},
                                    {"02/03/2024", " ", "Supermarché Leclerc", 94.08, 0},
                                    {"04/03/2024", " ", "Boulangerie du Port", 9.2, 0},
                                    {"05/03/2024", " ", "Électricité EDF", 64, 0},
                                    {"06/03/2024", " ", "Vente vélo (Leboncoin)", 0, 180},
                                    {"07/03/2024", " ", "Carburant Total", 61.74, 0},
                                    {"08/03/2024", " ", "Librairie Mollat", 32.5, 0},
                                    {"11/03/2024", " ", "Abonnement téléphone", 19.99, 0},
                                    {"12/03/2024", " ", "Coiffeur", 28, 0},
                                    {"14/03/2024", " ", "Remboursement ami", 0, 40},
                                    {"15/03/2024", " ", "Virement épargne", 150, 0},
                                    {"16/03/2024", " ", "Marché Saint-Michel", 23.6, 0},
                                    {"18/03/2024", " ", "Chèque 1234569 garage", 412.3, 0},
                                });
    // Shows the balance fields for the initial balance set above.
    fenetre->AfficheSoldes();
    fenetre->SetWidth(860);
    fenetre->SetHeight(620);
    // Activation reads the grid line setting into the list.
    fenetre->Event_Activate();
    // Rows 19 to 21 end up selected; with several rows selected the print button reads as printing
    // the selection.
    fenetre->account().SelectionneOperation(19);
    fenetre->account().ChangeSelection(20, true);
    fenetre->account().ChangeSelection(21, true);
    // Scrolls back to the first row so the picture starts at the top of the register.
    fenetre->account().DefileRegistre(0);
    // Pending layout and paint events run before the grab, or the picture could miss them.
    QApplication::processEvents();

    const QImage image = fenetre->grab().toImage();
    ASSERT_FALSE(image.isNull());
    QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
    const QString path = QStringLiteral(TARVELIN_TEST_OUTPUT "/register_window.png");
    EXPECT_TRUE(image.save(path));
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), 30);
    EXPECT_EQ(fenetre->BoutonPrint()->text(), QStringLiteral("&Imprimer la sélection…"));
}

} // namespace
