#include "tests/program/ProgramFixture.h"

#include "auto_operations/EcritOpAutosDial.h"
#include "framework/gui/ListViewDelegate.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>

using namespace test_support;

namespace program_test {
namespace {

// The main road of the program, taken as a person takes it from the start:
// the menu bar alone, Ctrl+N, three operations typed at the keyboard in the
// entry window, one pointed with a double click, Ctrl+S answered with a file
// name, Ctrl+W, Ctrl+O answered with that file, Ctrl+Q.
class ProgramRoad : public ProgramTest
{
protected:
    // The operation typed, and no error shown for it.
    void saisit(Fenetre1* fenetre, const SaisieClavier& saisie)
    {
        saisitAuClavier(fenetre, saisie);
        ASSERT_TRUE(sansErreur()) << erreurAffichee().toStdString();
    }

    // The texts the list view shows in a column, row after row, for the
    // rows it lays out in sight.
    static QStringList colonneAffichee(framework::ListView* view, int column)
    {
        QStringList texts;
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QRect cell = view->visualRect(model->index(row, column));
            if (!view->viewport()->rect().contains(cell.center()))
                continue;
            texts << model->index(row, column).data().toString();
        }
        return texts;
    }
};

TEST_F(ProgramRoad, NewAccountTypedPointedSavedClosedAndOpenedAgain)
{
    // At start only the menu bar is there.
    ASSERT_EQ(registre(), nullptr);
    QWidget* barre = capp->OwnWindow();
    ASSERT_TRUE(barre && barre->isVisible());
    active(barre);
    touche(barre, Qt::Key_N, Qt::ControlModifier);
    Fenetre1* fenetre = registre();
    ASSERT_TRUE(fenetre);
    EXPECT_EQ(fenetre->Title(), "Sans titre — Tarvelin");
    EXPECT_FALSE(barre->isVisible()) << "the register window carries the menu bar now";
    const double initial = 123456.78;

    // Chèque (1), Cpte dépôt, Virement (3), Carte (4); Dépense ordinaire (1),
    // Argent liquide, Voiture (3), Micro Informatique, Maison (5).
    saisit(fenetre, {"12", "03", "2024", "Loyer", "650", false, 3, 5});
    saisit(fenetre, {"5", "3", "2024", "Garage", "80", false, 1, 3});
    saisit(fenetre, {"05", "03", "2024", "Courses", "42,10", false, 4, 1});
    ASSERT_EQ(fenetre->account().ListOperation.ListCount(), 3);
    EXPECT_EQ(fenetre->account().numerocheque(), "0123457") << "the cheque used its number";
    auto* entree = qobject_cast<wSaisie*>(fenetre->myWsaisie.data());
    ASSERT_TRUE(entree);
    EXPECT_TRUE(entree->isVisible()) << "the entry window stays for the next operation";
    EXPECT_TRUE(entree->FieldLibelle()->Text().isEmpty());

    // The rent is pointed with a double click on its row.
    framework::ListView* liste = fenetre->ListOperationView();
    ASSERT_EQ(fenetre->account().ListOperation.Cell(2, Compte::ColDescription), "Loyer");
    QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       liste->viewport()->mapTo(fenetre, liste->CellRect(2, Compte::ColDescription).center()));
    EXPECT_EQ(fenetre->account().ListOperation.Cell(2, Compte::ColPointage), "x");
    EXPECT_EQ(routines::Util2Dble(fenetre->FieldSoldeBanqueEdit()->text()), initial - 650);
    EXPECT_TRUE(fenetre->account().bmodif);

    // Ctrl+S asks for a name, as the window has no file yet.
    const QString path = dossier.filePath("Compte courant.tvl");
    QString nomPropose;
    framework::FileDialogs::SetSaveAnswer([&](const QString&, const QString& suggested) {
        nomPropose = suggested;
        return path;
    });
    active(fenetre);
    touche(fenetre, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(nomPropose, "Sans titre.tvl");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_EQ(fenetre->Title(), "Compte courant.tvl — Tarvelin");
    framework::FileDialogs::SetSaveAnswer([](const QString&, const QString&) { return QString(); });

    // Ctrl+W closes the window and its entry window without a question.
    const QPointer<Fenetre1> ferme = fenetre;
    const QPointer<wSaisie> entreeFermee = entree;
    touche(fenetre, Qt::Key_W, Qt::ControlModifier);
    guitest::flushDeletes();
    EXPECT_TRUE(!ferme || ferme->IsClosed());
    EXPECT_TRUE(!entreeFermee || !entreeFermee->isVisible());
    ASSERT_EQ(registre(), nullptr);
    ASSERT_TRUE(barre->isVisible());

    // Ctrl+O on the menu bar opens the file again.
    framework::FileDialogs::SetOpenAnswer([&](const QString&, const QString&) { return path; });
    active(barre);
    touche(barre, Qt::Key_O, Qt::ControlModifier);
    Fenetre1* relu = registre();
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->Title(), "Compte courant.tvl — Tarvelin");
    EXPECT_EQ(lignes(relu->account()),
              // The mark "x" of the session is written as "X".
              QStringList(
                  {" |05/03/2024|0123456|Garage|Voiture|" + montant(80) + "||" + montant(initial - 80) + "|1",
                   " |05/03/2024|Carte|Courses|Dépense ordinaire|" + montant(42.1) + "||" + montant(initial - 122.1)
                       + "|2",
                   "X|12/03/2024|Virement|Loyer|Maison|" + montant(650) + "||" + montant(initial - 772.1) + "|1"}));
    EXPECT_EQ(routines::Util2Dble(relu->FieldSoldeBanqueEdit()->text()), initial - 650);
    EXPECT_EQ(routines::Util2Dble(relu->FieldSoldeInitEdit()->text()), initial);
    EXPECT_EQ(relu->account().numerocheque(), "0123457");
    EXPECT_EQ(colonneAffichee(relu->ListOperationView(), Compte::ColDescription),
              QStringList({"Garage", "Courses", "Loyer"}));
    // The dates are read whole in their column, not cut.
    framework::ListView* vue = relu->ListOperationView();
    EXPECT_LE(QFontMetrics(vue->font()).horizontalAdvance("12/03/2024") + 2 * framework::ListViewDelegate::TextMargin,
              vue->columnWidth(Compte::ColDate));
    EXPECT_FALSE(relu->account().bmodif);
    EXPECT_TRUE(sansErreur()) << erreurAffichee().toStdString();

    // Ctrl+Q: nothing to save, every window goes and the preferences are
    // written.
    active(relu);
    touche(relu, Qt::Key_Q, Qt::ControlModifier);
    guitest::flushDeletes();
    EXPECT_EQ(registre(), nullptr);
    EXPECT_FALSE(capp->OwnWindow()->isVisible());
    EXPECT_FALSE(QDir(preferences.path()).isEmpty()) << "the preferences file";
}

// A document named on the command line, written by an older version of the
// program: it opens in a window titled with its file name, and Ctrl+S writes
// it back in the current layout.
TEST_F(ProgramRoad, DocumentOfTheCommandLineOpensAndCtrlSWritesTheCurrentLayout)
{
    const QString path = dossier.filePath("Ancien compte.tvl");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARVELIN_TEST_DATA "/../register/data/samples/v290.tvl"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    capp.reset();
    guitest::destroyAllWindows();
    capp = startup::_Startup();
    capp->RaiseStartEvents({path});
    framework::Timer::Advance(2000);
    QCoreApplication::processEvents();

    Fenetre1* fenetre = registres().value(0);
    ASSERT_TRUE(fenetre);
    EXPECT_EQ(fenetre->Title(), "Ancien compte.tvl — Tarvelin");
    const int operations = fenetre->account().ListOperation.ListCount();
    EXPECT_GE(operations, 6);
    // Its automatic operations are months late: the question comes first.
    EcritOpAutosDial* question = EcritOpAutosDial::EcritOpAutosDialDe(*fenetre);
    ASSERT_TRUE(question->isVisible());
    clique(question->PushButton2());
    EXPECT_EQ(fenetre->account().ListOperation.ListCount(), operations) << "Annuler writes nothing";
    active(fenetre);
    touche(fenetre, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(fenetre->account().bmodif);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readLine(), "-300\n");
    file.close();

    touche(fenetre, Qt::Key_W, Qt::ControlModifier);
    guitest::flushDeletes();
    capp->Event_OpenDocument(path);
    Fenetre1* relu = registres().value(0);
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->account().ListOperation.ListCount(), operations);
    EXPECT_TRUE(sansErreur()) << erreurAffichee().toStdString();
}

} // namespace
} // namespace program_test
