#include "framework/core/Contrast.h"
#include "framework/gui/QtColor.h"
#include "framework/gui/Resources.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The icon at 16 and 32 pixels is a drawing of its own, not the large one
// shrunk into a blur: a few flat colours, and wherever two of them touch,
// they differ at least 3:1, so that each shape stands out from the next.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): a walk over every pair of neighbouring pixels
TEST(ApplicationIconTest, SmallSizesAreFlatShapesThatStandApart)
{
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        const QImage icon(framework::Resources::File(QStringLiteral("tarvelin-%1.png").arg(size)));
        ASSERT_EQ(icon.size(), QSize(size, size));
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(icon.pixel(x, y)) != 0)
                    colours.insert(icon.pixel(x, y));
        EXPECT_LE(colours.size(), 5);
        EXPECT_GE(colours.size(), 3);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                for (const QPoint next : {QPoint(x + 1, y), QPoint(x, y + 1)}) {
                    if (!icon.valid(next))
                        continue;
                    const QColor here = icon.pixelColor(x, y);
                    const QColor there = icon.pixelColor(next);
                    if (here.alpha() == 0 || there.alpha() == 0 || here == there)
                        continue;
                    EXPECT_GE(framework::Contrast::Ratio(framework::FromQColor(here), framework::FromQColor(there)), 3)
                        << x << "," << y << " " << here.name().toStdString() << " against "
                        << there.name().toStdString();
                }
            }
        }
    }
}

} // namespace
