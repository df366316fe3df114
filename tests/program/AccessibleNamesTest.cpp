#include "tests/program/ProgramWindows.h"

#include "framework/gui/PopupMenu.h"
#include "framework/gui/UpDownArrows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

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
