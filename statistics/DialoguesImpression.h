#pragma once

#include <QPageLayout>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

// The print dialog and the page setup dialog over a window's page setup.
// Tests install a printer (a PDF file, a page range) in place of the print
// dialog and an answer in place of the page setup dialog.
class DialoguesImpression
{
public:
    // The printer chosen, or nullptr when the user cancelled.
    using PrinterAnswer = std::function<std::unique_ptr<QPrinter>(const QPageLayout& pageSetup)>;
    // The page setup chosen, or nothing when the user cancelled.
    using PageSetupAnswer = std::function<std::optional<QPageLayout>(const QPageLayout& pageSetup)>;

    // The print dialog on the page setup; the printer it gives prints on
    // that page setup, within the page range chosen (fromPage and toPage,
    // 0 and 0 for every page).
    static std::unique_ptr<QPrinter> OpenPrinterDialog(const QPageLayout& pageSetup);
    // The page setup dialog; a cancelled dialog leaves the page setup as it was.
    static void PageSetupDialog(QPageLayout& pageSetup);

    // Nothing installed: the real dialogs.
    static void SetPrinterAnswer(PrinterAnswer answer);
    static void SetPageSetupAnswer(PageSetupAnswer answer);
};
