/*
 * Drives sheets of a register window with keys faked on the X server, four showings in a row per
 * case, and checks that each answer cancels. The fixture opens a new register window with three
 * operations and gives it the keys. parcourt sends the keys that ask for the sheet, waits from a
 * timer until the sheet is the focus window, sends the answer keys, then waits for the sheet to
 * go. Each case finds its sheet through partagee and judges the outcome with a predicate on the
 * register window.
 */
#include "tests/windowing/ServerKeys.h"
#include "tests/windowing/WindowManagerFixture.h"

#include "framework/gui/SharedWindow.h"
#include "register_window/FichierModifie.h"
#include "register_window/OuvertureComptes.h"
#include "register_window/SaveChanges.h"
#include "register_window/Suppression.h"
#include "statistics/DialStat.h"
#include "statistics/WStatResult.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/TestFiles.h"
#include "text/MenuItems.h"

#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

using namespace test_support;

namespace windowing_test {
namespace {

// These keysyms are looked up in the server's keyboard mapping; frappeSurLeServeur presses a chord
// of them in list order and releases it in reverse.
constexpr xcb_keysym_t ToucheAlt = 0xffe9;
constexpr xcb_keysym_t ToucheControle = 0xffe3;
constexpr xcb_keysym_t ToucheMajuscule = 0xffe1;
constexpr xcb_keysym_t ToucheTabulation = 0xff09;
constexpr xcb_keysym_t ToucheEspacement = 0x0020;
constexpr xcb_keysym_t ToucheS = 0x0073;
constexpr xcb_keysym_t ToucheU = 0x0075;
constexpr xcb_keysym_t ToucheW = 0x0077;

using Accords = QList<QList<xcb_keysym_t>>;

// A sheet asked for by the server's keys, the keys pressed in it once it
// holds them, and what the register shows after.
struct FeuilleAuClavier
{
    const char* nom;
    // Runs on the register window just before the request keys, either to give the sheet something
    // to act on or to open the sheet itself.
    std::function<void(Fenetre1&)> prepare;
    // This list may be empty: frappeSurLeServeur then presses nothing and returns true, so prepare
    // must open the sheet.
    QList<xcb_keysym_t> demande;
    std::function<QWidget*()> feuille;
    // Each inner list is one chord, fully released before the next chord is pressed.
    Accords touches;
    // True when the register shows that the sheet was cancelled; it is checked after the sheet
    // closed.
    std::function<bool(Fenetre1&)> annulee;
};

template <class Feuille>
QWidget* partagee()
{
    // Callers treat a null result as no sheet.
    return framework::SharedWindow<Feuille>::Existing();
}

class ReshownSheetKeys : public UnderWindowManager
{
protected:
    void SetUp() override
    {
        UnderWindowManager::SetUp();
        compte = OuvertureComptes::NewDoc();
        ASSERT_TRUE(montree(compte));
        // Three lines are written, so a cancelled Suppression leaves exactly three and troisLignes
        // holds.
        for (const char* jour : {"01", "02", "04"}) {
            oLigne ligne;
            ligne.jour = QString::fromLatin1(jour);
            ligne.mois = QStringLiteral("03");
            ligne.annee = QStringLiteral("2024");
            ligne.pointage = QStringLiteral(" ");
            ligne.nature = QStringLiteral("Carte");
            ligne.description = QStringLiteral("Essence");
            ligne.code = QStringLiteral("Voiture");
            ligne.debit = montant(60);
            compte->account().EcritOperation(ligne);
        }
        // The balances are recomputed because the lines were written straight into the account.
        compte->account().CalcSolde();
        compte->account().CalcSoldeBanque();
        active(compte);
    }

    void TearDown() override
    {
        fermeSansQuestion(compte);
        UnderWindowManager::TearDown();
    }

    // Asks for the sheet with the server's keys and, once the window
    // manager gave it the keys, presses the keys in it, from the sheet's
    // own modal loop when it has one; true when it was done.
    bool parcourt(const FeuilleAuClavier& cas)
    {
        bool pressed = false;
        // A timer is used rather than a wait here, because a sheet with its own modal loop would
        // block in it; the timer's slot still runs inside that loop.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&cas, &pressed, &watch] {
            QWidget* sheet = cas.feuille();
            // Nothing is sent until the window manager has made the sheet the focus window, since
            // keys the server sends earlier go to another window.
            if (!sheet || !sheet->isVisible() || QGuiApplication::focusWindow() != sheet->windowHandle())
                return;
            // The timer is stopped before pressing, so later ticks never send the chords a second
            // time.
            watch.stop();
            pressed = true;
            for (const QList<xcb_keysym_t>& chord : cas.touches) {
                if (!frappeSurLeServeur(chord))
                    ADD_FAILURE() << "the X server lacks a key";
            }
        });
        watch.start(10);
        garde.start(Patience);
        // If the server lacks a request key, this returns at once; the timer is destroyed with
        // this frame.
        if (!frappeSurLeServeur(cas.demande))
            return false;
        const bool ended = arrive(
            [&cas, &pressed] {
                QWidget* sheet = cas.feuille();
                // Requiring pressed keeps a sheet that has not shown yet from counting as already
                // gone.
                return pressed && (!sheet || !sheet->isVisible());
            },
            Patience);
        garde.stop();
        return ended;
    }

    QPointer<Fenetre1> compte;
};

const QList<xcb_keysym_t> AltU{ToucheAlt, ToucheU};
const QList<xcb_keysym_t> Tab{ToucheTabulation};
const QList<xcb_keysym_t> MajTab{ToucheMajuscule, ToucheTabulation};
const QList<xcb_keysym_t> Espace{ToucheEspacement};

void selectionneUneLigne(Fenetre1& f)
{
    program_test::ProgramTest::cliqueLigne(f.ListOperationView(), 1);
}

bool troisLignes(Fenetre1& f)
{
    return f.account().ListOperation.ListCount() == 3;
}

// The keys of a person who learnt where each sheet opens: at every showing
// they answer Annuler, whatever control the last showing left the keys on.
TEST_F(ReshownSheetKeys, TheServersKeysAnswerTheSameAtEveryShowing)
{
    const FeuilleAuClavier cas[] = {
        {"delete: Alt+U, Tab, Espace",
         selectionneUneLigne,
         AltU,
         [] { return partagee<Suppression>(); },
         {Tab, Espace},
         troisLignes},
        {"delete: Alt+U, Shift+Tab, Espace",
         selectionneUneLigne,
         AltU,
         [] { return partagee<Suppression>(); },
         {MajTab, Espace},
         troisLignes},
        {"close: Ctrl+W, Shift+Tab, Espace",
         [](Fenetre1& f) { f.account().MarqueModifie(); },
         {ToucheControle, ToucheW},
         [] { return partagee<SaveChanges>(); },
         {MajTab, Espace},
         [](Fenetre1& f) { return !f.IsClosed() && f.isVisible(); }},
        {"statistics period: 6 x Tab, Espace",
         [](Fenetre1& f) { EXPECT_TRUE(program_test::ProgramTest::choisit(&f, MenuItems::CalculStatistiques)); },
         {},
         [] { return partagee<DialStat>(); },
         {Tab, Tab, Tab, Tab, Tab, Tab, Espace},
         [](Fenetre1&) {
             const QWidget* resultat = partagee<WStatResult>();
             return !resultat || !resultat->isVisible();
         }},
    };
    for (const FeuilleAuClavier& each : cas) {
        // Four showings, so that each later one starts from whatever control the previous answer
        // left the keys on.
        for (int showing = 1; showing <= 4; ++showing) {
            SCOPED_TRACE(std::string(each.nom) + ", showing " + std::to_string(showing));
            ASSERT_TRUE(compte);
            active(compte);
            // The server's keys go where the server sends them, which
            // follows the window manager's hand-over a moment later.
            ASSERT_TRUE(arrive([this] { return fenetreDesTouchesSurLeServeur() == compte->winId(); }, Patience));
            each.prepare(*compte);
            ASSERT_TRUE(parcourt(each)) << "the sheet did not come and go";
            // The QPointer becomes null if the register window was deleted, which a cancelled
            // answer must not cause.
            ASSERT_TRUE(compte);
            EXPECT_TRUE(each.annulee(*compte));
        }
    }
}

} // namespace
} // namespace windowing_test
