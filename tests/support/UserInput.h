#pragma once

#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace test_support {

// Keys and clicks as the window system hands them over: to the window, which
// gives keys to the control that has the focus and a click to the control
// under the pointer, so that focus and event filters are exercised as in use.

inline void tape(QWidget* window, const QString& keys)
{
    for (const QChar character : keys)
        QTest::keyClick(window->windowHandle(), character.toLatin1());
}

inline void touche(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

inline void clique(QWidget* control)
{
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
}

} // namespace test_support
