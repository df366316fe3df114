#pragma once

#include "tests/program/ProgramFixture.h"
#include "tests/support/Patience.h"

#include <QGuiApplication>
#include <QProcess>
#include <QWindow>
#include <gtest/gtest.h>

namespace windowing_test {

// The program on an X display that openbox manages. The window manager
// answers later than the program asks: every check waits for its condition,
// never longer than a bound.
class UnderWindowManager : public program_test::ProgramTest
{
protected:
    static constexpr int Patience = test_support::Patience;

    // Waits until the window is on the screen and its frame is drawn.
    static bool montree(QWidget* window)
    {
        return QTest::qWaitForWindowExposed(window, Patience)
               && QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, Patience);
    }

    // True when the condition came true before the bound; used to show that
    // something the window manager might send late does not happen.
    static bool arrive(const std::function<bool()>& condition, int bound = 1000)
    {
        return QTest::qWaitFor(condition, bound);
    }

    // Waits until the window holds the keys, then checks that it keeps them
    // once the window manager has answered the program's requests. On a busy
    // machine the window manager's own choice may land after the program's
    // request and take the keys elsewhere for a moment: the program asks for
    // them once more, so they must come back, then stay.
    static testing::AssertionResult gardeLesTouches(QWidget* window)
    {
        const auto dessus = [window] { return QGuiApplication::focusWindow() == window->windowHandle(); };
        const auto ailleurs = [&dessus] { return !dessus(); };
        if (!arrive(dessus, Patience))
            return testing::AssertionFailure() << "the keys never came to the window";
        if (arrive(ailleurs) && !arrive(dessus, Patience))
            return testing::AssertionFailure() << "the keys left the window and did not come back";
        if (arrive(ailleurs))
            return testing::AssertionFailure() << "the keys left the window again";
        return testing::AssertionSuccess();
    }

    // A property of the window's frame as the window manager publishes it.
    static QString proprieteCadre(QWidget* window, const char* name)
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(name)});
        xprop.waitForFinished(Patience);
        return QString::fromLocal8Bit(xprop.readAllStandardOutput());
    }

    // The windows as the window manager stacks them, the bottom one first.
    static QList<WId> empilement()
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        xprop.waitForFinished(Patience);
        const QString text = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        QList<WId> windows;
        for (const QString& id : text.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
            windows << id.trimmed().toULongLong(nullptr, 16);
        return windows;
    }

    static bool auDessusDe(QWidget* haut, QWidget* bas)
    {
        const QList<WId> pile = empilement();
        const qsizetype indexHaut = pile.indexOf(haut->winId());
        const qsizetype indexBas = pile.indexOf(bas->winId());
        return indexHaut >= 0 && indexBas >= 0 && indexHaut > indexBas;
    }

    // A frame as a failed check shows it: "x,y widthxheight".
    static std::string texte(const QRect& frame)
    {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .toStdString();
    }
};

} // namespace windowing_test
