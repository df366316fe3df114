/*
 * Drives the Divers page of the Preferences window with key presses sent through the X server,
 * under the window manager fixture. It swaps the colour picker's answer for a recorder that logs
 * each prompt and declines, and restores it when the test ends. It opens Preferences from the
 * menu, then for each of the four swatches presses Tab until focus lands on it. It then presses
 * Espace and Entrée, expecting exactly that swatch's prompt after each.
 */
#include "tests/windowing/ServerKeys.h"
#include "tests/windowing/WindowManagerFixture.h"

#include "app/Menu.h"
#include "framework/gui/SharedWindow.h"
#include "preferences/ColourPicker.h"
#include "preferences/ColourSwatch.h"
#include "preferences/Preferences.h"
#include "preferences/TabPanel.h"
#include "text/MenuItems.h"

#include <QApplication>
#include <QScopeGuard>
#include <utility>

using namespace test_support;

namespace windowing_test {
namespace {

constexpr xcb_keysym_t ToucheTab = 0xff09;
constexpr xcb_keysym_t ToucheEspace = 0x0020;
constexpr xcb_keysym_t ToucheEntree = 0xff0d;
// Once round the window's controls, and a little more.
constexpr int TourDesControles = 40;

// Préférences › Divers with the keys of a keyboard, as the X server sends
// them to the window the window manager gave the keys: Tab reaches each
// colour swatch, and Espace or Entrée opens the colour dialog on its own
// setting.
TEST_F(UnderWindowManager, TheKeyboardReachesEachColourSwatchAndOpensItsDialog)
{
    QStringList prompts;
    // The recorder returns false, so no colour changes, and each dialog opened adds one prompt.
    preferences::ColourPicker::SetAnswer([&prompts](framework::Color&, const QString& prompt) {
        prompts << prompt;
        return false;
    });
    // The guard puts back couleurSansReponse when the test ends, even when a failed ASSERT returns
    // early.
    const auto restore = qScopeGuard([] { preferences::ColourPicker::SetAnswer(couleurSansReponse); });
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::OptPrefs));
    Preferences* fenetrePreferences = framework::SharedWindow<Preferences>::Existing();
    ASSERT_TRUE(fenetrePreferences);
    ASSERT_TRUE(montree(fenetrePreferences));
    fenetrePreferences->TabPanel1()->SetValue(Preferences::PageDivers);
    active(fenetrePreferences);

    const std::pair<preferences::ColourSwatch*, const char*> swatches[] = {
        {fenetrePreferences->RectCredit(), "Choisir la couleur des lignes crédits"},
        {fenetrePreferences->RectDebit(), "Choisir la couleur des lignes débits"},
        {fenetrePreferences->RectPaires(), "Choisir la couleur des lignes paires"},
        {fenetrePreferences->RectPointees(), "Choisir la couleur des lignes pointées"},
    };
    for (const auto& [swatch, prompt] : swatches) {
        SCOPED_TRACE(prompt);
        // Pressing stops once focus is on the swatch or after TourDesControles presses; the check
        // after the loop tells which.
        for (int tab = 0; tab < TourDesControles && QApplication::focusWidget() != swatch; ++tab) {
            QWidget* before = QApplication::focusWidget();
            ASSERT_TRUE(frappeSurLeServeur({ToucheTab})) << "the X server has no Tab or no test extension";
            // Focus must move before the next press, so a press the window never got fails here
            // instead of counting as a step.
            ASSERT_TRUE(arrive([before] { return QApplication::focusWidget() != before; }, Patience));
        }
        ASSERT_EQ(QApplication::focusWidget(), swatch) << "Tab reaches the swatch";
        for (const xcb_keysym_t key : {ToucheEspace, ToucheEntree}) {
            // Cleared for each key, so each key must open exactly one dialog, the swatch's own.
            prompts.clear();
            ASSERT_TRUE(frappeSurLeServeur({key}));
            EXPECT_TRUE(arrive([&prompts] { return !prompts.isEmpty(); }, Patience)) << key;
            EXPECT_EQ(prompts, QStringList({QString::fromUtf8(prompt)})) << key;
        }
    }
}

} // namespace
} // namespace windowing_test
