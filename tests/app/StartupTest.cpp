/*
 * Tests start-up and the about and preferences windows. startup::_Startup creates the Capp,
 * installs the shared menu bar and the application's handlers, and shows the about window.
 * RaiseStartEvents reads the preferences before opening the command-line documents, or a new
 * document when there are none. Documents handed over later open without a second read, and
 * nothing opens after quit. The about window closes on its single two-second timer or at a click,
 * and its menu item brings it back. The preferences window opens on its saved position and stores
 * its position when closed. All timers are driven by Timer::Advance under the fixture's manual
 * time.
 */
#include "app/Menu.h"
#include "app/Startup.h"
#include "app/apropos.h"
#include "framework/gui/ApplicationWindow.h"
#include "framework/gui/Label.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/Timer.h"
#include "preferences/Preferences.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/Utf8Text.h"
#include "text/MenuItems.h"

#include <QTest>

using namespace test_support;

using framework::SharedWindow;

namespace {

TEST_F(ShellTest, StartUpMakesTheApplicationItsMenuItsHandlersThenTheAboutWindow)
{
    capp = startup::_Startup();
    EXPECT_EQ(App(), capp.get());
    EXPECT_EQ(capp->GetMenuBar(), Menu::Shared());
    for (const QString& name :
         {MenuItems::FileOuvrir, MenuItems::FileNew, MenuItems::OptPrefs, MenuItems::AProposTarvelin})
        EXPECT_TRUE(capp->HasMenuHandler(name)) << name.toStdString();

    apropos* about = SharedWindow<apropos>::Existing();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    ASSERT_NE(capp->OwnWindow(), nullptr);
    EXPECT_TRUE(capp->OwnWindow()->isVisible()) << "the menu bar is there before any account";
    // The about window is in front, so menu enabling and routing start from it.
    EXPECT_EQ(capp->FrontWindow(), about);
}

TEST_F(ShellTest, OpenReadsThePreferencesBeforeTheDocumentsOfTheCommandLine)
{
    auto* recording = new RecordingCapp;
    capp.reset(recording);
    // Both paths open in the order given, after ReadPrefs; with no paths, a new document is made
    // instead.
    recording->RaiseStartEvents({s("/comptes/a.tvl"), s("/comptes/b.tvl")});
    EXPECT_EQ(recording->log,
              QStringList({s("ReadPrefs"), s("OpenDocument /comptes/a.tvl"), s("OpenDocument /comptes/b.tvl")}));

    recording->log.clear();
    recording->RaiseStartEvents({});
    EXPECT_EQ(recording->log, QStringList({s("ReadPrefs"), s("NewDocument")}));
}

TEST_F(ShellTest, DocumentsHandedWhileRunningOpenAsAtLaunchButNothingElseAndNoneOnceClosed)
{
    auto* recording = new RecordingCapp;
    capp.reset(recording);
    // The start steps are cleared, so only what later events cause is logged.
    recording->RaiseStartEvents({});
    recording->log.clear();

    recording->RaiseLaterDocumentEvents({s("/comptes/a.tvl"), s("/comptes/b.tvl")});
    EXPECT_EQ(recording->log, QStringList({s("OpenDocument /comptes/a.tvl"), s("OpenDocument /comptes/b.tvl")}));
    recording->log.clear();
    recording->RaiseLaterDocumentEvents({});
    EXPECT_EQ(recording->log, QStringList()) << "no new document, no second reading of the preferences";

    guitest::destroyAllWindows();
    // Quit writes the preferences; any document handed over after that is ignored.
    ASSERT_TRUE(recording->Quit());
    recording->log.clear();
    recording->RaiseLaterDocumentEvents({s("/comptes/c.tvl")});
    EXPECT_EQ(recording->log, QStringList()) << "the preferences are written: nothing opens after";
}

TEST_F(ShellTest, AboutWindowHasItsExactForm)
{
    capp = startup::_Startup();
    apropos* about = SharedWindow<apropos>::Existing();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Title(), s("Gestion"));
    EXPECT_EQ(QSize(about->Width(), about->Height()), QSize(400, 300));
    EXPECT_EQ(about->WindowKind(), framework::Window::Kind::ModalDialog);
    EXPECT_EQ(about->minimumSize(), about->maximumSize()) << "not resizable";
    EXPECT_FALSE(about->windowFlags() & Qt::WindowCloseButtonHint);

    struct Expected
    {
        framework::Label* label;
        QRect frame;
        QString text;
        QColor colour;
        int size;
        bool bold;
    };
    // Each expected label: frame, text, text colour, pixel size and boldness.
    const Expected labels[] = {
        {about->StaticText2(), QRect(302, 130, 94, 67), s("Programme de gestion de compte bancaire."),
         QColor(0, 255, 0), 11, false},
        {about->StaticText1(), QRect(316, 82, 75, 41), s("v3.2.3b"), QColor(255, 255, 0), 18, true},
        {about->StaticText7(), QRect(9, 232, 382, 20), s(" "), QColor(0, 0, 0), 12, false},
    };
    for (const Expected& expected : labels) {
        EXPECT_EQ(expected.label->geometry(), expected.frame) << expected.text.toStdString();
        EXPECT_EQ(expected.label->text(), expected.text);
        EXPECT_EQ(expected.label->palette().color(QPalette::WindowText), expected.colour)
            << expected.text.toStdString();
        EXPECT_EQ(expected.label->font().pixelSize(), expected.size) << expected.text.toStdString();
        EXPECT_EQ(expected.label->font().bold(), expected.bold) << expected.text.toStdString();
    }
    EXPECT_TRUE(about->StaticText2()->wordWrap());
    EXPECT_TRUE(about->StaticText2()->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(about->StaticText7()->wordWrap());
    EXPECT_EQ(about->Timer1()->Period(), 2000);
    // A single-shot timer, so the window closes once and the timer does not repeat.
    EXPECT_EQ(about->Timer1()->TimerMode(), framework::Timer::Mode::Single);

    ASSERT_TRUE(about->grab().save(guitest::snapshotPath(s("about-window.png"))));
}

TEST_F(ShellTest, AboutWindowClosesAfterTwoSecondsOrAtAClickAndItsItemShowsItAgain)
{
    capp = startup::_Startup();
    apropos* first = SharedWindow<apropos>::Existing();
    ASSERT_NE(first, nullptr);

    // The item while it is shown only brings it to the front: it still
    // closes at the end of its first two seconds.
    framework::Timer::Advance(1500);
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::AProposTarvelin));
    EXPECT_EQ(SharedWindow<apropos>::Existing(), first);
    // 1500 + 499 = 1999 ms and the window is still shown. One more millisecond reaches 2000 and
    // closes it, which proves that choosing the item did not restart the timer.
    framework::Timer::Advance(499);
    EXPECT_TRUE(first->isVisible());
    framework::Timer::Advance(1);
    EXPECT_EQ(SharedWindow<apropos>::Existing(), nullptr);
    // Destroys the closed instance, so the next choice must build a new one.
    guitest::flushDeletes();

    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::AProposTarvelin));
    apropos* second = SharedWindow<apropos>::Existing();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    QTest::mouseClick(second->StaticText2(), Qt::LeftButton);
    EXPECT_EQ(SharedWindow<apropos>::Existing(), nullptr) << "a click, even on a text, closes it";
    // Well past every earlier period: nothing left over from the clicked instance may act.
    framework::Timer::Advance(5000);
    guitest::flushDeletes();

    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::AProposTarvelin));
    ASSERT_NE(SharedWindow<apropos>::Existing(), nullptr);
    framework::Timer::Advance(2000);
    EXPECT_EQ(SharedWindow<apropos>::Existing(), nullptr) << "each new instance has its own timer";
}

TEST_F(ShellTest, AppleEventPrefShowsThePreferencesWhateverTheCase)
{
    capp = startup::_Startup();
    struct Case
    {
        const char* eventClass;
        const char* eventId;
        bool handled;
    };
    // Class and id compare ignoring case. Only the pair aevt/pref is handled, and empty strings
    // are not.
    const Case cases[] = {
        {"aevt", "pref", true},  {"AEVT", "PREF", true},  {"aEvT", "Pref", true},
        {"aevt", "quit", false}, {"core", "pref", false}, {"", "", false},
    };
    for (const Case& event : cases) {
        // Each case starts with no windows, so a preferences window left by an earlier case cannot
        // count.
        guitest::destroyAllWindows();
        EXPECT_EQ(capp->Event_HandleAppleEvent(QString(), s(event.eventClass), s(event.eventId)), event.handled)
            << event.eventClass << "/" << event.eventId;
        Preferences* preferences = SharedWindow<Preferences>::Existing();
        EXPECT_EQ(preferences && preferences->isVisible(), event.handled) << event.eventClass << "/" << event.eventId;
    }
}

TEST_F(ShellTest, PreferencesItemShowsThePreferencesWindowOnItsSavedFrame)
{
    capp = startup::_Startup();
    // The saved position the preferences window must open at.
    routines::gPrefsLeft = 120;
    routines::gPrefsTop = 140;
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::OptPrefs));
    Preferences* preferences = SharedWindow<Preferences>::Existing();
    ASSERT_NE(preferences, nullptr);
    // The stored frame is kept, but never smaller than the form needs.
    EXPECT_EQ(QRect(preferences->Left(), preferences->Top(), preferences->Width(), preferences->Height()),
              QRect(120, 140, 690, 442));

    // Moving the window and closing it through FileFermer stores the new left; top stays at 140.
    preferences->SetLeft(200);
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::FileFermer));
    EXPECT_EQ(SharedWindow<Preferences>::Existing(), nullptr) << "FileFermer closes the window in front";
    EXPECT_EQ(routines::gPrefsLeft, 200);
    EXPECT_EQ(routines::gPrefsTop, 140);
}

// The window manager, the task bar and the window switcher show each window
// with the program's icon, drawn for the small sizes.
TEST_F(ShellTest, EveryWindowCarriesTheProgramsIcon)
{
    // Clearing the icon first proves that _Startup is what installs it.
    QApplication::setWindowIcon(QIcon());
    capp = startup::_Startup();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    // Opens the preferences window and a new register, so at least three windows are visible.
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::OptPrefs));
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::FileNew));
    const QWidgetList windows = QApplication::topLevelWidgets();
    int shown = 0;
    for (const QWidget* window : windows) {
        if (!window->isVisible())
            continue;
        ++shown;
        SCOPED_TRACE(window->metaObject()->className());
        // Compared at both small sizes, where the icon has its own drawings.
        for (const int size : {16, 32})
            EXPECT_EQ(window->windowIcon().pixmap(size).toImage(), icon.pixmap(size).toImage());
    }
    EXPECT_GE(shown, 3) << "the about, preferences and register windows at least";
}

} // namespace
