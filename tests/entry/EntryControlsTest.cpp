/*
 * Drives four framework widgets through QTest clicks and keys, with signal spies counting what
 * each one emits. Each test builds its widget on a fresh parent window. The checks separate
 * changes made by the program from changes made by the user: which ones raise a signal, which ones
 * keep the selection, and where geometry ends.
 */
#include "tests/support/QtPrinters.h"

#include "framework/gui/CheckBox.h"
#include "framework/gui/Line.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/UpDownArrows.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(UpDownArrowsTest, ArrowsStepAndNeverTakeTheFocus)
{
    QWidget window;
    auto* arrows = new framework::UpDownArrows(&window, QRect(41, 29, 13, 23));
    window.show();
    QSignalSpy up(arrows, &framework::UpDownArrows::Up);
    QSignalSpy down(arrows, &framework::UpDownArrows::Down);
    QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
    QTest::mouseClick(arrows->DownButton(), Qt::LeftButton);
    QTest::mouseClick(arrows->DownButton(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 2);
    EXPECT_EQ(arrows->UpButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(arrows->DownButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(arrows->UpButton()->autoRepeat());
    // The buttons are placed in the arrows' own coordinates, so together they cover 0,0 to 13 by
    // 23, the size the arrows were given.
    EXPECT_EQ(arrows->UpButton()->geometry().united(arrows->DownButton()->geometry()), QRect(0, 0, 13, 23));
}

TEST(PopupMenuTest, NoRowIsMinusOneAndIndexesOutsideTheRowsSelectNone)
{
    QWidget window;
    framework::PopupMenu menu(&window, QRect(0, 0, 100, 25));
    QSignalSpy change(&menu, &framework::PopupMenu::Change);
    menu.AddRow("Cheque");
    menu.AddRow("Carte");
    EXPECT_EQ(menu.ListIndex(), -1) << "adding rows selects none";
    EXPECT_EQ(menu.Text(), "");
    EXPECT_EQ(change.count(), 0);
    // With two rows, 1 and 0 stay selected while 2, -5 and -1 all read -1. From the starting -1
    // the selection moves four times (to 1, none, 0, none), and the count check asks for at least
    // three.
    for (const int row : {1, 2, -5, 0, -1}) {
        menu.SetListIndex(row);
        EXPECT_EQ(menu.ListIndex(), row >= 0 && row < 2 ? row : -1) << row;
    }
    EXPECT_EQ(menu.Text(), "");
    EXPECT_GE(change.count(), 3) << "a change by the program is raised too";
}

TEST(PopupMenuTest, NewRowsKeepTheSelectedTextSilently)
{
    QWidget window;
    framework::PopupMenu menu(&window, QRect(0, 0, 100, 25));
    menu.SetRows({"Alimentation", "Logement", "Loisirs"});
    menu.SetListIndex(2);
    QSignalSpy change(&menu, &framework::PopupMenu::Change);
    // "Loisirs" moves from row 2 to row 0, so the selection follows the text. In the one-row list
    // the text is gone and nothing is selected. Neither step emits Change.
    menu.SetRows({"Loisirs", "Salaire"});
    EXPECT_EQ(menu.Text(), "Loisirs");
    EXPECT_EQ(menu.ListIndex(), 0);
    menu.SetRows({"Salaire"});
    EXPECT_EQ(menu.ListIndex(), -1);
    EXPECT_EQ(change.count(), 0);
}

TEST(CheckBoxTest, ActionOnUserClicksOnly)
{
    QWidget window;
    framework::CheckBox box(&window, QRect(40, 173, 100, 20), "Pointage");
    window.show();
    QSignalSpy action(&box, &framework::CheckBox::Action);
    box.SetValue(true);
    box.SetValue(false);
    EXPECT_EQ(action.count(), 0);
    // A click and a Space key each toggle the value and each raise Action, while the two SetValue
    // calls above raised none.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    EXPECT_TRUE(box.Value());
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(action.count(), 2);
}

TEST(LineTest, EndPointIsWhereThePenStops)
{
    QWidget window;
    framework::Line horizontal(&window, QPoint(0, 83), QPoint(4, 83));
    framework::Line vertical(&window, QPoint(10, 20), QPoint(10, 5));
    // The end point is excluded: 0 to 4 gives width 4. A line drawn upward is normalized, so it
    // starts at y 5 with height 20 - 5 = 15.
    EXPECT_EQ(horizontal.geometry(), QRect(0, 83, 4, 1));
    EXPECT_EQ(vertical.geometry(), QRect(10, 5, 1, 15));
}

} // namespace
