/*
 * Tests the shared menu bar and how Capp enables and routes its items. One part checks the four
 * menus and every item in order, with caption, shortcut, auto-enable flag and kind, and checks
 * that the Alt access letters are unique. Another part checks the enabling pass run by
 * UpdateMenus. A handler on the front window enables auto-enable items such as FileFermer, while
 * FileSave, which does not auto-enable, is on only when the front window's Event_EnableMenuItems
 * turns it on. Choosing an item or pressing its shortcut reaches the front window's handler or the
 * application's. Preferences are read when Capp opens and written once at quit, and the start-up
 * music slot travels through a saved preferences file.
 */
#include "app/Menu.h"
#include "app/Startup.h"
#include "app/apropos.h"
#include "framework/gui/SharedWindow.h"
#include "preferences/Preferences.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/Utf8Text.h"
#include "text/MenuItems.h"
#include "text/mDialogs.h"
#include "text/mMenu.h"

#include <QFile>
#include <QTest>

using namespace test_support;

using framework::MenuItem;
using framework::Window;

namespace {

// A document window that handles FileSave, and enables it when asked to.
class SavingWindow : public Window
{
public:
    explicit SavingWindow(bool saveEnabled) : Window(Kind::Document, 747, 308), enablesSave(saveEnabled)
    {
        // Counts saves, so a test can see whether a chosen item or a shortcut reached this window.
        AddMenuHandler(MenuItems::FileSave, [this] { ++saves; });
    }

    // Runs during the enabling pass. Only a window built with true turns FileSave on, because
    // FileSave has auto-enable off.
    void Event_EnableMenuItems() override
    {
        if (enablesSave)
            MenuBarItem(MenuItems::FileSave)->SetEnabled(true);
    }

    // Fixed at construction; false gives a window that handles FileSave yet never enables it.
    bool enablesSave;
    int saves = 0;
};

// A document window with no handlers of its own; in front, it answers no FileSave.
class PlainWindow : public Window
{
public:
    PlainWindow() : Window(Kind::Document, 400, 200) {}
};

TEST(Menu, HasItsFourMenusWithEveryItemInOrder)
{
    using Kind = MenuItem::Kind;
    struct Expected
    {
        const char* menu;
        const char* name;
        const char* caption;
        const char* shortcut;
        bool autoEnable;
        Kind kind;
    };
    // One row per item in bar order, separators included: parent menu name, item name, caption
    // with its & marker, shortcut text ("" for none), auto-enable flag and kind. Quit, preferences
    // and about carry their own kinds.
    const Expected items[] = {
        {"UntitledMenu5", "FileNew", "&Nouveau", "Ctrl+N", false, Kind::Command},
        {"UntitledMenu5", "FileOuvrir", "&Ouvrir…", "Ctrl+O", false, Kind::Command},
        {"UntitledMenu5", "FileFermer", "&Fermer", "Ctrl+W", true, Kind::Command},
        {"UntitledMenu5", "UntitledSeparator", "-", "", false, Kind::Command},
        {"UntitledMenu5", "FileImport", "&Importer…", "", false, Kind::Command},
        {"UntitledMenu5", "FileExporter", "&Exporter…", "", false, Kind::Command},
        {"UntitledMenu5", "FileSave", "&Sauvegarder", "Ctrl+S", false, Kind::Command},
        {"UntitledMenu5", "SaveAs", "Sauvegarder so&us…", "Ctrl+Shift+S", false, Kind::Command},
        {"UntitledMenu5", "UntitledItem1", "-", "", false, Kind::Command},
        {"UntitledMenu5", "FilePrintSetup", "Forma&t d'impression…", "", true, Kind::Command},
        {"UntitledMenu5", "FilePrint", "Im&primer…", "Ctrl+P", false, Kind::Command},
        {"UntitledMenu5", "FilePrintSelect", "Imprimer la sé&lection…", "", false, Kind::Command},
        {"UntitledMenu5", "FileQuit", "&Quitter", "Ctrl+Q", true, Kind::Quit},
        {"UntitledMenu2", "EditUndo", "&Annuler", "Ctrl+Z", false, Kind::Command},
        {"UntitledMenu2", "UntitledMenu4", "-", "", false, Kind::Command},
        {"UntitledMenu2", "EditCut", "Co&uper", "Ctrl+X", false, Kind::Command},
        {"UntitledMenu2", "EditCopy", "&Copier", "Ctrl+C", false, Kind::Command},
        {"UntitledMenu2", "EditPaste", "C&oller", "Ctrl+V", false, Kind::Command},
        {"UntitledMenu2", "EditClear", "&Effacer", "", false, Kind::Command},
        {"UntitledMenu2", "UntitledMenu3", "-", "", false, Kind::Command},
        {"UntitledMenu2", "EditionChercher", "C&hercher…", "Ctrl+F", false, Kind::Command},
        {"UntitledMenu2", "EditionChercherencore", "Chercher e&ncore", "Ctrl+G", false, Kind::Command},
        {"UntitledMenu0", "CalculSoldeBanque", "Solde &banque", "", false, Kind::Command},
        {"UntitledMenu0", "CalculSoldes", "Solde &progressif", "", false, Kind::Command},
        {"UntitledMenu0", "UntitledMenu1", "-", "", false, Kind::Command},
        {"UntitledMenu0", "CalculBudget", "B&udget", "", true, Kind::Command},
        {"UntitledMenu0", "CalculStatistiques", "&Statistiques…", "", false, Kind::Command},
        {"Options", "OpAutoMois", "Opérations auto &mensuelles", "", false, Kind::Command},
        {"Options", "OpAutoAnnee", "Opérations auto &annuelles", "", false, Kind::Command},
        {"Options", "OptPrefs", "&Préférences…", "", false, Kind::Preferences},
        {"Options", "apropostarvelin", "À p&ropos de Tarvelin…", "", false, Kind::About},
    };
    Menu* bar = Menu::Shared();
    EXPECT_EQ(bar, Menu::Shared());
    QStringList menus;
    // Children are the four top menus only; Items below flattens all their items.
    for (MenuItem* menu : bar->Children()) {
        menus << menu->Name() + s("=") + menu->Text();
        EXPECT_FALSE(menu->AutoEnable());
        EXPECT_TRUE(menu->KeyboardShortcut().isEmpty());
    }
    EXPECT_EQ(menus, QStringList({s("UntitledMenu5=&Fichier"), s("UntitledMenu2=&Édition"), s("UntitledMenu0=&Calcul"),
                                  s("Options=&Options")}));

    // The size check stops the index-by-index loop from running past the table when the bar has
    // more items.
    const QList<MenuItem*> actual = bar->Items();
    ASSERT_EQ(actual.size(), qsizetype(std::size(items)));
    for (qsizetype index = 0; index < actual.size(); ++index) {
        const Expected& expected = items[index];
        MenuItem* item = actual[index];
        EXPECT_EQ(item->Name(), s(expected.name)) << index;
        EXPECT_EQ(item->parent(), bar->Child(s(expected.menu))) << expected.name;
        EXPECT_EQ(item->Text(), s(expected.caption)) << expected.name;
        // Shortcuts compare as key sequences, so an empty string matches an item with no shortcut.
        EXPECT_EQ(item->KeyboardShortcut(), QKeySequence(s(expected.shortcut))) << expected.name;
        EXPECT_EQ(item->AutoEnable(), expected.autoEnable) << expected.name;
        EXPECT_EQ(item->ItemKind(), expected.kind) << expected.name;
    }
}

// The letter after the single "&" of a caption, or none.
QChar accessLetter(const QString& caption)
{
    // Example: "&Ouvrir…" has & at 0 followed by 'O' and no other &, so it gives 'o'. "Co&uper"
    // gives 'u'. "-" has no & and gives a null QChar. "&&x" is an escaped ampersand and gives
    // none. Letters are lowered so that 'O' and 'o' count as the same letter.
    const qsizetype at = caption.indexOf(u'&');
    const bool single = at >= 0 && at + 1 < caption.size() && caption.at(at + 1) != u'&'
                        && caption.indexOf(u'&', at + 1) < 0;
    // A & followed by a non-letter, such as a digit, gives no letter.
    return single && caption.at(at + 1).isLetter() ? caption.at(at + 1).toLower() : QChar();
}

// Alt and a letter reach every menu of the bar and every item of an open
// menu, as in every program of the desktop; the export item shows one of its
// two captions at a time.
TEST(Menu, EveryMenuAndItemHasItsOwnAccessLetter)
{
    Menu* bar = Menu::Shared();
    // The export item shows one of these two captions at a time; both must carry a letter.
    const QStringList exportCaptions({mMenu::mExporter(), mMenu::mExporterSelect()});
    // Levels are the bar, whose children are the menus, and then each menu, whose children are its
    // items.
    QList<MenuItem*> levels({bar});
    levels << bar->Children();
    for (MenuItem* level : levels) {
        QStringList captions;
        for (MenuItem* item : level->Children()) {
            // Separators are skipped; their "-" caption has no letter.
            if (!item->IsSeparator())
                captions << (item->Name() == MenuItems::FileExporter ? exportCaptions : QStringList({item->Text()}));
        }
        QList<QChar> taken;
        for (const QString& caption : captions) {
            const QChar letter = accessLetter(caption);
            EXPECT_FALSE(letter.isNull()) << caption.toStdString();
            // The select caption replaces the plain one on the same item, so it is left out of the
            // uniqueness count; its sharing of the plain caption's letter is checked after the
            // loop.
            if (caption == mMenu::mExporterSelect())
                continue;
            EXPECT_FALSE(taken.contains(letter)) << caption.toStdString() << " in " << level->Text().toStdString();
            taken << letter;
        }
    }
    EXPECT_EQ(accessLetter(mMenu::mExporterSelect()), accessLetter(mMenu::mExporter()));
}

// The find palette's hint names the find-again shortcut as its menu item shows it.
TEST(Menu, TheFindHintSpellsTheShortcutAsTheMenuDoes)
{
    const QKeySequence findAgain = Menu::Shared()->Item(MenuItems::EditionChercherencore)->KeyboardShortcut();
    // The hint must be the find-again shortcut's native text, a no-break space, then the fixed
    // phrase.
    EXPECT_EQ(mDialogs::efCommentRecherche(),
              findAgain.toString(QKeySequence::NativeText) + QChar(0x00A0) + s(": pour continuer la recherche."));
}

// Runs the enabling pass first, so the result reflects the current front window. It returns the
// names of enabled non-separator items, sorted so that comparisons ignore menu order.
QStringList enabledItems(Capp& application)
{
    application.UpdateMenus();
    QStringList enabled;
    for (MenuItem* item : application.GetMenuBar()->Items()) {
        if (!item->IsSeparator() && item->Enabled())
            enabled << item->Name();
    }
    enabled.sort();
    return enabled;
}

TEST_F(ShellTest, WithNoWindowOpenOnlyTheFiveApplicationItemsAreEnabled)
{
    capp = startup::_Startup();
    const QStringList five({MenuItems::FileNew, MenuItems::FileOuvrir, MenuItems::FileQuit, MenuItems::OptPrefs,
                            MenuItems::AProposTarvelin});
    EXPECT_EQ(enabledItems(*capp), five) << "the about window in front handles nothing";
    // Goes past the about window's two-second timer; with that window gone, the enabled set must
    // not change.
    framework::Timer::Advance(2000);
    EXPECT_EQ(enabledItems(*capp), five);

    auto* window = Window::Create<PlainWindow>();
    // Handlers on the front window enable FileFermer and CalculBudget, both auto-enable items.
    window->AddMenuHandler(MenuItems::FileFermer, [] {});
    window->AddMenuHandler(MenuItems::CalculBudget, [] {});
    EXPECT_EQ(enabledItems(*capp),
              QStringList({MenuItems::CalculBudget, MenuItems::FileFermer, MenuItems::FileNew, MenuItems::FileOuvrir,
                           MenuItems::FileQuit, MenuItems::OptPrefs, MenuItems::AProposTarvelin}));
    window->Close();
    EXPECT_EQ(enabledItems(*capp), five) << "closing the last window leaves the five";
}

TEST_F(ShellTest, FileSaveReachesTheWindowInFrontThatRegisteredIt)
{
    capp = startup::_Startup();
    // Lets the about window close, so the saving window is the one in front.
    framework::Timer::Advance(2000);
    MenuItem* save = Menu::Shared()->Item(MenuItems::FileSave);
    auto* saving = Window::Create<SavingWindow>(true);
    capp->ChooseMenuItem(save);
    EXPECT_EQ(saving->saves, 1);

    // The application's handlers answer whatever window is in front.
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::AProposTarvelin));
    EXPECT_NE(framework::SharedWindow<apropos>::Existing(), nullptr);
    // Closes the about window again, so the plain window is the one in front.
    framework::Timer::Advance(2000);

    auto* plain = Window::Create<PlainWindow>();
    capp->ChooseMenuItem(save);
    EXPECT_EQ(saving->saves, 1) << "the window in front handles no FileSave and neither does the application";
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::OptPrefs));
    EXPECT_NE(framework::SharedWindow<Preferences>::Existing(), nullptr);
    EXPECT_NE(plain, nullptr);
}

TEST_F(ShellTest, AShortcutWhoseItemTheEnablingPassDisablesDoesNothing)
{
    capp = startup::_Startup();
    framework::Timer::Advance(2000);
    auto* silent = Window::Create<SavingWindow>(false);
    // Enabling by hand is undone by the pass that runs before the shortcut acts, so the silent
    // window's handler never fires.
    Menu::Shared()->Item(MenuItems::FileSave)->SetEnabled(true);
    QTest::keyClick(silent->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(silent->saves, 0) << "FileSave has AutoEnable off and the window does not enable it";

    // The new window is in front and enables FileSave, so only it receives the save.
    auto* saving = Window::Create<SavingWindow>(true);
    QTest::keyClick(saving->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saving->saves, 1);
    EXPECT_EQ(silent->saves, 0);

    QTest::keyClick(saving->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(saving->saves, 1) << "FilePrint: no handler, nothing enables it";
}

TEST_F(ShellTest, PreferencesAreReadAtOpenAndWrittenOnceAtClose)
{
    // The fixture takes ownership; recording is kept to read the log.
    auto* recording = new RecordingCapp;
    capp.reset(recording);
    capp->SetMenuBar(Menu::Shared());
    // Start with no documents: preferences are read, then a new document is made.
    recording->RaiseStartEvents({});
    const QString file = routines::PreferencesFile::Locate();
    EXPECT_FALSE(QFile::exists(file)) << "the defaults are installed; the file comes at the first close";
    EXPECT_GT(routines::NbCategories, 0);

    // A changed setting that must survive the round trip through the file.
    routines::gSonorisation[routines::SonValidSaisie] = s("Pop");
    auto* window = Window::Create<PlainWindow>();
    window->Close();
    EXPECT_FALSE(QFile::exists(file)) << "closing a window writes nothing";

    // Quitting from the menu writes the file, so the log gains SavePrefs after the start steps.
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::FileQuit));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(recording->log, QStringList({s("ReadPrefs"), s("NewDocument"), s("SavePrefs")}));
    // A second Quit returns false and does not save again.
    EXPECT_FALSE(capp->Quit());
    EXPECT_EQ(recording->log.count(s("SavePrefs")), 1);

    // Resetting and then opening a new Capp reads the file back, which restores "Pop".
    routines::ResetSettings();
    Capp next;
    next.Event_Open();
    EXPECT_EQ(routines::gSonorisation.value(routines::SonValidSaisie), s("Pop"));
}

TEST_F(ShellTest, StartUpMusicPlaysAFileOfSlotSixAndNothingElse)
{
    // An empty file is enough, since sounds are recorded and not played.
    const QString music = programFolder.filePath(s("intro.mp3"));
    QFile file(music);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case
    {
        QString slot;
        QStringList played;
    };
    // Only a full path to an existing file plays. "---", a file that does not exist, a bare file
    // name, a folder and an empty slot play nothing.
    const Case cases[] = {
        {s("---"), {}},       {music, {music}},           {programFolder.filePath(s("moved.mp3")), {}},
        {s("intro.mp3"), {}}, {programFolder.path(), {}}, {QString(), {}},
    };
    for (const Case& entry : cases) {
        // The slot reaches Open through the preferences file.
        routines::PreferencesFile preferences;
        preferences.ReadPrefs();
        routines::gSonorisation[routines::MusiqueIntro] = entry.slot;
        ASSERT_TRUE(preferences.SavePrefs());
        routines::ResetSettings();
        sounds.played.clear();
        Capp application;
        application.Event_Open();
        EXPECT_EQ(sounds.played, entry.played) << entry.slot.toStdString();
    }
}

} // namespace
