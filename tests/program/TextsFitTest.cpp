#include "tests/program/ProgramWindows.h"
#include "tests/support/Readability.h"

#include <QDir>
#include <QFont>
#include <QRegularExpression>

namespace program_test {
namespace {

// The desktop's font at a size of the person's choosing, for the life of
// the test, every window of the program built under it.
class TextsFit : public ProgramWindowsTest, public ::testing::WithParamInterface<int>
{
public:
    void SetUp() override
    {
        before = QApplication::font();
        if (GetParam() > 0) {
            QFont large = before;
            large.setPointSize(GetParam());
            QApplication::setFont(large);
        }
        ProgramWindowsTest::SetUp();
    }

    void TearDown() override
    {
        ProgramWindowsTest::TearDown();
        QApplication::setFont(before);
    }

    // The window as drawn, to look at: texts-<font>-x<scale>-<window>.png.
    void enregistreImage(QWidget* window, const QString& nom) const
    {
        const QString sortie = QStringLiteral(TARVELIN_TEST_OUTPUT);
        QDir().mkpath(sortie);
        const QString taille = GetParam() > 0 ? QStringLiteral("%1pt").arg(GetParam()) : QStringLiteral("default");
        const QString echelle = QString::number(window->devicePixelRatioF());
        QString fichier = nom;
        fichier.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        window->grab().save(QStringLiteral("%1/texts-%2-x%3-%4.png").arg(sortie, taille, echelle, fichier));
    }

    QFont before;
};

// No caption, box or label of any window is cut by its frame: where the
// design's size cannot hold the text, the control grows, and the window
// with it. CI runs this at the scale factors 1.5 and 2 as well.
TEST_P(TextsFit, NoTextOfAnyWindowIsCut)
{
    for (const FenetresDuProgramme& each : fenetresDuProgramme) {
        SCOPED_TRACE(each.nom);
        int page = 0;
        const QList<QWidget*> windows = each.ouvre(*fenetre, [&](QWidget* window) {
            EXPECT_EQ(test_support::readability::cutTexts(*window), QStringList()) << "page " << page;
            enregistreImage(window, QStringLiteral("%1-%2").arg(QString::fromLatin1(each.nom)).arg(page++));
        });
        for (QWidget* window : windows) {
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(test_support::readability::cutTexts(*window), QStringList())
                << window->windowTitle().toStdString();
            enregistreImage(window, QString::fromLatin1(each.nom) + u'-'
                                        + QString::fromLatin1(window->metaObject()->className()));
        }
        fermeLesAutres();
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, TextsFit, ::testing::Values(0, 16),
                         [](const ::testing::TestParamInfo<int>& taille) {
                             return taille.param > 0 ? "At" + std::to_string(taille.param) + "pt"
                                                     : std::string("AtTheDefaultSize");
                         });

} // namespace
} // namespace program_test
