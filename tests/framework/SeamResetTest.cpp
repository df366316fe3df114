#include "framework/gui/FileDialogs.h"
#include "framework/gui/ProgressWindow.h"
#include "framework/gui/Resources.h"
#include "tests/support/SeamReset.h"

#include <QString>
#include <gtest/gtest.h>
#include <utility>

namespace {

using framework::FileDialogs;

// Whatever a test leaves of a seam, the next test finds the program's own:
// each seam set, then put back as after every test, answers as if never set.
TEST(SeamReset, PutsBackTheSeamsATestLeftSet)
{
    FileDialogs::SetSaveFilterAnswer([](const FileDialogs::SaveQuestion&) {
        return std::pair{QStringLiteral("/tmp/releve-mars"), QStringLiteral("Texte CSV (*.csv)")};
    });
    int observed = 0;
    framework::ProgressWindow::SetObserver([&observed](framework::ProgressWindow&, int) { ++observed; });
    const QString elsewhere = QStringLiteral("/tmp/ressources-d-un-test");
    framework::Resources::SetFolder(elsewhere);

    test_support::ResetSeams();

    // Without a filter answer, the save answer serves.
    FileDialogs::SetSaveAnswer([](const QString&, const QString&) { return QStringLiteral("/tmp/courant.txt"); });
    EXPECT_EQ(FileDialogs::GetSaveFolderItemWithSuffix(
                  {QStringLiteral("Texte (*.txt);;Texte CSV (*.csv)"), {}, QStringLiteral("courant.txt"), {}}),
              QStringLiteral("/tmp/courant.txt"));
    {
        framework::ProgressWindow progress(nullptr, 2, QString());
        progress.Advance(1, QStringLiteral("Lecture du fichier"));
    }
    EXPECT_EQ(observed, 0);
    EXPECT_NE(framework::Resources::Folder(), elsewhere);
}

} // namespace
