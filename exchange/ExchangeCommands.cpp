/*
 * Gives the register window its import, export, print and print-setup commands by setting them
 * into Fenetre1Services. Each command asks the user for what it needs, then hands the window's
 * account to the exchange or print code. Import shows progress through ImportProgress, and lets
 * FeuilleLecture pick the reading when the decoder finds a rival encoding. Export chooses its rows
 * from the selection, and a name of the account's file is never proposed.
 */
#include "exchange/ExchangeCommands.h"

#include "exchange/ExchangeExport.h"
#include "exchange/ExchangeImport.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/FeuilleLecture.h"
#include "exchange/ImportProgress.h"
#include "exchange/RegisterPrint.h"
#include "framework/gui/FileDialogs.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "settings/FileTypes.h"
#include "text/Erreurs.h"
#include "text/mDialogs.h"

#include <QFileInfo>

void ExchangeCommands::Install()
{
    Fenetre1Services& services = Fenetre1Services::Installed();
    services.Importer = &FileImport;
    services.Exporter = &FileExporter;
    services.Imprimer = &Print;
    services.FormatImpression = &PrintSetup;
}

void ExchangeCommands::FileImport(Fenetre1& fenetre)
{
    const QString path = framework::FileDialogs::GetOpenFolderItem(FileTypes::openDialogFilter(
                                                                       QStringLiteral("text/tab;text/csv")),
                                                                   ExchangeMessages::TitreImporter());
    if (path.isEmpty())
        return;
    // The progress is sized by the file's byte count before any reading starts.
    ImportProgress progress(&fenetre, QFileInfo(path).size());
    // Called only when the decoder reports a rival reading; returning no encoding stops the
    // import.
    const auto choix = [&fenetre](const QByteArray& content, const ExchangeText::Reading& reading) {
        return FeuilleLecture::Choisit(&fenetre, content, reading);
    };
    const ExchangeImport::Outcome outcome = ExchangeImport::Importer(
        fenetre.account(), path,
        [&progress](ExchangeImport::Stage stage, qint64 done, qint64 total) {
            return progress.Avance(stage, done, total);
        },
        choix);
    // A stopped import ends silently; only a refusal carries a reason to show.
    if (outcome.ending == ExchangeImport::Outcome::Ending::Refused)
        Erreurs::ErreurStr(outcome.reason, &fenetre);
}

void ExchangeCommands::FileExporter(Fenetre1& fenetre)
{
    const framework::ListBoxModel& list = fenetre.account().ListOperation;
    if (list.ListCount() == 0)
        return;
    // A single selected row exports the whole register. For example, 3 selected rows with
    // ListIndex 4 give first 5 and last -3, so three selected rows are written, walking from row
    // 5.
    const bool selection = list.SelCount() > 1;
    const qint32 first = selection ? list.ListIndex() + 1 : 1;
    const qint32 last = selection ? -list.SelCount() : list.ListCount();
    // The dialog starts on the comma-separated kind: started on the account
    // document's, the name proposed would be that of the account itself.
    const QString csv = FileTypes::dialogFilter(QStringLiteral("text/csv"));
    const QString path = framework::FileDialogs::GetSaveFolderItemWithSuffix(
        {FileTypes::dialogFilter(QStringLiteral("Document;text/tab;text/csv")), csv,
         nomPropose(fenetre) + FileTypes::pTextCsv().Extensions.section(u';', 0, 0),
         ExchangeMessages::TitreExporter()});
    if (path.isEmpty())
        return;
    ExchangeExport::Exporter(fenetre.account(), path, first, last, &fenetre, Fenetre1::FichiersOuverts());
}

QString ExchangeCommands::nomPropose(const Fenetre1& fenetre)
{
    // The account's own name without its suffix: the chosen kind of file
    // adds its own, and the account's file is never what is proposed.
    const QString title = fenetre.account().Title();
    const QFileInfo file(fenetre.account().myFile());
    // A title "Maison.tvl" that equals the file's name gives "Maison"; any other title, or an
    // account with no file, is proposed as it stands.
    return !fenetre.account().myFile().isEmpty() && title == file.fileName() ? file.completeBaseName() : title;
}

void ExchangeCommands::Print(Fenetre1& fenetre, qint32 first, qint32 last)
{
    RegisterPrint::Print(fenetre.account(), fenetre.PageSetup, first, last, &fenetre);
}

void ExchangeCommands::PrintSetup(Fenetre1& fenetre)
{
    RegisterPrint::PrintSetup(fenetre.PageSetup);
}
