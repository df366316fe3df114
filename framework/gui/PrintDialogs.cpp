/*
 * Opens the print and page setup dialogs unless a test has installed an answer, which then runs in
 * the dialog's place. Each answer lives in a function-local static that its Set method fills, and
 * it stays until it is replaced.
 */
#include "framework/gui/PrintDialogs.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

PrintDialogs::PrintAnswer& printAnswer()
{
    static PrintDialogs::PrintAnswer answer;
    return answer;
}

PrintDialogs::PageSetupAnswer& pageSetupAnswer()
{
    static PrintDialogs::PageSetupAnswer answer;
    return answer;
}

} // namespace

bool PrintDialogs::OpenPrinterDialog(QPrinter& printer)
{
    if (printAnswer())
        return printAnswer()(printer);
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintDialogs::PageSetupDialog(QPageLayout& layout)
{
    if (pageSetupAnswer())
        return pageSetupAnswer()(layout);
    // The page setup dialog works on a printer, so a scratch printer carries the layout in and,
    // only on acceptance, back out to the caller.
    QPrinter printer;
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout = printer.pageLayout();
    return true;
}

void PrintDialogs::SetPrintAnswer(PrintAnswer answer)
{
    printAnswer() = std::move(answer);
}

void PrintDialogs::SetPageSetupAnswer(PageSetupAnswer answer)
{
    pageSetupAnswer() = std::move(answer);
}
