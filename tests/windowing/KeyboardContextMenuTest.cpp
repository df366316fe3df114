#include "tests/windowing/ServerKeys.h"
#include "tests/windowing/WindowManagerFixture.h"

#include "framework/gui/AccessLetter.h"
#include "register_window/OuvertureComptes.h"
#include "tests/statistics/StatistiquesTestSupport.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/Patience.h"
#include "text/mFenetre1.h"

#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QTimer>

using namespace test_support;

namespace windowing_test {
namespace {

constexpr xcb_keysym_t ToucheMenu = 0xff67;
constexpr xcb_keysym_t ToucheMajuscule = 0xffe1;
constexpr xcb_keysym_t ToucheF10 = 0xffc7;
// How long the menu may take to show, in milliseconds.
constexpr int AttenteMenu = test_support::Patience;

// The popup menu the keys open, as it stood on the screen, and its first
// command; the menu is closed once seen.
struct MenuVu
{
    QRect frame;
    QString first;
};

MenuVu menuOuvertPar(std::initializer_list<xcb_keysym_t> keys, const QString& picture)
{
    MenuVu vu;
    // The menu runs its own loop: it is looked at from within it.
    QTimer watcher;
    watcher.setInterval(50);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !QTest::qWaitForWindowExposed(menu, AttenteMenu))
            return;
        watcher.stop();
        vu.frame = menu->geometry();
        vu.first = menu->actions().isEmpty() ? QString()
                                             : framework::AccessLetter::Shown(menu->actions().first()->text());
        if (!picture.isEmpty()) {
            QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
            QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(TARVELIN_TEST_OUTPUT "/") + picture);
        }
        menu->close();
    });
    watcher.start();
    if (!frappeSurLeServeur(keys))
        ADD_FAILURE() << "the X server has no such key or no test extension";
    if (!QTest::qWaitFor([&] { return vu.frame.isValid(); }, AttenteMenu))
        return {};
    return vu;
}

// The Menu key and Shift+F10 open the register window's context menu at
// the selected row, or at the top of the rows when none is selected, also
// when the window stands far from the screen's corner.
TEST_F(UnderWindowManager, TheKeyboardOpensTheContextMenuAtTheSelectedRow)
{
    Fenetre1* compte = OuvertureComptes::NewDoc();
    compte->SetLeft(180);
    compte->SetTop(220);
    statistiques_test::remplit(compte->account(), {{"10/02/2024", "Alimentation", 12, 0, "Pain"},
                                                   {"11/02/2024", "Loisirs", 30, 0, "Cinéma"},
                                                   {"12/02/2024", "Loisirs", 25, 0, "Concert"},
                                                   {"13/02/2024", "Loisirs", 8, 0, "Livre"}});
    compte->account().OublieModifications();
    ASSERT_TRUE(montree(compte));
    framework::ListView* liste = compte->ListOperationView();
    struct Cas
    {
        const char* name;
        std::initializer_list<xcb_keysym_t> keys;
        int row;
        const char* picture;
    };
    const Cas cas[] = {
        {"Menu key, third row", {ToucheMenu}, 2, "context_menu_key.png"},
        {"Shift+F10, last row", {ToucheMajuscule, ToucheF10}, 3, "context_menu_shift_f10.png"},
        {"Menu key, no row selected", {ToucheMenu}, -1, ""},
        {"Shift+F10, no row selected", {ToucheMajuscule, ToucheF10}, -1, ""},
    };
    for (const Cas& un : cas) {
        active(compte);
        if (un.row >= 0)
            cliqueLigne(liste, un.row);
        compte->account().SelectionneOperation(un.row);
        liste->setFocus();
        const MenuVu vu = menuOuvertPar(un.keys, QString::fromLatin1(un.picture));
        ASSERT_TRUE(vu.frame.isValid()) << un.name << ": no menu";
        EXPECT_EQ(vu.first, mFenetre1::bPointage()) << un.name;
        // At the row: its top left corner within the row's height, on its
        // first cells.
        const int row = std::max(un.row, 0);
        const QRect cell = liste->CellRect(row, 1);
        const QRect rangee(liste->viewport()->mapToGlobal(QPoint(0, cell.top())),
                           QSize(liste->viewport()->width(), cell.height()));
        EXPECT_TRUE(rangee.contains(vu.frame.topLeft()) && vu.frame.left() < rangee.left() + rangee.width() / 4)
            << un.name << ": the menu at " << texte(vu.frame) << ", the row at " << texte(rangee);
        EXPECT_TRUE(arrive([] { return QApplication::activePopupWidget() == nullptr; }, Patience)) << un.name;
    }
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
