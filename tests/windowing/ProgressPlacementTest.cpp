#include "tests/windowing/WindowManagerFixture.h"

#include "framework/gui/LongWorkProgress.h"
#include "register_window/OuvertureComptes.h"
#include "tests/support/ClosingWindows.h"

#include <QProgressDialog>

using namespace test_support;

namespace windowing_test {
namespace {

QWidget* fenetreProgression()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The frame the window manager drew, as the window system reads it: Qt's
// widget reads it again only when the window moves.
QRect cadre(QWidget* window)
{
    return window->windowHandle()->frameGeometry();
}

// Every progress window of long work, the first of the program's run among
// them, is framed and centred on the register window it works for, wholly
// on the screen: that of the stage that can stop and that of the last one.
TEST_F(UnderWindowManager, AProgressWindowIsFramedAndCentredOnItsRegisterWindow)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    struct Cas
    {
        const char* name;
        QPoint place;
    };
    for (const Cas& cas : {Cas{"register window in the middle", {200, 150}},
                           Cas{"register window in the screen's corner", {ecran.left() + 10, ecran.top() + 60}}}) {
        Fenetre1* compte = OuvertureComptes::NewDoc();
        compte->SetLeft(cas.place.x());
        compte->SetTop(cas.place.y());
        ASSERT_TRUE(montree(compte)) << cas.name;
        // Centred on the frame the window manager reports, once it reported
        // the last one asked for: a new account's content is 300 high.
        ASSERT_TRUE(arrive(
            [&] {
                return compte->Left() == cas.place.x() && compte->Top() == cas.place.y() && compte->Height() == 300;
            },
            Patience))
            << cas.name << ": the register window is at " << texte(compte->geometry());
        active(compte);
        auto progress = std::make_unique<framework::LongWorkProgress>(compte, QStringLiteral("Annuler"));
        struct Etape
        {
            const char* name;
            std::function<void()> montre;
        };
        const Etape etapes[] = {
            {"stage that can stop", [&] { progress->Advance(0, 10, QStringLiteral("Lecture")); }},
            {"last stage", [&] { progress->Finish(QStringLiteral("Ajout")); }},
            {"last stage, its text grown",
             [&] { progress->Finish(QStringLiteral("Ajout des opérations au registre, le texte a grandi")); }},
        };
        for (const Etape& etape : etapes) {
            etape.montre();
            QWidget* fenetre = nullptr;
            ASSERT_TRUE(arrive([&] { return (fenetre = fenetreProgression()) != nullptr; }, Patience))
                << cas.name << ", " << etape.name << ": no progress window";
            ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre, Patience)) << cas.name << ", " << etape.name;
            EXPECT_TRUE(arrive([&] { return cadre(fenetre) != fenetre->geometry(); }, Patience))
                << cas.name << ", " << etape.name << ": unframed at " << texte(cadre(fenetre));
            const QPoint milieu = cadre(compte).center();
            EXPECT_TRUE(arrive([&] { return (cadre(fenetre).center() - milieu).manhattanLength() <= 2; }, Patience))
                << cas.name << ", " << etape.name << ": at " << texte(cadre(fenetre)) << " over "
                << texte(cadre(compte));
            EXPECT_TRUE(ecran.contains(cadre(fenetre)))
                << cas.name << ", " << etape.name << ": " << texte(cadre(fenetre));
        }
        progress.reset();
        fermeSansQuestion(compte);
    }
}

} // namespace
} // namespace windowing_test
