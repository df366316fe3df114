#include "tests/program/ProgramWindows.h"

#include "preferences/ColourPicker.h"
#include "preferences/ColourSwatch.h"

#include <QApplication>
#include <QImage>
#include <QScopeGuard>
#include <utility>

using namespace test_support;

namespace program_test {
namespace {

using ColourSwatchKeys = ProgramWindowsTest;

// Préférences › Divers by the keyboard alone: Tab reaches each colour
// swatch, and Espace or Entrée opens the colour dialog on its own setting,
// as a click does; Entrée presses no other button of the window.
TEST_F(ColourSwatchKeys, TabReachesEachSwatchAndSpaceOrReturnOpensItsColourDialog)
{
    QStringList prompts;
    preferences::ColourPicker::SetAnswer([&prompts](framework::Color&, const QString& prompt) {
        prompts << prompt;
        return false;
    });
    const auto restore = qScopeGuard([] { preferences::ColourPicker::SetAnswer(couleurSansReponse); });
    ASSERT_TRUE(ProgramTest::choisit(fenetre, MenuItems::OptPrefs));
    Preferences* fenetrePreferences = framework::SharedWindow<Preferences>::Existing();
    ASSERT_TRUE(fenetrePreferences);
    fenetrePreferences->TabPanel1()->SetValue(Preferences::PageDivers);
    active(fenetrePreferences);

    const std::pair<preferences::ColourSwatch*, const char*> swatches[] = {
        {fenetrePreferences->RectCredit(), "Choisir la couleur des lignes crédits"},
        {fenetrePreferences->RectDebit(), "Choisir la couleur des lignes débits"},
        {fenetrePreferences->RectPaires(), "Choisir la couleur des lignes paires"},
        {fenetrePreferences->RectPointees(), "Choisir la couleur des lignes pointées"},
    };
    // Once round the window's controls, and a little more.
    constexpr int TourDesControles = 40;
    for (const auto& [swatch, prompt] : swatches) {
        SCOPED_TRACE(prompt);
        for (int tab = 0; tab < TourDesControles && QApplication::focusWidget() != swatch; ++tab)
            touche(fenetrePreferences, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), swatch) << "Tab reaches the swatch";
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            prompts.clear();
            touche(fenetrePreferences, key);
            EXPECT_EQ(prompts, QStringList({QString::fromUtf8(prompt)})) << key;
            EXPECT_TRUE(fenetrePreferences->isVisible()) << key;
        }
        // The swatch shows it holds the keys, and stops showing it once Tab
        // moved them on.
        const QImage focused = swatch->grab().toImage();
        touche(fenetrePreferences, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), swatch);
        EXPECT_NE(swatch->grab().toImage(), focused);
        focused.save(guitest::snapshotPath(QStringLiteral("swatch_with_the_keys.png")));
    }
}

} // namespace
} // namespace program_test
