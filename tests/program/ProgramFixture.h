#pragma once

#include "app/Capp.h"
#include "app/ErreurWindow.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "app/apropos.h"
#include "entry/EFCompletion.h"
#include "entry/wSaisie.h"
#include "framework/core/Clock.h"
#include "framework/core/Folders.h"
#include "framework/core/NumberText.h"
#include "framework/gui/ApplicationWindow.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/Label.h"
#include "framework/gui/ListView.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PrintDialogs.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Timer.h"
#include "preferences/ColourPicker.h"
#include "register/Compte.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "settings/Settings.h"
#include "tests/framework/GuiTestSupport.h"
#include "tests/support/KeyboardEntry.h"
#include "tests/support/Patience.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RegisterRows.h"
#include "tests/support/UserInput.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace program_test {

// The program as main() starts it: the start-up steps, the preferences read
// from a private folder, the about window gone after its two seconds. Only
// what would wait for a person is replaced: today's date, the timers, the
// sounds, and the file, print, page setup and colour dialogs, which a test
// answers.
// Keys and clicks go to the windows as the window system delivers them, so
// the tests run alike offscreen and on an X display.
class ProgramTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        routines::ResetSettings();
        framework::Folders::SetPreferencesFolder(preferences.path());
        framework::Folders::SetApplicationFolder(programme.path());
        framework::SoundPlayer::Install(&sons);
        framework::Timer::UseManualTime(true);
        framework::Clock::SetTodaySource([] { return QDate(2024, 3, 7); });
        Fenetre1Services::Installed() = {};
        // A dialog nobody answers would wait for ever: unanswered, it is cancelled.
        framework::FileDialogs::SetOpenAnswer([](const QString&, const QString&) { return QString(); });
        framework::FileDialogs::SetSaveAnswer([](const QString&, const QString&) { return QString(); });
        PrintDialogs::SetPrintAnswer([](QPrinter&) { return false; });
        PrintDialogs::SetPageSetupAnswer([](QPageLayout&) { return false; });
        preferences::ColourPicker::SetAnswer(couleurSansReponse);
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, [] {
            ADD_FAILURE() << "a modal window was still up";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
            for (framework::Window* window : framework::Window::Stack()) {
                if (window->isModal())
                    window->hide();
            }
        });

        capp = startup::_Startup();
        capp->RaiseStartEvents({});
        framework::Timer::Advance(2000);
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        garde.stop();
        for (framework::Window* window : framework::Window::Stack()) {
            if (auto* fenetre = qobject_cast<Fenetre1*>(window))
                fenetre->account().OublieModifications();
        }
        guitest::destroyAllWindows();
        preferences::ColourPicker::SetAnswer({});
        capp.reset();
        Fenetre1Services::Installed() = {};
        QLocale::setDefault(QLocale::c());
    }

    // The colour picker shown where the test gave it no answer: the test
    // fails, and the picker is cancelled rather than left waiting for a
    // person. A test that answers it puts this one back.
    static bool couleurSansReponse(framework::Color&, const QString& prompt)
    {
        ADD_FAILURE() << "a colour picker nobody answers: " << prompt.toStdString();
        return false;
    }

    // The register window that menu commands go to.
    Fenetre1* registre() const { return qobject_cast<Fenetre1*>(capp->FrontWindow()); }

    // The open register windows, the most recently active first.
    static QList<Fenetre1*> registres()
    {
        QList<Fenetre1*> fenetres;
        for (framework::Window* window : framework::Window::Stack()) {
            if (auto* fenetre = qobject_cast<Fenetre1*>(window); fenetre && !fenetre->IsClosed())
                fenetres << fenetre;
        }
        return fenetres;
    }

    static void cliqueLigne(framework::ListView* view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->CellRect(row, 0).center());
    }

    // The menu holding the item opened in the window's menu bar, as a person
    // opens it, and the item chosen; false (and nothing chosen) when the item
    // was disabled.
    static bool choisit(QWidget* window, const QString& name)
    {
        framework::MenuItem* item = Menu::Shared()->Item(name);
        if (!item) {
            ADD_FAILURE() << "no menu item " << name.toStdString();
            return false;
        }
        QMenuBar* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (!bar)
            bar = window->findChild<QMenuBar*>();
        if (!bar) {
            ADD_FAILURE() << "no menu bar on " << window->windowTitle().toStdString();
            return false;
        }
        for (QAction* title : bar->actions()) {
            QMenu* menu = title->menu();
            if (!menu)
                continue;
            emit menu->aboutToShow();
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || action->text() != item->Text())
                    continue;
                if (!action->isEnabled())
                    return false;
                action->trigger();
                QCoreApplication::processEvents();
                return true;
            }
        }
        ADD_FAILURE() << "menu item " << name.toStdString() << " not in the bar";
        return false;
    }

    // Presses a button of the sheet T as soon as the command about to run
    // shows it modally. A sheet that does not go away is hidden after a
    // while, so that a failing test ends.
    template <class T>
    void repondra(std::function<framework::PushButton*(T&)> bouton)
    {
        garde.start(test_support::Patience);
        auto* attente = new QTimer;
        attente->setInterval(5);
        QObject::connect(attente, &QTimer::timeout, [this, attente, bouton] {
            T* sheet = framework::SharedWindow<T>::Existing();
            if (!sheet || !sheet->isVisible())
                return;
            attente->stop();
            attente->deleteLater();
            test_support::clique(bouton(*sheet));
            if (!sheet->isVisible())
                garde.stop();
        });
        QObject::connect(&garde, &QTimer::timeout, attente, &QObject::deleteLater);
        attente->start();
    }

    // No error sheet is up.
    static bool sansErreur()
    {
        ErreurWindow* sheet = framework::SharedWindow<ErreurWindow>::Existing();
        return !sheet || !sheet->isVisible();
    }

    static QString erreurAffichee()
    {
        ErreurWindow* sheet = framework::SharedWindow<ErreurWindow>::Existing();
        return sheet && sheet->isVisible() ? sheet->STerreur()->text() : QString();
    }

    static QString montant(double value) { return routines::Dble2Util(value); }

    QTemporaryDir preferences;
    QTemporaryDir programme;
    QTemporaryDir dossier;
    guitest::RecordingSoundPlayer sons;
    std::unique_ptr<Capp> capp;
    QTimer garde;
};

} // namespace program_test
