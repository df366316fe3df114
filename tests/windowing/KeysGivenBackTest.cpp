#include "tests/windowing/WindowManagerFixture.h"

#include "register_window/FichierModifie.h"
#include "register_window/OuvertureComptes.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/TestFiles.h"
#include "text/MenuItems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace test_support;

namespace windowing_test {
namespace {

// The error sheet hands the keys back to the register window as it hides;
// a question the register window asks right after it must keep them: were
// the hiding sheet to ask for the register window once the question is up,
// the window manager would hand the keys to the register window, Qt back to
// its modal question, and so on without end.
TEST_F(UnderWindowManager, AQuestionAskedRightAfterAnErrorSheetKeepsTheKeys)
{
    const QString path = dossier.filePath(QStringLiteral("Compte.tvl"));
    Fenetre1* compte = OuvertureComptes::NewDoc();
    ASSERT_TRUE(montree(compte));
    active(compte);
    framework::FileDialogs::SetSaveAnswer([path](const QString&, const QString&) { return path; });
    touche(compte, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo(path).isFile());

    // The account's file became a folder: saving over it is asked about,
    // then fails.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    compte->account().MarqueModifie();
    repondra<FichierModifie>([](FichierModifie& question) { return question.Save(); });
    touche(compte, Qt::Key_S, Qt::ControlModifier);
    ErreurWindow* erreur = ErreurWindow::Shared();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(erreur, Patience));
    ASSERT_TRUE(erreurAffichee().contains(QStringLiteral("un dossier porte ce nom"))) << erreurAffichee().toStdString();
    active(erreur);
    touche(erreur, Qt::Key_Return);
    ASSERT_FALSE(erreur->isVisible());

    // At once, the folder changes and Ctrl+S asks again; the question is
    // watched for a second before it is answered.
    ASSERT_TRUE(WriteFile(QDir(path).filePath(QStringLiteral("ailleurs.txt")), "changé"));
    int changements = 0;
    const QMetaObject::Connection compteur = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                                                              [&changements](QWindow*) { ++changements; });
    bool questionActive = false;
    bool questionMontree = false;
    int changementsEnUneSeconde = 0;
    QTimer::singleShot(1000, [&] {
        FichierModifie* question = framework::SharedWindow<FichierModifie>::Existing();
        questionMontree = question && question->isVisible();
        questionActive = questionMontree && QGuiApplication::focusWindow() == question->windowHandle();
        changementsEnUneSeconde = changements;
        if (questionMontree)
            question->Cancel()->click();
    });
    garde.start(8000);
    touche(compte, Qt::Key_S, Qt::ControlModifier);
    garde.stop();
    QObject::disconnect(compteur);

    EXPECT_TRUE(questionMontree);
    EXPECT_TRUE(questionActive) << "active: "
                                << (QGuiApplication::focusWindow()
                                        ? QGuiApplication::focusWindow()->title().toStdString()
                                        : std::string("none"));
    // The register window, maybe none between, then the question; a
    // window manager may pass by one window more, not by dozens.
    EXPECT_LE(changementsEnUneSeconde, 4);
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
