#pragma once

#include <functional>

class QPageLayout;
class QPrinter;

// The print dialog and the page setup dialog. Tests install answers in
// place of the dialogs: an answer gets what the dialog would show, may
// change it as the user would, and says whether the user accepted.
class PrintDialogs
{
public:
    using PrintAnswer = std::function<bool(QPrinter& printer)>;
    using PageSetupAnswer = std::function<bool(QPageLayout& layout)>;

    // The print dialog on a printer already set to the page setup. False
    // when the user cancelled.
    static bool OpenPrinterDialog(QPrinter& printer);
    // The page setup dialog; the layout changes only when the user accepts.
    static bool PageSetupDialog(QPageLayout& layout);

    // Nothing installed: the real dialogs.
    static void SetPrintAnswer(PrintAnswer answer);
    static void SetPageSetupAnswer(PageSetupAnswer answer);
};
