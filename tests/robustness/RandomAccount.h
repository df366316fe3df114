/*
 * Every random choice comes from one std::mt19937 seeded by Options::seed, so the same options
 * drawn in the same order give the same account. Generator::Fill runs in a fixed order. It sets
 * the initial balance, writes the operations through Compte::EcritOperation, recomputes both
 * balances, then adds automatic operations, budget lines and the entry fields. It ends by
 * forgetting the modifications. The cheque counter is shared state between the two operation
 * builders and the cheque number Fill stores last. The free Fill wraps a throwaway Generator, and
 * DocumentBytes turns a filled account into the bytes a save would write, for comparison with the
 * file.
 */
#pragma once

// Realistic accounts of any size, the same for the same seed: operations
// over years with several a day, natures and cheque numbers, categories,
// debits and credits, about a third pointed, monthly and yearly automatic
// operations and budget lines. Built through the register's own insertion,
// so the rows are what the program itself would hold. Header only: the
// robustness tests and the benchmarks share it.
//
// The texts come in three mixes: a short list of descriptions, natures and
// categories (Repetitive, a register kept by hand); a bank statement's
// (Statement: dated card payments, card references, cheque, transfer and
// direct debit numbers, long and accented texts, so that most descriptions
// are distinct, with a few dozen natures and categories); and the same with
// every description distinct (Distinct), where the work that grows with the
// number of distinct texts shows most.

#include "register/Compte.h"
#include "register/DocumentWriter.h"
#include "register/oLigne.h"
#include "settings/Settings.h"
#include "tests/support/RegistreDeTest.h"
#include "text/AmountText.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <random>

namespace random_account {

// The day the generated accounts end; the automatic operations are
// written up to its month, so reading the account writes none.
inline QDate Today()
{
    // A fixed day, so the generated dates, the date entry fields and the automatic-operation month
    // key do not depend on the day the tests run.
    return QDate(2024, 3, 15);
}

// Repetitive is built by Operation. Statement and Distinct both go through StatementOperation, and
// Distinct only adds a running number to each description.
enum class Texts { Repetitive, Statement, Distinct };

struct Options
{
    // Zero gives an empty register: AddOperations still computes one day but its loop never runs.
    int operations = 1000;
    unsigned seed = 1;
    // TAB, CR and LF planted in some texts of the rows and of the
    // automatic operations.
    bool plantSeparators = false;
    // Operations a calendar day on average; more of them bring the first
    // day closer to today.
    int averagePerDay = 3;
    // Like plantSeparators, this changes which draws are made, so the same seed gives different
    // accounts under different mixes.
    Texts texts = Texts::Repetitive;
};

class Generator
{
public:
    // The engine is seeded once here. A new Generator with the same options replays the same
    // stream from its start.
    explicit Generator(const Options& options) : options_(options), random_(options.seed) {}

    void Fill(Compte& compte)
    {
        // The sort flag is set to 1 before any row is written; the round-trip test expects 1 for a
        // register in date order.
        RegistreDeTest::TriListOperation(compte) = 1;
        // The initial balance is drawn between 0 and 500000 cents, i.e. 0.00 to 5000.00.
        RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(static_cast<double>(Cents(0, 500000)) / 100.0);
        AddOperations(compte);
        // Both balances are computed only once every operation is in, and before the automatic
        // rows, which do not enter them.
        compte.CalcSolde();
        compte.CalcSoldeBanque();
        AddAutomaticOperations(compte);
        AddBudget(compte);
        // The next cheque number is one past the last drawn, padded to seven digits. With no
        // cheque drawn the counter is still 1200, so this gives "0001201"; after cheques up to
        // 1203 it gives "0001204".
        RegistreDeTest::numerocheque(compte) = QStringLiteral("%1").arg(chequeNumber_ + 1, 7, 10, QLatin1Char('0'));
        RegistreDeTest::joursaisie(compte) = QString::number(Today().day());
        RegistreDeTest::moissaisie(compte) = QString::number(Today().month());
        RegistreDeTest::anneesaisie(compte) = QString::number(Today().year());
        // The month key of Today(), matching the day, month and year fields set just above.
        RegistreDeTest::gDateAuto(compte) = qint32(Compte::CleMois(Today()));
        // Frames where the windows were left, all on screen.
        RegistreDeTest::Frame(compte).left = 10;
        RegistreDeTest::Frame(compte).top = 50;
        RegistreDeTest::SaisieLeft(compte) = 120;
        RegistreDeTest::SaisieTop(compte) = 140;
        RegistreDeTest::SaisieAutoMensLeft(compte) = 60;
        RegistreDeTest::SaisieAutoMensTop(compte) = 80;
        // These two positions are globals in routines, not fields of the account, so every Fill
        // overwrites them for the whole process.
        routines::gSaisieAutoAnLeft = 650;
        routines::gSaisieAutoAnTop = 60;
        // This comes last, so that everything Fill wrote counts as the account's saved state
        // rather than as pending changes.
        compte.OublieModifications();
    }

private:
    // The bound must be positive; the result is in [0, bound), e.g. Below(4) gives 0 to 3.
    int Below(int bound) { return int(random_() % unsigned(bound)); }
    // Both ends are included: Cents(50, 80000) gives 0.50 to 800.00 once divided by 100.
    qint64 Cents(qint64 low, qint64 high) { return low + qint64(random_() % quint64(high - low + 1)); }

    // A text of the pool, now and then with a separator planted in it.
    QString Text(const QStringList& pool)
    {
        QString text = pool.at(Below(int(pool.size())));
        // One text in four gets a separator, and only when planting is on. This means the planting
        // draws shift every later draw, so the same seed gives a different account with and
        // without separators.
        if (options_.plantSeparators && Below(4) == 0) {
            static const std::array<const char*, 4> separators = {"\t", "\r", "\n", "\r\n"};
            // The position runs from 0 to the text's size inclusive, so a separator may open or
            // close the text; "\r\n" adds two characters.
            text.insert(Below(int(text.size()) + 1), QString::fromLatin1(separators[size_t(Below(4))]));
        }
        return text;
    }

    // Cents become the cell's amount text through Dble2Util, e.g. 1234 cents gives the amount
    // 12.34.
    QString Amount(qint64 cents) { return routines::Dble2Util(double(cents) / 100.0); }

    // The average number of operations a calendar day, ending today.
    void AddOperations(Compte& compte)
    {
        // Each day draws 0 to twice the average, e.g. 0 to 6 for an average of 3, so the mean is
        // the average.
        const int maxPerDay = 2 * options_.averagePerDay;
        // The days only fix the first date: 1000 operations at 3 a day start 333 days before
        // Today(). The loop runs until the count is reached, so the last day lands near Today()
        // but can fall short of it or past it.
        const int days = qMax(1, options_.operations / options_.averagePerDay);
        QDate day = Today().addDays(-days);
        int written = 0;
        while (written < options_.operations) {
            // The last day is capped by what remains, so exactly options_.operations rows are
            // written.
            const int today = qMin(options_.operations - written, Below(maxPerDay + 1));
            for (int i = 0; i < today; ++i) {
                oLigne ligne = Operation(day);
                compte.EcritOperation(ligne);
            }
            written += today;
            day = day.addDays(1);
        }
    }

    oLigne Operation(const QDate& day)
    {
        if (options_.texts != Texts::Repetitive)
            return StatementOperation(day);
        // The last draw stands for a cheque, written under its number.
        static const QStringList natures = {QStringLiteral("Carte"), QStringLiteral("Prélèvement"),
                                            QStringLiteral("Virement"), QStringLiteral("Retrait")};
        static const QStringList descriptions = {
            QStringLiteral("Courses hypermarché"), QStringLiteral("Boulangerie"), QStringLiteral("Café crème"),
            QStringLiteral("Électricité"),         QStringLiteral("Téléphone"),   QStringLiteral("Essence"),
            QStringLiteral("Pharmacie"),           QStringLiteral("Restaurant"),  QStringLiteral("Loyer"),
            QStringLiteral("Assurance auto"),      QStringLiteral("Cinéma"),      QStringLiteral("Librairie"),
            QStringLiteral("Dépôt à terme"),       QStringLiteral("Impôts"),      QStringLiteral("Garage"),
            QStringLiteral("Marché du samedi"),    QStringLiteral("Cadeau"),      QStringLiteral("Coiffeur"),
        };
        static const QStringList categories = {
            QStringLiteral("Alimentation"), QStringLiteral("Maison"), QStringLiteral("Voiture"),
            QStringLiteral("Loisirs"),      QStringLiteral("Santé"),  QStringLiteral("Impôts"),
            QStringLiteral("Salaire"),      QStringLiteral("Divers"),
        };
        oLigne ligne;
        ligne.jour = QString::number(day.day());
        ligne.mois = QString::number(day.month());
        ligne.annee = QString::number(day.year());
        // A third pointed.
        ligne.pointage = Below(3) == 0 ? QStringLiteral("X") : QStringLiteral(" ");
        // One draw in five, from four natures plus one, becomes a cheque. Its nature is the
        // pre-incremented counter in seven digits, "0001201" for the first.
        if (Below(int(natures.size()) + 1) == 0)
            ligne.nature = QStringLiteral("%1").arg(++chequeNumber_, 7, 10, QLatin1Char('0'));
        else
            ligne.nature = Text(natures);
        ligne.description = Text(descriptions);
        ligne.code = Text(categories);
        // One row in eight is a credit of 10.00 to 3500.00, the rest debits of 0.50 to 800.00.
        // Only one of the two cells is ever filled.
        if (Below(8) == 0)
            ligne.credit = Amount(Cents(1000, 350000));
        else
            ligne.debit = Amount(Cents(50, 80000));
        return ligne;
    }

    // A bank statement's line: the description says how it was paid, where
    // and under which reference.
    oLigne StatementOperation(const QDate& day)
    {
        static const QStringList natures = {
            QStringLiteral("Carte"),      QStringLiteral("Carte à débit différé"), QStringLiteral("Prélèvement"),
            QStringLiteral("Virement"),   QStringLiteral("Virement instantané"),   QStringLiteral("Retrait"),
            QStringLiteral("Remise"),     QStringLiteral("Frais bancaires"),       QStringLiteral("Intérêts"),
            QStringLiteral("TIP"),        QStringLiteral("Avoir carte"),           QStringLiteral("Échéance de prêt"),
            QStringLiteral("Versement"),  QStringLiteral("Paiement mobile"),       QStringLiteral("Cotisation"),
            QStringLiteral("Commission"), QStringLiteral("Régularisation"),        QStringLiteral("Dépôt espèces"),
        };
        static const QStringList categories = {
            QStringLiteral("Alimentation"),
            QStringLiteral("Boulangerie"),
            QStringLiteral("Restaurants"),
            QStringLiteral("Maison"),
            QStringLiteral("Loyer"),
            QStringLiteral("Électricité & gaz"),
            QStringLiteral("Eau"),
            QStringLiteral("Téléphone"),
            QStringLiteral("Internet"),
            QStringLiteral("Voiture"),
            QStringLiteral("Carburant"),
            QStringLiteral("Péages"),
            QStringLiteral("Transports"),
            QStringLiteral("Santé"),
            QStringLiteral("Pharmacie"),
            QStringLiteral("Mutuelle"),
            QStringLiteral("Impôts"),
            QStringLiteral("Taxe foncière"),
            QStringLiteral("Assurances"),
            QStringLiteral("Loisirs"),
            QStringLiteral("Vacances"),
            QStringLiteral("Cadeaux"),
            QStringLiteral("Vêtements"),
            QStringLiteral("Enfants"),
            QStringLiteral("École & crèche"),
            QStringLiteral("Animaux"),
            QStringLiteral("Dons"),
            QStringLiteral("Épargne"),
            QStringLiteral("Salaire"),
            QStringLiteral("Remboursements"),
            QStringLiteral("Frais bancaires"),
            QStringLiteral("Divers"),
        };
        static const QStringList shops = {
            QStringLiteral("CARREFOUR"),
            QStringLiteral("LECLERC"),
            QStringLiteral("BOULANGERIE DU MARCHÉ"),
            QStringLiteral("PHARMACIE DE L'ÉGLISE"),
            QStringLiteral("SNCF INTERNET"),
            QStringLiteral("TOTAL ACCESS"),
            QStringLiteral("AMAZON EU SARL"),
            QStringLiteral("FNAC"),
            QStringLiteral("BRASSERIE LE ZÉPHYR"),
            QStringLiteral("MONOPRIX"),
            QStringLiteral("PICARD SURGELÉS"),
            QStringLiteral("CAFÉ DES SPORTS"),
            QStringLiteral("CINÉMA LE MÉLIÈS"),
            QStringLiteral("DÉCATHLON"),
            QStringLiteral("LA POSTE"),
            QStringLiteral("PÂTISSERIE CRÈME & CIE"),
        };
        static const QStringList creditors = {
            QStringLiteral("EDF"),
            QStringLiteral("ENGIE"),
            QStringLiteral("ORANGE SA"),
            QStringLiteral("FREE MOBILE"),
            QStringLiteral("MAAF ASSURANCES"),
            QStringLiteral("DGFIP IMPÔTS"),
            QStringLiteral("MUTUELLE GÉNÉRALE"),
            QStringLiteral("VEOLIA EAU"),
            QStringLiteral("CRÈCHE LES PETITS LOUPS"),
        };
        static const QStringList towns = {QStringLiteral("PARIS 11E"), QStringLiteral("LYON"),
                                          QStringLiteral("SAINT-ÉTIENNE"), QStringLiteral("ORLÉANS"),
                                          QStringLiteral("BÉZIERS")};
        static const QStringList plain = {QStringLiteral("Loyer"), QStringLiteral("Salaire"),
                                          QStringLiteral("Café crème"), QStringLiteral("Argent de poche"),
                                          QStringLiteral("Épargne mensuelle")};
        oLigne ligne;
        ligne.jour = QString::number(day.day());
        ligne.mois = QString::number(day.month());
        ligne.annee = QString::number(day.year());
        ligne.pointage = Below(3) == 0 ? QStringLiteral("X") : QStringLiteral(" ");
        const QString dayMonth = day.toString(QStringLiteral("dd/MM"));
        // Out of 20, the split is: 8 card payments, 3 direct debits, 2 transfers, 2 cheques, 1
        // cash withdrawal, 2 long accented texts and 2 plain texts.
        const int kind = Below(20);
        if (kind < 8) {
            // The nature is either of the first two natures. A description reads like "CB FNAC
            // 05/03 CARTE 4981XXXX0042": a prefix from 4970 to 4999 and four zero-padded digits.
            ligne.nature = natures.at(Below(2));
            ligne.description = QStringLiteral("CB %1 %2 CARTE %3XXXX%4")
                                    .arg(Text(shops), dayMonth)
                                    .arg(4970 + Below(30))
                                    .arg(Below(10000), 4, 10, QLatin1Char('0'));
        } else if (kind < 11) {
            ligne.nature = natures.at(2);
            // Cents only serves as a ranged draw here, a ten-digit reference, not an amount.
            ligne.description = QStringLiteral("PRLV SEPA %1 ECH/%2 REF %3")
                                    .arg(Text(creditors), dayMonth)
                                    .arg(Cents(1000000000, 8999999999));
        } else if (kind < 13) {
            // The nature is either of the two transfer natures, indexes 3 and 4.
            ligne.nature = natures.at(3 + Below(2));
            ligne.description =
                QStringLiteral("VIR SEPA M. OU MME DUPRÉ RÉF. %1/%2").arg(Cents(10000000, 89999999)).arg(dayMonth);
        } else if (kind < 15) {
            // This uses the same counter as Operation and Fill, so cheque numbers keep rising
            // across both mixes.
            ligne.nature = QStringLiteral("%1").arg(++chequeNumber_, 7, 10, QLatin1Char('0'));
            ligne.description = QStringLiteral("CHÈQUE N° %1").arg(chequeNumber_);
        } else if (kind < 16) {
            ligne.nature = natures.at(5);
            // The time is written as two-digit hour and minute, e.g. "09H05".
            ligne.description = QStringLiteral("RETRAIT DAB %1 %2H%3 %4")
                                    .arg(dayMonth)
                                    .arg(Below(24), 2, 10, QLatin1Char('0'))
                                    .arg(Below(60), 2, 10, QLatin1Char('0'))
                                    .arg(Text(towns));
        } else if (kind < 18) {
            ligne.nature = Text(natures);
            ligne.description = QStringLiteral("Remboursement de frais médicaux — Mutuelle générale de l'Éducation "
                                               "nationale, dossier n° %1, séance du %2 chez le Dr Lefèvre")
                                    .arg(Cents(100000, 999999))
                                    .arg(dayMonth);
        } else {
            ligne.nature = Text(natures);
            ligne.description = Text(plain);
        }
        if (options_.texts == Texts::Distinct)
            ligne.description += QStringLiteral(" #%1").arg(++distinctNumber_);
        ligne.code = Text(categories);
        if (Below(8) == 0)
            ligne.credit = Amount(Cents(1000, 350000));
        else
            ligne.debit = Amount(Cents(50, 80000));
        return ligne;
    }

    void AddAutomaticOperations(Compte& compte)
    {
        static const QStringList monthly = {QStringLiteral("Loyer payé"), QStringLiteral("Assurance habitation"),
                                            QStringLiteral("Abonnement téléphone"), QStringLiteral("Salaire"),
                                            QStringLiteral("Épargne")};
        // The days are 1 + 6 × i: 01, 07, 13, 19 and 25. Index 3, the salary, is a credit of
        // 1500.00 to 3500.00; the others are debits of 10.00 to 900.00.
        for (int i = 0; i < int(monthly.size()); ++i) {
            const bool salary = i == 3;
            const QString day = QStringLiteral("%1").arg(1 + 6 * i, 2, 10, QLatin1Char('0'));
            const QString debit = salary ? QString() : Amount(Cents(1000, 90000));
            const QString credit = salary ? Amount(Cents(150000, 350000)) : QString();
            // There are seven cells: pointing, day, nature, description, category, debit, credit.
            // Text over a one-item pool only serves to plant separators in the description.
            RegistreDeTest::FieldOpAutoMois(compte).AddRowCells({QStringLiteral(" "), day, QStringLiteral("Virement"),
                                                                 Text({monthly.at(i)}), QStringLiteral("Maison"), debit,
                                                                 credit});
        }
        // Yearly rows carry nine cells, one debit row and one credit row, each passed as it
        // stands.
        RegistreDeTest::FieldOpAutoAnnee(compte).AddRowCells(
            {Compte::MarqueBip, QStringLiteral("05 J....J......"), QStringLiteral("Virement"),
             Text({QStringLiteral("Impôts")}), QStringLiteral("Impôts"), Amount(Cents(10000, 200000)), QString(),
             QString(), QStringLiteral("0106")});
        RegistreDeTest::FieldOpAutoAnnee(compte).AddRowCells(
            {QStringLiteral(" "), QStringLiteral("15 ..M........."), QStringLiteral("Carte"),
             Text({QStringLiteral("Vignette")}), QStringLiteral("Voiture"), QString(), Amount(Cents(1000, 9000)),
             QStringLiteral(" "), QStringLiteral("03")});
    }

    void AddBudget(Compte& compte)
    {
        static const QStringList categories = {QStringLiteral("Alimentation"), QStringLiteral("Maison"),
                                               QStringLiteral("Voiture"), QStringLiteral("Loisirs")};
        // Clearing first means a second Fill on the same account replaces the budget lines instead
        // of adding to them.
        RegistreDeTest::ListeBudget(compte).clear();
        for (const QString& category : categories) {
            const qint64 monthly = Cents(5000, 80000);
            // Each line is the category, the monthly amount and twelve times it, separated by TAB,
            // e.g. 12345 cents gives 123.45 and 148140 cents, 1481.40.
            RegistreDeTest::ListeBudget(compte) << category + u'\t' + routines::Dble2File(double(monthly) / 100.0)
                                                       + u'\t' + routines::Dble2File(double(monthly * 12) / 100.0);
        }
        // The count is taken from the list just built, so it always matches the number of lines.
        RegistreDeTest::NbBudget(compte) = qint32(compte.ListeBudget().size());
    }

    Options options_;
    std::mt19937 random_;
    // The counter starts at 1200, so the first cheque drawn is 1201.
    int chequeNumber_ = 1200;
    qint64 distinctNumber_ = 0;
};

inline void Fill(Compte& compte, const Options& options)
{
    // Each call seeds a fresh engine, so two calls with the same options fill two accounts alike.
    Generator(options).Fill(compte);
}

// The account's document as a save writes it, every line ended by LF.
inline QByteArray DocumentBytes(Compte& compte, bool keepOrder = false)
{
    // All rows are requested, from 1 to the list's count, and keepOrder is passed on unchanged.
    const QStringList lines = DocumentWriter(compte).Lines(1, compte.ListOperation.ListCount(), keepOrder);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

} // namespace random_account
