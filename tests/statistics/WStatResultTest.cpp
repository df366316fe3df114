#include "FenetresFixture.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/ListView.h"
#include "framework/gui/ProgressWindow.h"
#include "framework/gui/PushButton.h"
#include "statistics/Camembert.h"
#include "statistics/StatistiquesCategories.h"
#include "tests/support/ProgressSteps.h"
#include "tests/support/Readability.h"
#include "tests/support/RegistreDeTest.h"
#include "text/MenuItems.h"
#include "text/mDialogs.h"

#include <QAccessible>
#include <QClipboard>
#include <QColor>
#include <QGroupBox>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace test_support;

namespace {

using namespace statistiques_test;

class WStatResultTest : public FenetresTest
{
protected:
    void SetUp() override
    {
        FenetresTest::SetUp();
        categories({"Alimentation", "Loisirs", "Logement", "Santé", "Transport", "Impôts"});
        fenetre = nouvelle({
            {"02/01/2024", "Alimentation", 86.42, 0, "Supermarché"},
            {"05/01/2024", "Logement", 720, 0, "Loyer"},
            {"08/01/2024", "Santé", 18.9, 16.5, "Pharmacie"},
            {"12/01/2024", "Transport", 58.1, 0, "Carburant"},
            {"14/01/2024", "Loisirs", 46, 0, "Restaurant"},
            {"20/01/2024", "alimentation", 112.37, 0, "Supermarché"},
            {"28/01/2024", "", 0, 2380.12, "Salaire"},
            {"29/01/2024", "Frais", 4.5, 0, "Frais bancaires"},
            {"30/01/2024", "Impôts", 150, 0, "Impôt sur le revenu"},
            {"03/02/2024", "Loisirs", 21, 0, "Cinéma"},
        });
        periode("1", "1", "2024", "31", "1", "2024");
    }

    WStatResult* calcule()
    {
        Statistiques::DrawStatistiques(*fenetre);
        return framework::SharedWindow<WStatResult>::Existing();
    }

    Fenetre1* fenetre = nullptr;
};

TEST_F(WStatResultTest, ShowsTheTotalsOfThePeriodWithDetailDisabledUntilARowIsSelected)
{
    WStatResult* w = calcule();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Title(), mDialogs::TitreStatistiques());
    EXPECT_EQ(w->ListResultat.ListCount(), 8);
    EXPECT_EQ(ligne(w->ListResultat, 0), QStringList({"Alimentation", "198,79", "", ""}));
    EXPECT_EQ(ligne(w->ListResultat, 6).mid(1, 2),
              QStringList({"4,50", QString::fromUtf8("2 380,12").replace(u' ', QChar(0x202F))}));
    EXPECT_DOUBLE_EQ(w->TotalDebit, 86.42 + 720 + 18.9 + 58.1 + 46 + 112.37 + 4.5 + 150);
    EXPECT_EQ(w->indexDebut, 1);
    EXPECT_EQ(w->indexFin, 9);
    EXPECT_EQ(w->BtnDetail()->text(), QString::fromUtf8("&Détail"));
    EXPECT_FALSE(w->BtnDetail()->isEnabled());
    w->ListResultat.SetListIndex(2);
    EXPECT_TRUE(w->BtnDetail()->isEnabled());
    w->ListResultat.SetListIndex(-1);
    EXPECT_FALSE(w->BtnDetail()->isEnabled());
    EXPECT_TRUE(erreurs.isEmpty());
}

TEST_F(WStatResultTest, OpensShowingEightRowsUnderHeadingsForEveryColumn)
{
    WStatResult* w = calcule();
    framework::ListView* liste = w->ListResultatView();
    ASSERT_EQ(w->ListResultat.ListCount(), 8);
    EXPECT_TRUE(liste->viewport()->rect().contains(liste->CellRect(7, 0))) << "the eighth row is hidden";
    // The chart keeps its height under the taller list, and the controls on
    // it their places.
    EXPECT_EQ(w->Graphique()->height(), 370);
    EXPECT_EQ(w->BtnDetail()->parentWidget(), w->Graphique());
    EXPECT_EQ(w->BtnDetail()->pos(), QPoint(44, 8));
    EXPECT_GE(w->Content()->height(), w->Graphique()->geometry().bottom());

    QStringList titres;
    for (int colonne = 0; colonne < StatistiquesCategories::NbColonnes; ++colonne)
        titres << liste->model()->headerData(colonne, Qt::Horizontal).toString();
    EXPECT_EQ(titres, QStringList({"Catégories", "Débit", "Crédit", "Budget"}));
}

TEST_F(WStatResultTest, ARunWhileTheWindowIsOpenReplacesItsRows)
{
    WStatResult* w = calcule();
    w->ListResultat.SetListIndex(1);
    periode("1", "2", "2024", "29", "2", "2024");
    EXPECT_EQ(calcule(), w);
    EXPECT_EQ(w->ListResultat.ListCount(), 8);
    EXPECT_EQ(colonne(w->ListResultat, 1), QStringList({"", "21,00", "", "", "", "", "", "21,00"}));
    EXPECT_FALSE(w->BtnDetail()->isEnabled());
}

TEST_F(WStatResultTest, TheDetailOpensForCategoryRowsOnly)
{
    WStatResult* w = calcule();
    w->ListResultat.SetListIndex(7);
    w->BtnDetail_Action();
    w->ListResultat.SetListIndex(6);
    w->ListResultat.DoubleClickRow(6);
    EXPECT_EQ(erreurs, QStringList({Erreurs::erreur09(), Erreurs::erreur09()}));
    EXPECT_EQ(fenetresErreurs.value(0), w);
    EXPECT_EQ(framework::SharedWindow<DetailStat>::Existing(), nullptr);

    // The categories changed case since the run: the row still names one.
    routines::ListeCategories[0] = QStringLiteral("ALIMENTATION");
    w->ListResultat.SetListIndex(0);
    w->ListResultat.DoubleClickRow(0);
    DetailStat* detail = framework::SharedWindow<DetailStat>::Existing();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->Title(), QStringLiteral("Alimentation"));
    EXPECT_EQ(colonne(detail->ListOpSel, 3), QStringList({"Supermarché", "Supermarché", "", "Total"}));
    EXPECT_EQ(detail->pCompte, fenetre);
    EXPECT_EQ(erreurs.size(), 2);
}

TEST_F(WStatResultTest, CopyPutsTheSelectedRowsOnTheClipboard)
{
    WStatResult* w = calcule();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    w->HandleMenu(MenuItems::EditCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());

    w->ListResultat.SetListIndex(1);
    w->ListResultat.SetSelected(2, true);
    w->ListResultat.SetSelected(7, true);
    w->HandleMenu(MenuItems::EditCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Loisirs\t46,00\t\rLogement\t720,00\t\r"));
}

TEST_F(WStatResultTest, AHeadingPressSortsTheAmountsAsNumbers)
{
    WStatResult* w = calcule();
    w->ListResultat.SetColumnSortDirection(1, framework::ListBoxModel::SortDescending);
    w->ListResultat.PressHeader(1);
    EXPECT_EQ(w->ListResultat.SortedColumn(), 1);
    EXPECT_EQ(colonne(w->ListResultat, 0).mid(0, 3), QStringList({mDialogs::Total(), "Logement", "Alimentation"}));
}

TEST_F(WStatResultTest, TheSplitterMovesTheListsBottomAndTheChartTogether)
{
    WStatResult* w = calcule();
    const int hauteur = w->Height();
    const int liste = w->ListResultatView()->height();
    EXPECT_TRUE(w->Canvas1_MouseDown(200, 3));
    w->Canvas1_MouseDrag(210, -37);
    EXPECT_EQ(w->Canvas1()->y(), liste - 40);
    EXPECT_EQ(w->ListResultatView()->height(), liste - 40);
    EXPECT_EQ(w->Graphique()->y(), liste - 30);
    EXPECT_EQ(w->Graphique()->height(), 370);
    EXPECT_EQ(w->Height(), hauteur);

    // A resize keeps the splitter where it was put.
    w->SetWidth(500);
    QApplication::processEvents();
    EXPECT_EQ(w->ListResultatView()->geometry(), QRect(0, 0, 500, liste - 40));
    EXPECT_EQ(w->Graphique()->geometry(), QRect(4, liste - 30, 476, 370));

    // Dragged out of the window, the strip stops at its edges.
    w->Canvas1_MouseDown(0, 5);
    w->Canvas1_MouseDrag(0, -1000);
    EXPECT_EQ(w->ListResultatView()->height(), 0);
    EXPECT_EQ(w->Graphique()->y(), 10);
}

TEST_F(WStatResultTest, TheWindowIsNeverWiderThanItsDesign)
{
    WStatResult* w = calcule();
    w->SetWidth(900);
    EXPECT_EQ(w->Width(), WStatResult::LargeurDessin);
    w->SetWidth(450);
    EXPECT_EQ(w->Width(), 450);
}

TEST_F(WStatResultTest, ThePieChoiceSwitchesAndComesBackToTheSameDebitPie)
{
    WStatResult* w = calcule();
    QApplication::processEvents();
    const QImage debits = w->Graphique()->grab().toImage();
    w->RadioBtnCredit_Action();
    EXPECT_TRUE(w->RadioBtnCredit()->isChecked());
    EXPECT_FALSE(w->RadioBtnDebit()->isChecked());
    const QImage credits = w->Graphique()->grab().toImage();
    w->RadioBtnDebit_Action();
    EXPECT_FALSE(w->RadioBtnCredit()->isChecked());
    EXPECT_NE(credits, debits);
    EXPECT_EQ(w->Graphique()->grab().toImage(), debits);
}

// A screen reader reads the statistics rows' names without the bullets and
// the leader dots or dashes drawn after them, and the amounts as shown.
TEST_F(WStatResultTest, TheRowsAreReadWithoutTheirLeaders)
{
    WStatResult* w = calcule();
    ASSERT_TRUE(w);
    QApplication::processEvents();
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(w->ListResultatView());
    ASSERT_NE(liste, nullptr);
    QAccessibleTableInterface* table = liste->tableInterface();
    ASSERT_NE(table, nullptr);
    const auto lu = [table](int row, int column) {
        QAccessibleInterface* cell = table->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QString();
    };
    QStringList noms;
    for (int row = 0; row < w->ListResultat.ListCount(); ++row)
        noms << lu(row, StatistiquesCategories::ColNom);
    EXPECT_TRUE(noms.contains(QStringLiteral("Total"))) << noms.join(u'|').toStdString();
    for (const QString& nom : std::as_const(noms)) {
        EXPECT_FALSE(nom.contains(QStringLiteral(". .")) || nom.contains(QStringLiteral("--"))
                     || nom.contains(QChar(0x2022)))
            << nom.toStdString();
    }
    const int total = int(noms.indexOf(QStringLiteral("Total")));
    ASSERT_GE(total, 0);
    EXPECT_EQ(lu(total, StatistiquesCategories::ColDebit),
              w->ListResultat.Cell(total, StatistiquesCategories::ColDebit));
}

// A screen reader tells the pie choice as the two radio buttons it is drawn
// as, one of them chosen, and the chart as a chart named after the pie it
// shows, described slice by slice with its share, as its legend reads.
TEST_F(WStatResultTest, TheChoiceIsTwoRadioButtonsAndTheChartTellsItsSlices)
{
    WStatResult* w = calcule();
    ASSERT_TRUE(w);
    QApplication::processEvents();
    const auto annonce = [](QWidget* control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible ? accessible->role() : QAccessible::NoRole;
    };
    const auto coche = [](QWidget* control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible && accessible->state().checked;
    };
    EXPECT_EQ(annonce(w->RadioBtnDebit()), QAccessible::RadioButton);
    EXPECT_EQ(annonce(w->RadioBtnCredit()), QAccessible::RadioButton);
    EXPECT_TRUE(coche(w->RadioBtnDebit()));
    EXPECT_FALSE(coche(w->RadioBtnCredit()));

    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(w->Graphique());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), QString::fromUtf8("Répartition des débits par catégorie"));
    EXPECT_EQ(chart->text(QAccessible::Description).split(u'\n'),
              QStringList({QString::fromUtf8("16,6\u00A0% - Alimentation"), QString::fromUtf8("3,8\u00A0% - Loisirs"),
                           QString::fromUtf8("60,2\u00A0% - Logement"), QString::fromUtf8("1,6\u00A0% - Santé"),
                           QString::fromUtf8("4,9\u00A0% - Transport"), QString::fromUtf8("12,5\u00A0% - Impôts"),
                           QString::fromUtf8("0,4\u00A0% - Autres codes")}));

    // Chosen by the keyboard as a radio button is: the arrow moves to it.
    w->RadioBtnDebit()->setFocus();
    QTest::keyClick(w->RadioBtnDebit(), Qt::Key_Right);
    EXPECT_TRUE(w->RadioBtnCredit()->isChecked());
    EXPECT_FALSE(w->RadioBtnDebit()->isChecked());
    EXPECT_TRUE(coche(w->RadioBtnCredit()));
    EXPECT_EQ(chart->text(QAccessible::Name), QString::fromUtf8("Répartition des crédits par catégorie"));
    EXPECT_EQ(chart->text(QAccessible::Description).split(u'\n'),
              QStringList({QString::fromUtf8("0,7\u00A0% - Santé"), QString::fromUtf8("99,3\u00A0% - Autres codes")}));
}

// On a screen of two device pixels per point the pie's edge is drawn at the
// screen's own pixels: along each row of device pixels where the edge is
// steep, the disc begins within three quarters of a pixel of the circle
// (the arc's points are rounded to the pixel), measured from the coverage of
// the smoothed edge. Drawn on the grid of whole points, it strays by more
// than a pixel.
TEST_F(WStatResultTest, ThePieIsDrawnAtTheScreensPixelRatio)
{
    WStatResult* w = calcule();
    constexpr qreal ratio = 2;
    QImage image((QSizeF(w->Graphique()->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        w->DrawGraph(painter, StatistiquesCategories::ColDebit, w->TotalDebit);
    }
    const double centreX = Camembert::CentreX * ratio;
    const double centreY = Camembert::CentreY * ratio;
    // The slices' outline, a pen of one point, lies half outside the arc.
    const double rayon = (Camembert::Rayon + 0.5) * ratio;
    double ecartMaximal = 0;
    int rangees = 0;
    for (int y = int(centreY - rayon * 0.7); y <= int(centreY + rayon * 0.7); ++y, ++rangees) {
        // Where the row's first wholly covered pixel begins, less the
        // coverage of the smoothed pixels before it.
        double bord = 0;
        int x = 0;
        while (x < int(centreX) && qAlpha(image.pixel(x, y)) < 255)
            bord -= qAlpha(image.pixel(x++, y)) / 255.0;
        bord += x;
        const double dy = y + 0.5 - centreY;
        ecartMaximal = std::max(ecartMaximal, std::abs(bord - (centreX - std::sqrt(rayon * rayon - dy * dy))));
    }
    EXPECT_GT(rangees, 250);
    EXPECT_LE(ecartMaximal, 0.75);
}

// With a large desktop font the legend lines stand as far apart as the
// font's lines, so that none covers the next; at the design's font they
// stay 15 points apart.
TEST_F(WStatResultTest, TheLegendLinesStandApartWhateverTheFont)
{
    WStatResult* w = calcule();
    const qsizetype parts = Camembert::Parts(w->ListResultat, StatistiquesCategories::ColDebit, w->TotalDebit,
                                             routines::NbCategories)
                                .size();
    ASSERT_GE(parts, 5);
    for (const int points : {0, 16, 24}) {
        SCOPED_TRACE(points);
        QImage image(w->Graphique()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            QFont font = w->Graphique()->font();
            if (points > 0)
                font.setPointSize(points);
            painter.setFont(font);
            w->DrawGraph(painter, StatistiquesCategories::ColDebit, w->TotalDebit);
        }
        // Bands of rows holding ink in the legend column: one a line.
        int bands = 0;
        bool inBand = false;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = Camembert::LegendeX; x < image.width() && !ink; ++x)
                ink = qAlpha(image.pixel(x, y)) > 0;
            bands += ink && !inBand ? 1 : 0;
            inBand = ink;
        }
        EXPECT_EQ(bands, parts);
    }
}

// The pie of a category whose name fits the legend column at the design's
// font but not at a large desktop font, between two short ones, and of the
// other codes, whose leader of hyphens runs past the chart at any font.
class LongNameLegendTest : public WStatResultTest
{
protected:
    static constexpr const char* NomLong = "Assurances habitation et automobile";
    // How far right of the chart the images reach, so that what a line
    // draws past the chart's right edge shows.
    static constexpr int AuDela = 800;

    void SetUp() override
    {
        WStatResultTest::SetUp();
        categories({"Alimentation", QString::fromUtf8(NomLong), "Loisirs"});
        fenetre = nouvelle({
            {"02/01/2024", "Alimentation", 86.42},
            {"05/01/2024", NomLong, 720},
            {"14/01/2024", "Loisirs", 46},
            {"29/01/2024", "Frais", 4.5},
        });
        // A new account sets the period afresh.
        periode("1", "1", "2024", "31", "1", "2024");
    }

    // The debit pie drawn in the font of that size (0 the canvas's own) on
    // an image of that pixel ratio.
    static QImage dessine(WStatResult& w, int points, qreal ratio)
    {
        const QSize logique(w.Graphique()->width() + AuDela, w.Graphique()->height());
        QImage image((QSizeF(logique) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(police(w, points));
        w.DrawGraph(painter, StatistiquesCategories::ColDebit, w.TotalDebit);
        return image;
    }

    static QFont police(const WStatResult& w, int points)
    {
        QFont font = w.Graphique()->font();
        if (points > 0)
            font.setPointSize(points);
        return font;
    }

    // The device pixels of the legend line of slice k, from the legend's
    // left edge to the image's right edge.
    static QRect bande(const QImage& image, int k, const QFont& font)
    {
        const QFontMetricsF metrics(font, &image);
        const qreal ratio = image.devicePixelRatio();
        const qreal baseline = Camembert::LegendeBaseline(k, QFontMetrics(font, &image).lineSpacing());
        const QRectF ligne(Camembert::LegendeX, baseline - metrics.ascent(),
                           image.width() / ratio - Camembert::LegendeX, metrics.ascent() + metrics.descent());
        return QRectF(ligne.topLeft() * ratio, ligne.size() * ratio).toAlignedRect();
    }

    // The rightmost device column holding ink within band, -1 for none.
    static int droiteEncre(const QImage& image, const QRect& band)
    {
        for (int x = std::min(band.right(), image.width() - 1); x >= band.left(); --x) {
            for (int y = std::max(band.top(), 0); y <= std::min(band.bottom(), image.height() - 1); ++y) {
                if (qAlpha(image.pixel(x, y)) > 0)
                    return x;
            }
        }
        return -1;
    }
};

// A legend line too long for the room left of the chart's right edge keeps
// its share and the start of its name and ends in an ellipsis at that edge,
// at a large font and on dense screens alike; a line that fits is drawn as
// it always was, pixel for pixel. The reference is the same pie on a chart
// wide enough for every line.
TEST_F(LongNameLegendTest, ALineTooLongForTheChartIsShortenedAtItsRightEdge)
{
    WStatResult* w = calcule();
    const QList<Camembert::Part> parts = Camembert::Parts(w->ListResultat, StatistiquesCategories::ColDebit,
                                                          w->TotalDebit, routines::NbCategories);
    ASSERT_EQ(parts.size(), 4);
    const int largeur = w->Graphique()->width();
    for (const int points : {0, 16, 24}) {
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << points << " pt at x" << ratio);
            const QImage image = dessine(*w, points, ratio);
            w->Graphique()->resize(largeur + AuDela, w->Graphique()->height());
            const QImage reference = dessine(*w, points, ratio);
            w->Graphique()->resize(largeur, w->Graphique()->height());

            const QFontMetricsF metrics(police(*w, points), &image);
            const int bord = static_cast<int>(std::floor(largeur * ratio));
            int raccourcies = 0;
            for (const Camembert::Part& part : parts) {
                SCOPED_TRACE(part.legende.toStdString());
                const QRect band = bande(image, part.index, police(*w, points));
                const int droite = droiteEncre(image, band);
                EXPECT_LT(droite, bord) << "ink past the chart's right edge";
                if (droiteEncre(reference, band) < bord) {
                    EXPECT_EQ(image.copy(band), reference.copy(band)) << "a line that fits is drawn unchanged";
                    continue;
                }
                ++raccourcies;
                // The ellipsis stands at the edge: no more than a wide letter
                // of the name is left out before it.
                EXPECT_GE(droite, bord - metrics.horizontalAdvance(QStringLiteral("W")) * ratio);
                const QString debut = part.legende.left(part.legende.size() - part.nom.size() + 4);
                QRect lisible = band;
                lisible.setRight(static_cast<int>((Camembert::LegendeX + metrics.horizontalAdvance(debut)) * ratio)
                                 - 1);
                EXPECT_EQ(image.copy(lisible), reference.copy(lisible)) << "the share and the name's start read";
            }
            EXPECT_EQ(raccourcies, points == 0 ? 1 : 2) << "the long name is shortened at a large font only";
        }
    }
}

// The chart follows the window's width: narrowed, it shortens the legend at
// its new right edge, lines that still fit left whole.
TEST_F(LongNameLegendTest, ANarrowerWindowShortensTheLegendAtTheChartsNewEdge)
{
    WStatResult* w = calcule();
    w->SetWidth(450);
    const int largeur = w->Graphique()->width();
    ASSERT_LT(largeur, WStatResult::LargeurDessin - 200);
    const QImage image = dessine(*w, 0, 1);
    const QFont font = police(*w, 0);
    const QFontMetricsF metrics(font, &image);
    const QList<Camembert::Part> parts = Camembert::Parts(w->ListResultat, StatistiquesCategories::ColDebit,
                                                          w->TotalDebit, routines::NbCategories);
    for (const Camembert::Part& part : parts) {
        SCOPED_TRACE(part.legende.toStdString());
        const int droite = droiteEncre(image, bande(image, part.index, font));
        EXPECT_LT(droite, largeur);
        if (Camembert::LegendeX + metrics.horizontalAdvance(part.legende) <= largeur)
            EXPECT_GE(droite, Camembert::LegendeX + metrics.horizontalAdvance(part.legende) - 3) << "drawn whole";
        else
            EXPECT_GE(droite, largeur - metrics.horizontalAdvance(QStringLiteral("W"))) << "shortened at the edge";
    }
}

// Built under a 16 point desktop font, the window keeps its designed width
// and the long legend line ends at the chart's edge (the snapshot shows it).
TEST_F(LongNameLegendTest, AtALargeDesktopFontTheWindowKeepsItsWidth)
{
    const QFont avant = QApplication::font();
    const auto rendPolice = qScopeGuard([&avant] { QApplication::setFont(avant); });
    QFont grande = avant;
    grande.setPointSize(16);
    QApplication::setFont(grande);
    WStatResult* w = calcule();
    QApplication::processEvents();
    EXPECT_EQ(w->Width(), WStatResult::LargeurDessin);
    enregistreImage(w, QStringLiteral("statistics_window_long_name_16pt.png"));
}

TEST_F(WStatResultTest, SaveWritesTheAccountAndCloseDestroysTheWindow)
{
    RegistreDeTest::myFile(fenetre->account()) = dossier.filePath(QStringLiteral("compte.tvl"));
    fenetre->account().MarqueModifie();
    WStatResult* w = calcule();
    w->HandleMenu(MenuItems::FileSave);
    EXPECT_TRUE(QFile::exists(fenetre->account().myFile()));
    EXPECT_FALSE(fenetre->account().bmodif);

    w->HandleMenu(MenuItems::FileFermer);
    EXPECT_EQ(framework::SharedWindow<WStatResult>::Existing(), nullptr);
    EXPECT_NE(calcule(), nullptr);
}

TEST_F(WStatResultTest, InFrontItEnablesSaveCopyAndClose)
{
    EXPECT_EQ(actifs(calcule(), {MenuItems::FileSave, MenuItems::EditCopy, MenuItems::FileFermer, MenuItems::FilePrint,
                                 MenuItems::CalculStatistiques}),
              QStringList({MenuItems::FileSave, MenuItems::EditCopy, MenuItems::FileFermer}));
}

TEST_F(WStatResultTest, AClosedRegisterWindowIsLeftAlone)
{
    WStatResult* w = calcule();
    fenetre->Close();
    w->HandleMenu(MenuItems::FileSave);
    w->ListResultat.SetListIndex(0);
    w->BtnDetail_Action();
    EXPECT_EQ(framework::SharedWindow<DetailStat>::Existing(), nullptr);
    EXPECT_TRUE(erreurs.isEmpty());
}

// The slices of the pie of column as the window's picture shows them: the
// middle of each slice wide enough to hold pixels of its own colour shows
// that colour, and the chart's paper lies all round the disc.
// Returns how many slices were seen.
int partsVues(const QImage& image, WStatResult& w, int column, double total)
{
    const QList<Camembert::Part> parts = Camembert::Parts(w.ListResultat, column, total, routines::NbCategories);
    const QWidget& graphique = *w.Graphique();
    const auto point = [&](double angle, double rayon) {
        const QPoint centre(qRound(Camembert::CentreX + std::cos(angle) * rayon),
                            qRound(Camembert::CentreY + std::sin(angle) * rayon));
        return centre + graphique.mapTo(&w, QPoint(0, 0));
    };
    int vues = 0;
    for (const Camembert::Part& part : parts) {
        SCOPED_TRACE(part.legende.toStdString());
        if (part.angle < 4 * Camembert::UnDegre)
            continue;
        const double milieu = part.debut + part.angle / 2;
        EXPECT_EQ(image.pixelColor(point(milieu, Camembert::Rayon * 0.75)).name(),
                  QColor::fromHsvF(static_cast<float>(part.teinte), 1, 1).name());
        ++vues;
    }
    // The paper is pale where every slice is of a full hue.
    for (int degres = 0; degres < 360; degres += 15) {
        SCOPED_TRACE(degres);
        EXPECT_LT(image.pixelColor(point(degres * Camembert::UnDegre, Camembert::Rayon + 4)).hsvSaturationF(), 0.3)
            << "the disc overflows its circle";
    }
    return vues;
}

TEST_F(WStatResultTest, SnapshotsOfTheDebitAndCreditPies)
{
    routines::gColorPaires = routines::Couleur(236, 241, 248);
    WStatResult* w = calcule();
    w->ListResultat.SetListIndex(1);
    const QImage debits = enregistreImage(w, QStringLiteral("statistics_window_debits.png"));
    EXPECT_EQ(partsVues(debits, *w, StatistiquesCategories::ColDebit, w->TotalDebit), 6);
    w->RadioBtnCredit_Action();
    const QImage credits = enregistreImage(w, QStringLiteral("statistics_window_credits.png"));
    // Santé's credit is too narrow a slice to sample; the other codes fill
    // the rest of the disc.
    EXPECT_EQ(partsVues(credits, *w, StatistiquesCategories::ColCredit, w->TotalCredit), 1);
}

// The list's rows stand on colours of their own and the chart on its paper
// under either palette: the texts painted on them read, the legend lines
// keep their slice's hue where it reads, and the choice of pie on the paper
// takes no light text from a dark palette.
TEST_F(WStatResultTest, TheListAndTheChartReadUnderEveryPalette)
{
    using readability::ratio;
    routines::gColorPaires = routines::Couleur(60, 60, 90);
    for (const readability::Theme& theme : readability::themes()) {
        SCOPED_TRACE(theme.name);
        const readability::ScopedPalette palette(theme.palette);
        WStatResult* w = calcule();
        w->ListResultat.SetListIndex(1);
        QApplication::processEvents();

        framework::ListView* liste = w->ListResultatView();
        const QImage lignes = liste->viewport()->grab().toImage();
        // Row 1, selected, shows the palette's own pair.
        for (const int row : {0, 2, 3, 4}) {
            SCOPED_TRACE(row);
            const auto [fond, encre] = readability::backgroundAndInk(lignes,
                                                                     liste->CellRect(row, 0).adjusted(1, 1, -2, -2));
            EXPECT_GE(ratio(encre, fond), framework::Contrast::Readable);
        }

        const QImage graphique = w->Graphique()->grab().toImage();
        const int parts = 7;
        for (int k = 0; k < parts; ++k) {
            SCOPED_TRACE(k);
            const QRect legende(Camembert::LegendeX, Camembert::LegendeBaseline(k) - 11, 150, 13);
            const auto [papier, encre] = readability::backgroundAndInk(graphique, legende);
            EXPECT_GE(ratio(encre, papier), framework::Contrast::Readable)
                << encre.name().toStdString() << " on " << papier.name().toStdString();
        }
        for (QWidget* choix : std::initializer_list<QWidget*>{w->RadioBtnDebit(), w->GroupBox1()}) {
            // Right of the radio's circle, along the group's title, as they
            // stand on the paper.
            const QRect cadre = choix->geometry();
            const QRect texte = choix == w->GroupBox1() ? QRect(cadre.x(), cadre.y(), cadre.width(), 14)
                                                        : cadre.adjusted(20, 2, 0, -2);
            const auto [fond, encre] = readability::backgroundAndInk(graphique, texte);
            EXPECT_GE(ratio(encre, fond), framework::Contrast::Readable)
                << encre.name().toStdString() << " on " << fond.name().toStdString();
        }
        if (std::string(theme.name) == "dark")
            enregistreImage(w, QStringLiteral("statistics_window_dark.png"));
        w->HandleMenu(MenuItems::FileFermer);
    }
}

// What a progress window showed at each step.
// An account of as many operations in the period as make the statistics
// long (all dated 15 January 2024, one euro of Loisirs each), after the
// operations of the fixture; the progress shown is recorded, stopped at the
// step numbered stopAt (counted from 1).
class LongStatisticsTest : public WStatResultTest, protected ProgressSteps
{
protected:
    static constexpr qint64 Operations = WStatResult::OperationsSansProgression;

    void TearDown() override
    {
        framework::ProgressWindow::SetObserver({});
        WStatResultTest::TearDown();
    }

    Fenetre1* grandCompte()
    {
        Fenetre1* grand = nouvelle({});
        QList<QStringList> columns(Compte::ColRangJour + 1);
        const QStringList cells = {" ", "15/01/2024", "CB", "Sortie", "Loisirs", "1,00", "", "", "1"};
        for (int column = 0; column <= Compte::ColRangJour; ++column)
            columns[column] = QStringList(Operations, cells.at(column));
        RegistreDeTest::Liste(grand->account()).AddRowsByColumn(std::move(columns));
        RegistreDeTest::TriListOperation(grand->account()) = 1;
        // A new account sets the period afresh.
        periode("1", "1", "2024", "31", "1", "2024");
        return grand;
    }
};

TEST_F(LongStatisticsTest, ManyOperationsShowTheirProgressWithAnnuler)
{
    observe();
    ASSERT_NE(calcule(), nullptr);
    EXPECT_TRUE(etapes.isEmpty()) << "a short run shows nothing";

    Fenetre1* grand = grandCompte();
    Statistiques::DrawStatistiques(*grand);
    WStatResult* w = framework::SharedWindow<WStatResult>::Existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pCompte, grand);
    EXPECT_DOUBLE_EQ(w->TotalDebit, double(Operations));
    ASSERT_EQ(etapes.size(), 100) << "every hundredth of the period";
    // The counts grouped as the amounts are.
    ASSERT_EQ(Operations, 500000);
    const QString groupe = QLocale().groupSeparator();
    EXPECT_EQ(etapes.first().text,
              QStringLiteral("Statistiques… opération 1 sur 500") + groupe + QStringLiteral("000"));
    EXPECT_EQ(etapes.last().text, QStringLiteral("Statistiques… opération 495") + groupe + QStringLiteral("001 sur 500")
                                      + groupe + QStringLiteral("000"));
    EXPECT_TRUE(etapes.first().cancel);
    EXPECT_TRUE(erreurs.isEmpty());
}

TEST_F(LongStatisticsTest, StoppedStatisticsShowNothingAndLeaveAnOpenWindowAsItWas)
{
    Fenetre1* grand = grandCompte();
    observe(2);
    Statistiques::DrawStatistiques(*grand);
    EXPECT_EQ(etapes.size(), 2) << "the run goes no further once stopped";
    EXPECT_EQ(framework::SharedWindow<WStatResult>::Existing(), nullptr);

    WStatResult* w = calcule();
    ASSERT_NE(w, nullptr);
    const QStringList alimentation = ligne(w->ListResultat, 0);
    etapes.clear();
    Statistiques::DrawStatistiques(*grand);
    EXPECT_EQ(etapes.size(), 2);
    EXPECT_EQ(framework::SharedWindow<WStatResult>::Existing(), w);
    EXPECT_EQ(w->pCompte, fenetre);
    EXPECT_EQ(ligne(w->ListResultat, 0), alimentation);
    EXPECT_EQ(w->indexFin, 9);
    EXPECT_TRUE(erreurs.isEmpty());
}

// The click on Annuler comes in while the last hundredth of the period is
// added up: it still stops the statistics, which show nothing.
TEST_F(LongStatisticsTest, AnnulerPressedAfterTheLastStepStillStopsTheStatistics)
{
    Fenetre1* grand = grandCompte();
    observeLateAnnuler(100);
    Statistiques::DrawStatistiques(*grand);
    QCoreApplication::processEvents();
    EXPECT_EQ(etapes.size(), 100) << "Annuler after the last step";
    EXPECT_EQ(framework::SharedWindow<WStatResult>::Existing(), nullptr);
    EXPECT_TRUE(erreurs.isEmpty());
}

} // namespace
