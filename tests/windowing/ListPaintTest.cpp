// A list on a real display paints a change of its rows once: a register of a
// million rows waits for every paint of its window, and a paint more is a
// millisecond more between the key and the answer.
#include "framework/core/ListBoxModel.h"
#include "framework/gui/ListView.h"
#include "tests/windowing/WindowManagerFixture.h"

#include <QElapsedTimer>
#include <QEvent>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <utility>
#include <vector>

namespace {

using windowing_test::UnderWindowManager;

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

class ListPaintTest : public UnderWindowManager
{
};

// The view lays itself out as soon as the rows moved, before its first
// paint, rather than after it in a paint of its own. The change comes, as
// the program's do, in a handler that asked for a paint a while before:
// the paint is then due as soon as the handler returns.
TEST_F(ListPaintTest, RowsReorderedArePaintedOnce)
{
    framework::ListBoxModel model(2);
    for (int row = 0; row < 50; ++row)
        model.AddRowCells({QString::number(row), QStringLiteral("text %1").arg(row)});
    framework::ListView view(model);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(montree(&view));
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    std::vector<int> reversed(50);
    std::iota(reversed.rbegin(), reversed.rend(), 0);
    std::vector<int> oneLeftOut(reversed.begin(), reversed.end() - 1);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"reordered", [&] { model.Reorder(reversed); }},
        {"reordered, one row left out", [&] { model.Reorder(oneLeftOut); }},
        {"sorted",
         [&] {
             model.SetSortedColumn(0);
             model.Sort();
         }},
    };
    for (const auto& [what, change] : changes) {
        QTest::qWait(100);
        counter.paints = 0;
        view.viewport()->update();
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 30) {
        }
        change();
        QTest::qWait(300);
        EXPECT_EQ(counter.paints, 1) << what;
    }
}

} // namespace
