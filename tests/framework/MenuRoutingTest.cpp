/*
 * Tests how chosen menu items, shortcuts and the enabling pass are routed between an application,
 * its document windows, floating windows and the application's own window. The fixture builds one
 * MenuBar model with a File menu and gives it to a RecordingApplication that handles FileNew and
 * FileSave. Each test opens DocumentWindows that add their own handlers and enable lists. Every
 * handler, close check and close writes to the application's log, so routing is checked by
 * comparing that one list with an expected order.
 */
#include "framework/gui/Application.h"
#include "framework/gui/ApplicationWindow.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/Window.h"
#include "tests/framework/GuiTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using framework::MenuItem;
using framework::Window;

namespace {

// Every item name, menu title and log entry in these tests is built through this Latin-1 helper.
QString s(const char* text)
{
    return QString::fromLatin1(text);
}

class RecordingApplication : public framework::Application
{
public:
    // Turns FileNew and FileQuit on in every enabling pass, so both stay enabled even with no
    // window open.
    void Event_EnableMenuItems() override
    {
        GetMenuBar()->Item(s("FileNew"))->SetEnabled(true);
        GetMenuBar()->Item(s("FileQuit"))->SetEnabled(true);
    }
    // Logging "Close" lets the quit tests see that the application itself went on to close after
    // every window agreed.
    void Event_Close() override { log << s("Close"); }

    QStringList log;
};

// Writes each handled item and close check as "name:entry" into a log it does not own, the
// application's, so window and application events fall into one ordered list.
class DocumentWindow : public Window
{
public:
    DocumentWindow(QStringList* handled, const QString& windowName, Kind windowKind = Kind::Document)
        : Window(windowKind, 400, 200), log(handled), name(windowName)
    {
    }

    void Handle(const char* item)
    {
        // The lambda keeps the item pointer, so the item must outlive the window; string literals
        // do.
        AddMenuHandler(s(item), [this, item] { *log << name + s(":") + s(item); });
    }
    void Event_EnableMenuItems() override
    {
        // Only the names in enables are turned on: a handler alone does not enable an item whose
        // AutoEnable is off, such as FileSave.
        for (const QString& item : std::as_const(enables))
            WindowMenuBar()->Item(item)->SetEnabled(true);
    }
    // The entry records whether a quit or a plain close asked; returning keepOpen as true refuses
    // the close.
    bool Event_CancelClose(bool quitting) override
    {
        *log << name + (quitting ? s(":quit-check") : s(":close-check"));
        return keepOpen;
    }

    QStringList* log;
    QString name;
    QStringList enables;
    bool keepOpen = false;
};

class MenuRoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar = new framework::MenuBar;
        auto* file = new MenuItem(s("FileMenu"), s("Fichier"));
        bar->Append(file);
        file->Append(new MenuItem(s("FileNew"), s("Nouveau"), QKeySequence(s("Ctrl+N"))));
        // FileFermer and FileQuit pass true as the fourth argument; FileFermer is off with no
        // window handler and on once a window handles it.
        file->Append(new MenuItem(s("FileFermer"), s("Fermer"), QKeySequence(s("Ctrl+W")), true));
        // Text "-" makes a separator, which enabledItems skips and the Qt menu shows at index 2.
        file->Append(new MenuItem(s("Separator"), s("-")));
        file->Append(new MenuItem(s("FileSave"), s("Sauvegarder"), QKeySequence(s("Ctrl+S"))));
        // The Quit kind becomes QAction::QuitRole on the Qt side, as the shared-model test checks.
        file->Append(new MenuItem(s("FileQuit"), s("Quitter"), QKeySequence(s("Ctrl+Q")), true, MenuItem::Kind::Quit));
        application = std::make_unique<RecordingApplication>();
        application->SetMenuBar(bar);
        application->AddMenuHandler(s("FileNew"), [this] { application->log << s("app:FileNew"); });
        application->AddMenuHandler(s("FileSave"), [this] { application->log << s("app:FileSave"); });
    }

    // Windows are destroyed first, then the application, then the bar; the fixture owns the bar,
    // so it is deleted here.
    void TearDown() override
    {
        guitest::destroyAllWindows();
        application.reset();
        delete bar;
    }

    DocumentWindow* open(const QString& name, Window::Kind kind = Window::Kind::Document)
    {
        return Window::Create<DocumentWindow>(&application->log, name, kind);
    }

    // Goes through the application's routing, as a click in the menu would.
    void choose(const char* name) { application->ChooseMenuItem(bar->Item(s(name))); }

    QStringList enabledItems()
    {
        // The pass must run first, because Enabled() otherwise reports whatever an earlier pass
        // left.
        application->UpdateMenus();
        QStringList enabled;
        for (MenuItem* item : bar->Items()) {
            if (!item->IsSeparator() && item->Enabled())
                enabled << item->Name();
        }
        return enabled;
    }

    framework::MenuBar* bar = nullptr;
    std::unique_ptr<RecordingApplication> application;
};

TEST_F(MenuRoutingTest, AnItemGoesToTheFrontWindowsHandlerElseToTheApplications)
{
    // Trace: A is in front and handles FileSave, so the first choice logs "A:FileSave", while
    // FileNew falls through to "app:FileNew". B then comes in front without a handler, so FileSave
    // reaches the application.
    DocumentWindow* saver = open(s("A"));
    saver->Handle("FileSave");
    choose("FileSave");
    choose("FileNew");

    DocumentWindow* other = open(s("B"));
    choose("FileSave");

    // A palette in front does not take the menu from the window it serves.
    saver->Show();
    open(s("palette"), Window::Kind::Floating)->Handle("FileSave");
    choose("FileSave");

    EXPECT_EQ(application->log, QStringList({s("A:FileSave"), s("app:FileNew"), s("app:FileSave"), s("A:FileSave")}));
    EXPECT_NE(other, nullptr);
}

TEST_F(MenuRoutingTest, EnablingPassStartsFromAutoEnableThenAsksTheApplicationAndTheFrontWindow)
{
    // Expected names follow menu order, because enabledItems walks bar->Items().
    EXPECT_EQ(enabledItems(), QStringList({s("FileNew"), s("FileQuit")}))
        << "FileFermer stays off although AutoEnable is on: no window handles it";

    DocumentWindow* window = open(s("A"));
    window->Handle("FileFermer");
    window->Handle("FileSave");
    EXPECT_EQ(enabledItems(), QStringList({s("FileNew"), s("FileFermer"), s("FileQuit")}))
        << "FileSave has AutoEnable off and nobody enables it";

    window->enables = {s("FileSave")};
    EXPECT_EQ(enabledItems(), QStringList({s("FileNew"), s("FileFermer"), s("FileSave"), s("FileQuit")}));

    // Closing the window takes its handlers and enables with it, so only the application's two
    // items remain.
    window->Close();
    EXPECT_EQ(enabledItems(), QStringList({s("FileNew"), s("FileQuit")}));
}

TEST_F(MenuRoutingTest, AShortcutIsTakenOnlyWhenTheEnablingPassLeavesItsItemEnabled)
{
    DocumentWindow* window = open(s("A"));
    window->Handle("FileSave");
    // Enabled by an earlier pass: the shortcut must not trust that state.
    bar->Item(s("FileSave"))->SetEnabled(true);

    // Trace: the key press runs its own enabling pass, which leaves FileSave off because nothing
    // enables it. No handler runs, and the item ends disabled.
    QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(application->log.isEmpty()) << application->log.join(u',').toStdString();
    EXPECT_FALSE(bar->Item(s("FileSave"))->Enabled());

    window->enables = {s("FileSave")};
    QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(application->log, QStringList({s("A:FileSave"), s("app:FileNew")}));
}

TEST_F(MenuRoutingTest, TheApplicationWindowCarriesTheMenuWhileNoDocumentIsOpen)
{
    // With no document open, the application's own window is visible and takes shortcuts, sending
    // Ctrl+N to the application's handler.
    framework::ApplicationWindow* own = application->OwnWindow();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isVisible());
    QTest::keyClick(own->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(application->log, QStringList({s("app:FileNew")}));

    DocumentWindow* window = open(s("A"));
    EXPECT_FALSE(own->isVisible());
    // A floating window does not hide the application window, so closing the one document brings
    // it back.
    open(s("palette"), Window::Kind::Floating);
    window->Close();
    EXPECT_TRUE(own->isVisible()) << "a floating window does not hold the menu";

    own->close();
    EXPECT_EQ(application->log.last(), s("Close")) << "closing the application window quits";
}

// A screen reader announces the window that carries the menu bar alone as
// a window named after the program, not as a "filler".
TEST_F(MenuRoutingTest, TheApplicationWindowIsAnnouncedAsAWindow)
{
    framework::ApplicationWindow* own = application->OwnWindow();
    ASSERT_NE(own, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(own);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name), QCoreApplication::applicationName());
    EXPECT_FALSE(accessible->state().modal);
}

TEST_F(MenuRoutingTest, QuittingClosesEveryWindowAndAnyMayRefuse)
{
    DocumentWindow* back = open(s("back"));
    DocumentWindow* front = open(s("front"));
    back->keepOpen = true;

    choose("FileQuit");
    // Trace: the front window is asked first, then back. Back refuses, so the quit stops: front
    // stays closed, back stays open, and no "Close" is logged.
    EXPECT_EQ(application->log, QStringList({s("front:quit-check"), s("back:quit-check")}));
    EXPECT_TRUE(front->IsClosed());
    EXPECT_FALSE(back->IsClosed());

    back->keepOpen = false;
    application->log.clear();
    EXPECT_TRUE(application->Quit());
    // Once the quit has gone through, a second call returns false and adds nothing to the log.
    EXPECT_FALSE(application->Quit());
    EXPECT_EQ(application->log, QStringList({s("back:quit-check"), s("Close")}));
}

TEST_F(MenuRoutingTest, EveryWindowsMenuBarShowsTheOneModel)
{
    DocumentWindow* first = open(s("A"));
    DocumentWindow* second = open(s("B"));
    QMenuBar* firstBar = first->findChild<QMenuBar*>();
    QMenuBar* secondBar = second->findChild<QMenuBar*>();
    ASSERT_TRUE(firstBar && secondBar);
    QMenu* firstMenu = firstBar->actions().at(0)->menu();
    QMenu* secondMenu = secondBar->actions().at(0)->menu();
    EXPECT_EQ(firstMenu->title(), s("Fichier"));

    bar->Item(s("FileSave"))->SetText(s("Enregistrer"));
    // Index 3 is FileSave, after FileNew, FileFermer and the separator at 2. A text change on the
    // model reaches both windows' Qt menus.
    EXPECT_EQ(secondMenu->actions().at(3)->text(), s("Enregistrer"));
    EXPECT_TRUE(secondMenu->actions().at(2)->isSeparator());
    EXPECT_EQ(firstMenu->actions().at(4)->menuRole(), QAction::QuitRole);

    // Opening a menu runs the enabling pass first.
    second->Handle("FileSave");
    second->enables = {s("FileSave")};
    // Emitting aboutToShow on the first window's menu runs the pass for the shared model, so
    // FileSave, enabled by B in front, shows enabled in both menus. Triggering it from A's menu
    // still goes to B's handler.
    emit firstMenu->aboutToShow();
    EXPECT_TRUE(firstMenu->actions().at(3)->isEnabled());
    EXPECT_TRUE(secondMenu->actions().at(3)->isEnabled());
    firstMenu->actions().at(3)->trigger();
    EXPECT_EQ(application->log, QStringList({s("B:FileSave")}));
}

} // namespace
