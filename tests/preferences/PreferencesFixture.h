/*
 * A gtest fixture that puts the preferences window's global settings into one known state before
 * each test. It swaps the sound player, the error reporter, the beep handler, the colour picker
 * and the open dialog for lambdas that write into the fixture's fields. Tests open the window
 * through ouvre(), drive it, and then read those fields and the routines globals. TearDown
 * destroys every window, clears the picker answer and goes back to the C locale. The settings
 * themselves are only set again by the next SetUp. The static helpers turn list models and button
 * states into strings that are easy to compare.
 */
#pragma once

#include "framework/core/ListBoxModel.h"
#include "framework/gui/Beep.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/ListView.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/TextField.h"
#include "preferences/ColourPicker.h"
#include "preferences/ColourSwatch.h"
#include "preferences/Preferences.h"
#include "preferences/PreferencesSon.h"
#include "preferences/TabPanel.h"
#include "settings/Settings.h"
#include "tests/framework/GuiTestSupport.h"
#include "tests/support/KnownSettings.h"
#include "tests/support/QtPrinters.h"
#include "text/Erreurs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace prefs_test {

// Builds a QString from UTF-8 bytes, so expected texts with accents such as "Préférences" compare
// as written.
inline QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// A report of the error sheet: the message and the window it was shown over.
struct Report
{
    QString message;
    // Not owned; tests only compare it.
    QObject* window;
};

// Known settings, French number settings, and recorded sounds, beeps, error
// reports, colour picker and open dialog in place of the real ones.
class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the window reads any number, so amounts in display form follow French
        // conventions until TearDown restores the C locale.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // Runs first so that every assignment below overrides what the reset leaves.
        routines::ResetSettings();
        // Six entries with an empty last one but a count of 5: the count limits what the window
        // loads, and the sixth entry past the count must survive a close without OK.
        routines::ListeNature = {s("Cheque"), s("Cpte depot"), s("Virement"), s("Carte"), s("Virt. Auto"), s("")};
        routines::nbNature = 5;
        test_support::known_settings::categories({s("Alimentation"), s("Logement"), s("Salaire"), s("Voiture")});
        // Tab-separated fields: name, category, type, then two amount columns. "Sans champs" has
        // no tabs, which tests missing fields. " " and "0.00" test the empty amount and the zero
        // amount.
        test_support::known_settings::libelles({s("Loyer\tLogement\tVirement\t650.00\t "),
                                                s("Paie\tSalaire\tVirement\t \t2100.5"), s("Sans champs"),
                                                s("Plein\tVoiture\tCarte\t1234.56\t0.00")});
        routines::gColorCredit = routines::Couleur(222, 244, 222);
        routines::gColorDebit = routines::Couleur(255, 226, 226);
        routines::gColorPaires = routines::Couleur(243, 243, 243);
        routines::gColorPointees = routines::Couleur(232, 238, 255);
        routines::gDateJour = true;
        routines::gLignesVerti = true;
        routines::gDebutOrFin = routines::PositionNonPointee;
        // Six sound slots and then the intro music path at index 6. "pop" in lower case tests case
        // folding, and "Inconnu" tests an unknown name.
        routines::gSonorisation = {
            s("Glass"), s("pop"), s("Tink"), s("Inconnu"), s("---"), s("Sosumi"), s("/musique/intro.mp3")};
        routines::gPrefsTop = 60;
        routines::gPrefsLeft = 30;
        // The stored size equals the designed size, so tests that do not set it open at the
        // designed size.
        routines::gPrefsWidth = Preferences::LargeurDessin;
        routines::gPrefsHeight = Preferences::HauteurDessin;

        framework::SoundPlayer::Install(&sounds);
        // Each lambda captures this and records into the fields below for the assertions.
        Erreurs::SetReporter([this](const QString& message, QObject* window) { reports.push_back({message, window}); });
        framework::SetBeepHandler([this] { ++beeps; });
        // Records every prompt. When pickerAccepts is false it leaves the colour unchanged and
        // reports a refusal; otherwise it writes pickedColour.
        preferences::ColourPicker::SetAnswer([this](framework::Color& colour, const QString& prompt) {
            prompts << prompt;
            if (!pickerAccepts)
                return false;
            colour = pickedColour;
            return true;
        });
        // Every open dialog returns openAnswer, which is empty until a test sets it.
        framework::FileDialogs::SetTitledOpenAnswer([this](const QString& filter, const QString& title) {
            filters << filter;
            titles << title;
            return openAnswer;
        });
    }

    void TearDown() override
    {
        // Destroys every window so the shared preferences window never carries edits into the next
        // test.
        guitest::destroyAllWindows();
        preferences::ColourPicker::SetAnswer({});
        QLocale::setDefault(QLocale::c());
    }

    // The window as the preferences command opens it.
    Preferences* ouvre()
    {
        // Shared returns the single window and creates it if needed; processing events lets the
        // showing finish before the assertions run.
        Preferences* window = Preferences::Shared();
        QApplication::processEvents();
        return window;
    }

    // Returns the existing window without creating one, so tests can check for null after a close.
    static Preferences* ouverte() { return framework::SharedWindow<Preferences>::Existing(); }

    // Every row, its cells joined by "|".
    static QStringList rangees(const framework::ListBoxModel& list)
    {
        QStringList rows;
        // For example, a row with the cells "Loyer", "Logement" and "Virement" plus two amounts
        // gives "Loyer|Logement|Virement|…|…".
        for (int row = 0; row < list.ListCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list.ColumnCount(); ++column)
                cells << list.Cell(row, column);
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Selects these rows as the user would, one change at a time.
    static void selectionne(framework::ListBoxModel& list, std::initializer_list<int> rows)
    {
        // Clears the selection first so that earlier selected rows do not stay selected; then each
        // SetSelected is a separate change, as a click would be.
        list.SetListIndex(-1);
        for (int row : rows)
            list.SetSelected(row, true);
    }

    // The enabled state of "Créer", "Validation modif." and "Supprimer".
    static std::string etatBoutons(framework::PushButton* nouveau, framework::PushButton* modif,
                                   framework::PushButton* suppr)
    {
        std::string state;
        // For example, "C--" means that only "Créer" is enabled.
        state += nouveau->isEnabled() ? 'C' : '-';
        state += modif->isEnabled() ? 'M' : '-';
        state += suppr->isEnabled() ? 'S' : '-';
        return state;
    }

    static void donneFocus(QWidget* field)
    {
        // Sends a synthetic focus-in straight to the widget with a mouse reason; the real keyboard
        // focus does not move.
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(field, &focus);
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const Report& report : reports)
            texts << report.message;
        return texts;
    }

    // The recorder's played list holds each sound file asked for, in order.
    guitest::RecordingSoundPlayer sounds;
    std::vector<Report> reports;
    int beeps = 0;
    QStringList prompts;
    // Tests set this to false to make the picker refuse.
    bool pickerAccepts = true;
    // The colour an accepted pick writes.
    framework::Color pickedColour{10, 20, 30};
    QStringList filters;
    QStringList titles;
    QString openAnswer;
};

} // namespace prefs_test
