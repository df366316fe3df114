/*
 * Checks how Camembert turns a statistics list into pie slices, their outlines, legend lines and
 * hues. Each test fills one ListBoxModel with rows of a name, a debit and a credit through ligne.
 * It then calls Camembert's static functions directly and compares their results with values
 * worked from the amounts: Parts for shares and angles, Polygone for canvas points,
 * LegendeBaseline and LegendeTenant for legend lines, and Teinte for hues. No window is drawn.
 */
#include "StatistiquesTestSupport.h"

#include "framework/core/ListBoxModel.h"
#include "statistics/Camembert.h"
#include "statistics/StatistiquesCategories.h"
#include "text/mDialogs.h"

#include <QApplication>
#include <QFontMetricsF>
#include <cmath>

using namespace test_support;

namespace {

using namespace statistiques_test;
using Part = Camembert::Part;

class CamembertTest : public StatistiquesTest
{
protected:
    void SetUp() override
    {
        StatistiquesTest::SetUp();
        // The list is given every statistics column, so that Parts can read ColDebit and ColCredit
        // in the rows that ligne adds.
        liste.SetColumnCount(StatistiquesCategories::NbColonnes);
    }

    void ligne(const QString& nom, const QString& debit, const QString& credit = QString())
    {
        // Only the first three cells are filled; a credit left out stays an empty string.
        liste.AddRowCells({nom, debit, credit});
    }

    QStringList legendes(const QList<Part>& parts) const
    {
        QStringList texts;
        for (const Part& part : parts)
            texts << part.legende;
        return texts;
    }

    framework::ListBoxModel liste;
};

TEST_F(CamembertTest, SharesAnglesAndLegendsFollowTheRowsWithAnAmount)
{
    ligne("Alimentation", "25,00");
    // An empty amount gives no slice, which is why three parts come out of five rows.
    ligne("Loisirs", "");
    ligne(mDialogs::AutresCodes(), "70,00", "12,00");
    ligne("Logement", "5,00");
    // The Total row gets no slice either; the total of 100 is passed to Parts on its own.
    ligne(mDialogs::Total(), "100,00", "12,00");

    // Alimentation's 25 of 100 is a quarter turn, so the second slice starts there. The third
    // starts after 25 + 70 = 95, at 0.95 of a turn.
    const QList<Part> parts = Camembert::Parts(liste, StatistiquesCategories::ColDebit, 100, 3);
    ASSERT_EQ(parts.size(), 3);
    // The percent sign kept with its number by a no-break space.
    EXPECT_EQ(legendes(parts), QStringList({QString::fromUtf8("25,0\u00A0% - Alimentation"),
                                            QString::fromUtf8("70,0\u00A0% - ") + mDialogs::AutresCodes(),
                                            QString::fromUtf8("5,0\u00A0% - Logement")}));
    // index counts the slices 0 to 2, not the rows: Logement is the fourth row yet has index 2.
    for (int k = 0; k < parts.size(); ++k)
        EXPECT_EQ(parts.at(k).index, k);
    EXPECT_DOUBLE_EQ(parts.at(0).debut, 0);
    EXPECT_DOUBLE_EQ(parts.at(0).angle, Camembert::TourComplet / 4);
    EXPECT_DOUBLE_EQ(parts.at(1).debut, Camembert::TourComplet / 4);
    EXPECT_DOUBLE_EQ(parts.at(2).debut, Camembert::TourComplet * 0.95);
    EXPECT_EQ(Camembert::LegendeBaseline(2), 90);
    EXPECT_EQ(Camembert::LegendeBaseline(2, 14), 90) << "a font of smaller lines keeps the design's spacing";
    EXPECT_EQ(Camembert::LegendeBaseline(2, 25), 110) << "a font of larger lines spaces them as its lines";

    // Only the AutresCodes row has a credit, so its 12 of a 12 total makes a single slice of 100
    // %.
    const QList<Part> credits = Camembert::Parts(liste, StatistiquesCategories::ColCredit, 12, 3);
    ASSERT_EQ(credits.size(), 1);
    EXPECT_EQ(credits.at(0).legende, QString::fromUtf8("100,0\u00A0% - ") + mDialogs::AutresCodes());
}

// A legend line is written whole as long as it fits its room, to the
// fraction of a pixel; with less, its name gives way to an ellipsis so that
// the line fits, down to the ellipsis alone, but the share never does.
TEST_F(CamembertTest, ALegendLineTooLongForItsRoomShortensItsNameOnly)
{
    ligne("Assurances habitation et automobile", "75,00");
    ligne("Loisirs", "25,00");
    const QList<Part> parts = Camembert::Parts(liste, StatistiquesCategories::ColDebit, 100, 2);
    ASSERT_EQ(parts.size(), 2);
    const Part& longue = parts.at(0);
    const Part& courte = parts.at(1);
    QFont font = QApplication::font();
    font.setPointSize(16);
    const QFontMetricsF metrics(font);
    const QString partage = QString::fromUtf8("75,0\u00A0% - ");
    const QString ellipse = QString::fromUtf8("\u2026");
    // The width of the whole legend line in this 16-point font is the bound every case below is
    // set against.
    const qreal entiere = metrics.horizontalAdvance(longue.legende);
    const QString deuxMots = partage + QStringLiteral("Assurances habitation") + ellipse;
    // Nothing to shorten: what fits is written as it is, ellipsis or not.
    Part sansNom = longue;
    // A slice with no name has only its share to write.
    sansNom.legende = partage;
    sansNom.nom.clear();

    struct Cas
    {
        const char* quoi;
        const Part* part;
        qreal place;
        // Empty: shortened somewhere within the room.
        QString attendue;
    };
    // Each case pairs a room in pixels with the line expected in it; some are exactly at the full
    // width, half a pixel under it, or just over two words.
    const Cas cas[] = {
        {"a short name in the design's room", &courte, 636 - Camembert::LegendeX, courte.legende},
        {"room to spare", &longue, entiere + 40, longue.legende},
        {"exactly its width", &longue, entiere, longue.legende},
        {"a nameless slice in exactly its width", &sansNom, metrics.horizontalAdvance(partage), partage},
        {"half a pixel short", &longue, entiere - 0.5, QString()},
        {"room for two words", &longue, metrics.horizontalAdvance(deuxMots) + 0.25, deuxMots},
        {"room for the share alone", &longue, metrics.horizontalAdvance(partage), partage + ellipse},
        {"no room at all", &longue, 0, partage + ellipse},
    };
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.quoi);
        // The expected line is compared exactly unless the case leaves it empty.
        const QString tenant = Camembert::LegendeTenant(*each.part, metrics, each.place);
        if (!each.attendue.isEmpty()) {
            EXPECT_EQ(tenant, each.attendue);
            continue;
        }
        // Half a pixel short cuts only the name's end: the share and the first three words stay,
        // followed by an ellipsis, within the room.
        EXPECT_TRUE(tenant.startsWith(partage + QStringLiteral("Assurances habitation et")));
        EXPECT_TRUE(tenant.endsWith(ellipse));
        EXPECT_LE(metrics.horizontalAdvance(tenant), each.place);
    }
}

TEST_F(CamembertTest, AZeroTotalDrawsNoSlice)
{
    ligne("Alimentation", "50,00");
    ligne("Loisirs", "-50,00");
    // The 50 and the -50 cancel to a zero total, so no slice is made even though both rows hold
    // amounts.
    EXPECT_TRUE(Camembert::Parts(liste, StatistiquesCategories::ColDebit, 0, 2).isEmpty());
    // An empty model of four columns gives no slice either.
    EXPECT_TRUE(Camembert::Parts(framework::ListBoxModel(4), StatistiquesCategories::ColDebit, 0, 2).isEmpty());
}

TEST_F(CamembertTest, ASliceOfTheWholeTotalCoversTheDiscAndStartsAt3OClock)
{
    ligne("Alimentation", "80,00");
    const QList<Part> parts = Camembert::Parts(liste, StatistiquesCategories::ColDebit, 80, 1);
    ASSERT_EQ(parts.size(), 1);
    // A slice of 80 out of 80 is the whole turn.
    const QList<QPointF> points = Camembert::Polygone(parts.at(0));
    ASSERT_GE(points.size(), 362);
    // The outline starts and ends at the centre (120, 140), and its first arc point, radius 100 at
    // 3 o'clock, is (220, 140).
    EXPECT_EQ(points.front(), QPointF(120, 140));
    EXPECT_EQ(points.back(), QPointF(120, 140));
    EXPECT_EQ(points.at(1), QPointF(220, 140));
    EXPECT_EQ(points.at(points.size() - 2), QPointF(220, 140));
}

TEST_F(CamembertTest, AQuarterRunsClockwiseToTheBottomOfTheCanvas)
{
    Part quart;
    quart.angle = Camembert::TourComplet / 4;
    const QList<QPointF> points = Camembert::Polygone(quart);
    // There is one arc point per degree: the centre, then 91 points from 0° to 90°, then the
    // centre again.
    ASSERT_EQ(points.size(), 90 + 3);
    EXPECT_EQ(points.at(1), QPointF(220, 140));
    // At 45°, 120 + 100·cos 45° ≈ 190.7 rounds to 191 and 140 + 70.7 rounds to 211. The y axis
    // points down, so the arc runs clockwise.
    EXPECT_EQ(points.at(46), QPointF(191, 211));
    EXPECT_EQ(points.at(91), QPointF(120, 240));
}

// On a screen of two device pixels per point, or one and a half, every
// point of the arc falls on a device pixel, the nearest to the circle, no
// longer on the coarser grid of whole points.
TEST_F(CamembertTest, TheArcFollowsTheCircleToTheDevicesPixel)
{
    Part disque;
    disque.angle = Camembert::TourComplet;
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        // A full turn at each ratio gives 361 arc points between the two centre points.
        const QList<QPointF> points = Camembert::Polygone(disque, ratio);
        ASSERT_EQ(points.size(), 360 + 3);
        double ecartMaximal = 0;
        for (qsizetype i = 1; i + 1 < points.size(); ++i) {
            const QPointF point = points.at(i);
            // A coordinate times the ratio is whole, so the point sits on a device pixel; at 1.5
            // this is a multiple of 2/3 of a point.
            EXPECT_DOUBLE_EQ(point.x() * ratio, std::round(point.x() * ratio));
            EXPECT_DOUBLE_EQ(point.y() * ratio, std::round(point.y() * ratio));
            const double rayon = std::hypot(point.x() - Camembert::CentreX, point.y() - Camembert::CentreY);
            ecartMaximal = std::max(ecartMaximal, std::abs(rayon - Camembert::Rayon) * ratio);
        }
        // Half a device pixel each way at most: the diagonal of half a pixel.
        EXPECT_LE(ecartMaximal, std::sqrt(0.5));
        // Points computed exactly would stray far less than this from the circle.
        EXPECT_GT(ecartMaximal, 0.1) << "the points are rounded to the device's pixels";
    }
}

TEST_F(CamembertTest, SlicesNarrowerThanADegreeOrNegativeHaveNoPolygonButMoveTheNextStart)
{
    ligne("Alimentation", "0,10");
    ligne("Loisirs", "-10,00");
    ligne("Logement", "109,90");
    const QList<Part> parts = Camembert::Parts(liste, StatistiquesCategories::ColDebit, 100, 3);
    ASSERT_EQ(parts.size(), 3);
    // 0,10 of 100 is 0.001 of a turn, under one degree (1/360), so it has no polygon. The -10,00
    // slice is negative, so it has none either.
    EXPECT_TRUE(Camembert::Polygone(parts.at(0)).isEmpty());
    EXPECT_TRUE(Camembert::Polygone(parts.at(1)).isEmpty());
    EXPECT_FALSE(Camembert::Polygone(parts.at(2)).isEmpty());
    // Logement starts after 0.001 and -0.1 of a turn, so both skipped slices still moved its
    // start.
    EXPECT_NEAR(parts.at(2).debut, Camembert::TourComplet * (0.001 - 0.1), 1e-12);
}

TEST_F(CamembertTest, EvenSlicesTakeTheLowerHuesAndOddOnesTheUpperHues)
{
    EXPECT_DOUBLE_EQ(Camembert::Teinte(0, 9), 0);
    // Odd slice 1 of 9 lands at (0.1 + 0.5) × 0.9 = 0.54, in the upper half; even slice 2 lands at
    // 0.1 × 0.9 = 0.09.
    EXPECT_DOUBLE_EQ(Camembert::Teinte(1, 9), ((0.1 + 0.1) / 2 + 0.5) * 9 / 10);
    EXPECT_DOUBLE_EQ(Camembert::Teinte(2, 9), (0.2 / 2) * 9 / 10);
    for (int k = 0; k <= 9; ++k) {
        const double teinte = Camembert::Teinte(k, 9);
        // Even slices stay within 0 to 0.45 and odd ones within 0.49 to 0.95, so neighbours always
        // differ in hue.
        EXPECT_GE(teinte, k % 2 == 0 ? 0 : 0.49);
        EXPECT_LE(teinte, k % 2 == 0 ? 0.45 : 0.95);
    }
    // A negative count of slices still yields a finite hue.
    EXPECT_TRUE(std::isfinite(Camembert::Teinte(3, -1)));
}

} // namespace
