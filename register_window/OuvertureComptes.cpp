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

#include <QFileInfo>

namespace OuvertureComptes {

Fenetre1* NewDoc()
{
    // One reading of the date for every value below.
    const QDate today = framework::Clock::Today();
    const QString jour = QString::number(today.day());
    const QString mois = QString::number(today.month());
    const QString annee = QString::number(today.year());

    Fenetre1* fenetre = framework::Window::Create<Fenetre1>();
    fenetre->SetLeft(10);
    fenetre->SetTop(50);
    fenetre->SetHeight(300);

    fenetre->SaisieLeft = 650;
    fenetre->SaisieTop = 50;
    fenetre->SaisieAutoMensLeft = 650;
    fenetre->SaisieAutoMensTop = 50;
    routines::gSaisieAutoAnLeft = 650;
    routines::gSaisieAutoAnTop = 50;

    fenetre->FieldSoldeInit = routines::Asc2UtilSple(QStringLiteral("123456.78"));
    fenetre->FieldSoldeBanque = fenetre->FieldSoldeInit;
    fenetre->AfficheSoldes();

    fenetre->joursaisie = jour;
    fenetre->moissaisie = mois;
    fenetre->anneesaisie = annee;
    fenetre->numerocheque = QStringLiteral("123456");

    routines::StatJourDebut = jour;
    routines::StatMoisDebut = mois;
    routines::statAnneeDebut = annee;
    routines::StatJourFin = jour;
    routines::statMoisFin = mois;
    routines::statAnneeFin = annee;

    // In January the month part is 00: the month before January to the
    // writing of automatic operations.
    fenetre->gDateAuto = today.year() * 100 + today.month() - 1;
    fenetre->TriListOperation = 1;
    fenetre->OublieModifications();
    return fenetre;
}

Fenetre1* FichierOuvrir()
{
    const QString path = framework::FileDialogs::GetOpenFolderItem(
        FileTypes::openDialogFilter(QStringLiteral("Document")));
    if (path.isEmpty())
        return nullptr;
    return OuvreDocument(path);
}

Fenetre1* OpenDocument(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    Fenetre1* fenetre = OuvreDocument(path);
    if (fenetre)
        fenetre->TriListOperation = 1;
    return fenetre;
}

Fenetre1* OuvreDocument(const QString& path)
{
    Fenetre1* fenetre = framework::Window::Create<Fenetre1>();
    framework::TextInputStream stream;
    if (!stream.Open(path, DocumentReader::MaximumFileSize)) {
        // Nothing was read: the empty window would pass for the account.
        fenetre->Close();
        Erreurs::ErreurStr(Erreurs::fichierRefuse(path, stream.Outcome(), DocumentReader::MaximumFileSize), nullptr);
        return nullptr;
    }
    if (!fenetre->Lecture(stream)) {
        fenetre->OublieModifications();
        fenetre->Close();
        Erreurs::ErreurStr(Erreurs::tropDeLignes(path, DocumentReader::MaximumRows), nullptr);
        return nullptr;
    }
    stream.Close();
    fenetre->myFile = QFileInfo(path).absoluteFilePath();
    fenetre->Compte::Title = QFileInfo(path).fileName();
    fenetre->AfficheCompte();
    framework::ReturnFreedMemory();
    return fenetre;
}

} // namespace OuvertureComptes
