/*
 * Opens Qt's print and page setup dialogs on a window's page layout. When a replacement answer has
 * been installed, that function is called instead and no dialog appears. The answers live in
 * function-local statics, so they last until replaced.
 */
#include "statistics/DialoguesImpression.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

DialoguesImpression::PrinterAnswer& printerAnswer()
{
    static DialoguesImpression::PrinterAnswer answer;
    return answer;
}

DialoguesImpression::PageSetupAnswer& pageSetupAnswer()
{
    static DialoguesImpression::PageSetupAnswer answer;
    return answer;
}

} // namespace

std::unique_ptr<QPrinter> DialoguesImpression::OpenPrinterDialog(const QPageLayout& pageSetup)
{
    if (printerAnswer())
        return printerAnswer()(pageSetup);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(pageSetup);
    QPrintDialog dialog(printer.get());
    // The dialog offers a page range, and the returned printer keeps the range chosen.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

void DialoguesImpression::PageSetupDialog(QPageLayout& pageSetup)
{
    if (pageSetupAnswer()) {
        // An answer that gives nothing leaves pageSetup untouched, and the real dialog is not
        // shown either.
        if (const std::optional<QPageLayout> chosen = pageSetupAnswer()(pageSetup))
            pageSetup = *chosen;
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageSetup);
    QPageSetupDialog dialog(&printer);
    if (dialog.exec() == QDialog::Accepted)
        pageSetup = printer.pageLayout();
}

void DialoguesImpression::SetPrinterAnswer(PrinterAnswer answer)
{
    printerAnswer() = std::move(answer);
}

void DialoguesImpression::SetPageSetupAnswer(PageSetupAnswer answer)
{
    pageSetupAnswer() = std::move(answer);
}
