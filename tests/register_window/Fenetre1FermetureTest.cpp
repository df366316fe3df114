/*
 * Tests how the register window handles closing and saving: the question asked on closing a
 * changed account, Save As, the timed autosave, the title's unsaved mark, the suffix added to a
 * chosen name, column widths on zoom and minimizing with an entry window. Each test builds a
 * window with the fixture's helpers and replaces user answers through the
 * Fenetre1Services::Installed() hooks and framework::FileDialogs::SetSaveAnswer. It then checks
 * the window's state, the files in the fixture's folder dossier, the sounds in sons.joues and the
 * errors in erreurs. Table-driven tests reset files and answers for each case and flush deferred
 * deletes, so a window closed in one case is gone before the next. Time for the autosave is driven
 * by framework::Timer::Advance, not by real waiting.
 */
#include "FenetreFixture.h"

#include "framework/gui/ListView.h"
#include "register_window/SaveChanges.h"
#include "tests/support/RegistreDeTest.h"
#include "text/MenuItems.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <functional>

using namespace test_support;

namespace {

// Adds two builders to the shared fixture: one attaches an entry window to a register, the other
// makes a register whose account is marked changed.
class Fenetre1FermetureTest : public FenetreTest
{
protected:
    // A floating window standing for the register window's entry window.
    framework::Window* saisie(Fenetre1& fenetre)
    {
        // A bare floating window; the register does not create it, so no NouveauWSaisie hook is
        // involved.
        auto* window = new framework::Window(framework::Window::Kind::Floating, 200, 100);
        window->FinishCreation();
        // Setting myWsaisie directly makes the register treat this window as its entry window, so
        // the closing checks can see it closed or kept along with the register.
        fenetre.myWsaisie = window;
        return window;
    }

    // A changed account with one operation; path: its file, or none.
    Fenetre1* modifiee(const QString& path)
    {
        // nouvelle comes from the fixture; the single operation gives the save something to write.
        Fenetre1* fenetre = nouvelle();
        remplit(fenetre->account(), {{"01/03/2024", " ", "Achat", 10, 0}});
        // An empty path leaves the account without a file, which sends any save through the Save
        // As answer.
        RegistreDeTest::myFile(fenetre->account()) = path;
        // Marked last, so the account reaches the caller flagged as changed whatever the steps
        // above did to the flag.
        fenetre->account().MarqueModifie();
        return fenetre;
    }
};

TEST_F(Fenetre1FermetureTest, TheCloseCheckActsOnTheAnswer)
{
    // Aucun means no file (Save As is asked), Inscriptible a path in dossier, Impossible a path
    // inside an "absent" subfolder that no case creates, so writing there fails.
    enum class Fichier { Aucun, Inscriptible, Impossible };
    struct Cas
    {
        const char* nom;
        bool modifie;
        Fichier fichier;
        QString reponse;
        const char* enregistrerSous; // the Save As answer: a file name, or "" for cancel
        bool resteOuverte;
        bool ecrit;
    };
    // Each row gives the question's answer, the Save As answer and the expected outcome. The
    // "sAVE" row shows the answer is matched whatever its case. An empty answer keeps the window
    // open. A failed write or a cancelled Save As also keeps it open.
    const Cas cas[] = {
        {"unchanged", false, Fichier::Inscriptible, "", "", false, false},
        {"no save", true, Fichier::Inscriptible, SaveChanges::NePasEnregistrer, "", false, false},
        {"cancel", true, Fichier::Inscriptible, SaveChanges::Annuler, "", true, false},
        {"save", true, Fichier::Inscriptible, SaveChanges::Enregistrer, "", false, true},
        {"save, any case", true, Fichier::Inscriptible, "sAVE", "", false, true},
        {"save that fails", true, Fichier::Impossible, SaveChanges::Enregistrer, "", true, false},
        {"save as", true, Fichier::Aucun, SaveChanges::Enregistrer, "Nouveau.tvl", false, true},
        {"save as cancelled", true, Fichier::Aucun, SaveChanges::Enregistrer, "", true, false},
        {"no answer", true, Fichier::Inscriptible, "", "", true, false},
    };
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.nom);
        const QString inscriptible = dossier.filePath(QStringLiteral("Compte.tvl"));
        // Both possible targets are removed first, so the existence check below reflects only this
        // case's writes.
        QFile::remove(inscriptible);
        QFile::remove(dossier.filePath(QStringLiteral("Nouveau.tvl")));
        // For example, Impossible gives dossier/absent/Compte.tvl, which cannot be created, and
        // Aucun gives an empty path.
        const QString path = each.fichier == Fichier::Aucun ? QString()
                             : each.fichier == Fichier::Inscriptible
                                 ? inscriptible
                                 : dossier.filePath(QStringLiteral("absent/Compte.tvl"));
        Fenetre1* fenetre = modifiee(path);
        // modifiee always marks the account changed, so the unchanged case has to clear the flag
        // again.
        if (each.modifie)
            fenetre->account().MarqueModifie();
        else
            fenetre->account().OublieModifications();
        framework::Window* entree = saisie(*fenetre);
        // The guard turns null if the entry window is deleted, so the checks below accept either a
        // deleted window or a closed one.
        QPointer<framework::Window> gardeEntree(entree);
        // Sounds and errors from earlier cases are cleared so the counts below belong to this
        // case.
        sons.joues.clear();
        erreurs.clear();
        int questions = 0;
        // The question hook counts its calls and checks that it is asked about this very window.
        Fenetre1Services::Installed().SaveChanges = [&](Fenetre1& over) {
            EXPECT_EQ(&over, fenetre);
            // The entry window waits for the answer: a cancelled closing
            // keeps what was typed there.
            EXPECT_TRUE(gardeEntree && !gardeEntree->IsClosed());
            ++questions;
            return each.reponse;
        };
        // An empty enregistrerSous answers the dialog with an empty path, which stands for a
        // cancelled Save As.
        framework::FileDialogs::SetSaveAnswer([&](const QString&, const QString&) {
            return *each.enregistrerSous ? dossier.filePath(QString::fromLatin1(each.enregistrerSous)) : QString();
        });

        // Close reports whether the window really closed; the next checks require IsClosed to
        // agree with it.
        const bool ferme = fenetre->Close();
        EXPECT_EQ(ferme, !each.resteOuverte);
        EXPECT_EQ(fenetre->IsClosed(), !each.resteOuverte);
        // The question is asked exactly once for a changed account and never for an unchanged one.
        EXPECT_EQ(questions, each.modifie ? 1 : 0);
        // The Basso.mp3 sound goes with the question, so it is heard only when the question is
        // asked.
        EXPECT_EQ(sons.joues, each.modifie ? QStringList{QStringLiteral("Basso.mp3")} : QStringList{});
        // The entry window closes only when the register does; a cancelled close leaves it open.
        EXPECT_EQ(!gardeEntree || gardeEntree->IsClosed(), !each.resteOuverte);
        EXPECT_EQ(fenetre->myWsaisie == nullptr, !each.resteOuverte);
        // The file expected on disk is the Save As name when one is given, else the writable path.
        // In "save that fails" the write went to the absent folder, so the writable path stays
        // missing and ecrit is false.
        const QString ecrit = *each.enregistrerSous ? dossier.filePath(QString::fromLatin1(each.enregistrerSous))
                                                    : inscriptible;
        EXPECT_EQ(QFile::exists(ecrit), each.ecrit);
        // Exactly one error is reported, and only when the file cannot be written.
        EXPECT_EQ(erreurs.size(), each.fichier == Fichier::Impossible ? 1 : 0);
        if (each.resteOuverte) {
            // A window that stays open still holds its unsaved changes.
            EXPECT_TRUE(fenetre->account().bmodif || !each.modifie);
            // Closed without a question so this window does not linger into the next case.
            fermeSansQuestion(fenetre);
        }
        // Windows deleted with deleteLater are destroyed now, before the next case builds its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Quitting asks each window to close; here the save fails, the window stays open and the quit is
// refused.
TEST_F(Fenetre1FermetureTest, AWindowThatStaysOpenStopsTheQuitting)
{
    // The path lies inside a folder that does not exist, so the save chosen below cannot succeed.
    Fenetre1* fenetre = modifiee(dossier.filePath(QStringLiteral("absent/Compte.tvl")));
    Fenetre1Services::Installed().SaveChanges = [](Fenetre1&) { return SaveChanges::Enregistrer; };
    EXPECT_FALSE(framework::Application::Instance()->Quit());
    EXPECT_FALSE(fenetre->IsClosed());
}

// On closing, the register emits Fermeture once, carrying itself, and lets its entry window go.
TEST_F(Fenetre1FermetureTest, ClosingLetsTheBoundWindowsGo)
{
    Fenetre1* fenetre = nouvelle();
    QPointer<framework::Window> entree = saisie(*fenetre);
    QList<Fenetre1*> fermees;
    QObject::connect(fenetre, &Fenetre1::Fermeture, [&](Fenetre1* quittee) { fermees.append(quittee); });
    EXPECT_TRUE(fenetre->Close());
    EXPECT_EQ(fermees, QList<Fenetre1*>{fenetre});
    EXPECT_TRUE(!entree || entree->IsClosed());
}

// Each case varies one condition, and only a changed account with a file and the option on is
// written. Nothing else is touched and no dialog is opened.
TEST_F(Fenetre1FermetureTest, AutoSaveWritesOnlyAChangedAccountWithAFileWhenAsked)
{
    struct Cas
    {
        const char* nom;
        bool option;
        bool modifie;
        bool fichier;
        bool ecrit;
    };
    const Cas cas[] = {
        {"changed", true, true, true, true},
        {"unchanged", true, false, true, false},
        {"no file", true, true, false, false},
        {"option off", false, true, true, false},
    };
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.nom);
        // The autosave option is a global setting, set anew in every case.
        routines::gSauvegardeAuto = each.option;
        const QString path = dossier.filePath(QStringLiteral("Auto.tvl"));
        // A marker is written first, so reading the file later shows whether the autosave replaced
        // it.
        QFile repere(path);
        ASSERT_TRUE(repere.open(QIODevice::WriteOnly));
        repere.write("repere");
        repere.close();
        int dialogues = 0;
        // The dialog counter proves autosave never falls back to Save As, even for an account
        // without a file.
        framework::FileDialogs::SetSaveAnswer([&](const QString&, const QString&) {
            ++dialogues;
            return QString();
        });

        // In the "no file" case the account gets an empty path, so the marker file is never its
        // own.
        Fenetre1* fenetre = modifiee(each.fichier ? path : QString());
        if (each.modifie)
            fenetre->account().MarqueModifie();
        else
            fenetre->account().OublieModifications();
        // One millisecond short of the 30000 ms timer period: nothing may be written yet.
        framework::Timer::Advance(29999);
        EXPECT_EQ(ReadFile(path), QByteArray("repere"));
        // The last millisecond completes the period and fires the timer.
        framework::Timer::Advance(1);
        // A written account file starts with "-300", which tells it apart from the marker.
        EXPECT_EQ(ReadFile(path).startsWith("-300"), each.ecrit);
        // The changed flag is cleared only by a real write; "no file" and "option off" stay
        // changed.
        EXPECT_EQ(fenetre->account().bmodif, each.modifie && !each.ecrit);
        EXPECT_EQ(dialogues, 0);
        EXPECT_TRUE(erreurs.isEmpty());
        // The window is closed without a question so the next case starts from a new one.
        fermeSansQuestion(fenetre);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The autosave writes the rows in the order the register currently shows, and fires again on each
// later period once the account is changed anew.
TEST_F(Fenetre1FermetureTest, AutoSaveKeepsTheRowOrderAndRepeats)
{
    routines::gSauvegardeAuto = true;
    const QString path = dossier.filePath(QStringLiteral("Ordre.tvl"));
    Fenetre1* fenetre = modifiee(path);
    remplit(fenetre->account(), {{"02/03/2024", " ", "Deuxieme", 5, 0}});
    // Sorted by description, ascending: "Achat" comes before "Deuxieme".
    fenetre->account().TrieRegistre(Compte::ColDescription, framework::ListBoxModel::SortAscending);
    framework::Timer::Advance(30000);
    const QByteArray premier = ReadFile(path);
    EXPECT_LT(premier.indexOf("Achat"), premier.indexOf("Deuxieme"));
    // Sorted the other way: the next period writes that order as it stands.
    fenetre->account().TrieRegistre(Compte::ColDescription, framework::ListBoxModel::SortDescending);
    // The first autosave cleared the changed flag, so the second period writes only because of
    // this new mark.
    fenetre->account().MarqueModifie();
    framework::Timer::Advance(30000);
    const QByteArray second = ReadFile(path);
    EXPECT_GT(second.indexOf("Achat"), second.indexOf("Deuxieme"));
}

// The hook lets a full timer period pass while the close question is open; no autosave may write
// during the question, and after the cancel nothing has been written either.
TEST_F(Fenetre1FermetureTest, AutoSaveWaitsWhileTheCloseQuestionIsAsked)
{
    routines::gSauvegardeAuto = true;
    const QString path = dossier.filePath(QStringLiteral("Question.tvl"));
    Fenetre1* fenetre = modifiee(path);
    Fenetre1Services::Installed().SaveChanges = [&](Fenetre1&) {
        framework::Timer::Advance(30000);
        EXPECT_FALSE(QFile::exists(path));
        return SaveChanges::Annuler;
    };
    EXPECT_FALSE(fenetre->Close());
    EXPECT_FALSE(QFile::exists(path));
}

// Same as for the question, but with the Save As dialog: the period passes while it is open, the
// dialog is cancelled, and the account stays changed and unwritten.
TEST_F(Fenetre1FermetureTest, AutoSaveWaitsWhileTheSaveAsDialogIsOpen)
{
    routines::gSauvegardeAuto = true;
    const QString ancien = dossier.filePath(QStringLiteral("Ancien.tvl"));
    Fenetre1* fenetre = modifiee(ancien);
    framework::FileDialogs::SetSaveAnswer([&](const QString&, const QString&) {
        framework::Timer::Advance(30000);
        EXPECT_FALSE(QFile::exists(ancien));
        return QString();
    });
    fenetre->HandleMenu(MenuItems::SaveAs);
    EXPECT_FALSE(QFile::exists(ancien));
    EXPECT_TRUE(fenetre->account().bmodif);
}

// Save on an account without a file asks for a name, writes there, clears the changed flag and
// renames the window after the file.
TEST_F(Fenetre1FermetureTest, SaveFromTheMenuNamesTheWindowAfterItsNewFile)
{
    Fenetre1* fenetre = modifiee(QString());
    framework::FileDialogs::SetSaveAnswer(
        [&](const QString&, const QString&) { return dossier.filePath(QStringLiteral("Epargne.tvl")); });
    fenetre->HandleMenu(MenuItems::FileSave);
    // The title is the file name followed by " — " and the application's name.
    EXPECT_EQ(fenetre->Title(), QStringLiteral("Epargne.tvl — Tarvelin"));
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_TRUE(ReadFile(dossier.filePath(QStringLiteral("Epargne.tvl"))).startsWith("-300"));
}

// The title is the file's name; the mark of unsaved changes follows the
// account whatever changed it, a save and a revert included.
TEST_F(Fenetre1FermetureTest, TheTitleNamesTheFileAndMarksUnsavedChanges)
{
    Fenetre1* fenetre = nouvelle();
    EXPECT_EQ(fenetre->Title(), QStringLiteral("Sans titre — Tarvelin"));
    // windowTitle keeps Qt's "[*]" placeholder so the platform draws the modified mark. Title()
    // gives the text as shown, where the mark appears as "*" after the name.
    EXPECT_TRUE(fenetre->windowTitle().contains(QStringLiteral("[*]"))) << "the platform's own mark is used";
    struct Cas
    {
        const char* geste;
        std::function<void(Fenetre1&)> fait;
        const char* titre;
    };
    // Every save in the table below goes to Courant.tvl.
    framework::FileDialogs::SetSaveAnswer(
        [&](const QString&, const QString&) { return dossier.filePath(QStringLiteral("Courant.tvl")); });
    // The steps run in order on one window, each starting from the state the previous one left, so
    // their order matters.
    const Cas cas[] = {
        {"an operation",
         [](Fenetre1& f) {
             remplit(f.account(), {{"01/03/2024", " ", "Achat", 10, 0}});
         },
         "Sans titre* — Tarvelin"},
        {"save", [](Fenetre1& f) { f.HandleMenu(MenuItems::FileSave); }, "Courant.tvl — Tarvelin"},
        {"pointing", [](Fenetre1& f) { f.account().ChangePointage(0, true); }, "Courant.tvl* — Tarvelin"},
        {"nothing to save", [](Fenetre1& f) { f.account().OublieModifications(); }, "Courant.tvl — Tarvelin"},
        {"an edit opened", [](Fenetre1& f) { f.account().MarqueModifie(); }, "Courant.tvl* — Tarvelin"},
        {"save again", [](Fenetre1& f) { f.HandleMenu(MenuItems::FileSave); }, "Courant.tvl — Tarvelin"},
    };
    // After each step the shown mark and Modified() must both follow the account's bmodif flag.
    for (const Cas& each : cas) {
        each.fait(*fenetre);
        EXPECT_EQ(fenetre->Title(), QString::fromUtf8(each.titre)) << each.geste;
        EXPECT_EQ(fenetre->Modified(), bool(fenetre->account().bmodif)) << each.geste;
    }
}

// The ".tvl" suffix is added only when the chosen name has none, for Save As and for the save
// offered on closing alike.
TEST_F(Fenetre1FermetureTest, ANameChosenWithoutSuffixIsSavedAsAnAccountFile)
{
    struct Cas
    {
        const char* choisi;
        const char* ecrit;
    };
    // For example, "Epargne" becomes "Epargne.tvl", while "Livret.TVL" and "Compte 2024.bak" keep
    // their suffixes. The dot in the folder "Sous.dossier" does not count as the name's suffix, so
    // "Sous.dossier/Courant" still gets ".tvl".
    const Cas cas[] = {
        {"Epargne", "Epargne.tvl"},
        {"Epargne.tvl", "Epargne.tvl"},
        {"Livret.TVL", "Livret.TVL"},
        {"Compte 2024.bak", "Compte 2024.bak"},
        {"Sous.dossier/Courant", "Sous.dossier/Courant.tvl"},
    };
    // The subfolder must exist before the last case can be written into it.
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("Sous.dossier")));
    // The two ways a name is asked for: Save As, and the save offered on closing.
    for (const bool fermeture : {false, true}) {
        for (const Cas& each : cas) {
            SCOPED_TRACE(std::string(each.choisi) + (fermeture ? " on closing" : " from Save As"));
            const QString ecrit = dossier.filePath(QString::fromUtf8(each.ecrit));
            // A file left by the previous pass would make the existence check below pass without a
            // new write.
            QFile::remove(ecrit);
            Fenetre1* fenetre = modifiee(QString());
            framework::FileDialogs::SetSaveAnswer(
                [&](const QString&, const QString&) { return dossier.filePath(QString::fromUtf8(each.choisi)); });
            if (fermeture) {
                Fenetre1Services::Installed().SaveChanges = [](Fenetre1&) { return SaveChanges::Enregistrer; };
                EXPECT_TRUE(fenetre->Close());
            } else {
                fenetre->HandleMenu(MenuItems::SaveAs);
                // Save As stores the completed path, suffix included, as the account's file.
                EXPECT_EQ(fenetre->account().myFile(), ecrit);
                EXPECT_EQ(fenetre->Title(), QFileInfo(ecrit).fileName() + QStringLiteral(" — Tarvelin"));
                fenetre->Close();
            }
            EXPECT_TRUE(ReadFile(ecrit).startsWith("-300"));
            // When a suffix was added, nothing may have been written under the bare chosen name.
            if (QString::fromUtf8(each.choisi) != QString::fromUtf8(each.ecrit))
                EXPECT_FALSE(QFile::exists(dossier.filePath(QString::fromUtf8(each.choisi))));
            // All service hooks go back to their defaults, so the closing answer does not carry
            // into the next case.
            Fenetre1Services::Installed() = {};
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// Resizing the Date column shifts the others. The "1*" Description column takes what is left.
// Maximizing applies the designed widths again.
TEST_F(Fenetre1FermetureTest, ZoomingRestoresTheDesignedColumnWidths)
{
    Fenetre1* fenetre = nouvelle();
    framework::ListView* liste = fenetre->ListOperationView();
    const int designee = liste->columnWidth(Compte::ColDescription);
    liste->horizontalHeader()->resizeSection(Compte::ColDate, 200);
    EXPECT_NE(liste->columnWidth(Compte::ColDescription), designee);
    fenetre->Event_Maximize();
    // The Date column's 10% becomes a tenth of the viewport width.
    EXPECT_EQ(liste->ColumnWidths(), QStringLiteral("2%,10%,8%,1*,10%,10%,10%,10%"));
    EXPECT_EQ(liste->columnWidth(Compte::ColDescription), designee);
    EXPECT_EQ(liste->columnWidth(Compte::ColDate), liste->viewport()->width() / 10);
}

// Minimizing hides the entry window but keeps it open and attached. Restoring does not show it
// again, and the test closes it itself at the end.
TEST_F(Fenetre1FermetureTest, MinimizingHidesTheEntryWindowWithoutClosingIt)
{
    Fenetre1* fenetre = nouvelle();
    framework::Window* entree = saisie(*fenetre);
    fenetre->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(entree->isVisible());
    EXPECT_FALSE(entree->IsClosed());
    EXPECT_EQ(fenetre->myWsaisie, entree);
    fenetre->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(entree->isVisible());
    entree->Close();
}

} // namespace
