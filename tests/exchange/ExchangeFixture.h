#pragma once

#include "exchange/ExchangeImport.h"
#include "framework/core/TextInputStream.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/ScopedDefaultLocale.h"
#include "tests/support/TestFiles.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Exchange tests run under French number settings (decimal comma) unless a
// test says otherwise, with the errors recorded instead of shown.
class ExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        routines::ResetSettings();
        Erreurs::SetReporter([this](const QString& message, QObject*) { erreurs.append(message); });
    }

    // An import's outcome as the import command takes it: a refusal is
    // told, here recorded with the errors. True when the rows were added.
    bool retient(const ExchangeImport::Outcome& outcome)
    {
        if (outcome.ending == ExchangeImport::Outcome::Ending::Refused)
            erreurs.append(outcome.reason);
        return outcome.Added();
    }

    // A register row as the register holds it: amounts given as numbers are
    // put in display form, zero as an empty cell.
    static void ligne(Compte& compte, const QString& mark, const QString& date, const QString& nature,
                      const QString& description, const QString& category, double debit, double credit, double balance)
    {
        RegistreDeTest::Liste(compte).AddRowCells({mark, date, nature, description, category,
                                                   routines::Dble2Util(debit), routines::Dble2Util(credit),
                                                   routines::Dble2Util(balance), "1"});
    }

    // Columns 0 to 8 of a register row.
    static QStringList rangee(const Compte& compte, int row)
    {
        QStringList cells;
        for (int column = 0; column <= Compte::ColRangJour; ++column)
            cells << compte.ListOperation.Cell(row, column);
        return cells;
    }

    test_support::ScopedDefaultLocale francais{QLocale(QLocale::French, QLocale::France)};
    QStringList erreurs;
    QTemporaryDir dossier;
};
