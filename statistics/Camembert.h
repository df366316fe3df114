#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QFontMetricsF;

namespace framework {
class ListBoxModel;
}

// The pie chart of the statistics window, in the chart canvas's pixels:
// one slice per row of the statistics list with a non-zero amount in the
// chosen column (the total row, whose name begins with two bullets,
// excepted), in the list's current order, clockwise from 3 o'clock, each
// with a legend line "share % - name" to the right of the pie.
class Camembert
{
public:
    static constexpr int CentreX = 120;
    static constexpr int CentreY = 140;
    static constexpr int Rayon = 100;
    static constexpr double TourComplet = 6.283185308;
    static constexpr double UnDegre = 0.017453292522222223;
    static constexpr int LegendeX = 270;
    static constexpr int LegendeY = 60;
    static constexpr int Interligne = 15;

    struct Part
    {
        // Index among the slices drawn, rows without an amount not counted.
        int index = 0;
        double montant = 0;
        double debut = 0;
        double angle = 0;
        // Fraction 0 to 1 of the colour circle; saturation and value are 1.
        double teinte = 0;
        // "share % - name", the name being the row's as it stands in nom.
        QString legende;
        QString nom;
    };

    // The slices of the amount column (1 debits, 2 credits) over total. No
    // slice at all when total is 0: shares of a zero total mean nothing.
    static QList<Part> Parts(const framework::ListBoxModel& liste, int column, double total, int nbCategories);

    // Even slices take hues from red upwards through the lower part of the
    // circle, odd ones hues of its upper part, so that neighbours contrast.
    static double Teinte(int k, int nbCategories);

    // The polygon of a slice: the centre, the arc from its start to its end
    // in steps of about one degree, the centre again; empty when the slice
    // is narrower than half a degree (or negative). The points fall on the
    // pixels of a device of that pixel ratio: on a dense screen the arc is
    // as smooth as the screen can draw it, not a staircase of whole points.
    static QList<QPointF> Polygone(const Part& part, qreal ratio = 1);

    // Baseline of the legend line of slice k: the lines stand Interligne
    // apart, or as far as the lines of the font they are written in when
    // that is larger, so that a large desktop font does not pile them up.
    static int LegendeBaseline(int k, int lineSpacing = Interligne);

    // The legend line of part as a screen reader says it: the share and
    // the name, without the bullet and the dashes that set the row of the
    // other codes apart in the list.
    static QString LegendeDite(const Part& part);

    // The legend line of part as it is drawn in room pixels of the font of
    // metrics: whole when it fits, otherwise with its name shortened by an
    // ellipsis, for the share and the start of the name to stay readable.
    // The share is never shortened: with no room past it, the name is only
    // the ellipsis.
    static QString LegendeTenant(const Part& part, const QFontMetricsF& metrics, qreal room);
};
