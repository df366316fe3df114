#include "framework/gui/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The inodes the program's inotify instances watch: each watch is a line
// "inotify wd:1 ino:1a2b sdev:..." of its instance's /proc/self/fdinfo.
QSet<quint64> watchedInodes()
{
    QSet<quint64> inodes;
    const QDir descriptors(QStringLiteral("/proc/self/fdinfo"));
    for (const QString& descriptor : descriptors.entryList(QDir::Files)) {
        QFile info(descriptors.filePath(descriptor));
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : info.readAll().split('\n')) {
            const qsizetype at = line.indexOf(" ino:");
            if (line.startsWith("inotify ") && at >= 0)
                inodes << line.mid(at + 5, line.indexOf(' ', at + 5) - at - 5).toULongLong(nullptr, 16);
        }
    }
    return inodes;
}

quint64 inodeOf(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

// The completion lists and other pop-ups on screen.
int visiblePopups()
{
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() && widget->windowType() == Qt::Popup ? 1 : 0;
    return count;
}

// The real dialogs, shown on the offscreen display and answered from the
// event loop that showing them runs.
class FileDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        framework::FileDialogs::SetOpenAnswer({});
        framework::FileDialogs::SetSaveAnswer({});
        ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("Comptes")));
        existant = QDir(dossier.path()).filePath(QStringLiteral("Comptes/Courant.tvl"));
        QFile file(existant);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Runs dialog on the dialog shown next, and remembers it and the folder
    // it opened in.
    void repondra(const std::function<void(QFileDialog&)>& reponse)
    {
        QTimer::singleShot(0, [this, reponse] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            montre = dialog;
            if (!dialog) {
                ADD_FAILURE() << "no file dialog up";
                return;
            }
            dossierOuvert = dialog->directory().absolutePath();
            reponse(*dialog);
        });
    }

    static void annule(QFileDialog& dialog) { dialog.reject(); }

    QTemporaryDir dossier;
    QString existant;
    QPointer<QFileDialog> montre;
    QString dossierOuvert;
};

TEST_F(FileDialogsTest, EachKindOfDialogIsMadeOnceAndShownAgain)
{
    const QString comptes = QStringLiteral("Document (*.tvl)");
    const QString echanges = QStringLiteral("text/csv (*.csv)");

    repondra([this](QFileDialog& dialog) {
        dialog.selectFile(existant);
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(framework::FileDialogs::GetOpenFolderItem(comptes), existant);
    const QPointer<QFileDialog> ouverture = montre;
    ASSERT_TRUE(ouverture);
    EXPECT_FALSE(ouverture->isVisible());

    // The same dialog again, in the folder of the file chosen last.
    repondra(annule);
    EXPECT_EQ(framework::FileDialogs::GetOpenFolderItem(comptes), QString());
    EXPECT_EQ(montre, ouverture);
    EXPECT_EQ(dossierOuvert, QFileInfo(existant).absolutePath());

    repondra(annule);
    framework::FileDialogs::GetOpenFolderItem(echanges);
    const QPointer<QFileDialog> import = montre;
    EXPECT_TRUE(import && import != ouverture);
    repondra(annule);
    framework::FileDialogs::GetOpenFolderItem(echanges);
    EXPECT_EQ(montre, import);

    repondra(annule);
    framework::FileDialogs::GetSaveFolderItem(comptes, QStringLiteral("Sans titre.tvl"));
    const QPointer<QFileDialog> enregistrement = montre;
    EXPECT_TRUE(enregistrement && enregistrement != ouverture && enregistrement != import);
    repondra(annule);
    framework::FileDialogs::GetSaveFolderItem(comptes, QStringLiteral("Sans titre.tvl"));
    EXPECT_EQ(montre, enregistrement);
    EXPECT_TRUE(ouverture && import);
}

TEST_F(FileDialogsTest, TheOpenDialogShowsTheTitleItIsGiven)
{
    const QString titre = QStringLiteral("Sélectionnez le fichier .mp3 à jouer");
    repondra(annule);
    framework::FileDialogs::GetOpenFolderItem(QStringLiteral("Fichiers MP3 (*.mp3)"), titre);
    ASSERT_TRUE(montre);
    EXPECT_EQ(montre->windowTitle(), titre);

    QString titreRecu;
    framework::FileDialogs::SetTitledOpenAnswer([&](const QString&, const QString& title) {
        titreRecu = title;
        return QString();
    });
    framework::FileDialogs::GetOpenFolderItem(QStringLiteral("Fichiers MP3 (*.mp3)"), titre);
    framework::FileDialogs::SetTitledOpenAnswer({});
    EXPECT_EQ(titreRecu, titre) << "an installed answer is told the title";
}

TEST_F(FileDialogsTest, TheSaveDialogAddsTheSuffixOfItsFilterToANameWithout)
{
    const QString cases[][2] = {
        {QStringLiteral("Epargne"), QStringLiteral("Epargne.tvl")},
        {QStringLiteral("Livret.tvl"), QStringLiteral("Livret.tvl")},
    };
    // Named, not bound: clang 14, which builds the sanitized tests, cannot
    // capture a structured binding.
    for (const auto& cas : cases) {
        const QString& tape = cas[0];
        const QString& ecrit = cas[1];
        const QString attendu = QDir(dossier.path()).filePath(QStringLiteral("Comptes/") + ecrit);
        repondra([&](QFileDialog& dialog) {
            // As a person types the name into the dialog's field.
            dialog.setDirectory(QDir(dossier.path()).filePath(QStringLiteral("Comptes")));
            auto* nom = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(nom);
            nom->setText(tape);
            static_cast<QDialog&>(dialog).accept();
        });
        const QString choisi = framework::FileDialogs::GetSaveFolderItem(QStringLiteral("Document (*.tvl)"),
                                                                         QStringLiteral("Sans titre.tvl"));
        EXPECT_EQ(choisi, attendu);
    }
}

// A choice of file kinds: the real dialog starts on the entry, with the
// name and under the title it was asked for.
TEST_F(FileDialogsTest, TheSaveDialogOfAChoiceShowsWhatItIsAsked)
{
    const QString csv = QStringLiteral("Fichiers CSV (*.csv)");
    const QString filtre = QStringLiteral("Document (*.tvl);;Fichiers texte (*.txt);;") + csv;
    QString titre;
    QString entree;
    QString nom;
    repondra([&](QFileDialog& dialog) {
        titre = dialog.windowTitle();
        entree = dialog.selectedNameFilter();
        const auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nom = edit ? edit->text() : QString();
        static_cast<QDialog&>(dialog).accept();
    });
    const QString choisi = framework::FileDialogs::GetSaveFolderItemWithSuffix(
        {filtre, csv, QStringLiteral("Courant.csv"), QStringLiteral("Exporter")});
    EXPECT_EQ(titre, QStringLiteral("Exporter"));
    EXPECT_EQ(entree, csv);
    EXPECT_TRUE(nom.endsWith(QStringLiteral("/Courant.csv")) || nom == QStringLiteral("Courant.csv"))
        << nom.toStdString();
    EXPECT_EQ(QFileInfo(choisi).fileName(), QStringLiteral("Courant.csv"));
}

// A dialog put away watches no folder: the folder it showed last was read
// again at every change for as long as the program ran.
TEST_F(FileDialogsTest, ADialogPutAwayWatchesNoFolder)
{
    for (int showing = 1; showing <= 3; ++showing) {
        QTemporaryDir shown;
        ASSERT_TRUE(shown.isValid());
        bool watchedWhileShown = false;
        repondra([&](QFileDialog& dialog) {
            dialog.setDirectory(shown.path());
            // The watch is made as the dialog reads the folder: seen here,
            // its absence below is not the platform's lack of inotify.
            watchedWhileShown = QTest::qWaitFor([&] { return watchedInodes().contains(inodeOf(shown.path())); }, 20000);
            annule(dialog);
        });
        framework::FileDialogs::GetOpenFolderItem(QStringLiteral("Document (*.tvl)"));
        EXPECT_TRUE(watchedWhileShown) << "showing " << showing;
        // Nor any other: nothing else of the program watches files.
        EXPECT_TRUE(watchedInodes().isEmpty()) << "showing " << showing;
    }
}

// A name typed and Return pressed at once: the completion list the typing
// brought up is not left on screen once the dialog is gone, nor brought
// back when the dialog has read its folder, on any showing.
TEST_F(FileDialogsTest, NoCompletionIsLeftOnScreenOnceTheDialogIsGone)
{
    int showing = 0;
    for (const QString& name :
         {QStringLiteral("Courant.tvl"), QStringLiteral("Epargne.tvl"), QStringLiteral("Livret.tvl")}) {
        ++showing;
        // A folder the dialog has not read yet, and a name that no folder
        // read before completes, at every showing.
        QTemporaryDir shown;
        ASSERT_TRUE(shown.isValid());
        const QString file = QDir(shown.path()).filePath(name);
        QFile(file).open(QIODevice::WriteOnly);
        framework::FileDialogs::SetOpenAnswer({});
        bool read = false;
        repondra([&](QFileDialog& dialog) {
            auto* model = dialog.findChild<QFileSystemModel*>();
            if (!model) {
                ADD_FAILURE() << "the dialog has no folder model";
                dialog.reject();
                return;
            }
            QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog,
                             [&](const QString& folder) { read = read || folder == shown.path(); });
            dialog.setDirectory(shown.path());
            // The user types once the folder is shown; a dialog made anew
            // reads its folder on another thread and, before that, finds no
            // file under the typed name and stays open.
            const bool shownRead = QTest::qWaitFor([&] { return read; }, 20000);
            auto* nom = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!shownRead || !nom) {
                ADD_FAILURE() << "showing " << showing << ": the folder was not read or the name field is missing";
                dialog.reject();
                return;
            }
            nom->clear();
            QTest::keyClicks(nom, name);
            // Return, as the name field passes it to the dialog.
            static_cast<QDialog&>(dialog).accept();
            if (dialog.isVisible()) {
                ADD_FAILURE() << "showing " << showing << ": the dialog did not take the typed name";
                dialog.reject();
            }
        });
        EXPECT_EQ(framework::FileDialogs::GetOpenFolderItem(QStringLiteral("Document (*.tvl)")), file);
        QCoreApplication::processEvents();
        EXPECT_EQ(visiblePopups(), 0) << "showing " << showing;
    }
}

} // namespace
