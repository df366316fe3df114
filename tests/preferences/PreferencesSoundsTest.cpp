#include "PreferencesFixture.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

using namespace test_support;

namespace prefs_test {
namespace {

using SoundsTest = PreferencesTest;

// A swatch opens the picker on its own setting, with its own prompt; an
// accepted colour is in force at once, a cancelled picker changes nothing.
TEST_F(SoundsTest, EachSwatchChoosesItsOwnColourAtOnce)
{
    Preferences* window = ouvre();
    window->TabPanel1()->SetValue(Preferences::PageDivers);
    struct Case
    {
        preferences::ColourSwatch* swatch;
        framework::Color* setting;
        const char* prompt;
    };
    const Case cases[] = {
        {window->RectCredit(), &routines::gColorCredit, "Choisir la couleur des lignes crédits"},
        {window->RectDebit(), &routines::gColorDebit, "Choisir la couleur des lignes débits"},
        {window->RectPaires(), &routines::gColorPaires, "Choisir la couleur des lignes paires"},
        {window->RectPointees(), &routines::gColorPointees, "Choisir la couleur des lignes pointées"},
    };
    for (const Case& test : cases) {
        const framework::Color before = *test.setting;
        // Cancel comes first. Prompts is cleared so that one click leaves exactly one prompt, and
        // that prompt must be the swatch's own.
        pickerAccepts = false;
        prompts.clear();
        QTest::mouseClick(test.swatch, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(prompts, QStringList({s(test.prompt)}));
        EXPECT_EQ(*test.setting, before) << test.prompt << ": cancelled";
        EXPECT_EQ(test.swatch->FillColor(), before) << test.prompt;

        pickerAccepts = true;
        // The picked colour is derived from the current one; for example, a setting of (200, 40,
        // 40) gives (100, 100, 200). It differs from the setting unless the setting is already (0,
        // 100, 200) or (1, 100, 200).
        pickedColour = framework::Color(before.red() / 2, 100, 200);
        QTest::mouseClick(test.swatch, Qt::LeftButton, {}, QPoint(5, 5));
        // An accepted colour reaches both the global setting and the swatch's fill on the click
        // itself, before OK.
        EXPECT_EQ(*test.setting, pickedColour) << test.prompt;
        EXPECT_EQ(test.swatch->FillColor(), pickedColour) << test.prompt;
    }
    const framework::Color credit = routines::gColorCredit;
    pickerAccepts = false;
    // The handler is called directly with the picker set to cancel, so its return value is checked
    // without changing any colour.
    EXPECT_FALSE(window->RectCredit_MouseDown(0, 0)) << "the swatch handlers return false";
    // OK must not write the colours again from any copy taken when the window opened.
    window->ButtonOK()->click();
    EXPECT_EQ(routines::gColorCredit, credit) << "OK leaves the colours as the swatches wrote them";
}

// A screen reader tells each swatch as a button named after the colour it
// sets, with its help; the keyboard reaches it.
TEST_F(SoundsTest, EachSwatchIsAButtonNamedAfterTheColourItSets)
{
    Preferences* window = ouvre();
    window->TabPanel1()->SetValue(Preferences::PageDivers);
    const std::pair<preferences::ColourSwatch*, const char*> swatches[] = {
        {window->RectCredit(), "Couleur des lignes crédits"},
        {window->RectDebit(), "Couleur des lignes débits"},
        {window->RectPaires(), "Couleur des lignes paires"},
        {window->RectPointees(), "Couleur des lignes pointées"},
    };
    for (const auto& [swatch, name] : swatches) {
        SCOPED_TRACE(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(swatch);
        ASSERT_TRUE(accessible);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(accessible->text(QAccessible::Name), s(name));
        EXPECT_EQ(accessible->text(QAccessible::Description),
                  s("Cliquez pour ouvrir la fenêtre de sélection de la couleur."));
        // Both checks are needed: the accessible state says the swatch is focusable, and the
        // TabFocus bit says Tab stops on it.
        EXPECT_TRUE(accessible->state().focusable);
        EXPECT_EQ(swatch->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }
}

// The pop-ups play the sound the user picks, and only then.
TEST_F(SoundsTest, ASoundPickedInAPopupPlaysAtOnce)
{
    Preferences* window = ouvre();
    window->TabPanel1()->SetValue(Preferences::PageSonorisation);
    // Sounds play only on a user's choice, not when the initial menu rows are set.
    EXPECT_TRUE(sounds.played.isEmpty()) << "opening and changing page play nothing";
    const QStringList& rows = Preferences::Son::Rangees();
    // If "Pop" were not a row, indexOf would give -1 and the expected played list would not match.
    window->SonPopup(2)->SetListIndex(static_cast<int>(rows.indexOf(s("Pop"))));
    window->SonPopup(5)->SetListIndex(static_cast<int>(rows.indexOf(s("Submarine"))));
    // Row 0 is "---", which plays nothing, so only the two earlier choices are recorded.
    window->SonPopup(0)->SetListIndex(0);
    EXPECT_EQ(sounds.played, QStringList({"Pop.mp3", "Submarine.mp3"})) << "\"---\" plays nothing";
    // The pop-ups change only the window's own state; the global keeps its earlier value until OK.
    EXPECT_EQ(routines::gSonorisation[2], s("Tink")) << "nothing is written before OK";
    EXPECT_EQ(rows.size(), 15);
    EXPECT_EQ(rows.first(), s("---"));
}

// "Choisir" puts the chosen file's path in the field and plays it; a
// cancelled dialog empties the field.
TEST_F(SoundsTest, TheStartUpMusicIsChosenWithTheOpenDialog)
{
    // The file is real and non-empty, so the chosen path names a file that exists on disk.
    QTemporaryDir folder;
    const QString music = folder.filePath(s("fanfare.mp3"));
    QFile file(music);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ID3");
    file.close();

    Preferences* window = ouvre();
    window->TabPanel1()->SetValue(Preferences::PageSonorisation);
    openAnswer = music;
    window->PushButton1()->click();
    EXPECT_EQ(window->efMusiqueIntro()->text(), music);
    // Choosing a file plays it at once, with its full path.
    EXPECT_EQ(sounds.played, QStringList({music}));
    ASSERT_EQ(filters.size(), 1);
    EXPECT_EQ(filters[0], s("Fichiers MP3 (*.mp3 *.swa);;Fichiers MPG3 (*.mp3 *.swa)"));
    EXPECT_EQ(titles, QStringList({s("Sélectionnez le fichier .mp3 à jouer")}));

    // A missing file still fills the field, but nothing more is played: the played count stays at
    // 1.
    openAnswer = folder.filePath(s("absent.mp3"));
    window->PushButton1()->click();
    EXPECT_EQ(window->efMusiqueIntro()->text(), openAnswer) << "a file that does not play keeps its path";
    EXPECT_EQ(sounds.played.size(), 1);

    // An empty answer stands for a cancelled dialog, which empties the field; OK then stores an
    // empty path.
    openAnswer.clear();
    window->PushButton1()->click();
    EXPECT_TRUE(window->efMusiqueIntro()->text().isEmpty()) << "cancelled";
    window->ButtonOK()->click();
    EXPECT_EQ(routines::gSonorisation[routines::MusiqueIntro], QString()) << "no start-up music from now on";

    // The window is opened again to check that Annuler discards a path chosen after the empty one
    // was stored.
    window = ouvre();
    window->TabPanel1()->SetValue(Preferences::PageSonorisation);
    openAnswer = music;
    window->PushButton1()->click();
    window->ButtonAnnuler()->click();
    EXPECT_EQ(routines::gSonorisation[routines::MusiqueIntro], QString()) << "Annuler keeps the stored path";
}

} // namespace
} // namespace prefs_test
