#include "register/Compte.h"
#include "register/oLigne.h"

#include <gtest/gtest.h>

// What a register holds before a new account is set up or a document is
// read into it: the reader and the writer rely on these values.
TEST(Compte, ANewAccountStartsWithItsCreationValues)
{
    const Compte compte;
    EXPECT_TRUE(compte.myFile().isEmpty());
    EXPECT_FALSE(compte.bmodif);
    EXPECT_EQ(compte.TriListOperation(), 0);
    EXPECT_EQ(compte.gDateAuto(), 0);
    for (const QString* text :
         {&compte.numerocheque(), &compte.joursaisie(), &compte.moissaisie(), &compte.anneesaisie()})
        EXPECT_TRUE(text->isEmpty());
    EXPECT_EQ(compte.NbBudget(), 0);
    EXPECT_EQ(compte.ListeBudget(), QStringList(6)) << "six empty budget entries, none in use";
    EXPECT_TRUE(compte.Descriptions().Texts().isEmpty());
    EXPECT_EQ(compte.SaisieLeft(), 100);
    EXPECT_EQ(compte.SaisieTop(), 100);
    EXPECT_EQ(compte.NumOpEdit(), -1);
    EXPECT_EQ(compte.SaisieAutoMensLeft(), 50);
    EXPECT_EQ(compte.SaisieAutoMensTop(), 50);
    EXPECT_EQ(compte.ListOperation.ListCount(), 0);
    EXPECT_EQ(compte.FieldOpAutoMois().ListCount(), 0);
    EXPECT_EQ(compte.FieldOpAutoAnnee().ListCount(), 0);
    EXPECT_EQ(compte.ListOperation.ColumnWidths(), "2%,10%,8%,1*,10%,10%,10%,10%,0");

    const oLigne ligne;
    for (const QString* field : {&ligne.jour, &ligne.mois, &ligne.annee, &ligne.pointage, &ligne.nature,
                                 &ligne.description, &ligne.code, &ligne.debit, &ligne.credit, &ligne.solde})
        EXPECT_TRUE(field->isEmpty());
}

// An initial balance the user confirms is an edit that a close must not lose.
TEST(Compte, AConfirmedInitialBalanceIsAChangeOfTheDocument)
{
    Compte compte;
    compte.ChangeSoldeInit(QStringLiteral("1600,00"));
    EXPECT_EQ(compte.FieldSoldeInit(), QStringLiteral("1600,00"));
    EXPECT_TRUE(compte.bmodif);
}

// The list window writes a store back whole after every change, and also on
// closing or rebinding. Saved while that list was open, the account must
// learn of the next edit, or its window would close without asking and lose
// it; a write-back that changes nothing leaves a saved account saved.
TEST(Compte, AnAutomaticOperationStoreChangedMarksTheAccountOnlyWhenItsRowsDiffer)
{
    using Kind = Compte::AutomaticOperations;
    for (const Kind kind : {Kind::Monthly, Kind::Yearly}) {
        Compte compte;
        const QList<QStringList> rows{{QStringLiteral(" "), QStringLiteral("05"), QStringLiteral("CB")},
                                      {QStringLiteral("X"), QStringLiteral("12")}};
        compte.ReplaceAutomaticOperations(kind, rows);
        EXPECT_TRUE(compte.bmodif);
        compte.OublieModifications();

        compte.ReplaceAutomaticOperations(kind, rows);
        EXPECT_FALSE(compte.bmodif) << "the same rows again";

        QList<QStringList> changed = rows;
        changed[1][1] = QStringLiteral("13");
        compte.ReplaceAutomaticOperations(kind, changed);
        EXPECT_TRUE(compte.bmodif) << "a cell changed";
        EXPECT_EQ(compte.Store(kind).Cell(1, 1), QStringLiteral("13"));
        compte.OublieModifications();

        compte.RemoveAutomaticOperation(kind, 0);
        EXPECT_TRUE(compte.bmodif) << "a row taken away";
        EXPECT_EQ(compte.Store(kind).ListCount(), 1);
    }
}
