#include "tests/windowing/ServerKeys.h"
#include "tests/windowing/WindowManagerFixture.h"

#include "register_window/FichierModifie.h"
#include "register_window/OuvertureComptes.h"
#include "register_window/Suppression.h"
#include "statistics/DialStat.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/RegisterRows.h"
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
    garde.start(Patience);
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

constexpr xcb_keysym_t ToucheAltGauche = 0xffe9;
constexpr xcb_keysym_t ToucheEchapServeur = 0xff1b;
constexpr xcb_keysym_t ToucheLettreS = 0x73;
constexpr xcb_keysym_t ToucheLettreU = 0x75;

QString titreDeLaFenetreActive()
{
    QWindow* focused = QGuiApplication::focusWindow();
    return focused ? focused->title() : QStringLiteral("none");
}

// The window holds the keys for Qt and for the X server alike, so that a key
// pressed on the server now goes to it.
bool tientLesTouches(QWidget* window)
{
    return QGuiApplication::focusWindow() == window->windowHandle()
           && fenetreDesTouchesSurLeServeur() == window->winId();
}

// Keys pressed on the server until the program reads the last one: while
// the window manager moves the keys after a window hid, it holds them for a
// moment in a window of its own, and what is typed then is lost.
bool frappeJusquauProgramme(std::initializer_list<xcb_keysym_t> keys, Qt::Key last)
{
    struct Lecteur : QObject
    {
        Qt::Key attendue;
        bool lue = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // A key a shortcut takes comes as a shortcut's question alone.
            const bool touche = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
            if (touche && static_cast<QKeyEvent*>(event)->key() == attendue)
                lue = true;
            return false;
        }
    } lecteur;
    lecteur.attendue = last;
    qApp->installEventFilter(&lecteur);
    for (int essai = 0; essai < 3 && !lecteur.lue && frappeSurLeServeur(keys); ++essai)
        lecteur.lue = QTest::qWaitFor([&lecteur] { return lecteur.lue; }, 1500);
    qApp->removeEventFilter(&lecteur);
    return lecteur.lue;
}

// Runs action once condition holds, from the event loop: also from within
// the modal loop of a question the test cannot return from by itself.
void quand(const std::function<bool()>& condition, const std::function<void()>& action)
{
    auto* attente = new QTimer;
    attente->setInterval(5);
    QObject::connect(attente, &QTimer::timeout, [attente, condition, action] {
        if (!condition())
            return;
        attente->stop();
        attente->deleteLater();
        action();
    });
    attente->start();
}

// A sheet dismissed with Escape gives the keys back to its register window;
// Alt+S pressed right after brings the entry window in front, already open
// or new, and the entry window keeps the keys: the window the user asked
// for came after the wish the giving back stood for.
TEST_F(UnderWindowManager, TheEntryWindowAskedForRightAfterASheetKeepsTheKeys)
{
    Fenetre1* compte = OuvertureComptes::NewDoc();
    for (const char* date : {"10/02/2024", "12/02/2024"}) {
        ecritOperation(compte->account(), QString::fromLatin1(date), QString(), QStringLiteral("CB"),
                       QStringLiteral("Marché"), QStringLiteral("Alimentation"), montant(12), QString());
    }
    compte->account().OublieModifications();
    ASSERT_TRUE(montree(compte));
    struct Feuille
    {
        const char* name;
        std::function<framework::Window*()> ouvre;
    };
    const Feuille feuilles[] = {
        {"statistics period sheet",
         [&]() -> framework::Window* {
             if (!choisit(compte, MenuItems::CalculStatistiques))
                 return nullptr;
             return DialStat::Shared();
         }},
        {"delete question",
         [&]() -> framework::Window* {
             cliqueLigne(compte->ListOperationView(), 1);
             // Alt+U runs the question's modal loop: it is answered from
             // within it.
             if (!frappeSurLeServeur({ToucheAltGauche, ToucheLettreU}))
                 return nullptr;
             return Suppression::Shared();
         }},
    };
    for (const Feuille& feuille : feuilles) {
        for (const bool dejaOuverte : {true, false, true}) {
            SCOPED_TRACE(testing::Message()
                         << feuille.name << (dejaOuverte ? ", entry window open" : ", entry window new"));
            if (dejaOuverte && !compte->myWsaisie) {
                active(compte);
                clique(compte->Boutonsaisie());
                ASSERT_TRUE(compte->myWsaisie && montree(compte->myWsaisie));
            } else if (!dejaOuverte && compte->myWsaisie) {
                compte->myWsaisie->Close();
                ASSERT_TRUE(arrive([&] { return !compte->myWsaisie; }, Patience));
            }
            active(compte);
            ASSERT_TRUE(arrive([&] { return tientLesTouches(compte); }, Patience));

            bool echapFrappe = false;
            quand(
                [&] {
                    framework::Window* sheet = framework::Window::Stack().value(0);
                    return sheet && sheet->WindowKind() == framework::Window::Kind::Sheet && sheet->isVisible()
                           && tientLesTouches(sheet);
                },
                [&] { echapFrappe = frappeSurLeServeur({ToucheEchapServeur}); });
            garde.start(Patience);
            framework::Window* sheet = feuille.ouvre();
            ASSERT_TRUE(sheet);
            ASSERT_TRUE(arrive([&] { return echapFrappe && !sheet->isVisible(); }, Patience));
            garde.stop();
            ASSERT_TRUE(arrive([&] { return tientLesTouches(compte); }, Patience))
                << "active: " << titreDeLaFenetreActive().toStdString();

            ASSERT_TRUE(frappeJusquauProgramme({ToucheAltGauche, ToucheLettreS}, Qt::Key_S));
            ASSERT_TRUE(arrive([&] { return compte->myWsaisie && compte->myWsaisie->isVisible(); }, Patience));
            QPointer<framework::Window> saisie = compte->myWsaisie.data();
            EXPECT_TRUE(gardeLesTouches(saisie)) << "active: " << titreDeLaFenetreActive().toStdString();
        }
    }
    fermeSansQuestion(compte);
}

// The program may bring a window in front in the very turn a sheet hides,
// before the X server has told the time for giving the keys back to the
// register window: that window keeps the keys, new or already open. A
// request for the register made again with that time would be honoured by
// the window manager over the window's own, stamped earlier.
TEST_F(UnderWindowManager, AWindowBroughtInFrontAsASheetHidesKeepsTheKeys)
{
    Fenetre1* compte = OuvertureComptes::NewDoc();
    ecritOperation(compte->account(), QStringLiteral("10/02/2024"), QString(), QStringLiteral("CB"),
                   QStringLiteral("Boulangerie"), QStringLiteral("Alimentation"), montant(4.5), QString());
    ecritOperation(compte->account(), QStringLiteral("13/02/2024"), QString(), QStringLiteral("Prélèvement"),
                   QStringLiteral("Électricité"), QStringLiteral("Logement"), montant(61.2), QString());
    compte->account().OublieModifications();
    ASSERT_TRUE(montree(compte));
    for (const bool dejaOuverte : {false, true, true}) {
        SCOPED_TRACE(dejaOuverte ? "entry window open" : "entry window new");
        active(compte);
        ASSERT_TRUE(choisit(compte, MenuItems::CalculStatistiques));
        DialStat* sheet = DialStat::Shared();
        ASSERT_TRUE(sheet && sheet->isVisible());
        ASSERT_TRUE(arrive([&] { return QGuiApplication::focusWindow() == sheet->windowHandle(); }, Patience))
            << "active: " << titreDeLaFenetreActive().toStdString();

        // Nothing the X server sends is read between the two.
        sheet->PushButton2()->click();
        ASSERT_FALSE(sheet->isVisible());
        compte->Boutonsaisie()->click();
        QPointer<framework::Window> saisie = compte->myWsaisie.data();
        ASSERT_TRUE(saisie && saisie->isVisible());
        EXPECT_TRUE(gardeLesTouches(saisie)) << "active: " << titreDeLaFenetreActive().toStdString();
    }
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
