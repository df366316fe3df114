#pragma once

#include <QString>
#include <functional>

namespace framework {

// The open and save dialogs. The filter is a Qt file dialog filter such as
// "Document (*.tvl);;text/csv (*.csv)". Each direction and filter is one
// dialog, made at its first use and shown again after. In the save dialog a
// name typed without a suffix takes that of the chosen filter. Tests install
// answers in place of the dialogs.
class FileDialogs
{
public:
    // filter, suggested name (empty for the open dialog) -> chosen path.
    using Answer = std::function<QString(const QString& filter, const QString& suggestedName)>;

    // The chosen file, or an empty text when the user cancelled.
    static QString GetOpenFolderItem(const QString& filter);
    static QString GetSaveFolderItem(const QString& filter, const QString& suggestedName);

    // The folder the dialogs open in: that of the document in front when it
    // has a file, else where the user last chose a file, else the documents
    // folder.
    static QString StartFolder();

    // Nothing installed: the real dialogs.
    static void SetOpenAnswer(Answer answer);
    static void SetSaveAnswer(Answer answer);
};

} // namespace framework
