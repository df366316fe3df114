#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace framework {

// The open and save dialogs. The filter is a Qt file dialog filter such as
// "Documents Tarvelin (*.tvl);;Fichiers CSV (*.csv)". Each direction and
// filter is one dialog, made at its first use and shown again after. In the
// save dialog a name typed without a suffix takes that of the chosen filter.
// Tests install answers in place of the dialogs.
class FileDialogs
{
public:
    // filter, suggested name (empty for the open dialog) -> chosen path.
    using Answer = std::function<QString(const QString& filter, const QString& suggestedName)>;

    // The chosen file, or an empty text when the user cancelled.
    static QString GetOpenFolderItem(const QString& filter);
    // The open dialog under a title saying what to choose.
    static QString GetOpenFolderItem(const QString& filter, const QString& title);
    static QString GetSaveFolderItem(const QString& filter, const QString& suggestedName);

    // The folder the dialogs open in: that of the document in front when it
    // has a file, else where the user last chose a file, else the documents
    // folder.
    static QString StartFolder();

    // Nothing installed: the real dialogs.
    static void SetOpenAnswer(Answer answer);
    static void SetSaveAnswer(Answer answer);
    // filter, title (empty when none) -> chosen path. Without one installed,
    // the open answer serves.
    using TitledAnswer = std::function<QString(const QString& filter, const QString& title)>;
    static void SetTitledOpenAnswer(TitledAnswer answer);

    // What a save dialog of a choice of file kinds is asked: the filter, the
    // entry of it the dialog starts on (the first when empty), the name it
    // proposes and its title (the system's when empty).
    struct SaveQuestion
    {
        QString filter;
        QString selectedEntry;
        QString suggestedName;
        QString title;
    };
    // The save dialog of a choice of file kinds: a chosen name without a
    // suffix takes that of the filter entry chosen with it ("(*.csv)" adds
    // ".csv"), before the dialog asks whether to replace a file already there.
    static QString GetSaveFolderItemWithSuffix(const SaveQuestion& question);
    // The question -> chosen path and the filter entry chosen with it.
    // Without one installed, the save answer serves, no entry chosen.
    using FilterAnswer = std::function<std::pair<QString, QString>(const SaveQuestion& question)>;
    static void SetSaveFilterAnswer(FilterAnswer answer);
};

} // namespace framework
