#include "framework/gui/AccessLetter.h"
#include "framework/gui/Application.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/ListHeading.h"
#include "framework/gui/ListView.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/ProgressWindow.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Timer.h"
#include "framework/gui/Window.h"
#include "tests/framework/GuiTestSupport.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/Patience.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Readability.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using framework::Window;

namespace {

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application = std::make_unique<framework::Application>();
        bar = new framework::MenuBar;
        auto* fileMenu = new framework::MenuItem(QStringLiteral("File"), QStringLiteral("Fichier"));
        bar->Append(fileMenu);
        fileMenu->Append(new framework::MenuItem(QStringLiteral("FileSave"), QStringLiteral("Sauvegarder")));
        application->SetMenuBar(bar);
    }

    void TearDown() override
    {
        guitest::destroyAllWindows();
        application.reset();
        delete bar;
    }

    std::unique_ptr<framework::Application> application;
    framework::MenuBar* bar = nullptr;
};

class CountingWindow : public Window
{
public:
    explicit CountingWindow(Kind windowKind = Kind::Document, int width = 300, int height = 200)
        : Window(windowKind, width, height)
    {
    }

    void Event_Open() override { ++opened; }
    bool Event_CancelClose(bool quitting) override
    {
        ++closeChecks;
        return keepOpen;
    }
    void Event_Close() override { ++closedEvents; }

    int opened = 0;
    int closeChecks = 0;
    int closedEvents = 0;
    bool keepOpen = false;
};

class SharedSheet : public Window
{
public:
    SharedSheet() : Window(Kind::Sheet, 200, 80) { SetVisibleAtCreation(false); }
};

TEST_F(WindowTest, ContentAreaLiesBelowTheMenuBarAndAFrameRestoredDoesNotDrift)
{
    auto* window = Window::Create<CountingWindow>(Window::Kind::Document, 747, 308);
    EXPECT_EQ(window->opened, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Width(), 747);
    EXPECT_EQ(window->Height(), 308);
    EXPECT_GT(window->Content()->y(), 0) << "the menu bar sits above the content";
    EXPECT_EQ(window->height(), 308 + window->Content()->y());

    window->SetLeft(10);
    window->SetTop(50);
    window->SetHeight(300);
    const QRect saved(window->Left(), window->Top(), window->Width(), window->Height());
    EXPECT_EQ(saved, QRect(10, 50, 747, 300));
    for (int round = 0; round < 3; ++round) {
        window->SetLeft(saved.x());
        window->SetTop(saved.y());
        window->SetWidth(saved.width());
        window->SetHeight(saved.height());
    }
    EXPECT_EQ(QRect(window->Left(), window->Top(), window->Width(), window->Height()), saved);

    auto* dialog = Window::Create<CountingWindow>(Window::Kind::ModalDialog, 400, 300);
    EXPECT_EQ(dialog->Content()->geometry(), QRect(0, 0, 400, 300)) << "no menu bar in a dialog";
}

TEST_F(WindowTest, AnchoredControlsFollowTheirEdges)
{
    auto* window = Window::Create<CountingWindow>(Window::Kind::Document, 747, 308);
    auto* list = new QWidget(window->Content());
    list->setGeometry(0, 93, 747, 202);
    auto* picture = new framework::Canvas(window->Content(), QRect(683, 7, 55, 45));
    auto* button = new framework::PushButton(window->Content(), QRect(4, 53, 96, 20), QStringLiteral("Saisie"));
    window->Anchor(list, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    window->Anchor(picture, Qt::TopEdge | Qt::RightEdge);

    window->SetWidth(847);
    window->SetHeight(358);
    EXPECT_EQ(list->geometry(), QRect(0, 93, 847, 252));
    EXPECT_EQ(picture->geometry(), QRect(783, 7, 55, 45));
    EXPECT_EQ(button->geometry(), QRect(4, 53, 96, 20));
}

class QuestionSheet : public Window
{
public:
    QuestionSheet()
        : Window(Kind::Sheet, 418, 142), field(new framework::TextField(Content(), QRect(10, 10, 100, 20))),
          cancel(new framework::PushButton(Content(), QRect(154, 80, 121, 20), QStringLiteral("Annuler"))),
          save(new framework::PushButton(Content(), QRect(287, 80, 105, 20), QStringLiteral("Enregistrer")))
    {
        cancel->SetCancel(true);
        save->SetDefault(true);
        connect(cancel, &QPushButton::clicked, this, [this] { pressed << QStringLiteral("Cancel"); });
        connect(save, &QPushButton::clicked, this, [this] { pressed << QStringLiteral("Save"); });
    }

    framework::TextField* field;
    framework::PushButton* cancel;
    framework::PushButton* save;
    QStringList pressed;
};

TEST_F(WindowTest, ReturnAndEscapePressTheDefaultAndCancelButtonsOfAnyWindow)
{
    auto* sheet = Window::Create<QuestionSheet>();
    QTest::keyClick(sheet->field, Qt::Key_Return);
    QTest::keyClick(sheet->field, Qt::Key_Escape);
    QTest::keyClick(sheet->field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(sheet->pressed, QStringList({QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Save")}));

    sheet->save->setEnabled(false);
    QTest::keyClick(sheet->field, Qt::Key_Return);
    EXPECT_EQ(sheet->pressed.size(), 3) << "a disabled default button is not pressed";
}

// A field and two buttons with access letters, in a window of any kind.
class LetteredWindow : public Window
{
public:
    explicit LetteredWindow(Kind windowKind)
        : Window(windowKind, 300, 120), field(new framework::TextField(Content(), QRect(10, 10, 100, 20))),
          validate(new framework::PushButton(Content(), QRect(10, 50, 80, 20), QStringLiteral("Valider"))),
          remove(new framework::PushButton(Content(), QRect(100, 50, 80, 20), QStringLiteral("Supprimer"))),
          choices(new framework::PopupMenu(Content(), QRect(10, 80, 100, 20)))
    {
        framework::AccessLetter::Give(*validate, u'v');
        framework::AccessLetter::Give(*remove, u'u');
        choices->AddRow(QStringLiteral("Chèque"));
        choices->AddRow(QStringLiteral("Carte"));
    }

    framework::TextField* field;
    framework::PushButton* validate;
    framework::PushButton* remove;
    framework::PopupMenu* choices;
};

// Alt and a letter presses the button it marks, or does nothing: the letter
// of a disabled button, or of no control, is not typed into the field that
// holds the keys, in any kind of window.
TEST_F(WindowTest, AltAndALetterNeverTypesIntoTheFocusedField)
{
    for (const Window::Kind kind :
         {Window::Kind::Document, Window::Kind::ModalDialog, Window::Kind::Floating, Window::Kind::Sheet}) {
        SCOPED_TRACE(int(kind));
        auto* window = Window::Create<LetteredWindow>(kind);
        window->validate->setEnabled(false);
        window->field->setFocus();
        for (const char letter : {'T', 'e', 's', 't'})
            QTest::keyClick(window->windowHandle(), letter);
        QTest::keyClick(window->windowHandle(), Qt::Key_V, Qt::AltModifier);
        QTest::keyClick(window->windowHandle(), Qt::Key_U, Qt::AltModifier);
        QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::AltModifier);
        QTest::keyClick(window->windowHandle(), Qt::Key_V, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(window->field->text(), QStringLiteral("Test"));
        // The letter's click comes a moment later, shown pressed meanwhile.
        EXPECT_TRUE(window->remove->isDown());
        QTest::keyClick(window->windowHandle(), 'x');
        EXPECT_EQ(window->field->text(), QStringLiteral("Testx")) << "typing without Alt still types";
        // Alt with a key that is no letter still reaches the control.
        window->choices->setFocus();
        QTest::keyClick(window->windowHandle(), Qt::Key_Down, Qt::AltModifier);
        EXPECT_TRUE(window->choices->view()->isVisible()) << "Alt+Down opens a menu field's list";
        window->choices->hidePopup();
        window->Close();
    }
}

// A document window whose button takes the letter the menu bar's Calcul
// title marks.
class CreatingWindow : public Window
{
public:
    CreatingWindow()
        : Window(Kind::Document, 300, 120),
          create(new framework::PushButton(Content(), QRect(10, 50, 80, 20), QStringLiteral("Créer"))),
          cancel(new framework::PushButton(Content(), QRect(100, 50, 80, 20), QStringLiteral("Annuler")))
    {
        framework::AccessLetter::Give(*create, u'c');
        framework::AccessLetter::Give(*cancel, u'a');
        connect(create, &framework::PushButton::clicked, this, [this] { ++creations; });
    }

    framework::PushButton* create;
    framework::PushButton* cancel;
    int creations = 0;
};

QStringList menuTitles(const Window& window)
{
    QStringList titles;
    for (QAction* title : window.findChild<QMenuBar*>()->actions())
        titles << title->text();
    return titles;
}

// A menu title whose letter a control of the window takes gives it up, for
// a letter of its own that no control nor other title takes, else for none:
// Alt and the letter the button shows presses the button rather than
// opening the menu. Another window keeps the titles' own letters.
TEST_F(WindowTest, AMenuTitleYieldsItsLetterToTheWindowsControls)
{
    bar->Append(new framework::MenuItem(QStringLiteral("Calcul"), QStringLiteral("&Calcul")));
    bar->Append(new framework::MenuItem(QStringLiteral("Ac"), QStringLiteral("&Ac")));
    auto* window = Window::Create<CreatingWindow>();
    EXPECT_EQ(menuTitles(*window),
              QStringList({QStringLiteral("Fichier"), QStringLiteral("Ca&lcul"), QStringLiteral("Ac")}));
    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt+C opened a menu";
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->creations == 1; }, test_support::Patience));

    auto* plain = Window::Create<CountingWindow>();
    EXPECT_EQ(menuTitles(*plain),
              QStringList({QStringLiteral("Fichier"), QStringLiteral("&Calcul"), QStringLiteral("&Ac")}));
}

// The title of the menu open now, as shown; empty when none is.
QString openMenu()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? framework::AccessLetter::Shown(menu->title()) : QString();
}

// A screen reader's bridge holds each key until the reader let it pass,
// and hands it to the window again then, posted rather than from the
// keyboard; the menu letters that Qt's shortcuts missed meanwhile (the
// window just activated) reach the window that way alone. The menu bar
// takes its letters whenever they reach the window, and the Alt that
// opened a menu, handed over once the menu is open, leaves it open.
TEST_F(WindowTest, TheMenuBarTakesItsLettersAsTheyReachTheWindow)
{
    bar->Append(new framework::MenuItem(QStringLiteral("Calcul"), QStringLiteral("&Calcul")));
    auto* window = Window::Create<CountingWindow>();
    const auto handOver = [window](QEvent::Type type, int key, const QString& text) {
        QCoreApplication::postEvent(window->windowHandle(), new QKeyEvent(type, key, Qt::AltModifier, text));
        QCoreApplication::processEvents();
    };
    handOver(QEvent::KeyPress, Qt::Key_Alt, QString());
    handOver(QEvent::KeyPress, Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(openMenu(), QStringLiteral("Calcul")) << "Alt+C handed over after Qt's shortcuts";
    handOver(QEvent::KeyRelease, Qt::Key_C, QStringLiteral("c"));
    handOver(QEvent::KeyRelease, Qt::Key_Alt, QString());
    EXPECT_EQ(openMenu(), QStringLiteral("Calcul"));
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();

    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(openMenu(), QStringLiteral("Calcul")) << "Alt+C from the keyboard";
    handOver(QEvent::KeyPress, Qt::Key_Alt, QString());
    handOver(QEvent::KeyPress, Qt::Key_C, QStringLiteral("c"));
    handOver(QEvent::KeyRelease, Qt::Key_C, QStringLiteral("c"));
    handOver(QEvent::KeyRelease, Qt::Key_Alt, QString());
    EXPECT_EQ(openMenu(), QStringLiteral("Calcul")) << "the keys that opened the menu, handed over late";
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

// A window that counts its closings outside itself: a closed window deletes
// itself, maybe before the key that closed it returns.
class CloseCountingWindow : public Window
{
public:
    explicit CloseCountingWindow(Kind windowKind) : Window(windowKind, 300, 200) {}

    void Event_Close() override { ++*closings; }

    int* closings = nullptr;
};

// Escape closes a window with no cancel button that asks for it, as its
// close box does, whatever control holds the keys; another window stays.
TEST_F(WindowTest, EscapeClosesAWindowThatAsksForIt)
{
    for (const bool closedByEscape : {true, false}) {
        int closings = 0;
        auto* window = Window::Create<CloseCountingWindow>(Window::Kind::Floating);
        window->closings = &closings;
        window->SetClosedByEscape(closedByEscape);
        auto* field = new framework::TextField(window->Content(), QRect(10, 10, 100, 20));
        field->setFocus();
        const QPointer<CloseCountingWindow> shown = window;
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(closings, closedByEscape ? 1 : 0);
        EXPECT_EQ(!shown || shown->IsClosed(), closedByEscape);
        if (shown && !shown->IsClosed())
            shown->Close();
    }
}

// A window over a list whose context menu holds one command.
class ListWindow : public Window
{
public:
    ListWindow() : Window(Kind::Document, 400, 220), rows(2)
    {
        for (int row = 0; row < 30; ++row)
            rows.AddRowCells({QString::number(row), QStringLiteral("row %1").arg(row)});
        list = new framework::ListView(rows, Content());
        list->setGeometry(10, 10, 380, 200);
    }
    ~ListWindow() override { delete list; }

    bool Event_ConstructContextualMenu(QMenu& base, int, int) override
    {
        base.addAction(QStringLiteral("Pointage"));
        return true;
    }

    framework::ListBoxModel rows;
    framework::ListView* list = nullptr;
};

// Shift+F10 opens the window's context menu at the selected row of the
// list that has the focus, on its first shown cell; at the top of the rows
// when no row is selected or the selected one is scrolled away.
TEST_F(WindowTest, ShiftF10OpensTheContextMenuAtTheSelectedRow)
{
    struct Case
    {
        const char* name;
        const char* widths;
        int selected;
        int expectedRow;
        int expectedColumn;
    };
    const Case cases[] = {
        {"fourth row", "40,*", 3, 3, 0},
        {"first column hidden", "0,*", 5, 5, 1},
        {"no row selected", "40,*", -1, 0, 0},
        {"selected row scrolled away", "40,*", 25, 0, 0},
    };
    for (const Case& each : cases) {
        auto* window = Window::Create<ListWindow>();
        window->list->SetColumnWidths(QString::fromLatin1(each.widths));
        window->rows.SetListIndex(each.selected);
        window->rows.SetScrollPosition(0);
        window->list->setFocus();
        QApplication::processEvents();
        // The menu runs its own loop: it is looked at from within it.
        QRect opened;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&opened, &watcher] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                opened = menu->geometry();
                watcher.stop();
                menu->close();
            }
        });
        watcher.start(10);
        QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        watcher.stop();
        const QRect cell = window->list->CellRect(each.expectedRow, each.expectedColumn);
        const QPoint expected = window->list->viewport()->mapToGlobal(cell.center());
        EXPECT_LE((opened.topLeft() - expected).manhattanLength(), 1)
            << each.name << ": at " << opened.x() << "," << opened.y() << ", not " << expected.x() << ","
            << expected.y();
        window->Close();
    }
}

// A field above a list with headings, a button below, made out of reading
// order as windows are.
class HeadedListWindow : public Window
{
public:
    HeadedListWindow() : Window(Kind::Document, 400, 300), rows(3)
    {
        below = new framework::PushButton(Content(), QRect(10, 260, 80, 20), QStringLiteral("Fin"));
        rows.SetHeading(QStringLiteral("Nom\tMontant\tRang"));
        for (const auto& [name, amount] : {std::pair{"b", "2"}, std::pair{"a", "10"}, std::pair{"c", "1"}})
            rows.AddRowCells({QString::fromLatin1(name), QString::fromLatin1(amount), QString()});
        list = new framework::ListView(rows, Content());
        list->setGeometry(10, 50, 380, 200);
        list->SetColumnWidths(QStringLiteral("*,*,0"));
        list->SetHasHeading(true);
        field = new framework::TextField(Content(), QRect(10, 10, 100, 20));
    }
    ~HeadedListWindow() override { delete list; }

    // What holds the window's keys: "field", "heading", "rows" or "button".
    QString keys() const
    {
        const QWidget* focused = focusWidget();
        if (focused == field)
            return QStringLiteral("field");
        if (focused == list->horizontalHeader())
            return QStringLiteral("heading");
        if (focused == list)
            return QStringLiteral("rows");
        return focused == below ? QStringLiteral("button") : QStringLiteral("elsewhere");
    }

    framework::ListBoxModel rows;
    framework::PushButton* below = nullptr;
    framework::ListView* list = nullptr;
    framework::TextField* field = nullptr;
};

// Tab gives the keys to a list's headings before its rows, as they read,
// and Shift+Tab goes back the same way, on every showing; without
// headings, Tab goes to the rows.
TEST_F(WindowTest, TabReachesAListsHeadingsBetweenTheControlAboveAndItsRows)
{
    auto* window = Window::Create<HeadedListWindow>();
    const auto round = [window](Qt::KeyboardModifiers modifiers) {
        window->field->setFocus();
        QStringList keys;
        for (int press = 0; press < 4; ++press) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab, modifiers);
            keys << window->keys();
        }
        return keys.join(u' ');
    };
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        window->Hide();
        window->Show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, test_support::Patience));
        QApplication::processEvents();
        EXPECT_EQ(round(Qt::NoModifier), QStringLiteral("heading rows button field"));
        EXPECT_EQ(round(Qt::ShiftModifier), QStringLiteral("button rows heading field"));
    }
    window->list->SetHasHeading(false);
    EXPECT_EQ(round(Qt::NoModifier), QStringLiteral("rows button field rows"));
}

// On the headings, Left and Right choose a heading among those shown,
// Space and Return press it as a click does: the list sorts by it, and
// again in the other direction. A screen reader hears a column heading
// named by its title, which its press action presses.
TEST_F(WindowTest, KeysOnTheHeadingsChooseOneAndPressIt)
{
    auto* window = Window::Create<HeadedListWindow>();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, test_support::Patience));
    QApplication::processEvents();
    auto* heading = qobject_cast<framework::ListHeading*>(window->list->horizontalHeader());
    ASSERT_NE(heading, nullptr);
    const auto column = [window](int index) {
        QStringList cells;
        for (int row = 0; row < window->rows.ListCount(); ++row)
            cells << window->rows.Cell(row, index);
        return cells.join(u',');
    };
    const auto press = [window](Qt::Key key) { QTest::keyClick(window->windowHandle(), key); };
    window->field->setFocus();
    press(Qt::Key_Tab);
    ASSERT_EQ(window->keys(), QStringLiteral("heading"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(heading);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ColumnHeader);
    EXPECT_TRUE(accessible->state().focusable);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Nom"));

    press(Qt::Key_Space);
    EXPECT_EQ(column(0), QStringLiteral("a,b,c"));
    press(Qt::Key_Right);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Montant"));
    press(Qt::Key_Return);
    EXPECT_EQ(column(1), QStringLiteral("1,10,2"));
    press(Qt::Key_Space);
    EXPECT_EQ(column(1), QStringLiteral("2,10,1")) << "pressed again, the other direction";
    press(Qt::Key_Right);
    EXPECT_EQ(heading->Current(), 1) << "the hidden column is no heading to go to";
    press(Qt::Key_Home);
    EXPECT_EQ(heading->Current(), 0);
    press(Qt::Key_End);
    EXPECT_EQ(heading->Current(), 1);
    press(Qt::Key_Left);
    EXPECT_EQ(heading->Current(), 0);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(column(0), QStringLiteral("a,b,c"));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(column(0), QStringLiteral("c,b,a"));
    EXPECT_EQ(window->keys(), QStringLiteral("heading")) << "pressing leaves the keys on the headings";
}

// The pixels of the heading the keys are on that differ from the same
// heading while the rows hold them, and how far the farthest of them stands
// out from the heading's background.
struct Marque
{
    int pixels = 0;
    double contraste = 1;
};

Marque marque(const QImage& withKeys, const QImage& withoutKeys, const QRect& section)
{
    const QColor background = test_support::readability::twoCommonestColours(withoutKeys, section).first;
    Marque found;
    for (int y = section.top(); y <= section.bottom(); ++y) {
        for (int x = section.left(); x <= section.right(); ++x) {
            if (withKeys.pixel(x, y) == withoutKeys.pixel(x, y))
                continue;
            ++found.pixels;
            found.contraste = std::max(found.contraste,
                                       test_support::readability::ratio(withKeys.pixelColor(x, y), background));
        }
    }
    return found;
}

// The heading that holds the keys is drawn as a focused control's focus,
// where it reads in a light and a dark palette, and the drawing follows
// Left and Right. The keys enter the headings on the column the list is
// sorted by, whichever heading they last left, and a screen reader hears
// each heading they go to as the control that took them.
TEST_F(WindowTest, TheHeadingHoldingTheKeysIsDrawnAndAnnouncedFromTheSortedColumn)
{
    for (const test_support::readability::Theme& theme : test_support::readability::themes()) {
        SCOPED_TRACE(theme.name);
        const test_support::readability::ScopedPalette palette(theme.palette);
        auto* window = Window::Create<HeadedListWindow>();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, test_support::Patience));
        QApplication::processEvents();
        auto* heading = qobject_cast<framework::ListHeading*>(window->list->horizontalHeader());
        ASSERT_NE(heading, nullptr);
        const auto section = [heading](int column) {
            return QRect(heading->sectionViewportPosition(column), 0, heading->sectionSize(column), heading->height());
        };
        const auto press = [window](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(window->windowHandle(), key, modifiers);
        };
        const test_support::AccessibleEvents events;
        window->rows.ClickHeader(1);
        for (int entry = 1; entry <= 3; ++entry) {
            SCOPED_TRACE(entry);
            if (entry == 3) {
                window->Hide();
                window->Show();
                window->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(window, test_support::Patience));
                QApplication::processEvents();
            }
            window->list->setFocus();
            const QImage rowsHoldTheKeys = heading->grab().toImage();
            events.FocusNames();
            press(Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(window->keys(), QStringLiteral("heading"));
            EXPECT_EQ(heading->Current(), 1) << "the sorted column";
            const QStringList entering = events.FocusNames();
            ASSERT_FALSE(entering.isEmpty());
            EXPECT_EQ(entering.last(), QStringLiteral("Montant")) << entering.join(u',').toStdString();
            const QImage onMontant = heading->grab().toImage();
            EXPECT_EQ(marque(onMontant, rowsHoldTheKeys, section(0)).pixels, 0);
            const Marque montant = marque(onMontant, rowsHoldTheKeys, section(1));
            EXPECT_GT(montant.pixels, 20);
            EXPECT_GE(montant.contraste, 3.0);

            press(Qt::Key_Left);
            EXPECT_EQ(events.FocusNames(), QStringList{QStringLiteral("Nom")});
            const QImage onNom = heading->grab().toImage();
            EXPECT_EQ(marque(onNom, rowsHoldTheKeys, section(1)).pixels, 0);
            const Marque nom = marque(onNom, rowsHoldTheKeys, section(0));
            EXPECT_GT(nom.pixels, 20);
            EXPECT_GE(nom.contraste, 3.0);
            press(Qt::Key_Left);
            EXPECT_EQ(events.FocusNames(), QStringList()) << "no heading before the first";
            press(Qt::Key_Tab);
            ASSERT_EQ(window->keys(), QStringLiteral("rows"));
        }
        window->Hide();
        guitest::destroyAllWindows();
    }
}

TEST_F(WindowTest, SheetsBlockTheirParentOnlyAndTheModalOneReturnsWhenHidden)
{
    auto* parent = Window::Create<CountingWindow>(Window::Kind::Document, 747, 308);
    auto* sheet = framework::SharedWindow<SharedSheet>::Get();
    EXPECT_FALSE(sheet->isVisible()) << "hidden at creation";

    sheet->ShowWithin(parent);
    EXPECT_TRUE(sheet->isVisible()) << "ShowWithin returns at once with the sheet shown";
    EXPECT_EQ(sheet->parentWidget(), parent);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->Top(), parent->Top()) << "dropped from the top of the content area";
    sheet->Hide();

    QTimer::singleShot(0, sheet, [sheet] { sheet->Hide(); });
    sheet->ShowModalWithin(parent);
    EXPECT_FALSE(sheet->isVisible()) << "ShowModalWithin returned once the sheet was hidden";

    QTimer::singleShot(0, sheet, [sheet] { sheet->Hide(); });
    sheet->ShowModal();
    EXPECT_FALSE(sheet->isVisible());
}

// A sheet that hides gives the keys back to its window and watches for the
// window manager's own choice, the first window to take them from it, to ask
// for them again; its answer given, the watch is over: a window the user
// picks later keeps the keys, also once the window that had them was
// hidden and shown again meanwhile. Here the window manager's choices are
// windows activated without the program's request.
TEST_F(WindowTest, TheWatchOfAHiddenSheetEndsWithTheWindowManagersAnswer)
{
    // The watch lasts until this test is over.
    framework::Timer::UseManualTime(true);
    auto* covered = Window::Create<CountingWindow>();
    auto* other = Window::Create<CountingWindow>();
    auto* sheet = framework::SharedWindow<SharedSheet>::Get();
    const auto holdsTheKeys = [](QWidget* window) {
        return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); },
                               test_support::Patience);
    };
    sheet->ShowWithin(covered);
    ASSERT_TRUE(holdsTheKeys(sheet));
    sheet->Hide();
    ASSERT_TRUE(holdsTheKeys(covered));

    // Its answer: the window covered is not there to take the keys back.
    covered->Hide();
    other->activateWindow();
    ASSERT_TRUE(holdsTheKeys(other));
    covered->Show();
    ASSERT_TRUE(holdsTheKeys(covered));

    other->activateWindow();
    ASSERT_TRUE(holdsTheKeys(other));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::focusWindow(), other->windowHandle());
}

// A screen reader is told that a sheet, a modal dialog or a progress window
// holds the keys while it is up, and that a window shown plainly does not;
// the progress bar says what it measures, its percentage written with a
// no-break space before the sign.
TEST_F(WindowTest, DialogsShownModalSayTheyAreModal)
{
    const auto modale = [](QWidget* widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible && accessible->state().modal;
    };
    auto* parent = Window::Create<CountingWindow>(Window::Kind::Document, 747, 308);
    EXPECT_FALSE(modale(parent));
    auto* sheet = framework::SharedWindow<SharedSheet>::Get();
    for (int showing = 1; showing <= 3; ++showing) {
        sheet->ShowWithin(parent);
        EXPECT_TRUE(modale(sheet)) << "sheet, showing " << showing;
        sheet->Hide();
        EXPECT_FALSE(modale(sheet)) << "hidden sheet, showing " << showing;
    }
    bool dialogueModal = false;
    auto* dialog = Window::Create<CountingWindow>(Window::Kind::ModalDialog, 400, 300);
    // Shown at its creation, as a plain window; then asked for modally.
    EXPECT_FALSE(modale(dialog));
    dialog->Hide();
    // Read once the dialog is up in its own loop.
    std::function<void()> lit = [&] {
        if (!dialog->isVisible()) {
            QTimer::singleShot(0, dialog, lit);
            return;
        }
        dialogueModal = modale(dialog);
        dialog->Hide();
    };
    QTimer::singleShot(0, dialog, lit);
    dialog->ShowModal();
    EXPECT_TRUE(dialogueModal);

    {
        framework::ProgressWindow progress(parent, 20, QStringLiteral("Annuler"));
        progress.Advance(13, QStringLiteral("Statistiques\u2026 opération 13 sur 20"));
        auto* barreDeProgression = parent->findChild<QProgressBar*>();
        ASSERT_NE(barreDeProgression, nullptr);
        EXPECT_TRUE(modale(barreDeProgression->window()));
        QAccessibleInterface* barre = QAccessible::queryAccessibleInterface(barreDeProgression);
        ASSERT_NE(barre, nullptr);
        EXPECT_EQ(barre->text(QAccessible::Name), QStringLiteral("Avancement"));
        EXPECT_EQ(barreDeProgression->text(), QStringLiteral("65\u00A0%"));
    }
    parent->Close();
}

TEST_F(WindowTest, ASharedSheetOutlivesTheWindowItWasShownOver)
{
    auto* first = Window::Create<CountingWindow>();
    auto* sheet = framework::SharedWindow<SharedSheet>::Get();
    sheet->ShowWithin(first);
    first->Close();
    guitest::flushDeletes();

    ASSERT_EQ(framework::SharedWindow<SharedSheet>::Existing(), sheet);
    EXPECT_FALSE(sheet->isVisible());
    auto* second = Window::Create<CountingWindow>();
    sheet->ShowWithin(second);
    EXPECT_EQ(sheet->parentWidget(), second);
    EXPECT_EQ(framework::SharedWindow<SharedSheet>::Get(), sheet);
}

TEST_F(WindowTest, SharedInstanceIsRecreatedAfterACloseButNotAfterAHide)
{
    auto* window = framework::SharedWindow<CountingWindow>::Get();
    window->Hide();
    EXPECT_EQ(framework::SharedWindow<CountingWindow>::Get(), window);
    window->Close();
    EXPECT_EQ(framework::SharedWindow<CountingWindow>::Existing(), nullptr);
    auto* again = framework::SharedWindow<CountingWindow>::Get();
    EXPECT_NE(again, window);
    EXPECT_EQ(again->opened, 1);
}

TEST_F(WindowTest, CloseCheckMayKeepTheWindowAndCloseRunsOnce)
{
    auto* window = Window::Create<CountingWindow>();
    window->keepOpen = true;
    EXPECT_FALSE(window->Close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->IsClosed());
    EXPECT_EQ(window->closedEvents, 0);

    window->keepOpen = false;
    EXPECT_TRUE(window->Close());
    EXPECT_TRUE(window->IsClosed());
    EXPECT_TRUE(window->Close());
    EXPECT_EQ(window->closeChecks, 2);
    EXPECT_EQ(window->closedEvents, 1);
}

// Long work keeps every window alive until it ends: the work runs on the
// stack of the window it serves, and the events it lets through may carry a
// close of that window, of the window that owns it, or the quit.
TEST_F(WindowTest, NoWindowClosesAndTheProgramDoesNotQuitWhileLongWorkRuns)
{
    auto* working = Window::Create<CountingWindow>();
    auto* other = Window::Create<CountingWindow>();
    {
        framework::ProgressWindow progress(working, 3, QString());
        progress.Advance(1, QStringLiteral("1"));
        EXPECT_FALSE(application->Quit());
        EXPECT_FALSE(other->Close());
        EXPECT_FALSE(working->Close());
        EXPECT_FALSE(working->IsClosed());
        EXPECT_FALSE(other->IsClosed());
        EXPECT_EQ(working->closeChecks + other->closeChecks, 0);
    }
    EXPECT_TRUE(other->Close());
    EXPECT_TRUE(working->Close());
}

// A screen reader announces a sheet or a modal dialog as a dialog and the
// other windows as windows, by their title, or by the name the window gives
// itself where its title says nothing of it.
TEST_F(WindowTest, EachKindOfWindowIsAnnouncedAsAWindowOrADialogWithItsName)
{
    const struct
    {
        Window::Kind kind;
        QAccessible::Role role;
    } kinds[] = {
        {Window::Kind::Document, QAccessible::Window},
        {Window::Kind::Floating, QAccessible::Window},
        {Window::Kind::ModalDialog, QAccessible::Dialog},
        {Window::Kind::Sheet, QAccessible::Dialog},
    };
    for (const auto& each : kinds) {
        auto* window = Window::Create<CountingWindow>(each.kind);
        window->SetTitle(QStringLiteral("Budget"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), each.role) << int(each.kind);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Budget")) << int(each.kind);
        window->setAccessibleName(QStringLiteral("Voulez-vous supprimer ?"));
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Voulez-vous supprimer ?")) << int(each.kind);
        window->Close();
    }
}

} // namespace
