#include "tests/program/ProgramFixture.h"

#include "auto_operations/EcritOpAutosDial.h"
#include "tests/support/ListColumn.h"
#include "tests/support/Patience.h"
#include "tests/support/RegistreDeTest.h"

using namespace test_support;

namespace program_test {
namespace {

// An account with a monthly rent and a yearly insurance in January, its
// automatic operations written up to a given month, opened as the command
// line opens it on a given day; then the entry window's month button
// reached by keys alone: Alt+S, "Aujourd'hui", Tab to the button, Entrée.
class MonthButtonRoad : public ProgramTest
{
protected:
    Fenetre1* ouvreLe(const QDate& today, qint32 dernierMoisEcrit, const QString& moisSaisi)
    {
        const QString document = dossier.filePath("Compte courant.tvl");
        Compte compte;
        RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(1500);
        RegistreDeTest::numerocheque(compte) = QStringLiteral("0004512");
        RegistreDeTest::gDateAuto(compte) = dernierMoisEcrit;
        RegistreDeTest::joursaisie(compte) = QStringLiteral("28");
        RegistreDeTest::moissaisie(compte) = moisSaisi;
        RegistreDeTest::anneesaisie(compte) = QString::number(dernierMoisEcrit / 100);
        RegistreDeTest::TriListOperation(compte) = 1;
        RegistreDeTest::FieldOpAutoMois(compte).AddRowCells(
            {" ", "05", "Virement", "Loyer Rue des Tanneurs", "Logement", "650,00", "", ""});
        RegistreDeTest::FieldOpAutoAnnee(compte).AddRowCells(
            {"", "12", "Prélèvement", "Assurance habitation", "Logement", "509,99", "", "", "01"});
        RegistreDeTest::myFile(compte) = document;
        EXPECT_TRUE(compte.Enregistre(false));
        framework::Clock::SetTodaySource([today] { return today; });
        capp->Event_OpenDocument(document);
        return registres().value(0);
    }

    // "Saisie" by its letter, then "Aujourd'hui" by its letter.
    wSaisie* saisieDuJour(Fenetre1* fenetre)
    {
        active(fenetre);
        // A button pressed by its letter shows itself pressed a moment first.
        touche(fenetre, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([fenetre] { return fenetre->myWsaisie && fenetre->myWsaisie->isVisible(); },
                                    test_support::Patience));
        auto* saisie = qobject_cast<wSaisie*>(fenetre->myWsaisie.data());
        if (!saisie)
            return nullptr;
        active(saisie);
        saisie->FieldJour()->setText(QString());
        touche(saisie, Qt::Key_U, Qt::AltModifier);
        const QString today = QString::number(framework::Clock::Today().day());
        EXPECT_TRUE(
            QTest::qWaitFor([saisie, today] { return saisie->FieldJour()->text() == today; }, test_support::Patience));
        return saisie;
    }

    // Tab until the month button holds the keys, or "OK" past it; then
    // Entrée. Whether the button was reached.
    static bool boutonDuMoisAuClavier(wSaisie* saisie)
    {
        bool reached = false;
        for (int press = 0; press < 20 && !reached && !saisie->BouttonOK()->hasFocus(); ++press) {
            touche(saisie, Qt::Key_Tab);
            reached = saisie->EcritOpMens()->hasFocus();
        }
        touche(saisie, Qt::Key_Return);
        return reached;
    }

    static QStringList dates(Fenetre1* fenetre, const QString& description)
    {
        QStringList found;
        const framework::ListBoxModel& list = fenetre->account().ListOperation;
        for (int row = 0; row < list.ListCount(); ++row) {
            if (list.Cell(row, Compte::ColDescription) == description)
                found << list.Cell(row, Compte::ColDate);
        }
        return found;
    }
};

// March written by the silent catch-up at opening: "Aujourd'hui" shows
// March, and the button is out of reach. April typed instead is due: the
// same road writes it once, and once only.
TEST_F(MonthButtonRoad, AMonthWrittenIsNotWrittenAgainByKeys)
{
    Fenetre1* fenetre = ouvreLe(QDate(2024, 3, 7), 202402, QStringLiteral("2"));
    ASSERT_TRUE(fenetre);
    ASSERT_EQ(dates(fenetre, "Loyer Rue des Tanneurs"), QStringList{"05/03/2024"});
    wSaisie* saisie = saisieDuJour(fenetre);
    ASSERT_TRUE(saisie);
    ASSERT_EQ(saisie->FieldMois()->text(), "3");
    EXPECT_FALSE(saisie->EcritOpMens()->isEnabled());
    EXPECT_FALSE(boutonDuMoisAuClavier(saisie));
    EXPECT_EQ(dates(fenetre, "Loyer Rue des Tanneurs"), QStringList{"05/03/2024"});
    EXPECT_EQ(fenetre->account().gDateAuto(), 202403);

    // Whatever the error sheet of "OK" left, the entry window is opened again.
    for (framework::Window* window : framework::Window::Stack()) {
        if (window->WindowKind() == framework::Window::Kind::Sheet)
            window->Hide();
    }
    saisie = saisieDuJour(fenetre);
    ASSERT_TRUE(saisie);
    touche(saisie, Qt::Key_M, Qt::AltModifier);
    tape(saisie, "4");
    ASSERT_EQ(saisie->FieldMois()->text(), "4");
    EXPECT_TRUE(saisie->EcritOpMens()->isEnabled()) << "April typed is due";
    EXPECT_TRUE(boutonDuMoisAuClavier(saisie));
    EXPECT_EQ(dates(fenetre, "Loyer Rue des Tanneurs"), QStringList({"05/03/2024", "05/04/2024"}));
    EXPECT_EQ(fenetre->account().gDateAuto(), 202404);
    EXPECT_FALSE(saisie->EcritOpMens()->isEnabled());
    touche(saisie, Qt::Key_M, Qt::AltModifier);
    EXPECT_FALSE(boutonDuMoisAuClavier(saisie));
    EXPECT_EQ(dates(fenetre, "Loyer Rue des Tanneurs"), QStringList({"05/03/2024", "05/04/2024"}));
}

// Last written in November, opened on 3 January: OK to the question writes
// December and January; "Aujourd'hui" then shows January, written already.
TEST_F(MonthButtonRoad, TheMonthOfACatchUpIsNotWrittenAgainByKeys)
{
    Fenetre1* fenetre = ouvreLe(QDate(2024, 1, 3), 202311, QStringLiteral("11"));
    ASSERT_TRUE(fenetre);
    EcritOpAutosDial* question = EcritOpAutosDial::EcritOpAutosDialDe(*fenetre);
    ASSERT_TRUE(question && question->isVisible());
    active(question);
    touche(question, Qt::Key_Return);
    ASSERT_FALSE(question->isVisible());
    ASSERT_EQ(dates(fenetre, "Loyer Rue des Tanneurs"), QStringList({"05/12/2023", "05/01/2024"}));
    ASSERT_EQ(dates(fenetre, "Assurance habitation"), QStringList{"12/01/2024"});
    const QString balance = fenetre->account().ListOperation.Cell(2, Compte::ColSolde);

    wSaisie* saisie = saisieDuJour(fenetre);
    ASSERT_TRUE(saisie);
    ASSERT_EQ(saisie->FieldMois()->text(), "1");
    EXPECT_FALSE(saisie->EcritOpMens()->isEnabled());
    EXPECT_FALSE(boutonDuMoisAuClavier(saisie));
    EXPECT_EQ(dates(fenetre, "Loyer Rue des Tanneurs"), QStringList({"05/12/2023", "05/01/2024"}));
    EXPECT_EQ(dates(fenetre, "Assurance habitation"), QStringList{"12/01/2024"});
    EXPECT_EQ(fenetre->account().ListOperation.Cell(2, Compte::ColSolde), balance);
    EXPECT_EQ(fenetre->account().gDateAuto(), 202401);
}

} // namespace
} // namespace program_test
