/*
 * Tests how errors reach the user. Erreurs::JoueSon turns a sound name into a file to play.
 * Erreurs::ErreurStr plays the alert sound and then shows the shared ErreurWindow sheet,
 * window-modal, over a given window. A preferences file that cannot be written at quit, or is
 * refused when read, is reported through the same path. Sounds go to a recording SoundPlayer
 * instead of being heard, and the sheet is found through SharedWindow<ErreurWindow>::Existing, so
 * one sheet instance is reused from report to report. Quit tests answer the sheet from a
 * zero-delay timer, which fires only once an event loop runs, that is, while Quit waits on the
 * sheet.
 */
#include "app/ErreurWindow.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "framework/core/WriteFailure.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Label.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/Utf8Text.h"
#include "text/ErreursFichiers.h"
#include "text/ErreursTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

using namespace test_support;

using framework::SharedWindow;
using framework::Window;

namespace {

// A bare document window used only as the parent that a report's sheet is shown over.
class AccountWindow : public Window
{
public:
    AccountWindow() : Window(Kind::Document, 747, 308) {}
};

TEST(JoueSon, PlaysTheFourteenSoundsByNameWhateverTheCaseAndNothingElse)
{
    struct Case
    {
        const char* name;
        const char* played;
    };
    // Each case pairs a name with the file it should play, or nullptr for none. Case is ignored
    // ("TINK" gives Tink.mp3), but a leading space, a partial name, a name that already has its
    // extension, a path, "---" and the empty string all play nothing.
    const Case cases[] = {
        {"basso", "Basso.mp3"},         {"Basso", "Basso.mp3"},         {"TINK", "Tink.mp3"}, {"Blow", "Blow.mp3"},
        {"submarine", "Submarine.mp3"}, {"Sosumi", "Sosumi.mp3"},       {"", nullptr},        {"---", nullptr},
        {"Basso.mp3", nullptr},         {"/home/moi/son.mp3", nullptr}, {" Basso", nullptr},  {"Bass", nullptr},
    };
    guitest::RecordingSoundPlayer sounds;
    // Installed before any call so every JoueSon playback is captured. It is uninstalled at the
    // end so nothing plays into this local object after it is gone.
    framework::SoundPlayer::Install(&sounds);
    for (const Case& entry : cases) {
        // Cleared each round so each case is judged alone; a leftover file would make the next
        // no-sound case fail.
        sounds.played.clear();
        Erreurs::JoueSon(s(entry.name));
        const QStringList expected = entry.played ? QStringList{s(entry.played)} : QStringList{};
        EXPECT_EQ(sounds.played, expected) << '"' << entry.name << '"';
    }
    framework::SoundPlayer::Install(nullptr);
}

TEST_F(ShellTest, ErreurStrPlaysTheAlertSoundThenShowsTheSheetOverTheWindowAndGoesOn)
{
    // Makes ErreurStr report through the ErreurWindow sheet rather than another reporter.
    ErreurWindow::InstallReporter();
    // Fills the alert slot, so the report is expected to play Glass.mp3.
    routines::gSonorisation[routines::SonAlerte] = s("Glass");
    auto* window = Window::Create<AccountWindow>();
    bool sheetShownBeforeSound = true;
    // Runs as each sound starts and notes whether the sheet is already visible at that moment; a
    // false value proves the sound comes first.
    sounds.onPlay = [&] {
        ErreurWindow* sheet = SharedWindow<ErreurWindow>::Existing();
        sheetShownBeforeSound = sheet && sheet->isVisible();
    };

    Erreurs::ErreurStr(Erreurs::erreur02(), window);
    EXPECT_EQ(sounds.played, QStringList({s("Glass.mp3")}));
    EXPECT_FALSE(sheetShownBeforeSound) << "the sound starts before the sheet shows";
    ErreurWindow* sheet = SharedWindow<ErreurWindow>::Existing();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible()) << "shown, and the call came back at once";
    EXPECT_EQ(sheet->parentWidget(), window);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->STerreur()->text(), s("Jour incorrect."));

    // Saves a picture of the sheet for visual checking; a failed save fails the test.
    ASSERT_TRUE(sheet->grab().save(guitest::snapshotPath(s("error-sheet.png"))));

    // Return activates the default OK button, which hides the sheet without closing it, so
    // Existing can still return it for the next report.
    QTest::keyClick(sheet->PushButton1(), Qt::Key_Return);
    EXPECT_FALSE(sheet->isVisible()) << "Return presses OK, which hides the sheet";
    EXPECT_FALSE(sheet->IsClosed());

    // The second report must reuse the hidden sheet, show it again and replace its text. With
    // "---" in the alert slot, the count of played sounds stays at the first one.
    routines::gSonorisation[routines::SonAlerte] = s("---");
    Erreurs::ErreurStr(Erreurs::erreur03(), window);
    EXPECT_EQ(SharedWindow<ErreurWindow>::Existing(), sheet) << "the same sheet serves again";
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->STerreur()->text(), s("Mois incorrect."));
    EXPECT_EQ(sounds.played.size(), 1) << "slot 5 set to --- plays nothing";
}

TEST_F(ShellTest, ErrorSheetHasItsExactFormAndKeepsALongMessageInsideItsLabel)
{
    // Shared yields the sheet without showing it, so its default form can be checked.
    ErreurWindow* sheet = ErreurWindow::Shared();
    EXPECT_FALSE(sheet->isVisible()) << "shown only by a report";
    EXPECT_EQ(QSize(sheet->Width(), sheet->Height()), QSize(502, 144));
    EXPECT_EQ(sheet->WindowKind(), Window::Kind::Sheet);
    EXPECT_EQ(sheet->PushButton1()->geometry(), QRect(413, 109, 69, 20));
    EXPECT_EQ(sheet->PushButton1()->text(), s("&OK"));
    EXPECT_TRUE(sheet->PushButton1()->IsDefault());
    EXPECT_EQ(sheet->STerreur()->geometry(), QRect(74, 34, 354, 68));
    EXPECT_EQ(sheet->STerreur()->text(), s("Erreur"));
    EXPECT_TRUE(sheet->STerreur()->wordWrap());
    EXPECT_EQ(sheet->Canvas1()->geometry(), QRect(7, 12, 55, 53));
    EXPECT_FALSE(sheet->Canvas1()->Backdrop().isNull());

    // With a long message, word wrap keeps the text inside the label's fixed frame. Showing the
    // sheet with no parent must change neither the label's size nor the sheet's.
    sheet->Initialisation(Erreurs::erreur13());
    sheet->ShowWithin(nullptr);
    EXPECT_EQ(sheet->STerreur()->geometry(), QRect(74, 34, 354, 68)) << "the label does not grow";
    EXPECT_EQ(QSize(sheet->Width(), sheet->Height()), QSize(502, 144)) << "nor does the sheet";
}

TEST_F(ShellTest, ASecondReportOverAnotherWindowMovesTheSheetThere)
{
    // A started application is needed here, unlike the other sheet tests, which use only the
    // fixture.
    capp = startup::_Startup();
    auto* first = Window::Create<AccountWindow>();
    auto* second = Window::Create<AccountWindow>();
    Erreurs::ErreurStr(Erreurs::erreur10(), first);
    // Closing the first parent and flushing deferred deletes destroys it. The next report must
    // still find a sheet and place it over the second window.
    first->Close();
    guitest::flushDeletes();
    Erreurs::ErreurStr(Erreurs::erreur11(), second);
    ErreurWindow* sheet = SharedWindow<ErreurWindow>::Existing();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->parentWidget(), second);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->STerreur()->text(), Erreurs::erreur11());
}

// Quitting when the preferences cannot be written: the error sheet says so
// and holds the quit until the user has pressed its OK; a good save says
// nothing.
TEST_F(ShellTest, APreferencesSaveFailingAtQuitIsReportedBeforeTheProgramEnds)
{
    // A plain file standing where a folder should be: a preferences path beneath it cannot be
    // created, which gives the FolderMissing write failure in the second round.
    QFile blocker(preferencesFolder.filePath(s("plain file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The writable round shows that a good save says nothing; the blocked round shows the report
    // and the wait.
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable folder" : "folder under a file");
        // Each round starts with no windows and default settings, so the first round's state
        // cannot leak into the second.
        guitest::destroyAllWindows();
        routines::ResetSettings();
        framework::Folders::SetPreferencesFolder(writable ? preferencesFolder.path()
                                                          : blocker.fileName() + s("/preferences"));
        routines::gSonorisation[routines::SonAlerte] = s("Glass");
        sounds.played.clear();
        // A fresh Capp for each round, given the shared menu bar, so Quit goes through its save
        // path anew.
        capp = std::make_unique<Capp>();
        capp->SetMenuBar(Menu::Shared());
        QString shown;
        bool quitWaited = false;
        // Fires once an event loop runs; if the sheet is up, it records the text and presses OK,
        // which releases the quit.
        QTimer::singleShot(0, [&] {
            ErreurWindow* sheet = SharedWindow<ErreurWindow>::Existing();
            if (!sheet || !sheet->isVisible())
                return;
            shown = sheet->STerreur()->text();
            quitWaited = true;
            QTest::keyClick(sheet->PushButton1(), Qt::Key_Return);
        });
        // Quit returns true in both rounds: a failed save is reported but does not stop the
        // program from ending.
        EXPECT_TRUE(capp->Quit());
        if (writable) {
            EXPECT_TRUE(QFile::exists(routines::PreferencesFile::Locate()));
            EXPECT_TRUE(shown.isEmpty());
            EXPECT_TRUE(sounds.played.isEmpty());
        } else {
            EXPECT_TRUE(quitWaited) << "the sheet held the quit until its OK";
            EXPECT_EQ(shown, framework::WriteFailure::Message(routines::PreferencesFile::Locate(),
                                                              framework::WriteFailure::Cause::FolderMissing))
                << "the file and the reason are named";
            EXPECT_EQ(sounds.played, QStringList({s("Glass.mp3")}));
        }
        // Lets the writable round's timer fire now, while no sheet is shown, so it cannot act
        // during the next round.
        QCoreApplication::processEvents();
    }
}

// A preferences file refused when read (here a link to an account) is
// reported then; at quit it is kept as it is, and nothing more is said.
TEST_F(ShellTest, APreferencesFileRefusedWhenReadIsNeitherRewrittenNorReportedAgainAtQuit)
{
    QStringList reported;
    // Collects messages instead of showing a sheet, so the read report and the quit can be checked
    // by count.
    Erreurs::SetReporter([&reported](const QString& message, QObject*) { reported << message; });
    const QString account = programFolder.filePath(s("Courant.tvl"));
    QFile file(account);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Account-file content; after quit its exact bytes are compared to prove nothing was
    // rewritten.
    const QByteArray content = "-300\n2%,10%,8%,1*,72,10%,10%,10%,\n0\n1000.00\n1000.00\n15\n2\n2024\n0000012\n0\n0\n";
    file.write(content);
    file.close();
    const QString preferences = routines::PreferencesFile::Locate();
    // The preferences path becomes a symbolic link to the account file, which ReadPrefs refuses.
    ASSERT_TRUE(QFile::link(account, preferences));
    routines::gSonorisation[routines::SonAlerte] = s("Glass");
    capp = std::make_unique<Capp>();
    capp->SetMenuBar(Menu::Shared());
    capp->ReadPrefs();
    // One report at read: the not-found message for the preferences path, a space, then the notice
    // that defaults are used.
    EXPECT_EQ(reported, QStringList{Erreurs::pasDesPreferences(preferences) + u' ' + Erreurs::preferencesParDefaut()});
    // Cleared so only sounds made during quit are counted.
    sounds.played.clear();
    bool sheetAtQuit = false;
    QTimer::singleShot(0, [&] {
        ErreurWindow* sheet = SharedWindow<ErreurWindow>::Existing();
        if (!sheet || !sheet->isVisible())
            return;
        sheetAtQuit = true;
        QTest::keyClick(sheet->PushButton1(), Qt::Key_Return);
    });
    EXPECT_TRUE(capp->Quit());
    EXPECT_FALSE(sheetAtQuit);
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_EQ(reported.size(), 1);
    QFile again(account);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), content);
    // The link itself is still there: quit neither replaced it with a regular file nor wrote
    // through it.
    EXPECT_TRUE(QFileInfo(preferences).isSymLink());
}

} // namespace
