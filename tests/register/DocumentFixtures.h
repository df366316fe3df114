#pragma once

// Account documents of every layout the program ever wrote, built in memory
// line by line, for the reader and writer tests, the benchmarks and the fuzz
// seeds. Header only, so that any target can compile it.

#include "framework/core/NumberText.h"
#include "framework/core/TextInputStream.h"
#include "register/Compte.h"
#include "settings/Settings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace document_fixtures {

enum class LineEnd { LF, CR, CRLF };

inline QByteArray lineEndBytes(LineEnd end)
{
    switch (end) {
    case LineEnd::CR:
        return "\r";
    case LineEnd::CRLF:
        return "\r\n";
    case LineEnd::LF:
        break;
    }
    return "\n";
}

// The fields of one row line, each written followed by a TAB.
using Fields = QList<QByteArray>;

// One account document as its lines say it, every value as raw bytes.
struct Document
{
    // Layout version: negative values are written on the first line; 0 or
    // more means the oldest layout, whose first line is the operation count.
    qint32 version = -300;
    QByteArray widths = "2%,10%,8%,1*,10%,10%,10%,10%,0";
    QList<Fields> operations;
    QByteArray initialBalance = "0.00";
    QByteArray bankBalance = "0.00";
    QByteArray jour;
    QByteArray mois;
    QByteArray annee;
    QByteArray cheque = "0000000";
    QList<Fields> monthly;
    QList<Fields> yearly;
    QList<QByteArray> statistics = {"", "", "", "", "", ""};
    // Register window left, top, width, height; entry window left, top;
    // monthly entry window left, top; yearly entry window left, top.
    QList<qint32> frames = {10, 50, 747, 308, 100, 100, 50, 50, 650, 50};
    // The month key, or in layouts above -210 the flag it is computed from.
    QByteArray monthKey = "0";
    QList<QByteArray> budget;
    // Count lines that lie about what follows them.
    std::optional<QByteArray> operationCount;
    std::optional<QByteArray> monthlyCount;
    std::optional<QByteArray> yearlyCount;
    std::optional<QByteArray> budgetCount;
    // Lines after the end of the layout (a budget where the layout has none).
    QList<QByteArray> trailing;
};

inline QByteArray fieldsLine(const Fields& fields)
{
    QByteArray line;
    for (const QByteArray& field : fields)
        line += field + '\t';
    return line;
}

// The lines of the document in the order its layout calls for.
inline QList<QByteArray> lines(const Document& document)
{
    const auto count = [](const std::optional<QByteArray>& forced, qsizetype actual) {
        return forced ? *forced : QByteArray::number(actual);
    };
    QList<QByteArray> result;
    if (document.version < 0) {
        result << QByteArray::number(document.version);
        if (document.version <= -180)
            result << document.widths;
    }
    result << count(document.operationCount, document.operations.size());
    for (const Fields& fields : document.operations)
        result << fieldsLine(fields);
    result << document.initialBalance << document.bankBalance << document.jour << document.mois << document.annee
           << document.cheque;
    result << count(document.monthlyCount, document.monthly.size());
    for (const Fields& fields : document.monthly)
        result << fieldsLine(fields);
    result << count(document.yearlyCount, document.yearly.size());
    for (const Fields& fields : document.yearly)
        result << fieldsLine(fields);
    result << document.statistics;
    for (qint32 value : document.frames)
        result << QByteArray::number(value);
    result << document.monthKey;
    if (document.version <= -290) {
        result << count(document.budgetCount, document.budget.size());
        result << document.budget;
    }
    result << document.trailing;
    return result;
}

inline QByteArray join(const QList<QByteArray>& documentLines, LineEnd end = LineEnd::LF)
{
    QByteArray bytes;
    for (const QByteArray& line : documentLines)
        bytes += line + lineEndBytes(end);
    return bytes;
}

inline QByteArray bytes(const Document& document, LineEnd end = LineEnd::LF)
{
    return join(lines(document), end);
}

// Today in the fixtures: the samples' month keys and entry dates are chosen
// around it.
inline QDate sampleToday()
{
    return QDate(2024, 3, 15);
}

// A representative account in the layout `version`: marks " ", "", "x" and
// "X"; rows out of date order and a date in two separate runs; amounts in
// the text forms of the time ("45,20", "1 234,50", "1234.50"); Mac Roman
// texts in the oldest layout; category codes before -280 (one matching no
// category); ranks gapped and missing in the current layout; frames and
// positions outside their bounds; a cheque number to pad.
inline Document sample(qint32 version)
{
    const bool oldest = version >= 0;
    const bool current = version <= -300;
    // "Café crème" and "Dépôt à terme": Mac Roman in the oldest layout.
    const QByteArray cafe = oldest ? QByteArray("Caf\x8E cr\x8Fme") : QByteArray("Caf\xC3\xA9 cr\xC3\xA8me");
    const QByteArray depot = oldest ? QByteArray("D\x8Ep\x99t \x88 terme")
                                    : QByteArray("D\xC3\xA9p\xC3\xB4t \xC3\xA0 terme");
    // Two-letter codes, a name that an earlier category shares its first
    // two letters with, and a code of no category.
    const QByteArray voiture = "vo";
    const QByteArray maison = "MA";
    const QByteArray argent = "Ar";
    const QByteArray extra = "Depense Extra";
    const QByteArray inconnue = "Zz";
    const auto rank = [current](const char* text) { return current ? QList<QByteArray>{text} : QList<QByteArray>{}; };
    const auto amount = [current](const char* older, const char* now) { return QByteArray(current ? now : older); };

    Document document;
    document.version = oldest ? 0 : version;
    document.widths = "3%,11%,9%,20%,11%,12%,13%,14%,5";
    document.operations = {
        Fields{" ", "03/05/2006", "Carte", cafe, voiture, amount("45,20", "45.20"), "", "0"} + rank("2"),
        Fields{"x", "03/05/2006", "0000012", "Garage", voiture, amount("1 234,50", "1234.50"), "", "0"} + rank(""),
        Fields{"", "01/05/2006", "Virement", depot, argent, "", amount("1234.50", "1234.50"), "0"} + rank("1"),
        Fields{"X", "04/05/2006", "Carte", "Plein", extra, amount("12", "12.00"), "", "0"} + rank("1"),
        Fields{" ", "03/05/2006", "Carte", "Pain", inconnue, amount("0,99", "0.99"), "", "0"} + rank("7"),
        Fields{"X", "28/02/2024", "Carte", "", "", amount("1.000,00", "1000.00"), amount("1,000.00", "1000.00"), "0"}
            + rank("1"),
    };
    document.initialBalance = amount("1 000,00", "1000.00");
    document.bankBalance = amount("950,5", "950.50");
    document.jour = "15";
    document.mois = "2";
    document.annee = "2024";
    document.cheque = "12";
    const QByteArray loyer = oldest ? "Loyer pay\x8E" : "Loyer pay\xC3\xA9";
    document.monthly = {
        Fields{" ", "05", "Virt. Auto", loyer, maison, amount("650,00", "650.00"), ""},
        Fields{" ", "31", "Carte", "Assurance", voiture, "", amount("20,5", "20.50")},
    };
    if (version <= -170) {
        document.yearly = {
            Fields{"\xE2\x99\xAA", "05 J....J......", "Virement", "Imp\xC3\xB4ts", argent, amount("120", "120.00"), "",
                   "", "0106"},
            Fields{"", "15 ..M.........", "Carte", "Vignette", voiture, "", amount("30,00", "30.00"), " ", "03"},
        };
    } else {
        const QByteArray taxe = oldest ? "Taxe fonci\x8Fre" : "Taxe fonci\xC3\xA8re";
        document.yearly = {
            Fields{" ", "15/03/2004", "Virement", taxe, maison, "300,00", ""},
            Fields{" ", "01/06/2004", "Carte", "Vignette", voiture, "", "30"},
        };
    }
    document.statistics = {"1", "1", "2024", "31", "12", "2024"};
    document.frames = {-20, 10, 0, 400, -3, 49, 60, 50, 700, 12};
    // Today is in March 2024. Above -210 the line is a flag: 1 gives the
    // month before the entry month (202401: two months due, the question is
    // asked), 0 the entry month (202402: one month due, written at once).
    // Below, the line is the month key itself; the values are chosen so that
    // reading a flag as a key, or a key as a flag, ends elsewhere.
    if (version > -210)
        document.monthKey = version == -1 || version == -169 || version == -179 ? "0" : "1";
    else
        document.monthKey = version % 2 == 0 ? "202401" : "202402";
    if (version <= -290)
        document.budget = {"Voiture\t100.00\t1200.00", "Maison\t50.00\t600.00"};
    return document;
}

// One version on each side of every layout threshold, the oldest layout
// first and one below the current layout last.
inline QList<qint32> bandVersions()
{
    return {0, -1, -169, -170, -179, -180, -209, -210, -279, -280, -289, -290, -299, -300, -301};
}

// File name of the sample of a version: "oldest.tvl", "v170.tvl".
inline QString sampleFileName(qint32 version)
{
    return version >= 0 ? QStringLiteral("oldest.tvl") : QStringLiteral("v%1.tvl").arg(-qint64(version));
}

// The line end of the stored sample of a version: the three in turn.
inline LineEnd sampleLineEnd(qint32 version)
{
    const qsizetype index = bandVersions().indexOf(version);
    return index < 0 ? LineEnd::LF : LineEnd(int(index % 3));
}

// An account with the hooks a reading needs: the catch-up question is
// answered by `acceptPrompt`, the save dialog by `saveDialog`.
class FixtureCompte : public Compte, private CompteHost
{
public:
    FixtureCompte() { SetHost(this); }

    int prompts = 0;
    bool acceptPrompt = false;
    QStringList proposedNames;
    std::function<QString(const QString& proposedName)> saveDialog;

    // Reads a whole document from memory.
    void read(const QByteArray& content)
    {
        framework::TextInputStream stream(content);
        Lecture(stream);
    }

private:
    void promptDueAutomaticOperations() override
    {
        ++prompts;
        if (acceptPrompt) {
            AjouteOpAuto();
            CalcSolde();
        }
    }

    QString askSaveFileName(const QString& proposedName) override
    {
        proposedNames << proposedName;
        return saveDialog ? saveDialog(proposedName) : QString();
    }
};

// rankColumn: a column holding a same-day rank, shown as its whole number
// (a document just read holds it in display form, a row just written as
// bare digits); -1 for none.
inline QString describeList(const QString& name, const framework::ListBoxModel& list, int columns, int rankColumn = -1)
{
    QString text = name + u' ' + QString::number(list.ListCount()) + u'\n';
    for (int row = 0; row < list.ListCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells << (column == rankColumn ? QString::number(framework::ToInt32(framework::Val(list.Cell(row, column))))
                                           : list.Cell(row, column));
        text += QStringLiteral("  [") + cells.join(u'|') + QStringLiteral("]\n");
    }
    return text;
}

// Everything a document carries into an account, one item a line, so that
// two readings compare as texts. The column widths are left out: they are
// kept by position only and rebuilt at every reading; so is the changed flag.
inline QString describe(const Compte& compte)
{
    QString text;
    text += describeList(QStringLiteral("operations"), compte.ListOperation, 9, Compte::ColRangJour);
    text += describeList(QStringLiteral("monthly"), compte.FieldOpAutoMois(), 8);
    text += describeList(QStringLiteral("yearly"), compte.FieldOpAutoAnnee(), 9);
    const QStringList values = {
        QStringLiteral("soldes ") + compte.FieldSoldeInit() + QStringLiteral(" | ") + compte.FieldSoldeBanque(),
        QStringLiteral("saisie ") + compte.joursaisie() + u'/' + compte.moissaisie() + u'/' + compte.anneesaisie(),
        QStringLiteral("cheque ") + compte.numerocheque(),
        QStringLiteral("statistiques ")
            + QStringList{routines::StatJourDebut, routines::StatMoisDebut, routines::statAnneeDebut,
                          routines::StatJourFin, routines::statMoisFin, routines::statAnneeFin}
                  .join(u'/'),
        QStringLiteral("fenetre ")
            + QStringList{QString::number(compte.WindowFrame().left), QString::number(compte.WindowFrame().top),
                          QString::number(compte.WindowFrame().width), QString::number(compte.WindowFrame().height)}
                  .join(u','),
        QStringLiteral("saisies ")
            + QStringList{QString::number(compte.SaisieLeft()), QString::number(compte.SaisieTop()),
                          QString::number(compte.SaisieAutoMensLeft()), QString::number(compte.SaisieAutoMensTop()),
                          QString::number(routines::gSaisieAutoAnLeft), QString::number(routines::gSaisieAutoAnTop)}
                  .join(u','),
        QStringLiteral("dateauto ") + QString::number(compte.gDateAuto()),
        QStringLiteral("tri ") + QString::number(compte.TriListOperation()),
        QStringLiteral("budget ") + QString::number(compte.NbBudget()) + QStringLiteral(" [")
            + compte.ListeBudget().mid(0, compte.NbBudget()).join(u'|') + u']',
        QStringLiteral("index [") + compte.Descriptions().Texts().join(u'|') + u']',
    };
    return text + values.join(u'\n') + u'\n';
}

} // namespace document_fixtures
