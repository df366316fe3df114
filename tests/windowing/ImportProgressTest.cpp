/*
 * Checks that a large import shows its progress windows without any two of them overlapping. The
 * test writes a file just over the size at which progress shows and answers the open dialog with
 * it. An observer runs at each progress step, records overlaps among the visible progress dialogs
 * and saves screenshots at the first step and at the adding step. After the import it checks that
 * the adding step was seen, that no windows overlapped or remain, and that every line became an
 * operation.
 */
#include "tests/windowing/WindowManagerFixture.h"

#include "exchange/ExchangeMessages.h"
#include "exchange/ImportProgress.h"
#include "framework/gui/ProgressWindow.h"
#include "register_window/OuvertureComptes.h"
#include "tests/support/ClosingWindows.h"
#include "tests/support/TestFiles.h"
#include "text/MenuItems.h"

#include <QDir>
#include <QProgressDialog>
#include <QScreen>

using namespace test_support;

namespace windowing_test {
namespace {

// Only visible top-level QProgressDialog widgets count; hidden ones cannot cover anything.
QList<QWidget*> fenetresProgression()
{
    QList<QWidget*> fenetres;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible())
            fenetres << widget;
    }
    return fenetres;
}

// What the screen shows, once the window manager had time to draw.
void photographie(const QString& name)
{
    QTest::qWait(300);
    QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(TARVELIN_TEST_OUTPUT "/") + name);
}

// A large import shows its progress in one window at a time, or in windows
// that do not cover each other, from the reading to the adding of the rows.
TEST_F(UnderWindowManager, ALargeImportShowsItsProgressWindowsApart)
{
    const QByteArray ligne(" \t05\t03\t2024\tCB\tLigne\tDivers\t1,00\t\t\n");
    // One line more than fits in ImportProgress::OctetsSansProgression bytes; with 1000 bytes and
    // a 40-byte line this gives 26 lines, or 1040 bytes.
    const qint64 lignes = ImportProgress::OctetsSansProgression / ligne.size() + 1;
    const QString path = dossier.filePath(QStringLiteral("grand.txt"));
    ASSERT_TRUE(WriteFile(path, ligne.repeated(lignes)));
    // The open dialog returns this path without being shown.
    framework::FileDialogs::SetOpenAnswer([path](const QString&, const QString&) { return path; });
    Fenetre1* compte = OuvertureComptes::NewDoc();
    ASSERT_TRUE(montree(compte));
    active(compte);
    QStringList recouvrements;
    int etapes = 0;
    bool ajoutVu = false;
    framework::ProgressWindow::SetObserver([&](framework::ProgressWindow& window, int) {
        ++etapes;
        const QList<QWidget*> fenetres = fenetresProgression();
        // Each pair is compared once, since second always starts after first.
        for (qsizetype first = 0; first < fenetres.size(); ++first) {
            for (qsizetype second = first + 1; second < fenetres.size(); ++second) {
                if (fenetres[first]->frameGeometry().intersects(fenetres[second]->frameGeometry()))
                    recouvrements << QStringLiteral("step %1: %2 over %3")
                                         .arg(etapes)
                                         .arg(QString::fromStdString(texte(fenetres[second]->frameGeometry())),
                                              QString::fromStdString(texte(fenetres[first]->frameGeometry())));
            }
        }
        if (etapes == 1)
            photographie(QStringLiteral("import_progress_reading.png"));
        if (window.Text() == ExchangeMessages::ImportationAjout()) {
            ajoutVu = true;
            photographie(QStringLiteral("import_progress_adding.png"));
        }
    });
    // The import runs to its end within this call, so every step reaches the observer before it is
    // removed.
    EXPECT_TRUE(choisit(compte, MenuItems::FileImport));
    // Removed because the observer captures locals of this test by reference.
    framework::ProgressWindow::SetObserver({});
    EXPECT_TRUE(ajoutVu);
    EXPECT_TRUE(recouvrements.isEmpty()) << recouvrements.join(u'\n').toStdString();
    EXPECT_TRUE(fenetresProgression().isEmpty());
    // Each line of the file must become one operation.
    EXPECT_EQ(compte->account().ListOperation.ListCount(), lignes);
    fermeSansQuestion(compte);
}

} // namespace
} // namespace windowing_test
