/*
 * Tests the register window's form and behaviour: controls placed and labelled as designed, edges
 * that follow resizing, menu handlers and menu enabling, row colours and red text, the balance
 * fields, pointing by double click, buttons that follow the selection, sorting by heading clicks
 * and keys, focus on opening, grid lines, the contextual menu, balance recomputation on keys,
 * statistics, print ranges, the automatic operation lists and the order in which views and lists
 * are destroyed. Windows come from the fixture's helpers. The account is changed through the
 * account()'s methods. Outside actions are replaced through the Fenetre1Services::Installed()
 * hooks and watched by counting their calls.
 */
#include "FenetreFixture.h"

#include "framework/core/ListBoxModel.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Label.h"
#include "framework/gui/ListHeading.h"
#include "framework/gui/ListView.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Timer.h"
#include "register_window/CouleursLignes.h"
#include "tests/support/ListColumn.h"
#include "tests/support/Patience.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/UserInput.h"
#include "tests/support/WholeText.h"
#include "text/MenuItems.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QTest>

using namespace test_support;

namespace {

using framework::Color;

class Fenetre1Test : public FenetreTest
{
protected:
    // Builds the window straight from Window::Create, so the form tests see it before the fixture
    // fills any account.
    Fenetre1* vide() { return garde(framework::Window::Create<Fenetre1>()); }

    // Reads one pixel from the rendered list: 2 px left of the Description cell's right edge and 1
    // px below its top. Short descriptions leave background there, so the pixel shows the row's
    // colour.
    QColor pixelDeLigne(Fenetre1& fenetre, int row)
    {
        framework::ListView* liste = fenetre.ListOperationView();
        const QImage image = liste->viewport()->grab().toImage();
        const QRect cellule = liste->CellRect(row, Compte::ColDescription);
        return image.pixelColor(cellule.right() - 2, cellule.top() + 1);
    }
};

TEST_F(Fenetre1Test, TheFormIsBuiltAsDesigned)
{
    Fenetre1* fenetre = vide();
    EXPECT_EQ(fenetre->Width(), 747);
    EXPECT_EQ(fenetre->Height(), 308);
    EXPECT_EQ(fenetre->minimumWidth(), 625);
    EXPECT_EQ(fenetre->Title(), QStringLiteral("Sans titre — Tarvelin"));
    // Every register window uses the one shared menu bar.
    EXPECT_EQ(fenetre->WindowMenuBar(), Menu::Shared());

    // A taille of 0 skips the font size check for that control.
    struct Controle
    {
        QWidget* widget;
        QRect cadre;
        QString texte;
        QString aide;
        bool actif;
        int taille;
    };
    const Controle controles[] = {
        {fenetre->ListOperationView(), QRect(0, 93, 747, 202), {}, {}, true, 12},
        {fenetre->StaticText1(), QRect(13, 13, 180, 16), QStringLiteral("&Liste des opérations"), {}, true, 14},
        {fenetre->Boutonsaisie(), QRect(4, 53, 96, 20), QStringLiteral("&Saisie"),
         QStringLiteral("Ajoute une fenêtre pour saisir de nouvelles opérations."), true, 0},
        {fenetre->ButtonModif(), QRect(106, 53, 80, 20), QStringLiteral("&Modif."),
         QStringLiteral("Permet l'édition d'une opération sélectionnée."), false, 12},
        {fenetre->StaticText2(), QRect(515, 56, 105, 16), QStringLiteral("Solde ini&t."), {}, true, 12},
        {fenetre->ButtonSup(), QRect(192, 53, 83, 20), QStringLiteral("S&upprimer"),
         QStringLiteral("Permet de supprimer une ou des opération(s) sélectionnée(s)."), false, 12},
        {fenetre->FieldSoldeBanqueEdit(),
         QRect(460, 10, 90, 22),
         {},
         QStringLiteral("Tarvelin calcule ce solde…"),
         true,
         12},
        {fenetre->StaticText3(), QRect(363, 13, 90, 16), QStringLiteral("Solde &banque"), {}, true, 12},
        {fenetre->ButtonPointage(), QRect(280, 53, 150, 20), QStringLiteral("&Pointage"),
         QStringLiteral("Pointe l'opération en ajoutant une croix…"), false, 12},
        {fenetre->ButtonChercher(), QRect(436, 53, 77, 20), QStringLiteral("C&hercher"),
         QStringLiteral("Permet de réaliser une recherche dans toutes les opérations."), true, 12},
        {fenetre->BoutonPrint(), QRect(176, 14, 169, 20), QStringLiteral("&Imprimer"),
         QStringLiteral("Imprime la totalité du fichier ou une sélection de lignes."), true, 0},
        {fenetre->Canvas1(), QRect(683, 7, 55, 45), {}, {}, true, 0},
        {fenetre->FieldSoldeInitEdit(),
         QRect(515, 72, 100, 20),
         {},
         QStringLiteral("Solde avant de saisir la première opération."),
         true,
         12},
    };
    for (const Controle& controle : controles) {
        // The frame's x marks in the failure output which control failed.
        SCOPED_TRACE(controle.cadre.x());
        EXPECT_EQ(controle.widget->geometry(), controle.cadre);
        EXPECT_TRUE(controle.widget->isVisible());
        EXPECT_EQ(controle.widget->isEnabled(), controle.actif);
        EXPECT_EQ(controle.widget->toolTip(), controle.aide);
        // Only buttons and labels have their text compared; the other controls' empty texte is
        // never checked.
        if (auto* bouton = qobject_cast<QAbstractButton*>(controle.widget))
            EXPECT_EQ(bouton->text(), controle.texte);
        if (auto* label = qobject_cast<QLabel*>(controle.widget))
            EXPECT_EQ(label->text(), controle.texte);
        if (controle.taille > 0)
            EXPECT_EQ(controle.widget->font().pixelSize(), controle.taille);
    }
    EXPECT_EQ(fenetre->StaticText1()->palette().color(QPalette::WindowText), QColor(128, 0, 64));
    EXPECT_FALSE(fenetre->Canvas1()->Backdrop().isNull());

    // Creation order is the focus order.
    const QList<QWidget*> ordre = fenetre->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_LT(ordre.indexOf(fenetre->ListOperationView()), ordre.indexOf(fenetre->Boutonsaisie()));
    EXPECT_LT(ordre.indexOf(fenetre->ButtonChercher()), ordre.indexOf(fenetre->FieldSoldeInitEdit()));

    EXPECT_TRUE(fenetre->FieldSoldeBanqueEdit()->isReadOnly());
    EXPECT_TRUE(fenetre->FieldSoldeInitEdit()->isReadOnly());
    // Only the horizontal part of the alignment is compared, so a vertical flag does not fail the
    // check.
    EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(fenetre->FieldSoldeInitEdit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    framework::ListView* liste = fenetre->ListOperationView();
    EXPECT_EQ(fenetre->account().ListOperation.ColumnCount(), 8);
    EXPECT_EQ(fenetre->account().ListOperation.Heading(),
              QStringLiteral("P\tDate\tType\tDescription\tCatégorie\tDébit\tCrédit\tSolde"));
    // Percentages share the width, and the "1*" Description column takes what is left.
    EXPECT_EQ(liste->ColumnWidths(), QStringLiteral("2%,10%,8%,1*,10%,10%,10%,10%,0"));
    EXPECT_TRUE(liste->MultipleSelection());
    EXPECT_TRUE(liste->HasHeading());
    EXPECT_EQ(liste->GridLinesHorizontal(), framework::ListView::GridNone);
    // The three amount columns line up on the decimal point, shifted 20 px to the left.
    for (int column : {Compte::ColDebit, Compte::ColCredit, Compte::ColSolde}) {
        EXPECT_EQ(liste->ColumnAlignment(column), framework::ListView::Alignment::Decimal);
        EXPECT_EQ(liste->ColumnAlignmentOffset(column), -20);
    }

    // The two stores of automatic operations are lists nobody sees.
    EXPECT_FALSE(fenetre->FieldOpAutoMoisView()->isVisible());
    EXPECT_EQ(fenetre->FieldOpAutoMoisView()->geometry(), QRect(4, 114, 567, 70));
    EXPECT_EQ(fenetre->account().FieldOpAutoMois().ColumnWidths(), QStringLiteral("15,75,65,160,20,72,72,72"));
    EXPECT_FALSE(fenetre->FieldOpAutoMoisView()->HasHeading());
    EXPECT_FALSE(fenetre->FieldOpAutoAnneeView()->isVisible());
    EXPECT_EQ(fenetre->FieldOpAutoAnneeView()->geometry(), QRect(7, 227, 608, 70));
    EXPECT_EQ(fenetre->account().FieldOpAutoAnnee().ColumnCount(), 9);
    EXPECT_EQ(fenetre->account().FieldOpAutoAnnee().ColumnWidths(), QStringLiteral("15,75,65,160,20,72,72,72,50"));

    // The 30000 ms repeating timer is the period the autosave tests advance through.
    EXPECT_EQ(fenetre->Timer1()->Period(), 30000);
    EXPECT_EQ(fenetre->Timer1()->TimerMode(), framework::Timer::Mode::Multiple);
}

// At 747×308 the list ends 13 px above the bottom and the piggy canvas starts 64 px from the right
// edge. At 900×500 that gives a list 500−93−13 = 394 high and the canvas at 900−64 = 836, while
// the search button stays put.
TEST_F(Fenetre1Test, TheListAndThePiggyFollowTheWindowEdges)
{
    Fenetre1* fenetre = vide();
    fenetre->SetWidth(900);
    fenetre->SetHeight(500);
    EXPECT_EQ(fenetre->ListOperationView()->geometry(), QRect(0, 93, 900, 394));
    EXPECT_EQ(fenetre->Canvas1()->geometry(), QRect(836, 7, 55, 45));
    EXPECT_EQ(fenetre->ButtonChercher()->geometry(), QRect(436, 53, 77, 20));
    EXPECT_EQ(fenetre->ListOperationView()->columnWidth(Compte::ColDate),
              fenetre->ListOperationView()->viewport()->width() / 10);
}

// The register answers its own commands. For the application-wide commands in the second list it
// reports no handler.
TEST_F(Fenetre1Test, EveryRegisterCommandHasItsHandler)
{
    Fenetre1* fenetre = vide();
    for (const QString& name :
         {MenuItems::FileSave, MenuItems::FileImport, MenuItems::CalculSoldeBanque, MenuItems::SaveAs,
          MenuItems::CalculSoldes, MenuItems::OpAutoMois, MenuItems::OpAutoAnnee, MenuItems::EditionChercherencore,
          MenuItems::EditionChercher, MenuItems::CalculStatistiques, MenuItems::FileExporter, MenuItems::FilePrint,
          MenuItems::FilePrintSelect, MenuItems::FileFermer, MenuItems::FilePrintSetup, MenuItems::CalculBudget,
          MenuItems::EditClear})
        EXPECT_TRUE(fenetre->HasMenuHandler(name)) << name.toStdString();
    for (const QString& name : {MenuItems::FileNew, MenuItems::FileOuvrir, MenuItems::OptPrefs,
                                MenuItems::AProposTarvelin, MenuItems::EditCopy, MenuItems::EditPaste})
        EXPECT_FALSE(fenetre->HasMenuHandler(name)) << name.toStdString();
}

TEST_F(Fenetre1Test, MenuItemsFollowTheRowAndSelectionCounts)
{
    Fenetre1* fenetre = nouvelle();
    Menu* menu = Menu::Shared();
    const auto actif = [menu](const QString& name) { return menu->Item(name)->Enabled(); };
    // Every item is disabled first, so afterwards only the items the window enables itself are on.
    const auto etat = [&] {
        for (framework::MenuItem* item : menu->Items())
            item->SetEnabled(false);
        fenetre->Event_EnableMenuItems();
    };

    struct Cas
    {
        int lignes;
        int choisies;
        bool statistiques;
        bool impressionSelection;
        const char* exporter;
    };
    // Statistics need at least two rows. Printing the selection and the "Exporter la sélection…"
    // text need at least two selected rows. For example, {2, 1} enables statistics but not
    // printing the selection.
    const Cas cas[] = {
        {0, 0, false, false, "&Exporter…"},
        {1, 1, false, false, "&Exporter…"},
        {2, 0, true, false, "&Exporter…"},
        {2, 1, true, false, "&Exporter…"},
        {3, 2, true, true, "&Exporter la sélection…"},
        {3, 3, true, true, "&Exporter la sélection…"},
    };
    for (const Cas& each : cas) {
        // The rows are emptied before each case, so each case's counts start from zero.
        RegistreDeTest::Liste(fenetre->account()).DeleteAllRows();
        for (int row = 0; row < each.lignes; ++row)
            ajoute(fenetre->account(), {"01/03/2024", " ", "Ligne", 10, 0});
        for (int row = 0; row < each.choisies; ++row)
            fenetre->account().ChangeSelection(row, true);
        etat();
        // The trace reads as rows and selected rows, e.g. 32 for three rows with two selected.
        SCOPED_TRACE(each.lignes * 10 + each.choisies);
        EXPECT_EQ(actif(MenuItems::CalculStatistiques), each.statistiques);
        EXPECT_EQ(actif(MenuItems::FilePrintSelect), each.impressionSelection);
        EXPECT_EQ(menu->Item(MenuItems::FileExporter)->Text(), QString::fromUtf8(each.exporter));
        for (const QString& toujours :
             {MenuItems::FileImport, MenuItems::FileExporter, MenuItems::FileSave, MenuItems::FilePrint,
              MenuItems::FilePrintSetup, MenuItems::SaveAs, MenuItems::CalculSoldeBanque, MenuItems::CalculSoldes,
              MenuItems::OpAutoMois, MenuItems::OpAutoAnnee, MenuItems::EditClear, MenuItems::EditionChercher,
              MenuItems::EditionChercherencore})
            EXPECT_TRUE(actif(toujours)) << toujours.toStdString();
        for (const QString& jamais : {MenuItems::EditUndo, MenuItems::EditCut, MenuItems::EditCopy,
                                      MenuItems::EditPaste, MenuItems::FileFermer, MenuItems::CalculBudget})
            EXPECT_FALSE(actif(jamais)) << jamais.toStdString();
    }
}

// Each expected colour fits a rule where every applying setting takes away its distance from
// white. Row 0, an even debit: (255,200,200) less (25,25,25) for even rows gives (230,175,175).
// Row 2 also loses (55,0,55) for pointing, giving (175,175,120). A row with both a debit and a
// credit gets only the even shade. A selected row, or one past the end, gets no colour.
TEST_F(Fenetre1Test, RowColoursFollowTheSettings)
{
    routines::gColorDebit = Color(255, 200, 200);
    routines::gColorCredit = Color(200, 200, 255);
    routines::gColorPaires = Color(230, 230, 230);
    routines::gColorPointees = Color(200, 255, 200);
    Fenetre1* fenetre = nouvelle();
    remplit(fenetre->account(), {{"01/03/2024", " ", "Debit pair", 10, 0},
                                 {"02/03/2024", " ", "Debit impair", 10, 0},
                                 {"03/03/2024", "X", "Debit pair pointe", 10, 0},
                                 {"04/03/2024", "x", "Credit impair pointe", 0, 10},
                                 {"05/03/2024", " ", "Les deux pair", 10, 10},
                                 {"06/03/2024", " ", "Rien impair", 0, 0},
                                 {"07/03/2024", " ", "Choisie", 10, 0}});
    fenetre->account().SelectionneOperation(6);
    // Row 6 is the selected row; it is drawn in the palette's highlight colour instead.
    const std::optional<Color> attendu[] = {
        Color(230, 175, 175), Color(255, 200, 200), Color(175, 175, 120), Color(145, 200, 200),
        Color(230, 230, 230), Color(255, 255, 255), std::nullopt,
    };
    // The list repaints before its pixels are read.
    QApplication::processEvents();
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(CouleursLignes::Fond(fenetre->account().ListOperation, row), attendu[row]);
        if (attendu[row])
            EXPECT_EQ(pixelDeLigne(*fenetre, row), CouleursLignes::VersQColor(*attendu[row]));
        else
            EXPECT_EQ(pixelDeLigne(*fenetre, row), fenetre->ListOperationView()->palette().color(QPalette::Highlight));
    }
    EXPECT_EQ(CouleursLignes::Fond(fenetre->account().ListOperation, 7), std::nullopt);

    // A blend below 0 draws as 0; every selected row shows the selection.
    routines::gColorPaires = Color(20, 20, 20);
    // With even rows at (20,20,20) the cut is 235 per channel. Row 0 becomes (20,−35,−35), and the
    // negatives are drawn as 0.
    EXPECT_EQ(CouleursLignes::Fond(fenetre->account().ListOperation, 0), Color(20, 0, 0));
    fenetre->account().ChangeSelection(0, true);
    fenetre->account().ChangeSelection(2, true);
    EXPECT_EQ(CouleursLignes::Fond(fenetre->account().ListOperation, 0), std::nullopt);
    EXPECT_EQ(CouleursLignes::Fond(fenetre->account().ListOperation, 2), std::nullopt);
    EXPECT_EQ(pixelDeLigne(*fenetre, 2), fenetre->ListOperationView()->palette().color(QPalette::Highlight));
}

// Only the lowercase "x" row gets red text; "X" and blank rows keep the default text colour, and a
// selected "x" row stays red.
TEST_F(Fenetre1Test, OnlyRowsMarkedWithALowercaseXHaveRedText)
{
    Fenetre1* fenetre = nouvelle();
    remplit(fenetre->account(), {{"01/03/2024", "X", "Lu", 10, 0},
                                 {"02/03/2024", "x", "Pointee ici", 10, 0},
                                 {"03/03/2024", " ", "Non", 10, 0}});
    EXPECT_EQ(CouleursLignes::Texte(fenetre->account().ListOperation, 0), std::nullopt);
    EXPECT_EQ(CouleursLignes::Texte(fenetre->account().ListOperation, 1), Color(255, 0, 0));
    EXPECT_EQ(CouleursLignes::Texte(fenetre->account().ListOperation, 2), std::nullopt);

    // Scans the whole Description cell for any pixel whose red exceeds both green and blue by more
    // than 60.
    const auto rouge = [&](int row) {
        framework::ListView* liste = fenetre->ListOperationView();
        const QImage image = liste->viewport()->grab().toImage();
        const QRect cellule = liste->CellRect(row, Compte::ColDescription);
        for (int x = cellule.left(); x <= cellule.right(); ++x)
            for (int y = cellule.top(); y <= cellule.bottom(); ++y)
                if (const QColor pixel = image.pixelColor(x, y);
                    pixel.red() > pixel.green() + 60 && pixel.red() > pixel.blue() + 60)
                    return true;
        return false;
    };
    QApplication::processEvents();
    EXPECT_FALSE(rouge(0));
    EXPECT_TRUE(rouge(1));
    EXPECT_FALSE(rouge(2));
    // Selected, the row keeps its red text, dark enough to read on the
    // selection.
    fenetre->account().SelectionneOperation(1);
    EXPECT_TRUE(rouge(1));
}

// The initial balance and the bank balance show a balance of any size
// with its sign and its cents, where the fields scrolled it and left a
// sliver of the minus sign, or none.
TEST_F(Fenetre1Test, TheBalanceFieldsShowEveryBalanceWhole)
{
    Fenetre1* fenetre = nouvelle();
    fenetre->Show();
    // Balances from two digits to ten digits before the point, negative and positive; the text
    // must match Dble2Util's format and stay fully visible.
    for (const double solde : {-12345678.9, -123456789.01, 1234567890.12, -9876543210.98, -12.5}) {
        RegistreDeTest::FieldSoldeInit(fenetre->account()) = routines::Dble2UtilSple(solde);
        fenetre->account().CalcSoldeBanque();
        fenetre->AfficheSoldes();
        // Stops this value at once if the text is wrong, since the visibility checks would mean
        // nothing then.
        ASSERT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), routines::Dble2Util(solde));
        EXPECT_TRUE(texteEntier(*fenetre->FieldSoldeBanqueEdit())) << solde;
        EXPECT_TRUE(texteEntier(*fenetre->FieldSoldeInitEdit())) << solde;
        // One long negative value is also saved as a picture in the test output folder.
        if (solde == -123456789.01) {
            QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
            EXPECT_TRUE(fenetre->grab().save(QStringLiteral(TARVELIN_TEST_OUTPUT "/register_balance_fields.png")));
        }
    }
    // The loop ends on −12.5, so the field must have returned to its 12 px font after the long
    // values.
    EXPECT_EQ(QFontInfo(fenetre->FieldSoldeBanqueEdit()->font()).pixelSize(), 12)
        << "a short balance shows at the field's own size";
}

// Without a selection a double click does nothing. On a selected row it toggles the pointing,
// plays Tink.mp3, marks the account changed and updates the bank balance. Unpointing row 0 removes
// its 100 debit from the bank balance, leaving the fixture's 123456.78.
TEST_F(Fenetre1Test, DoubleClickPointsAndUnpointsTheFirstSelectedRow)
{
    Fenetre1* fenetre = nouvelle();
    remplit(fenetre->account(), {{"01/03/2024", "X", "Lu", 100, 0}, {"02/03/2024", " ", "Autre", 50, 0}});
    const QString soldeInitial = fenetre->account().FieldSoldeBanque();
    const framework::ListBoxModel& liste = fenetre->account().ListOperation;

    fenetre->account().OublieModifications();
    fenetre->ListOperation_DoubleClick();
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_TRUE(sons.joues.isEmpty());

    fenetre->account().SelectionneOperation(0);
    fenetre->account().OublieModifications();
    fenetre->ListOperation_DoubleClick();
    EXPECT_EQ(liste.Cell(0, Compte::ColPointage), QLatin1String(" "));
    EXPECT_EQ(fenetre->ButtonPointage()->text(), QLatin1String("&Pointage"));
    EXPECT_EQ(sons.joues, QStringList{QStringLiteral("Tink.mp3")});
    EXPECT_TRUE(fenetre->account().bmodif);
    EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), routines::Dble2Util(123456.78));

    fenetre->account().OublieModifications();
    fenetre->ListOperation_DoubleClick();
    // Pointing again puts a lowercase "x" and brings the bank balance back.
    EXPECT_EQ(liste.Cell(0, Compte::ColPointage), QLatin1String("x"));
    EXPECT_EQ(fenetre->ButtonPointage()->text(), QStringLiteral("Dé&pointage"));
    EXPECT_EQ(sons.joues.size(), 2);
    EXPECT_TRUE(fenetre->account().bmodif);
    EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), soldeInitial);

    // Through the list itself: a double click on the second row.
    framework::ListView* vue = fenetre->ListOperationView();
    const QPoint centre = vue->CellRect(1, Compte::ColDescription).center();
    // The first click selects row 1, so the double click then acts on it.
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(liste.Cell(1, Compte::ColPointage), QLatin1String("x"));
    EXPECT_EQ(sons.joues.size(), 3);
}

// The edit, delete and point buttons follow whether anything is selected. The point button's text
// follows the first selected row. The print button offers the selection when more than one row is
// selected.
TEST_F(Fenetre1Test, TheSelectionDrivesTheRowButtons)
{
    Fenetre1* fenetre = nouvelle();
    remplit(fenetre->account(), {{"01/03/2024", " ", "Un", 1, 0},
                                 {"02/03/2024", "X", "Deux", 2, 0},
                                 {"03/03/2024", "x", "Trois", 3, 0},
                                 {"04/03/2024", " ", "Quatre", 4, 0}});
    const auto boutons = [fenetre] {
        return QStringList{fenetre->ButtonModif()->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"),
                           fenetre->ButtonSup()->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"),
                           fenetre->ButtonPointage()->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"),
                           fenetre->ButtonPointage()->text(), fenetre->BoutonPrint()->text()};
    };
    using L = QStringList;
    fenetre->account().SelectionneOperation(1);
    EXPECT_EQ(boutons(), (L{"on", "on", "on", "Dé&pointage", "&Imprimer"}));
    fenetre->account().SelectionneOperation(0);
    EXPECT_EQ(boutons(), (L{"on", "on", "on", "&Pointage", "&Imprimer"}));
    fenetre->account().ChangeSelection(1, true);
    fenetre->account().ChangeSelection(2, true);
    // Rows 0 to 2 are selected and the first is row 0, blank, so the point button still offers
    // pointing.
    EXPECT_EQ(boutons(), (L{"on", "on", "on", "&Pointage", "&Imprimer la sélection…"}));
    fenetre->account().ChangeSelection(0, false);
    // Without row 0, the first selected row is row 1, marked "X", so the button offers unpointing.
    EXPECT_EQ(boutons(), (L{"on", "on", "on", "Dé&pointage", "&Imprimer la sélection…"}));
    // −1 clears the selection and turns the row buttons off.
    fenetre->account().SelectionneOperation(-1);
    EXPECT_EQ(boutons(), (L{"off", "off", "off", "&Pointage", "&Imprimer"}));
}

TEST_F(Fenetre1Test, AHeadingClickSortsTheRegister)
{
    Fenetre1* fenetre = nouvelle();
    remplit(fenetre->account(),
            {{"01/03/2024", " ", "B", 30, 0}, {"02/03/2024", " ", "A", 10, 0}, {"03/03/2024", " ", "C", 20, 0}});
    QHeaderView* entete = fenetre->ListOperationView()->horizontalHeader();
    const auto clique = [entete](int column) {
        QTest::mouseClick(entete->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(entete->sectionViewportPosition(column) + 5, entete->height() / 2));
    };
    // Sorting by debit puts A (10) first, and TriListOperation gives 0. Sorting by date gives 1
    // and brings B, dated first, back to the top.
    clique(Compte::ColDebit);
    EXPECT_EQ(fenetre->account().TriListOperation(), 0);
    EXPECT_EQ(fenetre->account().ListOperation.Cell(0, Compte::ColDescription), QLatin1String("A"));
    clique(Compte::ColDate);
    EXPECT_EQ(fenetre->account().TriListOperation(), 1);
    EXPECT_EQ(fenetre->account().ListOperation.Cell(0, Compte::ColDescription), QLatin1String("B"));
    EXPECT_EQ(entete->sortIndicatorSection(), Compte::ColDate);
}

// The headings sort by keys as by clicks: Shift+Tab from the rows gives them
// the keys, Right goes to the next heading and Space presses it; pressed
// again, the date sorts descending and leaves the balances of the date
// order, and once more ascending, which puts the register back in date
// order.
// The account is worked in its list: Espace points, arrows move. Opened on
// "Imprimer", the first control as the window reads, Espace would print.
TEST_F(Fenetre1Test, TheRegisterOpensWithTheKeysInItsList)
{
    // When the window becomes active, focus is in the operations list.
    Fenetre1* fenetre = nouvelle();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre, test_support::Patience));
    QApplication::processEvents();
    EXPECT_EQ(fenetre->focusWidget(), fenetre->ListOperationView());
}

TEST_F(Fenetre1Test, TheHeadingsSortTheRegisterByKeysAsByClicks)
{
    Fenetre1* fenetre = nouvelle();
    remplit(fenetre->account(),
            {{"01/03/2024", " ", "B", 30, 0}, {"02/03/2024", " ", "A", 10, 0}, {"03/03/2024", " ", "C", 20, 0}});
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre, test_support::Patience));
    QApplication::processEvents();
    const auto descriptions = [fenetre] { return colonne(fenetre->account().ListOperation, Compte::ColDescription); };
    const QStringList soldes = colonne(fenetre->account().ListOperation, Compte::ColSolde);
    auto* entete = qobject_cast<framework::ListHeading*>(fenetre->ListOperationView()->horizontalHeader());
    ASSERT_NE(entete, nullptr);
    // Alt+L is the mnemonic of "&Liste des opérations" and moves focus into the list.
    touche(fenetre, Qt::Key_L, Qt::AltModifier);
    ASSERT_EQ(fenetre->focusWidget(), fenetre->ListOperationView());
    touche(fenetre, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(fenetre->focusWidget(), entete);
    EXPECT_EQ(entete->Current(), Compte::ColPointage);

    // From the first column, ColDebit presses of Right reach the Debit heading; Space sorts by
    // debit: A (10), C (20), B (30).
    for (int pas = 0; pas < Compte::ColDebit; ++pas)
        touche(fenetre, Qt::Key_Right);
    touche(fenetre, Qt::Key_Space);
    EXPECT_EQ(fenetre->account().TriListOperation(), 0);
    EXPECT_EQ(descriptions(), QStringList({"A", "C", "B"}));

    // Home goes back to the first heading, one Right reaches Date, and the accessible name
    // confirms it.
    touche(fenetre, Qt::Key_Home);
    touche(fenetre, Qt::Key_Right);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(entete)->text(QAccessible::Name), QStringLiteral("Date"));
    touche(fenetre, Qt::Key_Space);
    EXPECT_EQ(fenetre->account().TriListOperation(), 1);
    EXPECT_EQ(descriptions(), QStringList({"B", "A", "C"}));
    // A second press sorts by date descending, giving TriListOperation 0. The balances computed in
    // date order move with their rows instead of being recomputed.
    touche(fenetre, Qt::Key_Space);
    EXPECT_EQ(fenetre->account().TriListOperation(), 0);
    EXPECT_EQ(descriptions(), QStringList({"C", "A", "B"}));
    EXPECT_EQ(colonne(fenetre->account().ListOperation, Compte::ColSolde),
              QStringList({soldes[2], soldes[1], soldes[0]}))
        << "the balances of the date order stay with their rows";
    // Return presses the heading too, sorting ascending again and restoring the original balances.
    touche(fenetre, Qt::Key_Return);
    EXPECT_EQ(fenetre->account().TriListOperation(), 1);
    EXPECT_EQ(descriptions(), QStringList({"B", "A", "C"}));
    EXPECT_EQ(colonne(fenetre->account().ListOperation, Compte::ColSolde), soldes);

    touche(fenetre, Qt::Key_Tab);
    EXPECT_EQ(fenetre->focusWidget(), fenetre->ListOperationView()) << "Tab goes on to the rows";
}

// Grid lines are read from the settings when the window is activated: thin dotted for the chosen
// direction, none for the other.
TEST_F(Fenetre1Test, GridLinesFollowTheSettingsAtActivation)
{
    Fenetre1* fenetre = nouvelle();
    routines::gLignesHori = true;
    fenetre->Event_Activate();
    EXPECT_EQ(fenetre->ListOperationView()->GridLinesHorizontal(), framework::ListView::GridThinDotted);
    EXPECT_EQ(fenetre->ListOperationView()->GridLinesVertical(), framework::ListView::GridNone);
    routines::gLignesHori = false;
    routines::gLignesVerti = true;
    fenetre->Event_Activate();
    EXPECT_EQ(fenetre->ListOperationView()->GridLinesHorizontal(), framework::ListView::GridNone);
    EXPECT_EQ(fenetre->ListOperationView()->GridLinesVertical(), framework::ListView::GridThinDotted);
}

// The contextual menu has its three actions even with nothing selected. The "Modifier" action
// makes an entry window only when there is none, and shows it.
TEST_F(Fenetre1Test, TheContextualMenuOffersThreeCommandsWhateverIsSelected)
{
    Fenetre1* fenetre = nouvelle();
    QMenu menu;
    EXPECT_TRUE(fenetre->Event_ConstructContextualMenu(menu, 10, 100));
    QStringList textes;
    for (QAction* action : menu.actions())
        textes.append(action->text());
    EXPECT_EQ(textes, (QStringList{"&Pointage", "&Modifier", "&Supprimer"}));

    // "Modifier" makes the entry window when there is none.
    int nouvelles = 0;
    Fenetre1Services::Installed().NouveauWSaisie = [&](Fenetre1&) {
        ++nouvelles;
        auto* saisie = new framework::Window(framework::Window::Kind::Floating, 200, 100);
        saisie->FinishCreation();
        return saisie;
    };
    // The action is named here in lowercase and still finds "Modifier".
    EXPECT_FALSE(fenetre->Event_ContextualMenuAction(QStringLiteral("modifier")));
    EXPECT_EQ(nouvelles, 1);
    ASSERT_TRUE(fenetre->myWsaisie);
    EXPECT_TRUE(fenetre->myWsaisie->isVisible());
    // A second call reuses the existing entry window, so the hook count stays at one.
    fenetre->Event_ContextualMenuAction(QStringLiteral("Modifier"));
    EXPECT_EQ(nouvelles, 1);
    fenetre->myWsaisie->Close();
}

// A key recomputes the balances only after bModifSoldeInit is set. The first key leaves the
// fixture's balance, 123456.78 − 100. After the flag, the new initial balance gives 500 − 100 =
// 400, the flag is cleared, and the pointed row puts 400 in the bank field too.
TEST_F(Fenetre1Test, KeysRecomputeTheBalancesOnceAfterTheInitialBalanceWasConfirmed)
{
    Fenetre1* fenetre = nouvelle();
    remplit(fenetre->account(), {{"01/03/2024", "X", "Un", 100, 0}});
    RegistreDeTest::FieldSoldeInit(fenetre->account()) = routines::Dble2UtilSple(500);
    EXPECT_FALSE(fenetre->Event_KeyDown(QStringLiteral("a")));
    EXPECT_EQ(fenetre->account().ListOperation.Cell(0, Compte::ColSolde), routines::Dble2Util(123456.78 - 100));
    fenetre->bModifSoldeInit = true;
    EXPECT_FALSE(fenetre->Event_KeyDown(QStringLiteral("a")));
    EXPECT_FALSE(fenetre->bModifSoldeInit);
    EXPECT_EQ(fenetre->account().ListOperation.Cell(0, Compte::ColSolde), routines::Dble2Util(400));
    EXPECT_EQ(fenetre->FieldSoldeBanqueEdit()->text(), routines::Dble2Util(400));
}

// Statistics on an empty register never reach the hook. Otherwise the register is put back in date
// order, TriListOperation 1, before the hook runs, so A, dated first, is on top.
TEST_F(Fenetre1Test, StatisticsPutTheRegisterInDateOrderFirst)
{
    Fenetre1* fenetre = nouvelle();
    int appels = 0;
    Fenetre1Services::Installed().Statistiques = [&](Fenetre1& compte) {
        ++appels;
        EXPECT_EQ(compte.account().TriListOperation(), 1);
    };
    fenetre->HandleMenu(MenuItems::CalculStatistiques);
    EXPECT_EQ(appels, 0);
    remplit(fenetre->account(), {{"02/03/2024", " ", "B", 1, 0}, {"01/03/2024", " ", "A", 1, 0}});
    fenetre->account().TrieRegistre(Compte::ColDescription, framework::ListBoxModel::SortDescending);
    ASSERT_EQ(fenetre->account().TriListOperation(), 0);
    ASSERT_EQ(fenetre->account().ListOperation.Cell(0, Compte::ColDescription), QLatin1String("B"));
    fenetre->HandleMenu(MenuItems::CalculStatistiques);
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(fenetre->account().ListOperation.Cell(0, Compte::ColDescription), QLatin1String("A"));
}

// With one row selected, printing the selection uses the full range 1 to 3, like plain printing.
// With rows 1 and 2 selected, the menu and the button both pass (2, −2).
TEST_F(Fenetre1Test, PrintingTakesTheSelectionOnlyWhenSeveralRowsAreSelected)
{
    Fenetre1* fenetre = nouvelle();
    remplit(fenetre->account(),
            {{"01/03/2024", " ", "A", 1, 0}, {"02/03/2024", " ", "B", 1, 0}, {"03/03/2024", " ", "C", 1, 0}});
    QList<QPair<int, int>> impressions;
    Fenetre1Services::Installed().Imprimer = [&](Fenetre1&, int first, int last) { impressions.append({first, last}); };
    fenetre->account().SelectionneOperation(1);
    fenetre->HandleMenu(MenuItems::FilePrintSelect);
    fenetre->account().ChangeSelection(2, true);
    fenetre->HandleMenu(MenuItems::FilePrintSelect);
    fenetre->BoutonPrint()->click();
    fenetre->HandleMenu(MenuItems::FilePrint);
    EXPECT_EQ(impressions, (QList<QPair<int, int>>{{1, 3}, {2, -2}, {2, -2}, {1, 3}}));
}

// Opening either automatic operations list marks the account changed, before or after its hook
// runs.
TEST_F(Fenetre1Test, OpeningAnAutomaticOperationsListMarksTheAccountChanged)
{
    Fenetre1* fenetre = nouvelle();
    QStringList montres;
    Fenetre1Services::Installed().OpAutoMois = [&](Fenetre1&) { montres.append(QStringLiteral("mois")); };
    Fenetre1Services::Installed().OpAutoAnnee = [&](Fenetre1&) { montres.append(QStringLiteral("annee")); };
    fenetre->HandleMenu(MenuItems::OpAutoMois);
    EXPECT_TRUE(fenetre->account().bmodif);
    fenetre->account().OublieModifications();
    fenetre->HandleMenu(MenuItems::OpAutoAnnee);
    EXPECT_TRUE(fenetre->account().bmodif);
    EXPECT_EQ(montres, (QStringList{"mois", "annee"}));
}

} // namespace

namespace {

// A view must never outlive the list it shows, not even while the window
// that holds both is destroyed.
TEST_F(Fenetre1Test, TheListViewsGoBeforeTheListsTheyShow)
{
    // Each view and each list records its destruction in ordre, so deleting the window shows the
    // order.
    Fenetre1* fenetre = nouvelle();
    QStringList ordre;
    for (QObject* view : std::initializer_list<QObject*>{fenetre->ListOperationView(), fenetre->FieldOpAutoMoisView(),
                                                         fenetre->FieldOpAutoAnneeView()})
        QObject::connect(view, &QObject::destroyed, [&ordre] { ordre << QStringLiteral("vue"); });
    for (const QObject* model :
         std::initializer_list<const QObject*>{&fenetre->account().ListOperation, &fenetre->account().FieldOpAutoMois(),
                                               &fenetre->account().FieldOpAutoAnnee()})
        QObject::connect(model, &QObject::destroyed, [&ordre] { ordre << QStringLiteral("liste"); });
    // Deleted directly, so the whole teardown happens inside this call.
    delete fenetre;
    EXPECT_EQ(ordre, QStringList({"vue", "vue", "vue", "liste", "liste", "liste"}));
}

} // namespace
