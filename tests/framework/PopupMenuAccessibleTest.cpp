#include "framework/gui/PopupMenu.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What a screen reader's "show menu" and "press" actions do to a pop-up
// menu: on a closed menu they open it, as a click does; on an open one they
// close it, as Qt's own pop-up does.
TEST(PopupMenuAccessible, ShowMenuAndPressOpenAClosedMenuAndCloseAnOpenOne)
{
    const QString actions[] = {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
    for (const QString& action : actions) {
        SCOPED_TRACE(action.toStdString());
        QWidget window;
        window.resize(200, 100);
        auto* menu = new framework::PopupMenu(&window, QRect(10, 10, 120, 24));
        menu->AddRow(QStringLiteral("Aucun"));
        menu->AddRow(QStringLiteral("Carillon"));
        window.show();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(accessible, nullptr);
        QAccessibleActionInterface* actionInterface = accessible->actionInterface();
        ASSERT_NE(actionInterface, nullptr);
        EXPECT_TRUE(actionInterface->actionNames().contains(action));
        const auto open = [menu] { return menu->view() && menu->view()->isVisible(); };
        ASSERT_FALSE(open());

        actionInterface->doAction(action);
        QApplication::processEvents();
        EXPECT_TRUE(open()) << "the closed menu did not open";
        actionInterface->doAction(action);
        QApplication::processEvents();
        EXPECT_FALSE(open()) << "the open menu did not close";
    }
}

} // namespace
