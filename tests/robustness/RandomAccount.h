#pragma once

// Realistic accounts of any size, the same for the same seed: operations
// over years with several a day, natures and cheque numbers, categories,
// debits and credits, about a third pointed, monthly and yearly automatic
// operations and budget lines. Built through the register's own insertion,
// so the rows are what the program itself would hold. Header only: the
// robustness tests and the benchmarks share it.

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
    return QDate(2024, 3, 15);
}

struct Options
{
    int operations = 1000;
    unsigned seed = 1;
    // TAB, CR and LF planted in some texts of the rows and of the
    // automatic operations.
    bool plantSeparators = false;
    // Operations a calendar day on average; more of them bring the first
    // day closer to today.
    int averagePerDay = 3;
};

class Generator
{
public:
    explicit Generator(const Options& options) : options_(options), random_(options.seed) {}

    void Fill(Compte& compte)
    {
        RegistreDeTest::TriListOperation(compte) = 1;
        RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(static_cast<double>(Cents(0, 500000)) / 100.0);
        AddOperations(compte);
        compte.CalcSolde();
        compte.CalcSoldeBanque();
        AddAutomaticOperations(compte);
        AddBudget(compte);
        RegistreDeTest::numerocheque(compte) = QStringLiteral("%1").arg(chequeNumber_ + 1, 7, 10, QLatin1Char('0'));
        RegistreDeTest::joursaisie(compte) = QString::number(Today().day());
        RegistreDeTest::moissaisie(compte) = QString::number(Today().month());
        RegistreDeTest::anneesaisie(compte) = QString::number(Today().year());
        RegistreDeTest::gDateAuto(compte) = qint32(Compte::CleMois(Today()));
        // Frames where the windows were left, all on screen.
        RegistreDeTest::Frame(compte).left = 10;
        RegistreDeTest::Frame(compte).top = 50;
        RegistreDeTest::SaisieLeft(compte) = 120;
        RegistreDeTest::SaisieTop(compte) = 140;
        RegistreDeTest::SaisieAutoMensLeft(compte) = 60;
        RegistreDeTest::SaisieAutoMensTop(compte) = 80;
        routines::gSaisieAutoAnLeft = 650;
        routines::gSaisieAutoAnTop = 60;
        compte.OublieModifications();
    }

private:
    int Below(int bound) { return int(random_() % unsigned(bound)); }
    qint64 Cents(qint64 low, qint64 high) { return low + qint64(random_() % quint64(high - low + 1)); }

    // A text of the pool, now and then with a separator planted in it.
    QString Text(const QStringList& pool)
    {
        QString text = pool.at(Below(int(pool.size())));
        if (options_.plantSeparators && Below(4) == 0) {
            static const std::array<const char*, 4> separators = {"\t", "\r", "\n", "\r\n"};
            text.insert(Below(int(text.size()) + 1), QString::fromLatin1(separators[size_t(Below(4))]));
        }
        return text;
    }

    QString Amount(qint64 cents) { return routines::Dble2Util(double(cents) / 100.0); }

    // The average number of operations a calendar day, ending today.
    void AddOperations(Compte& compte)
    {
        const int maxPerDay = 2 * options_.averagePerDay;
        const int days = qMax(1, options_.operations / options_.averagePerDay);
        QDate day = Today().addDays(-days);
        int written = 0;
        while (written < options_.operations) {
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
        if (Below(int(natures.size()) + 1) == 0)
            ligne.nature = QStringLiteral("%1").arg(++chequeNumber_, 7, 10, QLatin1Char('0'));
        else
            ligne.nature = Text(natures);
        ligne.description = Text(descriptions);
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
        for (int i = 0; i < int(monthly.size()); ++i) {
            const bool salary = i == 3;
            const QString day = QStringLiteral("%1").arg(1 + 6 * i, 2, 10, QLatin1Char('0'));
            const QString debit = salary ? QString() : Amount(Cents(1000, 90000));
            const QString credit = salary ? Amount(Cents(150000, 350000)) : QString();
            RegistreDeTest::FieldOpAutoMois(compte).AddRowCells({QStringLiteral(" "), day, QStringLiteral("Virement"),
                                                                 Text({monthly.at(i)}), QStringLiteral("Maison"), debit,
                                                                 credit});
        }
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
        RegistreDeTest::ListeBudget(compte).clear();
        for (const QString& category : categories) {
            const qint64 monthly = Cents(5000, 80000);
            RegistreDeTest::ListeBudget(compte) << category + u'\t' + routines::Dble2File(double(monthly) / 100.0)
                                                       + u'\t' + routines::Dble2File(double(monthly * 12) / 100.0);
        }
        RegistreDeTest::NbBudget(compte) = qint32(compte.ListeBudget().size());
    }

    Options options_;
    std::mt19937 random_;
    int chequeNumber_ = 1200;
};

inline void Fill(Compte& compte, const Options& options)
{
    Generator(options).Fill(compte);
}

// The account's document as a save writes it, every line ended by LF.
inline QByteArray DocumentBytes(Compte& compte, bool keepOrder = false)
{
    const QStringList lines = DocumentWriter(compte).Lines(1, compte.ListOperation.ListCount(), keepOrder);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

} // namespace random_account
