/*
 * Checks that saving an account file asks before writing over bytes changed on disk since the
 * window last read or wrote them, and that Save As refuses a file another open account holds. The
 * fixture replaces the installed FichierModifie question with a lambda that records the window
 * asked about and answers with reponse. Each test sets reponse before a save and reads questions
 * afterwards. Saves are driven three ways through sauve: the save command, a close whose
 * SaveChanges answer is forced to Enregistrer, and the timer with gSauvegardeAuto on. Each case
 * opens fresh windows on a new document, closes them with fermeSansQuestion, then flushes deferred
 * deletes so no window is carried into the next case.
 */
#include "FenetreFixture.h"

#include "register_window/FichierModifie.h"
#include "register_window/SaveChanges.h"
#include "text/ErreursFichiers.h"
#include "text/MenuItems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

using namespace test_support;

namespace {

// Reads the file's modification time, nanoseconds included, from stat; a failing stat is reported
// and the zeroed timespec is returned.
timespec tempsDe(const QString& path)
{
    struct stat status = {};
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only return from functions
    // returning void.
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mtim;
}

// The modification time set to the nanosecond, as a program that keeps a
// file's time may set it.
void metTemps(const QString& path, const timespec& temps)
{
    // utimensat takes the access time and then the modification time, here both set to temps;
    // AT_FDCWD resolves a relative path from the working directory, and flag 0 follows a symbolic
    // link.
    const timespec acces[2] = {temps, temps};
    EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), acces, 0), 0);
}

// Two windows on one account file, as a user may open them: each saves its
// own content, but never over what the other wrote without asking first.
class FichierModifieTest : public FenetreTest
{
protected:
    void SetUp() override
    {
        FenetreTest::SetUp();
        // The lambda reads reponse only when the question is asked, so a case can change the
        // answer between saves; questions keeps the windows in the order they asked.
        Fenetre1Services::Installed().FichierModifie = [this](Fenetre1& over) {
            questions.append(&over);
            return reponse;
        };
    }

    Fenetre1* ouvre(const QString& path) { return garde(OuvertureComptes::OpenDocument(path)); }

    // The account changed by an operation named description.
    static void change(Fenetre1& fenetre, const char* description)
    {
        // One debit row of 12 whose description is the text the assertions later search the saved
        // file for.
        remplit(fenetre.account(), {{"04/03/2024", " ", description, 12, 0}});
        // Marked as changed, the account counts as unsaved; the assertions on bmodif rest on this
        // mark.
        fenetre.account().MarqueModifie();
    }

    enum class Sauvegarde { Menu, Fermeture, Automatique };

    // Saves the window's account the given way.
    void sauve(Fenetre1& fenetre, Sauvegarde comment)
    {
        switch (comment) {
        case Sauvegarde::Menu:
            fenetre.HandleMenu(MenuItems::FileSave);
            return;
        case Sauvegarde::Fermeture:
            // Closing first asks SaveChanges; answering Enregistrer leads the close into a save,
            // which is where the file's own question can come.
            Fenetre1Services::Installed().SaveChanges = [](Fenetre1&) { return SaveChanges::Enregistrer; };
            fenetre.Close();
            return;
        case Sauvegarde::Automatique:
            // The automatic save acts only with gSauvegardeAuto on; advancing the timer by one
            // full period lets it run.
            routines::gSauvegardeAuto = true;
            framework::Timer::Advance(Fenetre1::PeriodeSauvegarde);
            return;
        }
    }

    QList<Fenetre1*> questions;
    // Annulier by default: a question a case did not expect declines, so nothing is written behind
    // its back.
    QString reponse = FeuilleConfirmation::Annuler;
};

// Each way of saving, with either answer and with two answers that are not spelled as Enregistrer:
// the second window, which read the file before the first one wrote, asks exactly once and writes
// only on an answer equal to Enregistrer, letter case aside.
TEST_F(FichierModifieTest, ASaveAsksBeforeWritingOverWhatAnotherWindowSaved)
{
    struct Cas
    {
        const char* nom;
        Sauvegarde sauvegarde;
        QString reponse;
    };
    const Cas cas[] = {
        {"save command, Annuler", Sauvegarde::Menu, FeuilleConfirmation::Annuler},
        {"save command, Enregistrer", Sauvegarde::Menu, FichierModifie::Enregistrer},
        {"save on closing, Annuler", Sauvegarde::Fermeture, FeuilleConfirmation::Annuler},
        {"save on closing, Enregistrer", Sauvegarde::Fermeture, FichierModifie::Enregistrer},
        {"automatic save, Annuler", Sauvegarde::Automatique, FeuilleConfirmation::Annuler},
        {"automatic save, Enregistrer", Sauvegarde::Automatique, FichierModifie::Enregistrer},
        {"any case", Sauvegarde::Menu, QStringLiteral("sAVE")},
        {"no answer", Sauvegarde::Menu, QString()},
    };
    // Every case builds a new document, so no case sees what an earlier one wrote.
    for (const Cas& each : cas) {
        SCOPED_TRACE(each.nom);
        const QString path = document(QStringLiteral("Partage.tvl"), {{"01/03/2024", " ", "Loyer", 500, 0}});
        Fenetre1* premiere = ouvre(path);
        // Both windows read the file before either writes, so each starts from the same bytes.
        Fenetre1* seconde = ouvre(path);
        change(*premiere, "Par la premiere");
        // The first save finds the bytes it read and writes without asking; that write is the
        // change the second window never saw.
        premiere->HandleMenu(MenuItems::FileSave);
        EXPECT_TRUE(questions.isEmpty()) << "the first save finds the file as it was read";
        const QByteArray ecritParLaPremiere = ReadFile(path);
        ASSERT_TRUE(ecritParLaPremiere.contains("Par la premiere"));

        change(*seconde, "Par la seconde");
        // Sounds from the first save are dropped, so the count below belongs to the second save
        // only.
        sons.joues.clear();
        reponse = each.reponse;
        sauve(*seconde, each.sauvegarde);
        EXPECT_EQ(questions, QList<Fenetre1*>{seconde});
        // One play comes with the question; a save on closing expects one more.
        EXPECT_EQ(sons.joues.count(QStringLiteral("Basso.mp3")), each.sauvegarde == Sauvegarde::Fermeture ? 2 : 1);
        EXPECT_TRUE(erreurs.isEmpty());
        // The file must be written just when the answer equals Enregistrer ignoring case; any
        // other answer, the empty one included, must leave the first window's bytes.
        const bool ecrit = each.reponse.compare(FichierModifie::Enregistrer, Qt::CaseInsensitive) == 0;
        if (ecrit) {
            EXPECT_TRUE(ReadFile(path).contains("Par la seconde"));
            EXPECT_FALSE(ReadFile(path).contains("Par la premiere"));
        } else {
            // Compared byte for byte, not only for the missing text, so a declined save touches
            // nothing.
            EXPECT_EQ(ReadFile(path), ecritParLaPremiere);
        }
        // Written, the account is clean; declined, it keeps its changes.
        EXPECT_EQ(seconde->account().bmodif, !ecrit);
        // Kept from closing, the window stays open with its changes.
        EXPECT_EQ(seconde->IsClosed(), each.sauvegarde == Sauvegarde::Fermeture && ecrit);

        // The close answer and the automatic save are reset so neither carries into the next case,
        // and deferred deletion runs before the next document is made.
        questions.clear();
        Fenetre1Services::Installed().SaveChanges = {};
        routines::gSauvegardeAuto = false;
        for (Fenetre1* fenetre : {premiere, seconde})
            fermeSansQuestion(fenetre);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The other window's save, another program's edit: whatever the change, a
// save that finds other bytes than it saw asks; one that finds the bytes it
// saw, or no file at all, writes without a question.
TEST_F(FichierModifieTest, OnlyAFileChangedSinceItWasSeenIsAskedAbout)
{
    struct Cas
    {
        const char* nom;
        std::function<void(const QString& path)> changement;
        bool demande;
    };
    // Each changement acts on the file between the window's last read or write and its next save.
    const Cas cas[] = {
        {"untouched", [](const QString&) {}, false},
        {"removed", [](const QString& path) { QFile::remove(path); }, false},
        {"longer", [&](const QString& path) { ASSERT_TRUE(WriteFile(path, ReadFile(path) + "ajout\n")); }, true},
        // Within the time a file system can tell apart, or by a program
        // that sets the time back: only the bytes tell.
        {"same size, other bytes, same time",
         [&](const QString& path) {
             // The time is taken before the rewrite and put back after it, so only the contents
             // differ.
             const timespec temps = tempsDe(path);
             QByteArray bytes = ReadFile(path);
             // The first letter of Loyer is lowered, which keeps the size unchanged.
             bytes[bytes.indexOf("Loyer")] = 'l';
             ASSERT_TRUE(WriteFile(path, bytes));
             metTemps(path, temps);
         },
         true},
        // Written again, even with the same bytes, the file counts as
        // changed: its time tells it without reading it.
        {"same bytes, later time",
         [&](const QString& path) {
             timespec temps = tempsDe(path);
             // Two seconds later than the write, with not a byte touched.
             temps.tv_sec += 2;
             metTemps(path, temps);
         },
         true},
    };
    // Each change is tried against what the window saw on opening and what it saw after its own
    // save, so a write must update what the window remembers of the file.
    for (const bool apresEcriture : {false, true}) {
        for (const Cas& each : cas) {
            SCOPED_TRACE(std::string(each.nom) + (apresEcriture ? " after a save" : " after opening"));
            const QString path = document(QStringLiteral("Vu.tvl"), {{"01/03/2024", " ", "Loyer", 500, 0}});
            Fenetre1* fenetre = ouvre(path);
            if (apresEcriture) {
                change(*fenetre, "Premier");
                fenetre->HandleMenu(MenuItems::FileSave);
                // The first save must have written, or what the window saw would still be the
                // opening state.
                ASSERT_FALSE(fenetre->account().bmodif);
            }
            each.changement(path);
            change(*fenetre, "Ensuite");
            // Declining makes a question show in the file: a case that asks must not hold Ensuite.
            reponse = FeuilleConfirmation::Annuler;
            fenetre->HandleMenu(MenuItems::FileSave);
            EXPECT_EQ(questions.size(), each.demande ? 1 : 0);
            EXPECT_EQ(ReadFile(path).contains("Ensuite"), !each.demande);
            EXPECT_EQ(fenetre->account().bmodif, each.demande);
            questions.clear();
            fermeSansQuestion(fenetre);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(FichierModifieTest, TheAutomaticSaveAsksOnceForEachChangeOnDisk)
{
    // Automatic save is on for the whole test; the first window's save command writes while the
    // second holds the older view.
    routines::gSauvegardeAuto = true;
    const QString path = document(QStringLiteral("Auto.tvl"), {{"01/03/2024", " ", "Loyer", 500, 0}});
    Fenetre1* premiere = ouvre(path);
    Fenetre1* seconde = ouvre(path);
    change(*premiere, "Par la premiere");
    premiere->HandleMenu(MenuItems::FileSave);

    change(*seconde, "Par la seconde");
    framework::Timer::Advance(Fenetre1::PeriodeSauvegarde);
    EXPECT_EQ(questions.size(), 1);
    // Declined: the next periods neither ask again nor write.
    framework::Timer::Advance(3 * Fenetre1::PeriodeSauvegarde);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(ReadFile(path).contains("Par la seconde"));
    EXPECT_TRUE(seconde->account().bmodif);

    // Changed once more: asked again.
    change(*premiere, "Encore la premiere");
    premiere->HandleMenu(MenuItems::FileSave);
    framework::Timer::Advance(Fenetre1::PeriodeSauvegarde);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_FALSE(ReadFile(path).contains("Par la seconde"));

    // The user's own save asks whatever was declined; once it wrote, the
    // timer saves as before, without a question.
    reponse = FichierModifie::Enregistrer;
    // The declined automatic question does not quiet the user's own save, which asks and, answered
    // Enregistrer, writes.
    seconde->HandleMenu(MenuItems::FileSave);
    EXPECT_EQ(questions.size(), 3);
    EXPECT_TRUE(ReadFile(path).contains("Par la seconde"));
    change(*seconde, "Plus tard");
    framework::Timer::Advance(Fenetre1::PeriodeSauvegarde);
    EXPECT_EQ(questions.size(), 3);
    EXPECT_TRUE(ReadFile(path).contains("Plus tard"));
    EXPECT_FALSE(seconde->account().bmodif);
    premiere->account().OublieModifications();
}

// Written over, the other account would pass for saved: its window would
// close without a question while its file held another account.
TEST_F(FichierModifieTest, SaveAsOntoTheFileOfAnotherOpenAccountIsRefused)
{
    // autre is open in a window, Lien.tvl is a link to it, and cible is opened only through the
    // link VersCible.tvl.
    const QString autre = document(QStringLiteral("Autre.tvl"), {{"01/03/2024", " ", "Loyer", 500, 0}});
    const QByteArray avant = ReadFile(autre);
    Fenetre1* ouverte = ouvre(autre);
    // sous must exist for sous/../Autre.tvl to resolve to Autre.tvl.
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("sous")));
    ASSERT_TRUE(QFile::link(autre, dossier.filePath(QStringLiteral("Lien.tvl"))));
    // An account opened through a link is as much open under its file's name.
    const QString cible = document(QStringLiteral("Cible.tvl"), {{"02/03/2024", " ", "Gaz", 50, 0}});
    ASSERT_TRUE(QFile::link(cible, dossier.filePath(QStringLiteral("VersCible.tvl"))));
    const Fenetre1* parLien = ouvre(dossier.filePath(QStringLiteral("VersCible.tvl")));
    ASSERT_NE(parLien, nullptr);
    const QByteArray cibleAvant = ReadFile(cible);
    // The name chosen, and the name the message gives.
    const std::pair<const char*, const char*> choix[] = {{"Autre.tvl", "Autre.tvl"},
                                                         {"Autre", "Autre.tvl"},
                                                         {"sous/../Autre.tvl", "Autre.tvl"},
                                                         {"Lien.tvl", "Lien.tvl"},
                                                         {"Cible.tvl", "Cible.tvl"}};
    // Each chosen name is tried from Save As and from a close that saves.
    for (const bool fermeture : {false, true}) {
        for (const auto& [choisi, nomme] : choix) {
            SCOPED_TRACE(std::string(choisi) + (fermeture ? " on closing" : " from Save As"));
            Fenetre1* nouveau = nouvelle();
            change(*nouveau, "Nouveau compte");
            // Structured bindings cannot be captured before C++20, so choisi is copied into nom.
            framework::FileDialogs::SetSaveAnswer([&, nom = choisi](const QString&, const QString&) {
                return dossier.filePath(QString::fromLatin1(nom));
            });
            erreurs.clear();
            if (fermeture) {
                Fenetre1Services::Installed().SaveChanges = [](Fenetre1&) { return SaveChanges::Enregistrer; };
                // Close returns false: the refused save keeps the window open.
                EXPECT_FALSE(nouveau->Close());
            } else {
                nouveau->HandleMenu(MenuItems::SaveAs);
            }
            EXPECT_EQ(erreurs, QStringList{Erreurs::fichierDUnAutreCompte(QString::fromLatin1(nomme))});
            EXPECT_EQ(ReadFile(autre), avant);
            EXPECT_EQ(ReadFile(cible), cibleAvant);
            // Refused, the new account keeps no file, its untitled title and its changes.
            EXPECT_TRUE(nouveau->account().myFile().isEmpty());
            EXPECT_EQ(nouveau->account().Title(), QStringLiteral("Sans titre"));
            EXPECT_TRUE(nouveau->account().bmodif);
            EXPECT_FALSE(nouveau->IsClosed());
            Fenetre1Services::Installed().SaveChanges = {};
            fermeSansQuestion(nouveau);
        }
    }
    EXPECT_TRUE(questions.isEmpty());
    // The open account stays clean, so nothing made it take the refused file for its own save.
    EXPECT_FALSE(ouverte->account().bmodif);
}

// Save As onto the window's own file, or onto the file of an account whose window was closed,
// writes with no error and no question, and the account takes that file.
TEST_F(FichierModifieTest, SaveAsOntoItsOwnFileOrAClosedAccountsFileWrites)
{
    const QString propre = document(QStringLiteral("Propre.tvl"), {{"01/03/2024", " ", "Loyer", 500, 0}});
    const QString fermee = document(QStringLiteral("Fermee.tvl"), {{"01/03/2024", " ", "Loyer", 500, 0}});
    // fermee is opened then closed, so its file was held by an account that is no longer open.
    ouvre(fermee)->Close();
    Fenetre1* fenetre = ouvre(propre);
    for (const QString& choisi : {propre, fermee}) {
        SCOPED_TRACE(choisi.toStdString());
        change(*fenetre, "Change");
        // The choice is captured by reference, so the dialog answers with the file of the current
        // pass.
        framework::FileDialogs::SetSaveAnswer([&](const QString&, const QString&) { return choisi; });
        fenetre->HandleMenu(MenuItems::SaveAs);
        EXPECT_TRUE(erreurs.isEmpty());
        EXPECT_TRUE(ReadFile(choisi).contains("Change"));
        EXPECT_EQ(fenetre->account().myFile(), choisi);
        EXPECT_FALSE(fenetre->account().bmodif);
    }
    EXPECT_TRUE(questions.isEmpty());
}

} // namespace
