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
