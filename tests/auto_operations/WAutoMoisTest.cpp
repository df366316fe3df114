/*
 * Tests for the monthly automatic-operations window. Unlike the yearly one, it shows the store in
 * its own order and places new lines by day alone. Adds, replacements and deletions reach the
 * store at once, while CopyOpAuto or closing replaces the store with the whole list. The tests
 * also check button states, the parentless deletion dialog and its sounds, the contextual menu,
 * menu enabling and saving, switching accounts, closing with the register window, and dragging
 * rows.
 */
#include "OpAutosFixture.h"

#include "framework/gui/DraggableListView.h"
#include "framework/gui/MenuItem.h"
#include "tests/support/RegistreDeTest.h"
#include "text/MenuItems.h"

#include <QMenu>
#include <QMouseEvent>

using namespace test_support;

namespace opautos_test {
namespace {

using WAutoMoisTest = OpAutosTest;

// Seven-cell store rows: a blank or starred mark, then day, nature, description, category, debit
// and credit. Paie has a credit and no debit.
const QStringList loyer{" ", "05", "Virement", "Loyer", "Logement", "650,00", ""};
const QStringList paie{"*", "28", "Virement", "Paie", "Salaire", "", "2 100,50"};
const QStringList assurance{" ", "12", "Virt. Auto", "Assurance", "Logement", "23,45", ""};

// Entry-side lines carry a blank pointage and a debit. The raw day lets the tests see it padded.
oLigne ligne(const QString& jour, const QString& description)
{
    oLigne line;
    line.pointage = QStringLiteral(" ");
    line.jour = jour;
    line.nature = QStringLiteral("Carte");
    line.description = description;
    line.code = QStringLiteral("Loisirs");
    line.debit = QStringLiteral("10,00");
    return line;
}

TEST_F(WAutoMoisTest, OpensOnTheStoreInItsOwnOrderAndWritesItBackWhole)
{
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), loyer);
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), paie);
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), assurance);
    // A value in column 7 of row 2 shows that the list does not carry it: the list shows that cell
    // empty.
    RegistreDeTest::FieldOpAutoMois(premier->account()).SetCell(2, Compte::ColAutoVide, QStringLiteral("stray"));
    WAutoMois* liste = ouvreMois(*premier);

    EXPECT_EQ(liste->pWindow(), premier.data());
    EXPECT_EQ(lignes(liste->ListOperation, 8),
              QStringList({loyer.join(u'|') + "|", paie.join(u'|') + "|", assurance.join(u'|') + "|"}));
    // With no row selected, only the entry button is enabled.
    EXPECT_FALSE(liste->ButtonModif()->isEnabled());
    EXPECT_EQ(liste->ButtonModif()->text(), QStringLiteral("&Modif."));
    EXPECT_FALSE(liste->ButtonSup()->isEnabled());
    EXPECT_TRUE(liste->Boutonsaisie()->isEnabled());

    // The store is replaced by the list: the stray column 7 goes, and so
    // would a row the list does not have.
    liste->ListOperation.RemoveRow(1);
    // Row 1 was removed from the list only, so the write-back drops Paie from the store along with
    // the stray cell.
    liste->CopyOpAuto();
    EXPECT_EQ(lignes(premier->account().FieldOpAutoMois(), 8),
              QStringList({loyer.join(u'|') + "|", assurance.join(u'|') + "|"}));
    // A store changed is an edit to save, even once the account was saved
    // with the list open; written back unchanged, it is none.
    EXPECT_TRUE(premier->account().bmodif);
    // The modified flag is cleared as a save would clear it. Writing back the same rows must leave
    // it false.
    premier->account().OublieModifications();
    liste->CopyOpAuto();
    EXPECT_FALSE(premier->account().bmodif);
}

TEST_F(WAutoMoisTest, NewLinesArePlacedByTheirDay)
{
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), {" ", "10", "Carte", "Dix", "Loisirs", "1,00", ""});
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), {" ", "20", "Carte", "Vingt", "Loisirs", "1,00", ""});
    WAutoMois* liste = ouvreMois(*premier);

    struct Cas
    {
        const char* jour;
        qint32 position;
    };
    // CalIndex here counts from 1, with rows at days 10 and 20. "5" gives 1, "15" gives 2 and "25"
    // gives 3, past both rows. A day equal to a row's goes before it, so "10" gives 1. Zero and a
    // non-numeric day both give 1.
    for (const Cas& cas :
         {Cas{"5", 1}, Cas{"15", 2}, Cas{"25", 3}, Cas{"10", 1}, Cas{"20", 2}, Cas{"0", 1}, Cas{"abc", 1}})
        EXPECT_EQ(liste->CalIndex(QString::fromLatin1(cas.jour)), cas.position) << cas.jour;

    for (const char* jour : {"25", "5", "15"}) {
        oLigne line = ligne(QString::fromLatin1(jour), QString::fromLatin1(jour));
        // Lines written in the order 25, 5, 15 end up sorted and padded in both the list and the
        // store, and leave no row selected.
        liste->EcritOperation(line);
    }
    const QStringList jours{"05", "10", "15", "20", "25"};
    for (const framework::ListBoxModel* list :
         {&liste->ListOperation, &RegistreDeTest::FieldOpAutoMois(premier->account())}) {
        ASSERT_EQ(list->ListCount(), 5);
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(list->Cell(row, Compte::ColAutoJour), jours[row]);
    }
    EXPECT_EQ(liste->ListOperation.ListIndex(), -1);
}

TEST_F(WAutoMoisTest, ASameDayLineGoesBeforeTheRowFoundAndADamagedPositionStaysInTheList)
{
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), loyer);
    WAutoMois* liste = ouvreMois(*premier);
    oLigne line = ligne("5", "Nouveau");
    liste->EcritOperation(line);
    // EcritOperation pads the caller's day in place. As the same day as Loyer, the line goes
    // before Loyer in the store too.
    EXPECT_EQ(line.jour, QLatin1String("05"));
    EXPECT_EQ(premier->account().FieldOpAutoMois().Cell(0, Compte::ColAutoDescription), QLatin1String("Nouveau"));
    EXPECT_EQ(premier->account().FieldOpAutoMois().Cell(1, Compte::ColAutoDescription), QLatin1String("Loyer"));

    // Each call adds a row whatever its position, so the list grows from two rows to five. The row
    // for 0 ends first and the row for 99 last.
    for (qint32 position : {-3, 0, 99}) {
        oLigne extra = ligne("09", QString::number(position));
        liste->Classement(position, extra);
    }
    EXPECT_EQ(liste->ListOperation.ListCount(), 5);
    EXPECT_EQ(liste->ListOperation.Cell(0, Compte::ColAutoDescription), QLatin1String("0"));
    EXPECT_EQ(liste->ListOperation.Cell(4, Compte::ColAutoDescription), QLatin1String("99"));
}

TEST_F(WAutoMoisTest, AModifiedLineKeepsItsPlaceWhateverItsDay)
{
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), loyer);
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), assurance);
    WAutoMois* liste = ouvreMois(*premier);
    oLigne line = ligne("25", "Loyer augmenté");
    line.pointage = QStringLiteral("*");
    // The replacement keeps row 0 though its day, 25, is later than Assurance's 12. It reaches the
    // store at once.
    liste->RemplaceOperation(0, line);
    EXPECT_EQ(lignes(premier->account().FieldOpAutoMois(), 7),
              QStringList({"*|25|Carte|Loyer augmenté|Loisirs|10,00|", assurance.join(u'|')}));
    // A row outside the list is no row to replace.
    liste->RemplaceOperation(2, line);
    // Row 2, past the end, and row -1 are ignored.
    liste->RemplaceOperation(-1, line);
    EXPECT_EQ(liste->ListOperation.ListCount(), 2);
}

TEST_F(WAutoMoisTest, DeletionAsksInAPlainModalWindowThenRemovesTheSelectedRowFromListAndStore)
{
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), loyer);
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), paie);
    WAutoMois* liste = ouvreMois(*premier);
    // Selecting a row enables both Modif and Sup.
    liste->ListOperation.SetListIndex(1);
    EXPECT_TRUE(liste->ButtonModif()->isEnabled());
    EXPECT_TRUE(liste->ButtonSup()->isEnabled());

    sonsJoues();
    repondSuppression(false, [&] { liste->ButtonSup()->click(); });
    EXPECT_EQ(sonsJoues(), QStringList{"Sosumi.mp3"});
    EXPECT_EQ(premier->account().FieldOpAutoMois().ListCount(), 2);

    bool sansParent = false;
    // The zero-delay timer fires while the confirmation is up. The dialog has no parent here,
    // unlike the yearly window's sheet.
    QTimer::singleShot(0, [&] { sansParent = Suppression::Shared()->parentWidget() == nullptr; });
    repondSuppression(true, [&] { liste->ButtonSup()->click(); });
    EXPECT_TRUE(sansParent);
    EXPECT_EQ(sonsJoues(), QStringList({"Sosumi.mp3", "Basso.mp3"}));
    EXPECT_EQ(lignes(liste->ListOperation, 7), QStringList{loyer.join(u'|')});
    EXPECT_EQ(lignes(premier->account().FieldOpAutoMois(), 7), QStringList{loyer.join(u'|')});
    EXPECT_FALSE(liste->ButtonSup()->isEnabled());

    liste->ListOperation.SetListIndex(0);
    // Calling the deletion directly also asks for confirmation before removing the last row.
    repondSuppression(true, [&] { liste->SupOperations(); });
    EXPECT_EQ(premier->account().FieldOpAutoMois().ListCount(), 0);
}

TEST_F(WAutoMoisTest, ContextualCommandsWithoutASelectedRowDoNothing)
{
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), loyer);
    WAutoMois* liste = ouvreMois(*premier);
    QMenu menu;
    // The menu gets two commands even with no row selected.
    EXPECT_TRUE(liste->Event_ConstructContextualMenu(menu, 10, 10));
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->text(), QLatin1String("Modifier"));
    EXPECT_EQ(menu.actions()[1]->text(), QLatin1String("Supprimer"));

    sonsJoues();
    // With no row selected, both commands return false, play no sound, open no entry window and
    // delete nothing.
    EXPECT_FALSE(liste->Event_ContextualMenuAction(QStringLiteral("MODIFIER")));
    EXPECT_FALSE(liste->Event_ContextualMenuAction(QStringLiteral("supprimer")));
    EXPECT_TRUE(sonsJoues().isEmpty());
    EXPECT_EQ(SaisieAutoMois::Existing(), nullptr);
    EXPECT_EQ(premier->account().FieldOpAutoMois().ListCount(), 1);

    liste->ListOperation.SetListIndex(0);
    // With row 0 selected, the lowercase command opens the entry window on row 0 and plays a
    // sound.
    liste->Event_ContextualMenuAction(QStringLiteral("modifier"));
    ASSERT_NE(SaisieAutoMois::Existing(), nullptr);
    EXPECT_TRUE(SaisieAutoMois::Existing()->isVisible());
    EXPECT_EQ(SaisieAutoMois::Existing()->pNumOp, 0);
    EXPECT_EQ(sonsJoues(), QStringList{"Tink.mp3"});
}

TEST_F(WAutoMoisTest, MenusWhileInFrontSaveTheAccountServedAndCloseThisWindow)
{
    WAutoMois* liste = ouvreMois(*premier);
    framework::MenuItem* save = liste->MenuBarItem(MenuItems::FileSave);
    framework::MenuItem* opening = liste->MenuBarItem(MenuItems::OpAutoMois);
    ASSERT_TRUE(save && opening);
    save->SetEnabled(false);
    opening->SetEnabled(true);
    // While in front, this window enables saving and disables its own opening command.
    liste->Event_EnableMenuItems();
    EXPECT_TRUE(save->Enabled());
    EXPECT_FALSE(opening->Enabled());

    liste->HandleMenu(MenuItems::FileSave);
    EXPECT_EQ(premier->sauvegardes, 1);
    ouvreMois(*second);
    // After reopening from the second register window, the save goes to that account only. The
    // action still returns false.
    EXPECT_FALSE(liste->_FileSave_Action());
    EXPECT_EQ(second->sauvegardes, 1);
    EXPECT_EQ(premier->sauvegardes, 1);

    // A row added to the list alone reaches the second account's store when the window closes by
    // the menu. Only the list window closes, not the register window.
    liste->ListOperation.AddRowCells(loyer);
    liste->HandleMenu(MenuItems::FileFermer);
    EXPECT_TRUE(liste->IsClosed());
    EXPECT_FALSE(premier->IsClosed());
    EXPECT_EQ(lignes(second->account().FieldOpAutoMois(), 7), QStringList{loyer.join(u'|')});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WAutoMois::Existing(), nullptr);
    // The next opening makes a new window, its buttons disabled again.
    WAutoMois* nouvelle = ouvreMois(*premier);
    EXPECT_FALSE(nouvelle->ButtonModif()->isEnabled());
}

TEST_F(WAutoMoisTest, OpeningFromAnotherAccountShowsItsLinesAndTheFirstKeepsItsOwn)
{
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), loyer);
    ajoute(RegistreDeTest::FieldOpAutoMois(second->account()), paie);
    WAutoMois* liste = ouvreMois(*premier);
    oLigne line = ligne("9", "Ajout");
    // This line is written to the first account's store, which has two rows after the switch.
    liste->EcritOperation(line);
    // The entry window left open on the first account is put away.
    liste->Boutonsaisie()->click();
    ASSERT_TRUE(SaisieAutoMois::Existing()->isVisible());

    EXPECT_EQ(ouvreMois(*second), liste);
    // Reopening from the second account hides the entry window still open on the first and shows
    // only the second account's rows.
    EXPECT_FALSE(SaisieAutoMois::Existing()->isVisible());
    EXPECT_EQ(lignes(liste->ListOperation, 7), QStringList{paie.join(u'|')});
    EXPECT_EQ(premier->account().FieldOpAutoMois().ListCount(), 2);
    EXPECT_EQ(second->account().FieldOpAutoMois().ListCount(), 1);
}

TEST_F(WAutoMoisTest, TheWindowClosesWithTheRegisterWindowItServes)
{
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), loyer);
    WAutoMois* liste = ouvreMois(*premier);
    liste->ListOperation.SetListIndex(0);
    liste->ModifOperation();
    QPointer<SaisieAutoMois> saisie = SaisieAutoMois::Existing();
    ASSERT_TRUE(saisie && saisie->isVisible());

    premier->Close();
    // Closed but not yet destroyed: nothing reaches it any more.
    EXPECT_EQ(liste->compte(), nullptr);
    liste->CopyOpAuto();
    liste->HandleMenu(MenuItems::FileSave);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WAutoMois::Existing(), nullptr);
    // The entry window outlives the list, hidden. Pressing its button then raises no message.
    ASSERT_TRUE(saisie);
    EXPECT_FALSE(saisie->isVisible());
    saisie->PushButton1_Action();
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(WAutoMoisTest, DraggedRowsReachTheStoreAtTheNextWriteBack)
{
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), loyer);
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), assurance);
    ajoute(RegistreDeTest::FieldOpAutoMois(premier->account()), paie);
    WAutoMois* liste = ouvreMois(*premier);
    // The window is sized and events run so the rows have on-screen rectangles to aim the mouse
    // at.
    liste->resize(745, 378);
    QApplication::processEvents();
    framework::DraggableListView* view = liste->ListOperationView();
    // Each event is sent to the viewport at the centre of column 3 of the given row, as press,
    // move or release of the left button.
    const auto souris = [&](QEvent::Type type, int row, Qt::MouseButtons buttons) {
        const QPoint at = view->CellRect(row, 3).center();
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    };
    // The entry window open on the last row follows it; the one open on
    // the row dragged is put away, its row number being no longer its own.
    liste->ListOperation.SetListIndex(2);
    liste->ModifOperation();
    SaisieAutoMois* saisie = SaisieAutoMois::Existing();
    // Assurance is dragged from row 1 to row 0. The entry window on row 2, Paie, stays shown.
    souris(QEvent::MouseButtonPress, 1, Qt::LeftButton);
    souris(QEvent::MouseMove, 0, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, 0, Qt::NoButton);
    EXPECT_TRUE(saisie->isVisible());
    liste->ListOperation.SetListIndex(0);
    liste->ModifOperation();
    // Assurance, now row 0 with the entry window open on it, is dragged to row 2. That entry
    // window is put away. The selection follows the row to 2.
    souris(QEvent::MouseButtonPress, 0, Qt::LeftButton);
    souris(QEvent::MouseMove, 1, Qt::LeftButton);
    souris(QEvent::MouseMove, 2, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, 2, Qt::NoButton);
    EXPECT_FALSE(saisie->isVisible());

    EXPECT_EQ(liste->ListOperation.Cell(2, Compte::ColAutoDescription), QLatin1String("Assurance"));
    EXPECT_EQ(liste->ListOperation.ListIndex(), 2);
    // The store still starts with Loyer, as before the drags. Only closing writes the new order
    // Loyer, Paie, Assurance.
    EXPECT_EQ(premier->account().FieldOpAutoMois().Cell(0, Compte::ColAutoDescription), QLatin1String("Loyer"));
    liste->Close();
    EXPECT_EQ(lignes(premier->account().FieldOpAutoMois(), 7),
              QStringList({loyer.join(u'|'), paie.join(u'|'), assurance.join(u'|')}));
}

} // namespace
} // namespace opautos_test
