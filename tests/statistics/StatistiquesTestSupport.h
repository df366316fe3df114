/*
 * Helpers that fill a Compte from plain operation records, set the six global strings that bound
 * the statistics period, and read a list row back as strings, plus a fixture that puts the global
 * settings into a known French state before each test. Tests call remplit to write operations and
 * recompute the balance, then periode to pick the window, before running statistics. Errors go to
 * the fixture's erreurs list instead of being shown.
 */
#pragma once

#include "register/Compte.h"
#include "settings/Settings.h"
#include "tests/support/KnownSettings.h"
#include "tests/support/ListColumn.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RegisterRows.h"
#include "tests/support/ScopedDefaultLocale.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"
#include "text/ErreursTexts.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>

// One operation of a test register: amounts as numbers, 0 for none.
struct Operation
{
    const char* date; // "dd/mm/yyyy"
    const char* categorie;
    double debit = 0;
    double credit = 0;
    const char* description = "";
    const char* pointage = " ";
};

namespace statistiques_test {

inline void ajoute(Compte& compte, const Operation& operation)
{
    // The payment mode is always "CB", and the amounts pass through Dble2Util, the same formatting
    // the tests compare displayed amounts against.
    test_support::ecritOperation(compte, QString::fromLatin1(operation.date), QString::fromLatin1(operation.pointage),
                                 QStringLiteral("CB"), QString::fromUtf8(operation.description),
                                 QString::fromUtf8(operation.categorie), routines::Dble2Util(operation.debit),
                                 routines::Dble2Util(operation.credit));
}

inline void remplit(Compte& compte, std::initializer_list<Operation> operations)
{
    for (const Operation& operation : operations)
        ajoute(compte, operation);
    // CalcSolde runs once after every row is written, so the balance covers the whole list; rows
    // added later with ajoute need another call.
    compte.CalcSolde();
}

using test_support::known_settings::categories;

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): two dates as the window's six fields hold them
inline void periode(const char* jourDebut, const char* moisDebut, const char* anneeDebut, const char* jourFin,
                    const char* moisFin, const char* anneeFin)
{
    // Stored as the window's text fields hold them, unchecked: periode("1", "1", "2024", "31",
    // "1", "2024") selects January 2024.
    routines::StatJourDebut = QString::fromLatin1(jourDebut);
    routines::StatMoisDebut = QString::fromLatin1(moisDebut);
    routines::statAnneeDebut = QString::fromLatin1(anneeDebut);
    routines::StatJourFin = QString::fromLatin1(jourFin);
    routines::statMoisFin = QString::fromLatin1(moisFin);
    routines::statAnneeFin = QString::fromLatin1(anneeFin);
}

inline QStringList ligne(const framework::ListBoxModel& liste, int row)
{
    QStringList cells;
    for (int column = 0; column < liste.ColumnCount(); ++column)
        cells << liste.Cell(row, column);
    return cells;
}

// Amounts as the display form writes them under the French settings.
inline QString montant(double value)
{
    return routines::Dble2Util(value);
}

} // namespace statistiques_test

// French number settings, white row colours, the categories Alimentation, Loisirs, Logement,
// errors recorded instead of shown.
class StatistiquesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset first, so that the choices below override whatever an earlier test left in the
        // global settings.
        routines::ResetSettings();
        test_support::known_settings::couleursBlanches();
        statistiques_test::categories(
            {QStringLiteral("Alimentation"), QStringLiteral("Loisirs"), QStringLiteral("Logement")});
        // The reporter appends each message in order, so a test can compare the exact sequence of
        // errors it caused.
        Erreurs::SetReporter([this](const QString& message, QObject*) { erreurs << message; });
    }

    QStringList erreurs;
    // The fixture holds the default locale at French (France) through a ScopedDefaultLocale
    // member.
    test_support::ScopedDefaultLocale locale{QLocale(QLocale::French, QLocale::France)};
};
