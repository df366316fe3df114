#include "tests/program/ProgramFixture.h"

#include "auto_operations/SaisieAutoAnnee.h"
#include "auto_operations/SaisieAutoMois.h"
#include "auto_operations/WAutoAnnee.h"
#include "auto_operations/WAutoMois.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/UpDownArrows.h"
#include "preferences/Preferences.h"
#include "preferences/TabPanel.h"
#include "register_window/DialChercher.h"
#include "statistics/DialStat.h"
#include "statistics/WBudget.h"
#include "text/MenuItems.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

using namespace test_support;

namespace program_test {
namespace {

// The program with an account of a few operations in front.
class AccessibleNames : public ProgramTest
{
public:
    void SetUp() override
    {
        ProgramTest::SetUp();
        capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::FileNew));
        fenetre = registre();
        ASSERT_TRUE(fenetre);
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
            fenetre->EcritOperation(ligne);
        }
        fenetre->CalcSolde();
        fenetre->CalcSoldeBanque();
        active(fenetre);
    }

    Fenetre1* fenetre = nullptr;
};

// A control the keyboard reaches, not a part of another control (a list's
// header, a menu's own field, the tab bar's scroll arrows).
bool estControle(QWidget* widget, QWidget* window)
{
    const bool controle = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)
                          || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                          || qobject_cast<QAbstractItemView*>(widget);
    if (!controle || widget->window() != window || !widget->isVisibleTo(window))
        return false;
    for (QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(parent) || qobject_cast<QComboBox*>(parent)
            || qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QTabBar*>(parent)
            || qobject_cast<QMenuBar*>(parent))
            return false;
    }
    return true;
}

// What a screen reader says for the control: its accessible name, or a
// button's own caption.
QString nomDit(QWidget* control)
{
    QString name = control->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && name.isEmpty())
        name = button->text().remove(u'&');
    return name.trimmed();
}

// "Window: class at x,y" for every control of the window said as "texte".
QStringList sansNom(QWidget* window)
{
    QStringList missing;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (estControle(control, window) && nomDit(control).isEmpty()) {
            const QPoint at = control->mapTo(window, QPoint());
            missing << QStringLiteral("%1: %2 at %3,%4")
                           .arg(window->windowTitle(), QString::fromLatin1(control->metaObject()->className()))
                           .arg(at.x())
                           .arg(at.y());
        }
    }
    return missing;
}

struct Fenetres
{
    const char* nom;
    // Opens the windows from the register window; the windows to check.
    std::function<QList<QWidget*>(Fenetre1&)> ouvre;
    int controlesAuMoins;
};

template <class T>
QWidget* partagee()
{
    return framework::SharedWindow<T>::Existing();
}

const Fenetres fenetres[] = {
    {"register", [](Fenetre1& f) { return QList<QWidget*>{&f}; }, 8},
    {"entry",
     [](Fenetre1& f) {
         clique(f.Boutonsaisie());
         return QList<QWidget*>{f.myWsaisie.data()};
     },
     15},
    {"find palette",
     [](Fenetre1& f) {
         ProgramTest::choisit(&f, MenuItems::EditionChercher);
         return QList<QWidget*>{partagee<DialChercher>()};
     },
     2},
    {"monthly automatic operations",
     [](Fenetre1& f) {
         ProgramTest::choisit(&f, MenuItems::OpAutoMois);
         clique(WAutoMois::Existing()->Boutonsaisie());
         return QList<QWidget*>{WAutoMois::Existing(), SaisieAutoMois::Existing()};
     },
     12},
    {"yearly automatic operations",
     [](Fenetre1& f) {
         ProgramTest::choisit(&f, MenuItems::OpAutoAnnee);
         clique(WAutoAnnee::Existing()->Boutonsaisie());
         return QList<QWidget*>{WAutoAnnee::Existing(), SaisieAutoAnnee::Existing()};
     },
     24},
    {"preferences",
     [](Fenetre1& f) {
         ProgramTest::choisit(&f, MenuItems::OptPrefs);
         auto* preferences = framework::SharedWindow<Preferences>::Existing();
         // Each page shows its own controls: all but the last are checked here.
         for (int page = Preferences::PageNatures; page < Preferences::PageSonorisation; ++page) {
             preferences->TabPanel1()->SetValue(page);
             EXPECT_EQ(sansNom(preferences), QStringList()) << page;
         }
         preferences->TabPanel1()->SetValue(Preferences::PageSonorisation);
         return QList<QWidget*>{preferences};
     },
     7},
    {"statistics period",
     [](Fenetre1& f) {
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::CalculStatistiques));
         return QList<QWidget*>{partagee<DialStat>()};
     },
     8},
    {"budget",
     [](Fenetre1& f) {
         ProgramTest::choisit(&f, MenuItems::CalculBudget);
         return QList<QWidget*>{partagee<WBudget>()};
     },
     4},
};

// Screen readers say a name for every field, menu, arrow, box and list, as
// its label reads, instead of "texte".
TEST_F(AccessibleNames, EveryControlOfEveryWindowIsNamed)
{
    for (const Fenetres& each : fenetres) {
        SCOPED_TRACE(each.nom);
        const QList<QWidget*> windows = each.ouvre(*fenetre);
        int controles = 0;
        for (QWidget* window : windows) {
            ASSERT_NE(window, nullptr);
            for (QWidget* control : window->findChildren<QWidget*>())
                controles += estControle(control, window) ? 1 : 0;
            EXPECT_EQ(sansNom(window), QStringList());
        }
        EXPECT_GE(controles, each.controlesAuMoins) << "the windows were built";
        for (framework::Window* window : framework::Window::Stack()) {
            if (window != fenetre && window->isVisible())
                window->Hide();
        }
        active(fenetre);
    }
}

// The arrows say where they step, the fields what they hold.
TEST_F(AccessibleNames, TheEntryWindowNamesItsControlsAsItsLabelsRead)
{
    clique(fenetre->Boutonsaisie());
    auto* saisie = qobject_cast<wSaisie*>(fenetre->myWsaisie.data());
    ASSERT_NE(saisie, nullptr);
    const std::pair<QWidget*, const char*> attendus[] = {
        {saisie->FieldJour(), "Jour"},
        {saisie->FieldMois(), "Mois"},
        {saisie->FieldAnnee(), "Année"},
        {saisie->FieldLibelle(), "Description"},
        {saisie->FieldCheque(), "N° chèque"},
        {saisie->FieldDebit(), "Débit"},
        {saisie->FieldCredit(), "Crédit"},
        {saisie->MenuType(), "Nature"},
        {saisie->MenuCategorie(), "Catégorie"},
        {saisie->MenuLibelle(), "Libellé"},
        {saisie->ArrowsJour()->UpButton(), "Jour suivant"},
        {saisie->ArrowsJour()->DownButton(), "Jour précédent"},
        {saisie->ArrowsMois()->UpButton(), "Mois suivant"},
        {saisie->ArrowsMois()->DownButton(), "Mois précédent"},
        {saisie->ArrowsAnnee()->UpButton(), "Année suivante"},
        {saisie->ArrowsAnnee()->DownButton(), "Année précédente"},
        {fenetre->FieldSoldeBanqueEdit(), "Solde banque"},
    };
    for (const auto& [control, name] : attendus)
        EXPECT_EQ(control->accessibleName(), QString::fromUtf8(name));
}

} // namespace
} // namespace program_test
