#include "FenetreFixture.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/ListView.h"
#include "text/mFenetre1.h"

#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using MenuContextuelClavierTest = FenetreTest;

// The first command of the pop-up menu a key opens over the window, empty
// when none opens; the menu is closed once seen.
QString premiereCommandeOuvertePar(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QString premiere;
    // The menu runs its own loop: it is looked at from within it.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&premiere, &watcher] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            watcher.stop();
            premiere = menu->actions().isEmpty() ? QStringLiteral("?")
                                                 : framework::AccessLetter::Shown(menu->actions().first()->text());
            menu->close();
        }
    });
    watcher.start(10);
    QTest::keyClick(window, key, modifiers);
    watcher.stop();
    return premiere;
}

// Shift+F10 asks for the register's context menu as the Menu key does (which
// only a real display turns into a request: tests/windowing); F10 alone and
// with Ctrl are other keys and open nothing.
TEST_F(MenuContextuelClavierTest, OnlyShiftF10OfTheF10KeysOpensTheContextMenu)
{
    Fenetre1* fenetre = nouvelle();
    remplit(fenetre->account(), {{"10/02/2024", " ", "Pain", 12, 0}, {"11/02/2024", " ", "Salaire", 0, 1500}});
    fenetre->account().SelectionneOperation(1);
    fenetre->ListOperationView()->setFocus();
    QApplication::processEvents();
    const struct
    {
        const char* keys;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {
        {"F10", Qt::NoModifier, false},
        {"Ctrl+F10", Qt::ControlModifier, false},
        {"Ctrl+Shift+F10", Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Shift+F10", Qt::ShiftModifier, true},
        {"Shift+F10 of the keypad", Qt::ShiftModifier | Qt::KeypadModifier, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const QString premiere = premiereCommandeOuvertePar(fenetre->windowHandle(), Qt::Key_F10, c.modifiers);
        EXPECT_EQ(premiere.toStdString(), c.opens ? mFenetre1::bPointage().toStdString() : std::string());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

} // namespace
