#include "tests/program/ProgramWindows.h"

#include "auto_operations/EcritOpAutosDial.h"
#include "framework/gui/AccessLetter.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/FocusOrder.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "preferences/ColourPicker.h"
#include "preferences/ColourSwatch.h"
#include "register_window/FichierModifie.h"
#include "tests/support/ListColumn.h"
#include "tests/support/Patience.h"
#include "text/mDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QStringList>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

using namespace test_support;

namespace program_test {
namespace {

bool prendTab(const QWidget& widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The control that a widget holding the keys belongs to: a menu's own
// field or a list's viewport stands for the menu or the list. A list's
// headings, which take the keys before its rows, are a control of their own.
QWidget* controleDe(QWidget* widget, QWidget* window)
{
    if (!widget || widget->window() != window)
        return nullptr;
    if (qobject_cast<QHeaderView*>(widget))
        return widget;
    QWidget* control = widget;
    for (QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (prendTab(*parent))
            control = parent;
    }
    return control;
}

// The controls Tab can reach in the window as it stands.
QList<QWidget*> atteignables(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (prendTab(*widget) && widget->isVisible() && widget->isEnabled() && controleDe(widget, window) == widget)
            controls << widget;
    }
    return controls;
}

QRect cadre(QWidget* control)
{
    return QRect(control->mapTo(control->window(), QPoint()), control->size());
}

QString decrit(QWidget* control)
{
    QString name = control->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && name.isEmpty())
        name = button->text();
    const QRect frame = cadre(control);
    return QStringLiteral("%1 \"%2\" at %3,%4")
        .arg(QString::fromLatin1(control->metaObject()->className()), name)
        .arg(frame.x())
        .arg(frame.y());
}

// Tab (or Shift+Tab) pressed until the focus comes back to a control it
// was on: the controls of that round, in the order the focus went.
QList<QWidget*> tourAuClavier(QWidget* window, Qt::Key key = Qt::Key_Tab)
{
    QList<QWidget*> visited;
    if (QWidget* start = controleDe(window->focusWidget(), window))
        visited << start;
    for (int press = 0; press < 100; ++press) {
        touche(window, key);
        QWidget* control = controleDe(window->focusWidget(), window);
        if (!control)
            break;
        if (const qsizetype seen = visited.indexOf(control); seen >= 0)
            return visited.mid(seen);
        visited << control;
    }
    ADD_FAILURE() << "the focus left the window or never came back";
    return visited;
}

// Whether next reads before control: on a row above, or on the same row
// to the left.
bool litAvant(QWidget* next, QWidget* control)
{
    const int rise = cadre(control).center().y() - cadre(next).center().y();
    if (rise > framework::FocusOrder::RowTolerance)
        return true;
    return rise >= -framework::FocusOrder::RowTolerance && cadre(next).x() < cadre(control).x();
}

// Goes round the window with Tab: every control it can reach is reached,
// and reached in reading order, so that the focus goes back up only once a
// round, from the last control to the first.
void examineLOrdre(QWidget* window)
{
    SCOPED_TRACE(window->windowTitle().toStdString());
    // The keys go to the window's own focus, whichever window is active:
    // no window manager is needed, and a sheet is gone round like any other.
    if (atteignables(window).isEmpty())
        return;
    const QList<QWidget*> round = tourAuClavier(window);
    QStringList visited;
    for (QWidget* control : round)
        visited << decrit(control);
    QStringList expected;
    for (QWidget* control : atteignables(window)) {
        if (!round.contains(control))
            expected << decrit(control);
    }
    EXPECT_EQ(expected, QStringList()) << "left out of the round: " << visited.join(u" → ").toStdString();
    QStringList climbs;
    for (qsizetype index = 0; index < round.size(); ++index) {
        QWidget* next = round[(index + 1) % round.size()];
        if (litAvant(next, round[index]))
            climbs << decrit(round[index]) + QStringLiteral(" → ") + decrit(next);
    }
    EXPECT_EQ(climbs.size(), round.size() > 1 ? 1 : 0)
        << climbs.join(u"; ").toStdString() << "\nround: " << visited.join(u" → ").toStdString();
}

// The windows that ask before the program goes on, shown without waiting.
const FenetresDuProgramme questions[] = {
    {"changed on disk",
     [](Fenetre1& f, const Examen&) {
         FichierModifie::Shared()->ShowWithin(&f);
         QCoreApplication::processEvents();
         return QList<QWidget*>{FichierModifie::Shared()};
     },
     2},
    {"automatic operations due",
     [](Fenetre1& f, const Examen&) {
         EcritOpAutosDial::Demande(f);
         QCoreApplication::processEvents();
         return QList<QWidget*>{EcritOpAutosDial::EcritOpAutosDialDe(f)};
     },
     2},
};

class KeyboardOrder : public ProgramWindowsTest
{
protected:
    // Every window of the program and every question, each examined as it
    // opens and closed before the next.
    void examineChaqueFenetre(const Examen& examine)
    {
        QList<const FenetresDuProgramme*> all;
        for (const FenetresDuProgramme& each : fenetresDuProgramme)
            all << &each;
        for (const FenetresDuProgramme& each : questions)
            all << &each;
        for (const FenetresDuProgramme* each : std::as_const(all)) {
            SCOPED_TRACE(each->nom);
            for (QWidget* window : each->ouvre(*fenetre, examine)) {
                ASSERT_NE(window, nullptr);
                examine(window);
            }
            fermeLesAutres();
        }
    }
};

// Tab goes through each window's controls as they read, rows from top to
// bottom and each row from left to right: the register from "Imprimer" to
// "Solde banque", then the row of buttons; the entry window's
// "Aujourd'hui" under the date before the cheque number beside it.
TEST_F(KeyboardOrder, TabFollowsTheLayoutOfEveryWindow)
{
    examineChaqueFenetre(examineLOrdre);
}

// The name a person hears for a control: its accessible name, else its
// caption.
QString nomDe(QWidget* control)
{
    QString name = control->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && name.isEmpty())
        name = button->text();
    return name.isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : name;
}

// The window's kind, and the tab shown in a window of tabs.
QString etatDe(QWidget* window)
{
    QString state = QString::fromLatin1(window->metaObject()->className());
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (tabs->window() == window && tabs->isVisible())
            state += QStringLiteral(" › ") + tabs->tabText(tabs->currentIndex());
    }
    return state;
}

// Each window's controls as Tab reaches them, written out from the windows
// as they show: the control the window opens on first, then rows from top
// to bottom, each from left to right, a list's headings before its rows. A
// window of pages is gone round on each page, its opening checked on the
// first only.
const std::pair<const char*, QStringList> chainesAttendues[] = {
    // The register opens on its list.
    {"Fenetre1",
     {"Liste des opérations", "&Imprimer", "Solde banque", "&Saisie", "C&hercher", "Solde init.",
      "framework::ListHeading"}},
    {"wSaisie",
     {"Jour", "Mois", "Année", "Nature", "A&ujourd'hui", "N° chèque", "Description", "Catégorie", "Libellé", "Débit",
      "&Pointage", "Crédit", "&Écriture des opérations automatiques du mois", "&OK"}},
    {"DialChercher", {"Texte à rechercher", "&OK"}},
    // The lists of automatic operations open on their list, as the register.
    {"WAutoMois", {"Opérations automatiques mensuelles", "&Saisie", "framework::ListHeading"}},
    {"SaisieAutoMois",
     {"Jour", "Nature", "A&ujourd'hui", "Description", "Catégorie", "Libellé", "Débit", "Crédit", "&OK"}},
    {"WAutoAnnee", {"Opérations automatiques annuelles", "&Saisie", "framework::ListHeading"}},
    {"SaisieAutoAnnee",
     {"Jour",    "Janvier",     "Février",   "Mars",    "Avril",    "Mai",      "Juin",
      "Juillet", "Août",        "Septembre", "Octobre", "Novembre", "Décembre", "A&ujourd'hui",
      "Nature",  "Description", "Catégorie", "Libellé", "Débit",    "Crédit",   "Émettre un &bip lors de son écriture",
      "&OK"}},
    {"Preferences › &Natures", {"QTabBar", "framework::ListHeading", "Natures", "Nature", "&Annuler", "O&K"}},
    {"Preferences › Ca&tégories", {"QTabBar", "framework::ListHeading", "Catégories", "Catégorie", "&Annuler", "O&K"}},
    {"Preferences › &Libellés",
     {"QTabBar", "framework::ListHeading", "Libellés", "Description", "Catégorie", "Nature", "Débit", "Crédit",
      "&Créer", "&Annuler", "O&K"}},
    {"Preferences › &Divers",
     {"QTabBar", "Couleur des lignes crédits", "Couleur des lignes débits", "Couleur des lignes paires",
      "Couleur des lignes pointées", "Ne pas i&mprimer les fonds colorés",
      "Lignes &horizontales pour séparer les opérations", "Lignes &verticales pour séparer les colonnes",
      "Déb&ut de la liste", "Propos&er la date du jour à l'ouverture de la fenêtre de saisie",
      "Sauvegarde automati&que toutes les 30 secondes", "&Annuler", "O&K"}},
    {"Preferences › &Sonorisation",
     {"QTabBar", "Validation saisie", "Ouverture fenêtre saisie", "Modification opération", "Suppression opération",
      "Pointage", "Erreur et alerte", "Joue lors de l'ouverture de Tarvelin", "C&hoisir", "&Annuler", "O&K"}},
    {"DialStat",
     {"Début, Jour", "Début, Mois", "Début, Année", "Fin, Jour", "Fin, Mois", "Fin, Année", "&Annuler", "&OK"}},
    // Tab stops on the checked one of the two exclusive choices; the arrows
    // move between them.
    {"WStatResult", {"&Détail", "Dé&bit", "framework::ListHeading", "Statistiques"}},
    {"DetailStat", {"Détail statistiques", "framework::ListHeading"}},
    {"WBudget", {"Budget", "Catégorie", "Mensuel", "Annuel", "&Annuler", "O&K", "framework::ListHeading"}},
    // A question of buttons opens on its default button.
    {"SaveChanges", {"&Enregistrer", "&Ne pas enregistrer", "&Annuler"}},
    {"Suppression", {"&Supprimer", "&Annuler"}},
    {"ErreurWindow", {"&OK"}},
    {"FichierModifie", {"&Annuler", "&Enregistrer"}},
    {"EcritOpAutosDial", {"&OK", "&Annuler"}},
};

QStringList chaineAttendue(const QString& state)
{
    for (const auto& [name, chain] : chainesAttendues) {
        if (state == QString::fromUtf8(name))
            return chain;
    }
    return {};
}

// The names of a round, from its control named first.
QStringList depuis(const QList<QWidget*>& round, const QString& first)
{
    QStringList names;
    for (QWidget* control : round)
        names << nomDe(control);
    const qsizetype start = std::max<qsizetype>(names.indexOf(first), 0);
    return names.mid(start) + names.mid(0, start);
}

QStringList aRebours(QStringList chain)
{
    std::reverse(chain.begin() + 1, chain.end());
    return chain;
}

// Every window opened three times, the focus left elsewhere by a showing
// before the window hides: the first and the third showing open on the
// same control and go round with Tab and Shift+Tab in the same order.
TEST_F(KeyboardOrder, EveryShowingOfEveryWindowHasTheWrittenOutTabChain)
{
    // Each window is walked active; on a bare X display no window manager
    // hands the activation over, and under load it lands at times and at
    // times not. The server's keys are walked under openbox
    // (ReshownSheetKeys).
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "walked on the offscreen platform";
    QList<const FenetresDuProgramme*> all;
    for (const FenetresDuProgramme& each : fenetresDuProgramme)
        all << &each;
    for (const FenetresDuProgramme& each : questions)
        all << &each;
    for (const FenetresDuProgramme* each : std::as_const(all)) {
        for (int showing = 1; showing <= 3; ++showing) {
            SCOPED_TRACE(std::string(each->nom) + ", showing " + std::to_string(showing));
            QStringList opened;
            const Examen examine = [this, &opened, showing](QWidget* window) {
                const QString state = etatDe(window);
                SCOPED_TRACE(state.toStdString());
                const QStringList expected = chaineAttendue(state);
                if (atteignables(window).isEmpty())
                    return;
                ASSERT_FALSE(expected.isEmpty()) << "no chain written out for this window";
                const QString kind = QString::fromLatin1(window->metaObject()->className());
                // The register stays shown under the others.
                if (window != fenetre && !opened.contains(kind)) {
                    opened << kind;
                    EXPECT_EQ(nomDe(controleDe(window->focusWidget(), window)), expected.first()) << "opened on";
                }
                if (showing != 2) {
                    // A window that is not active takes a Tab but runs none
                    // of its controls' focus handlers (a list handing the
                    // keys to its headings): walked as the user walks it.
                    active(window);
                    EXPECT_EQ(depuis(tourAuClavier(window), expected.first()), expected) << "Tab";
                    EXPECT_EQ(depuis(tourAuClavier(window, Qt::Key_Backtab), expected.first()), aRebours(expected))
                        << "Shift+Tab";
                }
                // Left on another control, which the next showing must not start from.
                touche(window, Qt::Key_Tab);
            };
            for (QWidget* window : each->ouvre(*fenetre, examine)) {
                ASSERT_NE(window, nullptr);
                examine(window);
            }
            fermeLesAutres();
        }
    }
}

// The access letter a text marks, lowered; a null character when none.
QChar lettre(const QString& text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == u'&') {
            if (text[at + 1] != u'&')
                return text[at + 1].toLower();
            ++at;
        }
    }
    return {};
}

// What Alt and a letter reach in the window: its menu bar's titles, its
// buttons and tabs, and its labels that name a control.
QList<std::pair<QChar, QString>> lettresDe(QWidget* window)
{
    QList<std::pair<QChar, QString>> letters;
    const auto note = [&letters](const QString& text) {
        if (const QChar letter = lettre(text); !letter.isNull())
            letters.append({letter, text});
    };
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->window() == window && bar->isVisible()) {
            for (QAction* title : bar->actions())
                note(title->text());
        }
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisible())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(button->text());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                note(tabs->tabText(tab));
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            note(label->text());
    }
    return letters;
}

// "letter: text, text" for each letter that several of the list mark.
QStringList lettresEnDouble(const QList<std::pair<QChar, QString>>& letters)
{
    QStringList doubles;
    for (qsizetype at = 0; at < letters.size(); ++at) {
        QStringList texts;
        bool first = true;
        for (qsizetype other = 0; other < letters.size(); ++other) {
            if (letters[other].first == letters[at].first) {
                first = first && other >= at;
                texts << letters[other].second;
            }
        }
        if (first && texts.size() > 1)
            doubles << QString(letters[at].first) + QStringLiteral(": ") + texts.join(u", ");
    }
    return doubles;
}

void examineLesLettres(QWidget* window)
{
    EXPECT_EQ(lettresEnDouble(lettresDe(window)), QStringList()) << window->windowTitle().toStdString();
}

// Alt and a letter reach one control of the window at most, and none that
// the menu bar's titles take.
TEST_F(KeyboardOrder, AccessLettersAreUniqueInEveryWindow)
{
    examineChaqueFenetre(examineLesLettres);
}

// Each window's letters as Alt reaches them, its menu bar's titles first,
// written out from the windows as they show: a title gives up a letter the
// window's controls take (the preferences' Calcul, whose letters Créer,
// Annuler, Libellés and Supprimer take, keeps none), so that each letter
// shown does what it marks.
const std::pair<const char*, QStringList> lettresEcrites[] = {
    {"Fenetre1",
     {"&Fichier", "&Édition", "&Calcul", "&Options", "&Liste des opérations", "&Saisie", "&Modif.", "Solde ini&t.",
      "S&upprimer", "Solde &banque", "&Pointage", "C&hercher", "&Imprimer"}},
    {"wSaisie",
     {"&Jour", "&Mois", "&Année", "A&ujourd'hui", "&N° chèque", "&Débit", "&Crédit", "&Pointage",
      "&Écriture des opérations automatiques du mois", "&OK"}},
    {"DialChercher", {"&Rechercher :", "&OK"}},
    {"WAutoMois", {"&Fichier", "&Édition", "&Calcul", "&Options", "&Saisie", "&Modif.", "S&upprimer"}},
    {"SaisieAutoMois", {"&Jour", "&OK", "&Débit", "&Crédit", "A&ujourd'hui"}},
    {"WAutoAnnee", {"&Fichier", "&Édition", "&Calcul", "&Options", "&Saisie", "&Modif.", "S&upprimer"}},
    {"SaisieAutoAnnee", {"&Jour", "&OK", "&Débit", "&Crédit", "A&ujourd'hui", "Émettre un &bip lors de son écriture"}},
    {"Preferences › &Natures",
     {"&Fichier", "&Édition", "&Options", "O&K", "&Natures", "Ca&tégories", "&Libellés", "&Divers", "&Sonorisation",
      "&Créer", "S&upprimer", "&Validation modif.", "&Annuler"}},
    {"Preferences › Ca&tégories",
     {"&Fichier", "&Édition", "&Options", "O&K", "&Natures", "Ca&tégories", "&Libellés", "&Divers", "&Sonorisation",
      "&Créer", "S&upprimer", "&Validation modif.", "&Annuler"}},
    {"Preferences › &Libellés",
     {"&Fichier", "&Édition", "&Options", "O&K", "&Natures", "Ca&tégories", "&Libellés", "&Divers", "&Sonorisation",
      "&Créer", "S&upprimer", "&Validation modif.", "&Annuler"}},
    {"Preferences › &Divers",
     {"&Fichier",
      "&Édition",
      "&Options",
      "O&K",
      "&Natures",
      "Ca&tégories",
      "&Libellés",
      "&Divers",
      "&Sonorisation",
      "Couleu&r des lignes crédits",
      "Couleur des lignes dé&bits",
      "Couleur des lignes &paires",
      "Couleur des li&gnes pointées",
      "Propos&er la date du jour à l'ouverture de la fenêtre de saisie",
      "Sauvegarde automati&que toutes les 30 secondes",
      "Lignes &verticales pour séparer les colonnes",
      "Lignes &horizontales pour séparer les opérations",
      "Ne pas i&mprimer les fonds colorés",
      "Déb&ut de la liste",
      "Premi&ère opération non pointée",
      "F&in de la liste",
      "Date du &jour",
      "&Annuler"}},
    {"Preferences › &Sonorisation",
     {"&Fichier", "&Édition", "&Options", "O&K", "&Natures", "Ca&tégories", "&Libellés", "&Divers", "&Sonorisation",
      "&Validation saisie", "O&uverture fenêtre saisie", "&Modification opération", "Su&ppression opération",
      "Po&intage", "&Erreur et alerte", "&Joue lors de l'ouverture de Tarvelin", "C&hoisir", "&Annuler"}},
    {"DialStat", {"&Début", "&Fin", "&Annuler", "&OK"}},
    {"WStatResult", {"&Fichier", "&Édition", "&Calcul", "&Options", "C&rédit", "Dé&bit", "&Détail"}},
    {"DetailStat", {"&Fichier", "&Édition", "&Calcul", "&Options"}},
    {"WBudget", {"&Fichier", "&Édition", "&Calcul", "&Options", "&Validation modif.", "O&K", "&Annuler"}},
    {"SaveChanges", {"&Ne pas enregistrer", "&Annuler", "&Enregistrer"}},
    {"Suppression", {"&Annuler", "&Supprimer"}},
    {"ErreurWindow", {"&OK"}},
    {"FichierModifie", {"&Enregistrer", "&Annuler"}},
    {"EcritOpAutosDial", {"&OK", "&Annuler"}},
};

void examineLaTableDesLettres(QWidget* window)
{
    const QString state = etatDe(window);
    QStringList expected;
    for (const auto& [name, letters] : lettresEcrites) {
        if (state == QString::fromUtf8(name))
            expected = letters;
    }
    QStringList texts;
    for (const auto& [letter, text] : lettresDe(window))
        texts << text;
    EXPECT_EQ(texts, expected) << state.toStdString();
}

// Every window's menu bar, buttons, tabs and labelled fields show the
// letters of the table.
TEST_F(KeyboardOrder, EveryWindowShowsTheWrittenOutLetters)
{
    examineChaqueFenetre(examineLaTableDesLettres);
}

// The texts of a button or of the tabs of a tab bar that carry no letter.
QStringList boutonsSansLettre(QWidget* widget)
{
    QStringList without;
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button && !button->text().isEmpty() && lettre(button->text()).isNull())
        without << button->text();
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (lettre(tabs->tabText(tab)).isNull())
                without << tabs->tabText(tab);
        }
    }
    return without;
}

// The label's text when it names a field without giving it its letter:
// a label ending in a colon names the field after it, whatever the
// field's own name; any other names the control of its accessible name.
QStringList libelleSansLettre(QLabel* label, const QList<QWidget*>& controls)
{
    QStringList without;
    const QString shown = framework::AccessLetter::Shown(label->text());
    if (shown.trimmed().isEmpty())
        return without;
    const bool marque = !lettre(label->text()).isNull();
    if (shown.trimmed().endsWith(u':') && (!marque || !label->buddy()))
        without << shown;
    for (QWidget* named : controls) {
        if (named != label && prendTab(*named) && named->isVisible() && named->accessibleName() == shown
            && (!marque || label->buddy() != named))
            without << shown;
    }
    return without;
}

// The controls of the window that Alt and a letter cannot reach: a button
// without a letter, a label naming a field that gives it no letter or
// gives that letter to another control.
void examineLesSansLettre(QWidget* window)
{
    SCOPED_TRACE(window->windowTitle().toStdString());
    QStringList without;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* widget : controls) {
        if (widget->window() != window || !widget->isVisible())
            continue;
        without << boutonsSansLettre(widget);
        if (auto* label = qobject_cast<QLabel*>(widget))
            without << libelleSansLettre(label, controls);
    }
    EXPECT_EQ(without, QStringList());
}

// In every window, every button and tab has a letter, and so has every
// label that names a field, and it gives the keys to that field.
TEST_F(KeyboardOrder, EveryButtonAndLabelledFieldHasALetter)
{
    examineChaqueFenetre(examineLesSansLettre);
}

// Alt and a letter, pressed in the window in front, as a person does.
struct LettrePressee
{
    const char* quoi;
    Qt::Key lettre;
    // The window the letter goes to and what it should then show.
    std::function<QWidget*(Fenetre1&)> fenetre;
    std::function<bool(Fenetre1&)> atteint;
};

Preferences* preferences()
{
    return framework::SharedWindow<Preferences>::Existing();
}

QWidget* ouvrePreferences(Fenetre1& f, int page)
{
    ProgramTest::choisit(&f, MenuItems::OptPrefs);
    preferences()->TabPanel1()->SetValue(page);
    QCoreApplication::processEvents();
    return preferences();
}

// The prompt of the last colour asked for.
QString& couleurDemandee()
{
    static QString prompt;
    return prompt;
}

bool aLeFocus(const QWidget* control)
{
    return control && control->window()->focusWidget() == control;
}

const LettrePressee lettresPressees[] = {
    {"a tab shows its page", Qt::Key_S, [](Fenetre1& f) { return ouvrePreferences(f, Preferences::PageNatures); },
     [](Fenetre1&) { return preferences()->TabPanel1()->Value() == Preferences::PageSonorisation; }},
    {"a label gives the keys to its field", Qt::Key_J,
     [](Fenetre1& f) { return ouvrePreferences(f, Preferences::PageSonorisation); },
     [](Fenetre1&) { return aLeFocus(preferences()->efMusiqueIntro()); }},
    // A label that names a button presses it, as the button's own letter would.
    {"a label presses its colour swatch", Qt::Key_G,
     [](Fenetre1& f) {
         couleurDemandee().clear();
         preferences::ColourPicker::SetAnswer([](framework::Color&, const QString& prompt) {
             couleurDemandee() = prompt;
             return false;
         });
         return ouvrePreferences(f, Preferences::PageDivers);
     },
     [](Fenetre1&) { return couleurDemandee() == mDialogs::ChoisirCouleurPointees(); }},
    // The menu bar's Calcul gives its C up to the button.
    {"a button creates what its field holds", Qt::Key_C,
     [](Fenetre1& f) {
         QWidget* window = ouvrePreferences(f, Preferences::PageNatures);
         preferences()->EditTypes()->setFocus();
         tape(window, QStringLiteral("Titre restaurant"));
         return window;
     },
     [](Fenetre1&) { return colonne(preferences()->ListTypes, 0).contains(QStringLiteral("Titre restaurant")); }},
    {"a box is ticked", Qt::Key_H,
     [](Fenetre1& f) {
         QWidget* window = ouvrePreferences(f, Preferences::PageDivers);
         preferences()->CbLignesHori()->setChecked(false);
         return window;
     },
     [](Fenetre1&) { return preferences()->CbLignesHori()->isChecked(); }},
    {"the find palette's label gives the keys to its field", Qt::Key_R,
     [](Fenetre1& f) {
         ProgramTest::choisit(&f, MenuItems::EditionChercher);
         DialChercher::Shared()->PushButton1()->setFocus();
         return partagee<DialChercher>();
     },
     [](Fenetre1&) { return aLeFocus(DialChercher::Shared()->FieldChercher()); }},
};

// Alt and a letter do what the marked control does: a tab shows its page,
// a label gives the keys to the control it names, a box changes.
TEST_F(KeyboardOrder, AltAndALetterReachesTheControlItMarks)
{
    for (const LettrePressee& each : lettresPressees) {
        SCOPED_TRACE(each.quoi);
        QWidget* window = each.fenetre(*fenetre);
        ASSERT_NE(window, nullptr);
        active(window);
        touche(window, each.lettre, Qt::AltModifier);
        // A button pressed by its letter shows itself pressed a moment first.
        EXPECT_TRUE(QTest::qWaitFor([this, &each] { return each.atteint(*fenetre); }, Patience));
        preferences::ColourPicker::SetAnswer(couleurSansReponse);
        fermeLesAutres();
    }
}

// The register's context menu: its items have letters of their own, and
// the chosen item still does what it says.
TEST_F(KeyboardOrder, TheRegistersContextMenuHasUniqueLetters)
{
    cliqueLigne(fenetre->ListOperationView(), 1);
    QList<std::pair<QChar, QString>> letters;
    bool leftOpen = false;
    QTimer::singleShot(0, [&letters, &leftOpen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* item : menu->actions())
            letters.append({lettre(item->text()), item->text()});
        // Alt is not needed in an open menu: the letter alone chooses.
        QTest::keyClick(menu, Qt::Key_P);
        // A letter two items share only moves between them: the menu is
        // closed here, or the test would wait in it for ever.
        leftOpen = menu->isVisible();
        if (leftOpen)
            menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(10, 10), fenetre->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(fenetre, &request);
    EXPECT_FALSE(leftOpen) << "the letter P chose no item";
    ASSERT_EQ(letters.size(), 3);
    for (const auto& [letter, text] : letters)
        EXPECT_FALSE(letter.isNull()) << text.toStdString();
    EXPECT_EQ(lettresEnDouble(letters), QStringList());
    EXPECT_TRUE(Compte::EstPointee(fenetre->account().ListOperation.CellRef(1, Compte::ColPointage)))
        << "Pointage was chosen by its letter";
}

} // namespace
} // namespace program_test
