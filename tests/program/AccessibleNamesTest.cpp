#include "tests/program/ProgramWindows.h"

#include "auto_operations/EcritOpAutosDial.h"
#include "framework/gui/LongWorkProgress.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/UpDownArrows.h"
#include "register_window/FichierModifie.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

using namespace test_support;

namespace program_test {
namespace {

using AccessibleNames = ProgramWindowsTest;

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

// Screen readers say a name for every field, menu, arrow, box and list, as
// its label reads, instead of "texte".
TEST_F(AccessibleNames, EveryControlOfEveryWindowIsNamed)
{
    for (const FenetresDuProgramme& each : fenetresDuProgramme) {
        SCOPED_TRACE(each.nom);
        const QList<QWidget*> windows = each.ouvre(*fenetre,
                                                   [](QWidget* window) { EXPECT_EQ(sansNom(window), QStringList()); });
        int controles = 0;
        for (QWidget* window : windows) {
            ASSERT_NE(window, nullptr);
            for (QWidget* control : window->findChildren<QWidget*>())
                controles += estControle(control, window) ? 1 : 0;
            EXPECT_EQ(sansNom(window), QStringList());
        }
        EXPECT_GE(controles, each.controlesAuMoins) << "the windows were built";
        fermeLesAutres();
    }
}

// What QAccessible hands a screen reader for the control: its name and its
// value.
std::pair<QString, QString> ditPar(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return {};
    return {accessible->text(QAccessible::Name), accessible->text(QAccessible::Value)};
}

// "class "name"" for every control of the window whose name is its value or
// its current row's text instead of its label, and for every name that
// several of its controls share.
QStringList nomsQuiSontDesValeurs(QWidget* window)
{
    QStringList faults;
    QHash<QString, int> uses;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!estControle(control, window))
            continue;
        const auto [name, value] = ditPar(control);
        const QString what = QString::fromLatin1(control->metaObject()->className())
                             + QStringLiteral(" \"%1\"").arg(name);
        // A list's name stands for every text of it, its value among them.
        const bool holdsAValue = !qobject_cast<QAbstractItemView*>(control);
        auto* popup = qobject_cast<QComboBox*>(control);
        if (name.isEmpty() || (holdsAValue && !value.isEmpty() && name == value)
            || (popup && name == popup->currentText()))
            faults << what + QStringLiteral(" (value \"%1\")").arg(value);
        if (popup && value != popup->currentText())
            faults << what + QStringLiteral(" says \"%1\" for its row \"%2\"").arg(value, popup->currentText());
        if (!name.isEmpty())
            ++uses[name];
    }
    for (auto use = uses.cbegin(); use != uses.cend(); ++use) {
        if (use.value() > 1)
            faults << QStringLiteral("%1 controls named \"%2\"").arg(use.value()).arg(use.key());
    }
    return faults;
}

// A screen reader says a control's label, then its value: the sound menus
// are not all "Aucun", nor the period's menus "1" and "2024", and the
// automatic entries' nature menu is "Nature" as in the entry window.
TEST_F(AccessibleNames, NoControlIsNamedByItsValue)
{
    int popups = 0;
    const auto examine = [&popups](QWidget* window) {
        for (auto* popup : window->findChildren<QComboBox*>())
            popups += estControle(popup, window) && !popup->currentText().isEmpty() ? 1 : 0;
        EXPECT_EQ(nomsQuiSontDesValeurs(window), QStringList()) << window->windowTitle().toStdString();
    };
    for (const FenetresDuProgramme& each : fenetresDuProgramme) {
        SCOPED_TRACE(each.nom);
        for (QWidget* window : each.ouvre(*fenetre, examine)) {
            ASSERT_NE(window, nullptr);
            examine(window);
        }
        fermeLesAutres();
    }
    EXPECT_GE(popups, 6 + 6 + 1) << "the menus showed a row";
}

// What a screen reader announces as the window comes: its kind and its name.
struct Annonce
{
    QAccessible::Role role = QAccessible::NoRole;
    QString nom;
};

Annonce annonceDe(QWidget* window)
{
    QAccessibleInterface* accessible = window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    if (!accessible)
        return {};
    return {accessible->role(), accessible->text(QAccessible::Name)};
}

struct FenetreAnnoncee
{
    const char* quoi;
    // Shows the window and tells how it is announced while shown.
    std::function<Annonce(Fenetre1&)> annonce;
    QAccessible::Role role;
    const char* nom;
};

// The announcement of the window the opening left in front of the register.
template <class T>
std::function<Annonce(Fenetre1&)> parMenu(const QString& item)
{
    return [item](Fenetre1& f) {
        ProgramTest::choisit(&f, item);
        return annonceDe(partagee<T>());
    };
}

// A sheet shown without waiting for its answer.
template <class T>
Annonce feuille(T* sheet, Fenetre1& f)
{
    sheet->ShowWithin(&f);
    QCoreApplication::processEvents();
    return annonceDe(sheet);
}

const FenetreAnnoncee fenetresAnnoncees[] = {
    // Its title as the title bar shows it, the star of unsaved changes included.
    {"register", [](Fenetre1& f) { return annonceDe(&f); }, QAccessible::Window, "Sans titre* — Tarvelin"},
    {"entry",
     [](Fenetre1& f) {
         clique(f.Boutonsaisie());
         return annonceDe(f.myWsaisie.data());
     },
     QAccessible::Window, "Saisie / Modifications"},
    {"find palette", parMenu<DialChercher>(MenuItems::EditionChercher), QAccessible::Window, "Chercher"},
    {"monthly list", parMenu<WAutoMois>(MenuItems::OpAutoMois), QAccessible::Window,
     "Opérations automatiques mensuelles"},
    {"monthly entry",
     [](Fenetre1& f) {
         ProgramTest::choisit(&f, MenuItems::OpAutoMois);
         clique(WAutoMois::Existing()->Boutonsaisie());
         return annonceDe(SaisieAutoMois::Existing());
     },
     QAccessible::Window, "Saisie / Modif. opérations automatiques mensuelles"},
    {"yearly list", parMenu<WAutoAnnee>(MenuItems::OpAutoAnnee), QAccessible::Window,
     "Opérations automatiques annuelles"},
    {"yearly entry",
     [](Fenetre1& f) {
         ProgramTest::choisit(&f, MenuItems::OpAutoAnnee);
         clique(WAutoAnnee::Existing()->Boutonsaisie());
         return annonceDe(SaisieAutoAnnee::Existing());
     },
     QAccessible::Window, "Saisie / Modif. opérations automatiques annuelles"},
    {"preferences", parMenu<Preferences>(MenuItems::OptPrefs), QAccessible::Window, "Préférences"},
    {"statistics period", parMenu<DialStat>(MenuItems::CalculStatistiques), QAccessible::Dialog, "Statistiques"},
    {"statistics",
     [](Fenetre1& f) {
         ProgramTest::choisit(&f, MenuItems::CalculStatistiques);
         test_support::clique(DialStat::Shared()->PushButton1());
         return annonceDe(partagee<WStatResult>());
     },
     QAccessible::Window, "Statistiques"},
    {"budget", parMenu<WBudget>(MenuItems::CalculBudget), QAccessible::Window, "Budget"},
    {"about", parMenu<apropos>(MenuItems::AProposTarvelin), QAccessible::Dialog, "À propos de Tarvelin"},
    {"close question", [](Fenetre1& f) { return feuille(SaveChanges::Shared(), f); }, QAccessible::Dialog,
     "Enregistrer les modifications avant de fermer\u00A0?"},
    {"delete question", [](Fenetre1& f) { return feuille(Suppression::Shared(), f); }, QAccessible::Dialog,
     "Voulez-vous supprimer une ou des opération(s)\u00A0?"},
    {"changed elsewhere question",
     [](Fenetre1& f) {
         // The question is asked modally: it is read, then answered, once up.
         Annonce annonce;
         QTimer::singleShot(0, [&annonce] {
             annonce = annonceDe(FichierModifie::Shared());
             FichierModifie::Shared()->Cancel()->click();
         });
         FichierModifie::Shared()->Demande(&f, QStringLiteral("courant.tvl"));
         return annonce;
     },
     QAccessible::Dialog,
     "Le fichier «\u00A0courant.tvl\u00A0» a été modifié en dehors de cette fenêtre depuis son ouverture. L'enregistrer "
     "quand même\u00A0?"},
    {"automatic operations question",
     [](Fenetre1& f) {
         EcritOpAutosDial::Demande(f);
         QCoreApplication::processEvents();
         return annonceDe(EcritOpAutosDial::EcritOpAutosDialDe(f));
     },
     QAccessible::Dialog, "Voulez-vous écrire les opérations automatiques\u00A0?"},
    {"error",
     [](Fenetre1& f) {
         Erreurs::ErreurStr(Erreurs::erreur09(), &f);
         QCoreApplication::processEvents();
         return annonceDe(partagee<ErreurWindow>());
     },
     QAccessible::Dialog, "Une erreur s'est produite."},
    {"progress of long work",
     [](Fenetre1& f) {
         // The window has no title: it is named by the step it shows.
         framework::LongWorkProgress progress(&f, QStringLiteral("Annuler"));
         progress.Advance(1, 10, QStringLiteral("Statistiques\u2026 opération 2 sur 10"));
         return annonceDe(f.findChild<QProgressDialog*>());
     },
     QAccessible::Dialog, "Statistiques\u2026 opération 2 sur 10"},
};

// A screen reader announces each window as a window or a dialog, by its
// title where it has one and by what it asks or shows where it has none,
// not as a "filler" named "Sans titre" or "Gestion".
TEST_F(AccessibleNames, EveryWindowIsAnnouncedAsAWindowOrADialogWithItsName)
{
    for (const FenetreAnnoncee& each : fenetresAnnoncees) {
        SCOPED_TRACE(each.quoi);
        const Annonce annonce = each.annonce(*fenetre);
        EXPECT_EQ(annonce.role, each.role);
        EXPECT_EQ(annonce.nom, QString::fromUtf8(each.nom));
        fermeLesAutres();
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
