/*
 * Creates register windows either empty or from a document. NewDoc reads today's date once and
 * uses it for the new account and for the statistics period globals. OuvreDocument reads the file
 * through a size-limited stream into a fresh window. It closes that window and reports the failure
 * if opening or reading fails. FichierOuvrir and OpenDocument both pass through OuvreDocument, and
 * only OpenDocument marks the result as in date order.
 */
#include "register_window/OuvertureComptes.h"

#include "framework/core/Clock.h"
#include "framework/core/FreedMemory.h"
#include "framework/core/TextInputStream.h"
#include "framework/gui/FileDialogs.h"
#include "register/DocumentReader.h"
#include "register_window/Fenetre1.h"
#include "settings/FileTypes.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"
#include "text/ErreursFichiers.h"

namespace OuvertureComptes {

Fenetre1* NewDoc()
{
    // One reading of the date for every value below.
    const QDate today = framework::Clock::Today();
    // Unpadded numbers, so the fifth of March gives day "5" and month "3".
    const QString jour = QString::number(today.day());
    const QString mois = QString::number(today.month());
    const QString annee = QString::number(today.year());

    Fenetre1* fenetre = framework::Window::Create<Fenetre1>();
    fenetre->SetLeft(10);
    fenetre->SetTop(50);
    fenetre->SetHeight(300);

    fenetre->account().SetUpNew(today);
    // Sets the program-wide position globals 650 and 50 on each new document.
    routines::gSaisieAutoAnLeft = 650;
    routines::gSaisieAutoAnTop = 50;
    fenetre->AfficheSoldes();

    // Start and end both default to today, so the first statistics period covers one day.
    routines::StatJourDebut = jour;
    routines::StatMoisDebut = mois;
    routines::statAnneeDebut = annee;
    routines::StatJourFin = jour;
    routines::statMoisFin = mois;
    routines::statAnneeFin = annee;
    return fenetre;
}

Fenetre1* FichierOuvrir()
{
    const QString path = framework::FileDialogs::GetOpenFolderItem(
        FileTypes::openDialogFilter(QStringLiteral("Document")));
    // An empty path is a cancelled dialog, and no window is made.
    if (path.isEmpty())
        return nullptr;
    return OuvreDocument(path);
}

Fenetre1* OpenDocument(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    Fenetre1* fenetre = OuvreDocument(path);
    // Applied only to a window that was read successfully.
    if (fenetre)
        fenetre->account().AssumeDateOrder();
    return fenetre;
}

Fenetre1* OuvreDocument(const QString& path)
{
    Fenetre1* fenetre = framework::Window::Create<Fenetre1>();
    framework::TextInputStream stream;
    // Opening is refused when the file exceeds DocumentReader::MaximumFileSize, and
    // stream.Outcome() then says why.
    if (!stream.Open(path, DocumentReader::MaximumFileSize)) {
        // Nothing was read: the empty window would pass for the account.
        fenetre->Close();
        Erreurs::ErreurStr(Erreurs::fichierRefuse(path, stream.Outcome(), DocumentReader::MaximumFileSize), nullptr);
        return nullptr;
    }
    if (!fenetre->account().Lecture(stream)) {
        // The partly read rows are forgotten so that closing the window does not count as closing
        // with unsaved changes.
        fenetre->account().OublieModifications();
        fenetre->Close();
        Erreurs::ErreurStr(Erreurs::tropDeLignes(path, DocumentReader::MaximumRows), nullptr);
        return nullptr;
    }
    stream.Close();
    // The file is recorded only after a full read, so a failed open never ties a window to the
    // path.
    fenetre->account().SetFile(path);
    fenetre->AfficheCompte();
    framework::ReturnFreedMemory();
    return fenetre;
}

} // namespace OuvertureComptes
