/*
 * Opens the preferences window with sample labels, categories and a start-up music path put in the
 * shared settings. It then turns to each tab page and checks the page's controls against the
 * panel. It also saves an image of each page. Only direct children of the content widget are
 * examined, and each is tied to its page through PageOf.
 */
#include "PreferencesFixture.h"

#include <QImage>

using namespace test_support;

namespace prefs_test {
namespace {

using SnapshotTest = PreferencesTest;

// Each page as the user sees it, at the window's start frame; every control
// of the page lies inside the panel, over none of the others.
TEST_F(SnapshotTest, EveryPageShowsAllItsControlsInsideThePanel)
{
    routines::gPrefsWidth = 679;
    routines::gPrefsHeight = 349;
    routines::ListeLibelles << s("Retrait personnel\tArgent liquide\tCarte\t60.00\t ")
                            << s("Restaurant\tDepense Extra\tCarte\t \t ");
    routines::NbLibelles = 6;
    routines::ListeCategories << s("Argent liquide") << s("Depense Extra") << s("Impots") << s("Vacances");
    routines::NbCategories = 8;
    routines::gSonorisation[routines::MusiqueIntro] = s("/home/marie/Musique/Ouverture.mp3");
    Preferences* window = ouvre();
    const char* names[] = {"natures", "categories", "libelles", "divers", "sonorisation"};
    // The names array has five entries and is indexed by page, so the panel is expected to have at
    // most five pages.
    for (int page = 0; page < window->TabPanel1()->PageCount(); ++page) {
        window->TabPanel1()->SetValue(page);
        if (page == Preferences::PageLibelles)
            window->ListLibelles.SetListIndex(1);
        if (page == Preferences::PageCategories)
            window->ListCategories.SetListIndex(2);
        // Lets the page change and the row selection take effect before any geometry is read.
        QApplication::processEvents();

        const QRect panel = window->TabPanel1()->geometry();
        QList<QWidget*> shown;
        // Only direct children are walked, so controls inside a group box are not checked one by
        // one; the box itself is.
        for (QWidget* control : window->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible() && control != window->TabPanel1() && window->TabPanel1()->PageOf(control) == page)
                shown << control;
        }
        // Fewer than five controls on a page means the page was not built or not shown.
        EXPECT_GE(shown.size(), 5) << names[page];
        for (QWidget* control : shown) {
            EXPECT_TRUE(panel.contains(control->geometry()))
                << names[page] << ": " << control->metaObject()->className() << " at " << control->geometry().y()
                << " outside the panel";
            for (QWidget* other : shown) {
                // Group boxes enclose other controls by design, so a pair with a group box on
                // either side is left out of the overlap check.
                if (other != control && control->metaObject()->className() != QByteArray("QGroupBox")
                    && other->metaObject()->className() != QByteArray("QGroupBox"))
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << names[page] << ": " << control->metaObject()->className() << " over "
                        << other->metaObject()->className();
            }
        }
        // The grab is taken after the checks so the saved image shows the page exactly as it was
        // measured.
        const QImage image = window->grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(guitest::snapshotPath(QStringLiteral("preferences_%1.png").arg(names[page]))));
    }
}

} // namespace
} // namespace prefs_test
