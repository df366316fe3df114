/*
 * Checks how the entry window closes in relation to the account window that owns it.
 * saisieCommencee builds a new account, opens its entry window and types a description. Each test
 * then closes either the entry window by its own keys or the account. QPointer fields show whether
 * a window was deleted, and flushing deferred deletes lets those pointers clear before they are
 * checked.
 */
#include "tests/program/ProgramFixture.h"

#include "register_window/OuvertureComptes.h"
#include "register_window/SaveChanges.h"
#include "tests/support/ClosingWindows.h"

using namespace test_support;

namespace program_test {
namespace {

// How the entry window goes away: by its own keys, which never reach the
// account behind it, and with its account, which keeps it while the
// closing can still be cancelled.
class EntryWindowClosing : public ProgramTest
{
protected:
    // A new account in front with its entry window open, "Courses" typed
    // as the description.
    wSaisie* saisieCommencee()
    {
        // Each call makes a new account, so cases never share one.
        compte = OuvertureComptes::NewDoc();
        active(compte);
        clique(compte->Boutonsaisie());
        auto* entree = qobject_cast<wSaisie*>(compte->myWsaisie.data());
        // A null result tells the caller the entry window did not open as a wSaisie.
        if (!entree)
            return nullptr;
        active(entree);
        entree->FieldLibelle()->setFocus();
        tape(entree, QStringLiteral("Courses"));
        return entree;
    }

    // The QPointer turns null when the account is deleted, which lets the tests tell "closed and
    // deleted" apart from "still open".
    QPointer<Fenetre1> compte;
};

TEST_F(EntryWindowClosing, ItsKeysCloseTheEntryWindowAndLeaveTheAccountOpen)
{
    struct Cas
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Cas cas[] = {
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier},
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
    };
    for (const Cas& each : cas) {
        QPointer<wSaisie> entree = saisieCommencee();
        ASSERT_TRUE(entree) << each.name;
        ASSERT_EQ(entree->FieldLibelle()->Text(), QStringLiteral("Courses")) << each.name;
        touche(entree, each.key, each.modifiers);
        // Deletions queued by deleteLater run here; without this, the QPointers would still point
        // at windows that are about to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!entree || entree->IsClosed()) << each.name;
        ASSERT_TRUE(compte) << each.name << " closed the account";
        EXPECT_FALSE(compte->IsClosed()) << each.name << " closed the account";
        // Once the entry window is closed, the account must no longer hold it.
        EXPECT_FALSE(compte->myWsaisie) << each.name;
        // The account is closed without asking, so the next case starts from a new one.
        fermeSansQuestion(compte);
    }
}

TEST_F(EntryWindowClosing, TheAccountClosesItsEntryWindowOnlyOnceTheClosingIsCertain)
{
    QPointer<wSaisie> entree = saisieCommencee();
    ASSERT_TRUE(entree);
    // Marking the account modified makes Ctrl+W ask the save question instead of closing at once.
    compte->account().MarqueModifie();
    active(compte);
    // The queued answer is Cancel, so the close is abandoned and the entry window must survive
    // with its text.
    repondra<SaveChanges>([](SaveChanges& sheet) { return sheet.Cancel(); });
    touche(compte, Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(compte);
    EXPECT_FALSE(compte->IsClosed());
    ASSERT_TRUE(entree) << "cancelling lost what was typed";
    EXPECT_FALSE(entree->IsClosed());
    EXPECT_EQ(compte->myWsaisie, entree.data());
    EXPECT_EQ(entree->FieldLibelle()->Text(), QStringLiteral("Courses"));

    // This time the answer is not to save, so the closing goes through and both windows must end
    // closed or deleted.
    repondra<SaveChanges>([](SaveChanges& sheet) { return sheet.NoSave(); });
    touche(compte, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!compte || compte->IsClosed());
    EXPECT_TRUE(!entree || entree->IsClosed());
}

} // namespace
} // namespace program_test
