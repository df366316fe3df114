#pragma once

#include "tests/program/ProgramFixture.h"

#include "app/ErreurWindow.h"
#include "app/apropos.h"
#include "auto_operations/SaisieAutoAnnee.h"
#include "auto_operations/SaisieAutoMois.h"
#include "auto_operations/WAutoAnnee.h"
#include "auto_operations/WAutoMois.h"
#include "framework/gui/PopupMenu.h"
#include "preferences/Preferences.h"
#include "preferences/TabPanel.h"
#include "register_window/DialChercher.h"
#include "register_window/SaveChanges.h"
#include "register_window/Suppression.h"
#include "statistics/DetailStat.h"
#include "statistics/DialStat.h"
#include "statistics/WBudget.h"
#include "statistics/WStatResult.h"
#include "text/ErreursTexts.h"
#include "text/MenuItems.h"

#include <QList>
#include <functional>
#include <utility>

namespace program_test {

// The program with an account of a few operations in front, from which the
// tests open every window a person can reach.
class ProgramWindowsTest : public ProgramTest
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
            fenetre->account().EcritOperation(ligne);
        }
        fenetre->account().CalcSolde();
        fenetre->account().CalcSoldeBanque();
        test_support::active(fenetre);
    }

    // Hides every window the last opening showed, the register excepted.
    void fermeLesAutres()
    {
        for (framework::Window* window : framework::Window::Stack()) {
            if (window != fenetre && window->isVisible())
                window->Hide();
        }
        test_support::active(fenetre);
    }

    Fenetre1* fenetre = nullptr;
};

template <class T>
QWidget* partagee()
{
    return framework::SharedWindow<T>::Existing();
}

// The statistics of March 2024, asked for from the register window's menu;
// null when no statistics window came.
inline WStatResult* statistiquesDeMars2024(Fenetre1& f)
{
    EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::CalculStatistiques));
    DialStat* periode = DialStat::Shared();
    const std::pair<framework::PopupMenu*, const char*> dates[] = {
        {periode->PopJourDeb(), "1"},  {periode->PopMoisDeb(), "3"}, {periode->PopAnneeDeb(), "2024"},
        {periode->PopJourFin(), "31"}, {periode->PopMoisFin(), "3"}, {periode->PopAnneeFin(), "2024"},
    };
    for (const auto& [menu, date] : dates)
        menu->SetListIndex(int(menu->Rows().indexOf(QString::fromLatin1(date))));
    test_support::clique(periode->PushButton1());
    return qobject_cast<WStatResult*>(partagee<WStatResult>());
}

// Each state of a window a test looks at, as the window shows it; a window
// that shows its controls a page at a time is handed over once per page.
using Examen = std::function<void(QWidget* window)>;

struct FenetresDuProgramme
{
    const char* nom;
    // Opens the windows from the register window, hands every page but the
    // one left shown to the examination, and returns the windows shown.
    std::function<QList<QWidget*>(Fenetre1&, const Examen&)> ouvre;
    int controlesAuMoins;
};

inline const FenetresDuProgramme fenetresDuProgramme[] = {
    {"register", [](Fenetre1& f, const Examen&) { return QList<QWidget*>{&f}; }, 8},
    {"entry",
     [](Fenetre1& f, const Examen&) {
         test_support::clique(f.Boutonsaisie());
         return QList<QWidget*>{f.myWsaisie.data()};
     },
     15},
    {"find palette",
     [](Fenetre1& f, const Examen&) {
         ProgramTest::choisit(&f, MenuItems::EditionChercher);
         return QList<QWidget*>{partagee<DialChercher>()};
     },
     2},
    {"monthly automatic operations",
     [](Fenetre1& f, const Examen&) {
         ProgramTest::choisit(&f, MenuItems::OpAutoMois);
         // Pressed without taking the keys: the list keeps those it opened with.
         WAutoMois::Existing()->Boutonsaisie()->click();
         return QList<QWidget*>{WAutoMois::Existing(), SaisieAutoMois::Existing()};
     },
     12},
    {"yearly automatic operations",
     [](Fenetre1& f, const Examen&) {
         ProgramTest::choisit(&f, MenuItems::OpAutoAnnee);
         // Pressed without taking the keys: the list keeps those it opened with.
         WAutoAnnee::Existing()->Boutonsaisie()->click();
         return QList<QWidget*>{WAutoAnnee::Existing(), SaisieAutoAnnee::Existing()};
     },
     24},
    {"preferences",
     [](Fenetre1& f, const Examen& examine) {
         ProgramTest::choisit(&f, MenuItems::OptPrefs);
         auto* preferences = framework::SharedWindow<Preferences>::Existing();
         for (int page = Preferences::PageNatures; page < Preferences::PageSonorisation; ++page) {
             preferences->TabPanel1()->SetValue(page);
             QCoreApplication::processEvents();
             examine(preferences);
         }
         preferences->TabPanel1()->SetValue(Preferences::PageSonorisation);
         QCoreApplication::processEvents();
         return QList<QWidget*>{preferences};
     },
     7},
    {"statistics period",
     [](Fenetre1& f, const Examen&) {
         EXPECT_TRUE(ProgramTest::choisit(&f, MenuItems::CalculStatistiques));
         return QList<QWidget*>{partagee<DialStat>()};
     },
     8},
    {"statistics and a category's detail",
     [](Fenetre1& f, const Examen&) {
         WStatResult* resultat = statistiquesDeMars2024(f);
         if (!resultat)
             return QList<QWidget*>{nullptr};
         ProgramTest::cliqueLigne(resultat->ListResultatView(), 2);
         test_support::clique(resultat->BtnDetail());
         return QList<QWidget*>{resultat, partagee<DetailStat>()};
     },
     3},
    {"budget",
     [](Fenetre1& f, const Examen&) {
         ProgramTest::choisit(&f, MenuItems::CalculBudget);
         return QList<QWidget*>{partagee<WBudget>()};
     },
     4},
    {"about",
     [](Fenetre1& f, const Examen&) {
         ProgramTest::choisit(&f, MenuItems::AProposTarvelin);
         return QList<QWidget*>{partagee<apropos>()};
     },
     0},
    {"confirmation sheets",
     [](Fenetre1& f, const Examen& examine) {
         // Shown without waiting for an answer, one after the other.
         SaveChanges::Shared()->ShowWithin(&f);
         QCoreApplication::processEvents();
         examine(SaveChanges::Shared());
         SaveChanges::Shared()->Hide();
         Suppression::Shared()->ShowWithin(&f);
         QCoreApplication::processEvents();
         return QList<QWidget*>{Suppression::Shared()};
     },
     2},
    {"error",
     [](Fenetre1& f, const Examen&) {
         Erreurs::ErreurStr(Erreurs::erreur09(), &f);
         QCoreApplication::processEvents();
         return QList<QWidget*>{partagee<ErreurWindow>()};
     },
     1},
};

} // namespace program_test
