/*
 * Drives the automatic-operation windows the way a user would and saves a picture of each one. Two
 * tests fill the monthly or yearly store of an account and open its list. They select a line and
 * save a picture of the list, then open the entry window on that line, save it too and check that
 * the line reached the form. A third test uses the register window's menu instead. It checks that
 * each list opens attached to that window, shows the account's lines and marks the account
 * changed, and that closing the register window takes both lists with it.
 */
#include "OpAutosFixture.h"

#include "framework/gui/DraggableListView.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/OuvertureComptes.h"
#include "tests/support/RegistreDeTest.h"
#include "text/AmountText.h"
#include "text/MenuItems.h"

#include <QDir>
#include <QImage>
#include <QPainter>

using namespace test_support;

namespace opautos_test {
namespace {

using OpAutosSnapshotTest = OpAutosTest;

// The window as the user sees it: the offscreen display draws no frame, so
// a plain title bar with the window's title is drawn above it.
void photographie(framework::Window& window, const QString& name)
{
    // Pending events are handled first, so the grab shows the window after its last layout and
    // paint.
    QApplication::processEvents();
    constexpr int titleHeight = 22;
    const QPixmap content = window.grab();
    // The image is the content plus a 22-pixel bar and a 1-pixel border on every side: a 400 by
    // 300 window gives a 402 by 324 image, and the border keeps the dark fill colour.
    QImage image(content.width() + 2, content.height() + titleHeight + 2, QImage::Format_RGB32);
    image.fill(QColor(40, 40, 40));
    QPainter painter(&image);
    const QRect bar(1, 1, content.width(), titleHeight);
    painter.fillRect(bar, QColor(222, 222, 226));
    painter.setPen(QColor(30, 30, 30));
    painter.drawText(bar, Qt::AlignCenter, window.Title());
    painter.drawPixmap(1, titleHeight + 1, content);
    painter.end();
    // The output folder is made first, because saving into a missing folder fails and the check
    // below would report it.
    QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
    EXPECT_TRUE(image.save(QStringLiteral(TARVELIN_TEST_OUTPUT "/") + name + QStringLiteral(".png")));
}

// Amounts go through the application's own formatting routine, so the rows hold amounts written as
// the lists write them.
QString montant(double value)
{
    return routines::Dble2Util(value);
}

TEST_F(OpAutosSnapshotTest, TheMonthlyListAndItsEntryWindowOnALine)
{
    framework::ListBoxModel& store = RegistreDeTest::FieldOpAutoMois(premier->account());
    ajoute(store, {" ", "01", "Virement", "Loyer appartement", "Logement", montant(720), ""});
    ajoute(store, {" ", "05", "Virt. Auto", "Électricité EDF", "Logement", montant(64), ""});
    ajoute(store, {" ", "10", "Carte", "Abonnement téléphone", "Loisirs", montant(19.99), ""});
    ajoute(store, {" ", "15", "Virt. Auto", "Virement épargne", "Salaire", montant(150), ""});
    ajoute(store, {" ", "28", "Virement", "Salaire", "Salaire", "", montant(2380.12)});
    WAutoMois* liste = ouvreMois(*premier);
    // Row 1 is the electricity line on the 5th, and the modify button is checked only once a row
    // is selected.
    liste->ListOperation.SetListIndex(1);
    photographie(*liste, QStringLiteral("auto_operations_monthly_list"));
    EXPECT_TRUE(liste->ButtonModif()->isEnabled());

    // Modifying the selected row opens the entry window on it, so the description read back must
    // be that row's one.
    liste->ModifOperation();
    SaisieAutoMois* saisie = SaisieAutoMois::Existing();
    ASSERT_NE(saisie, nullptr);
    photographie(*saisie, QStringLiteral("auto_operations_monthly_entry"));
    EXPECT_EQ(saisie->FieldLibelle()->text(), QString::fromUtf8("Électricité EDF"));
}

TEST_F(OpAutosSnapshotTest, TheYearlyListAndItsEntryWindowOnALine)
{
    framework::ListBoxModel& store = RegistreDeTest::FieldOpAutoAnnee(premier->account());
    ajoute(store, {"", "15", "Virement", "Taxe foncière", "Logement", montant(912), "", "", "10"});
    ajoute(store, {"\u266A", "05", "Virt. Auto", "Impôt sur le revenu", "Logement", montant(240), "", "",
                   "0102030405060708091011"});
    ajoute(store, {"", "20", "Carte", "Assurance voiture", "Loisirs", montant(412.3), "", "", "0107"});
    ajoute(store, {"", "01", "Virement", "Prime annuelle", "Salaire", "", montant(1500), "", "12"});
    WAutoAnnee* liste = ouvreAnnee(*premier);
    // Row 0 is the line on the 5th, not the first line added, so the list is in day order; that
    // line carries the note mark, which is why the beep is expected ticked below.
    liste->ListOperation.SetListIndex(0);
    photographie(*liste, QStringLiteral("auto_operations_yearly_list"));

    liste->ModifOperation();
    SaisieAutoAnnee* saisie = SaisieAutoAnnee::Existing();
    ASSERT_NE(saisie, nullptr);
    photographie(*saisie, QStringLiteral("auto_operations_yearly_entry"));
    EXPECT_TRUE(saisie->cbBeep()->Value());
}

TEST_F(OpAutosSnapshotTest, TheRegisterWindowsMenuCommandsOpenTheListsAndMarkTheAccountChanged)
{
    // The installed services are reset before and after, so the handlers installed here reach no
    // other test.
    Fenetre1Services::Installed() = {};
    WAutoMois::Installe(Fenetre1Services::Installed());
    WAutoAnnee::Installe(Fenetre1Services::Installed());
    QPointer<Fenetre1> fenetre = OuvertureComptes::NewDoc();
    ASSERT_TRUE(fenetre);
    RegistreDeTest::FieldOpAutoMois(fenetre->account())
        .AddRowCells({" ", "05", "Virement", "Loyer", "Logement", montant(650), ""});
    RegistreDeTest::FieldOpAutoAnnee(fenetre->account())
        .AddRowCells({"", "05 J...........", "Virement", "Impots", "Logement", montant(80), "", "", "01"});
    // Adding the rows counts as a change, and forgetting it here means the flag checked after each
    // menu command comes from opening the list alone.
    fenetre->account().OublieModifications();

    fenetre->HandleMenu(MenuItems::OpAutoMois);
    WAutoMois* mois = WAutoMois::Existing();
    ASSERT_NE(mois, nullptr);
    EXPECT_TRUE(mois->isVisible());
    EXPECT_EQ(mois->pWindow(), fenetre.data());
    // Row 0 of the opened list is the row just added to the account's store.
    EXPECT_EQ(mois->ListOperation.Cell(0, Compte::ColAutoDescription), QLatin1String("Loyer"));
    EXPECT_TRUE(fenetre->account().bmodif);

    fenetre->account().OublieModifications();
    fenetre->HandleMenu(MenuItems::OpAutoAnnee);
    WAutoAnnee* annee = WAutoAnnee::Existing();
    ASSERT_NE(annee, nullptr);
    EXPECT_EQ(annee->pWindow(), fenetre.data());
    EXPECT_EQ(annee->ListOperation.Cell(0, Compte::ColAutoMoisChoisis), QLatin1String("01"));
    EXPECT_TRUE(fenetre->account().bmodif);

    fenetre->account().OublieModifications();
    fenetre->Close();
    // Deferred deletions are flushed twice, so windows whose deletion is queued while the first
    // flush runs are also gone before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WAutoMois::Existing(), nullptr);
    EXPECT_EQ(WAutoAnnee::Existing(), nullptr);
    Fenetre1Services::Installed() = {};
}

} // namespace
} // namespace opautos_test
