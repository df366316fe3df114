#include "tests/program/ProgramWindows.h"

#include <QCheckBox>

using namespace test_support;

namespace program_test {
namespace {

using Punctuation = ProgramWindowsTest;

// A box's caption names a choice and ends with no full stop; a help tag that
// is a sentence ends with one, or with the ellipsis of one that goes on.
TEST_F(Punctuation, BoxCaptionsEndWithNoFullStopAndHelpTagsWithOne)
{
    int boxes = 0;
    const auto examine = [&boxes](QWidget* window) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (auto* box = qobject_cast<QCheckBox*>(control); box && !box->text().isEmpty()) {
                ++boxes;
                EXPECT_FALSE(box->text().endsWith(u'.')) << box->text().toStdString();
            }
            const QString help = control->toolTip();
            if (help.contains(u' '))
                EXPECT_TRUE(help.endsWith(u'.') || help.endsWith(u'\u2026')) << help.toStdString();
        }
    };
    for (const FenetresDuProgramme& each : fenetresDuProgramme) {
        SCOPED_TRACE(each.nom);
        for (QWidget* window : each.ouvre(*fenetre, examine)) {
            ASSERT_NE(window, nullptr);
            examine(window);
        }
        fermeLesAutres();
    }
    EXPECT_GE(boxes, 6);
}

} // namespace
} // namespace program_test
