/*
 * Shared fixture for the automatic operation list and entry tests. SetUp makes two register
 * windows, premier and second, through cree: each is hidden, counts its Save commands, and has its
 * entry date set to 7/03/2024 and its monthly entry window placed at 650, 50. TearDown first
 * closes whichever shared list and entry windows exist, then any register window still alive, then
 * flushes deferred deletes so nothing outlives the test. The helpers open a list as the menu
 * commands do, read a list's rows as text, and answer the delete confirmation from a zero-delay
 * timer set before the action that shows it modally.
 */
#pragma once

#include "app/Menu.h"
#include "auto_operations/SaisieAutoAnnee.h"
#include "auto_operations/SaisieAutoMois.h"
#include "auto_operations/WAutoAnnee.h"
#include "auto_operations/WAutoMois.h"
#include "framework/core/Clock.h"
#include "framework/core/SoundPlayer.h"
#include "framework/gui/Application.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "register/Compte.h"
#include "register/oLigne.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/SaveChanges.h"
#include "register_window/Suppression.h"
#include "settings/Settings.h"
#include "tests/support/KnownSettings.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RegistreDeTest.h"
#include "text/Erreurs.h"
#include "text/MenuItems.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace opautos_test {

// A register window, hidden, whose Save command is counted.
class Registre : public Fenetre1
{
public:
    Registre()
    {
        SetVisibleAtCreation(false);
        // Each Save command on this window only adds one to sauvegardes, so tests can count saves.
        AddMenuHandler(MenuItems::FileSave, [this] { ++sauvegardes; });
    }

    int sauvegardes = 0;
};

// Records each sound's file name in place of playing it, so tests read back the sounds played.
class SonsEnregistres : public framework::SoundPlayer
{
public:
    void Play(const QString& fileName) override { joues << fileName; }
    QStringList joues;
};

// One reported error, with the window passed to the reporter alongside its message.
struct Erreur
{
    QString message;
    QObject* fenetre;
};

// Two register windows on the offscreen display with the real menu bar,
// French number settings, known settings lists, a distinct sound in every
// slot, recorded sounds and errors, and today fixed on 7 March 2024.
class OpAutosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application is made once and shared across tests, reusing one made elsewhere when it
        // exists.
        static framework::Application* application = framework::Application::Instance()
                                                         ? framework::Application::Instance()
                                                         : new framework::Application;
        if (!application->GetMenuBar())
            application->SetMenuBar(Menu::Shared());
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        test_support::known_settings::saisie();
        // The yearly entry window's position is global, while the monthly one is set per account
        // in cree. Both are 650, 50.
        routines::gSaisieAutoAnLeft = 650;
        routines::gSaisieAutoAnTop = 50;
        // The fixture's own recorder is installed afresh in each test.
        framework::SoundPlayer::Install(&sons);
        Erreurs::SetReporter([this](const QString& message, QObject* window) { erreurs.push_back({message, window}); });
        framework::Clock::SetTodaySource([] { return QDate(2024, 3, 7); });
        // A register window closes without asking.
        Fenetre1Services::Installed().SaveChanges = [](Fenetre1&) { return SaveChanges::NePasEnregistrer; };
        premier = cree();
        second = cree();
    }

    void TearDown() override
    {
        // The shared windows are closed before the register windows they may be bound to. Existing
        // gives null for one never made.
        for (framework::Window* window :
             std::initializer_list<framework::Window*>{WAutoMois::Existing(), WAutoAnnee::Existing(),
                                                       SaisieAutoMois::Existing(), SaisieAutoAnnee::Existing()}) {
            if (window)
                window->Close();
        }
        // A register window the test already closed is null here and is skipped.
        for (QPointer<Registre>& registre : registres) {
            if (registre)
                registre->Close();
        }
        // Closed windows are deleted now, so none is left when the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fenetre1Services::Installed() = {};
        QLocale::setDefault(QLocale::c());
    }

    Registre* cree()
    {
        auto* registre = framework::Window::Create<Registre>();
        // Entry date 7/03/2024, matching the fixed today.
        RegistreDeTest::joursaisie(registre->account()) = "7";
        RegistreDeTest::moissaisie(registre->account()) = "03";
        RegistreDeTest::anneesaisie(registre->account()) = "2024";
        RegistreDeTest::SaisieAutoMensLeft(registre->account()) = 650;
        RegistreDeTest::SaisieAutoMensTop(registre->account()) = 50;
        registres << registre;
        return registre;
    }

    // The list windows opened as the register window's menu commands open them.
    WAutoMois* ouvreMois(Registre& registre)
    {
        WAutoMois* liste = WAutoMois::Shared();
        liste->Show();
        liste->Get(registre);
        return liste;
    }

    WAutoAnnee* ouvreAnnee(Registre& registre)
    {
        WAutoAnnee* liste = WAutoAnnee::Shared();
        liste->Show();
        liste->get(registre);
        return liste;
    }

    // Rows of a list as "cell|cell|...", columns 0 to count - 1.
    static QStringList lignes(const framework::ListBoxModel& list, int columns)
    {
        QStringList rows;
        for (int row = 0; row < list.ListCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells << list.Cell(row, column);
            rows << cells.join(u'|');
        }
        return rows;
    }

    static void ajoute(framework::ListBoxModel& store, const QStringList& cells) { store.AddRowCells(cells); }

    // The sounds played since the last call, by file name.
    QStringList sonsJoues() { return std::exchange(sons.joues, {}); }

    // Just the messages, with the windows dropped, for comparing as a list.
    QStringList messages() const
    {
        QStringList texts;
        for (const Erreur& erreur : erreurs)
            texts << erreur.message;
        return texts;
    }

    // Answers the delete confirmation with its button of that role once
    // it is up, then runs action, which shows it modally.
    static void repondSuppression(bool supprimer, const std::function<void()>& action)
    {
        // The timer fires only once action's modal loop is running. A confirmation that is not up
        // is reported as a failure and nothing is clicked.
        QTimer::singleShot(0, [supprimer] {
            Suppression* sheet = Suppression::Shared();
            if (!sheet->isVisible()) {
                ADD_FAILURE() << "the delete confirmation is not shown";
                return;
            }
            (supprimer ? sheet->Save() : sheet->Cancel())->click();
        });
        // Action runs last, because it blocks until the confirmation is answered.
        action();
    }

    SonsEnregistres sons;
    std::vector<Erreur> erreurs;
    QList<QPointer<Registre>> registres;
    QPointer<Registre> premier;
    QPointer<Registre> second;
};

} // namespace opautos_test
