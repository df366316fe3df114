#include "tests/program/ProgramWindows.h"

#include "register_window/FichierModifie.h"
#include "tests/support/Patience.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>

using namespace test_support;

namespace program_test {
namespace {

using Touches = QList<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

// A sheet asked for from the register as a person asks for it, the keys a
// person presses in it once it is up, and what the register shows after.
struct RouteDeFeuille
{
    const char* nom;
    // Asks for the sheet; returns when its showing ended, or at once for a
    // sheet that does not wait.
    std::function<void(Fenetre1&)> demande;
    std::function<QWidget*()> feuille;
    Touches touches;
    // True when the showing ended as Annuler ends it.
    std::function<bool(Fenetre1&)> annulee;
};

class SheetKeys : public ProgramWindowsTest
{
protected:
    void SetUp() override
    {
        ProgramWindowsTest::SetUp();
        chemin = dossier.filePath(QStringLiteral("Compte.tvl"));
    }

    // The account saved to its file, which another program then changes.
    void changeAilleurs()
    {
        framework::FileDialogs::SetSaveAnswer([this](const QString&, const QString&) { return chemin; });
        touche(fenetre, Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(WriteFile(chemin, "changé ailleurs"));
        fenetre->account().MarqueModifie();
    }

    // Shows the sheet by its road, presses the keys once it is up, and
    // waits for the showing to end.
    void parcourt(const RouteDeFeuille& route)
    {
        bool pressed = false;
        // Watched for from the sheet's own modal loop; a letter's button
        // shows itself pressed a moment before it acts.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&route, &pressed, &watch] {
            QWidget* sheet = route.feuille();
            if (!sheet || !sheet->isVisible())
                return;
            watch.stop();
            pressed = true;
            for (const auto& [key, modifiers] : route.touches)
                touche(sheet, key, modifiers);
        });
        watch.start(10);
        garde.start(Patience);
        route.demande(*fenetre);
        EXPECT_TRUE(QTest::qWaitFor([&pressed] { return pressed; }, Patience)) << "the sheet was not up";
        EXPECT_TRUE(QTest::qWaitFor([&route] { return !route.feuille() || !route.feuille()->isVisible(); }, Patience));
        garde.stop();
    }

    QTemporaryDir dossier;
    QString chemin;
};

Touches tabs(int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return Touches(count, {Qt::Key_Tab, modifiers});
}

const std::pair<Qt::Key, Qt::KeyboardModifiers> Espace{Qt::Key_Space, Qt::NoModifier};

// A row selected, then Alt+U, the delete button's letter.
void demandeSuppression(Fenetre1& f)
{
    ProgramTest::cliqueLigne(f.ListOperationView(), 1);
    touche(&f, Qt::Key_U, Qt::AltModifier);
}

// The account changed, then Ctrl+W.
void demandeFermeture(Fenetre1& f)
{
    f.account().MarqueModifie();
    touche(&f, Qt::Key_W, Qt::ControlModifier);
}

const RouteDeFeuille routes[] = {
    {"delete: Tab, Espace", demandeSuppression, [] { return partagee<Suppression>(); }, tabs(1) << Espace,
     [](Fenetre1& f) { return f.account().ListOperation.ListCount() == 3; }},
    {"delete: Shift+Tab, Espace", demandeSuppression, [] { return partagee<Suppression>(); },
     tabs(1, Qt::ShiftModifier) << Espace, [](Fenetre1& f) { return f.account().ListOperation.ListCount() == 3; }},
    {"close: Shift+Tab, Espace", demandeFermeture, [] { return partagee<SaveChanges>(); },
     tabs(1, Qt::ShiftModifier) << Espace, [](Fenetre1& f) { return !f.IsClosed() && f.isVisible(); }},
    {"close: Tab, Tab, Espace", demandeFermeture, [] { return partagee<SaveChanges>(); }, tabs(2) << Espace,
     [](Fenetre1& f) { return !f.IsClosed() && f.isVisible(); }},
    {"statistics period: 6 x Tab, Espace",
     [](Fenetre1& f) { EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::CalculStatistiques)); },
     [] { return partagee<DialStat>(); }, tabs(6) << Espace,
     [](Fenetre1&) {
         const QWidget* resultat = partagee<WStatResult>();
         return !resultat || !resultat->isVisible();
     }},
    {"statistics period: 2 x Shift+Tab, Espace",
     [](Fenetre1& f) { EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::CalculStatistiques)); },
     [] { return partagee<DialStat>(); }, tabs(2, Qt::ShiftModifier) << Espace,
     [](Fenetre1&) {
         const QWidget* resultat = partagee<WStatResult>();
         return !resultat || !resultat->isVisible();
     }},
};

// The sheets a register asks again and again: the same keys from the
// control each opens on give the same answer at every showing, here
// Annuler, whichever control the keys were left on at the last showing.
TEST_F(SheetKeys, TheSameKeysGiveTheSameAnswerAtEveryShowing)
{
    for (const RouteDeFeuille& route : routes) {
        for (int showing = 1; showing <= 4; ++showing) {
            SCOPED_TRACE(std::string(route.nom) + ", showing " + std::to_string(showing));
            parcourt(route);
            EXPECT_TRUE(route.annulee(*fenetre));
            ASSERT_FALSE(fenetre->IsClosed());
            active(fenetre);
        }
    }
}

// « Modifié en dehors »: Espace on the control the question opens on keeps
// what the other program wrote, at every showing.
TEST_F(SheetKeys, EspaceKeepsTheFileChangedElsewhereAtEveryShowing)
{
    changeAilleurs();
    const RouteDeFeuille route{"changed elsewhere: Espace",
                               [](Fenetre1& f) { touche(&f, Qt::Key_S, Qt::ControlModifier); },
                               [] { return partagee<FichierModifie>(); },
                               {Espace},
                               [this](Fenetre1&) { return ReadFile(chemin) == "changé ailleurs"; }};
    for (int showing = 1; showing <= 4; ++showing) {
        SCOPED_TRACE(showing);
        parcourt(route);
        EXPECT_TRUE(route.annulee(*fenetre));
        active(fenetre);
    }
}

} // namespace
} // namespace program_test
