#include "statistics/Camembert.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/NumberText.h"
#include "text/AmountText.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The percent sign stays with its number, as in the other texts; a share
// under ten percent has one digit before the decimal mark, as written.
const QString MotifPart = QStringLiteral("#0.0\u00A0%");
const QString Separateur = QStringLiteral(" - ");
const QString PrefixeSansPart = QStringLiteral("\u2022\u2022");
const QChar Ellipse(0x2026);

} // namespace

QList<Camembert::Part> Camembert::Parts(const framework::ListBoxModel& liste, int column, double total,
                                        int nbCategories)
{
    QList<Part> parts;
    if (total == 0)
        return parts;
    double debut = 0;
    for (int j = 0; j < liste.ListCount(); ++j) {
        const double montant = routines::Util2Dble(liste.CellRef(j, column));
        const QString& nom = liste.CellRef(j, 0);
        if (montant == 0 || nom.left(2).compare(PrefixeSansPart, Qt::CaseInsensitive) == 0)
            continue;
        Part part;
        part.index = static_cast<int>(parts.size());
        part.montant = montant;
        part.debut = debut;
        part.angle = montant * TourComplet / total;
        part.teinte = Teinte(part.index, nbCategories);
        part.legende = framework::Format(montant / total, MotifPart) + Separateur + nom;
        part.nom = nom;
        parts.append(part);
        debut += part.angle;
    }
    return parts;
}

double Camembert::Teinte(int k, int nbCategories)
{
    const double q = static_cast<double>(k) / (static_cast<double>(std::max(nbCategories, 0)) + 1);
    if (k % 2 == 0)
        return (q / 2) * 9 / 10;
    return ((q + 0.1) / 2 + 0.5) * 9 / 10;
}

QList<QPointF> Camembert::Polygone(const Part& part, qreal ratio)
{
    QList<QPointF> points;
    // Whole degrees to the nearest, so that a slice of the whole total,
    // whose angle can fall a hair under 360 degrees, takes 360 steps.
    const qint32 count = framework::ToInt32(std::round(part.angle / UnDegre));
    if (count < 1)
        return points;
    const auto onPixel = [ratio](double coordinate) { return std::round(coordinate * ratio) / ratio; };
    const QPointF centre(CentreX, CentreY);
    points.reserve(count + 3);
    points.append(centre);
    for (qint32 i = 0; i <= count; ++i) {
        const double a = part.debut + (i * part.angle) / count;
        points.append(QPointF(onPixel(CentreX + std::cos(a) * Rayon), onPixel(CentreY + std::sin(a) * Rayon)));
    }
    points.append(centre);
    return points;
}

int Camembert::LegendeBaseline(int k, int lineSpacing)
{
    return LegendeY + std::max(Interligne, lineSpacing) * k;
}

QString Camembert::LegendeDite(const Part& part)
{
    const QString partage = part.legende.left(part.legende.size() - part.nom.size());
    static const QRegularExpression bourrage(QStringLiteral("^[\u2022\\s]+|[\\s.\\-]+$"));
    const QString nom = QString(part.nom).remove(bourrage);
    // A name made of nothing but marks is said as it stands.
    return partage + (nom.isEmpty() ? part.nom : nom);
}

QString Camembert::LegendeTenant(const Part& part, const QFontMetricsF& metrics, qreal room)
{
    if (metrics.horizontalAdvance(part.legende) <= room)
        return part.legende;
    const QString partage = part.legende.left(part.legende.size() - part.nom.size());
    const QString nom = metrics.elidedText(part.nom, Qt::ElideRight, room - metrics.horizontalAdvance(partage));
    // Qt gives nothing when even the ellipsis does not fit; it still says a
    // name follows.
    return partage + (nom.isEmpty() ? QString(Ellipse) : nom);
}
