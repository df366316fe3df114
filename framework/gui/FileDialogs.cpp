#include "framework/gui/FileDialogs.h"

#include "framework/gui/Window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWindow>

namespace framework {
namespace {

FileDialogs::Answer& openAnswer()
{
    static FileDialogs::Answer answer;
    return answer;
}

FileDialogs::TitledAnswer& titledOpenAnswer()
{
    static FileDialogs::TitledAnswer answer;
    return answer;
}

FileDialogs::Answer& saveAnswer()
{
    static FileDialogs::Answer answer;
    return answer;
}

// The dialogs open where the user last chose a file, as the system's own
// dialogs do, and in the documents folder before that: never in whatever
// folder the program happened to be started from.
QString& lastFolder()
{
    static QString folder = [] {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QDir(documents).exists() ? documents : QDir::homePath();
    }();
    return folder;
}

QString remembered(const QString& chosen)
{
    if (!chosen.isEmpty())
        lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

FileDialogs::FilterAnswer& saveFilterAnswer()
{
    static FileDialogs::FilterAnswer answer;
    return answer;
}

// The suffix of a filter entry's first pattern: "Document (*.tvl)" gives
// "tvl", "Tous les fichiers (*)" nothing.
QString suffixOf(const QString& filterEntry)
{
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([^ )*?]+)"));
    return firstPattern.match(filterEntry).captured(1);
}

using DialogKey = std::pair<QFileDialog::AcceptMode, QString>;

QHash<DialogKey, QPointer<QFileDialog>>& madeDialogs()
{
    static QHash<DialogKey, QPointer<QFileDialog>> dialogs;
    return dialogs;
}

// Widgets must go before the application object: the one that runs the
// post routines is the last moment.
void deleteDialogs()
{
    for (const QPointer<QFileDialog>& dialog : std::as_const(madeDialogs()))
        delete dialog.data();
    madeDialogs().clear();
}

// One dialog per direction and filter, made at its first use and shown
// again afterwards: every new dialog makes its icons afresh, and Qt's image
// cache keeps each set, so a dialog made per use grows the program all day.
QFileDialog& dialogFor(QFileDialog::AcceptMode mode, const QString& filter)
{
    QPointer<QFileDialog>& dialog = madeDialogs()[DialogKey(mode, filter)];
    if (!dialog) {
        static const bool cleanedUp = (qAddPostRoutine(deleteDialogs), true);
        Q_UNUSED(cleanedUp);
        dialog = new QFileDialog(nullptr, QString(), QString(), filter);
        dialog->setAcceptMode(mode);
        dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (mode == QFileDialog::AcceptSave) {
            // A name typed without a suffix takes the chosen filter's, so
            // that the dialog asks before replacing the file really written.
            QFileDialog* saving = dialog;
            QObject::connect(saving, &QFileDialog::filterSelected, saving,
                             [saving](const QString& entry) { saving->setDefaultSuffix(suffixOf(entry)); });
        }
    }
    return *dialog;
}

// Between uses a dialog is hidden, not deleted (see dialogFor), and must
// then cost nothing and show nothing: its folder model would go on
// watching the last folder shown, reading it again at each change for as
// long as the program runs, and the completion list of a name typed and
// accepted at once would stay on screen over no dialog.
void watchFolders(QFileDialog& dialog, bool watch)
{
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        model->setOption(QFileSystemModel::DontWatchForChanges, !watch);
}

void putAway(QFileDialog& dialog)
{
    watchFolders(dialog, false);
    const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name && name->completer())
        name->completer()->popup()->hide();
}

// The dialog shown modally over the window in front; the chosen file, or an
// empty text when cancelled.
QString chosenIn(QFileDialog& dialog)
{
    if (dialog.acceptMode() == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QWidget* over = QApplication::activeWindow();
    if (over && over != &dialog && over->windowHandle()) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(over->windowHandle());
    }
    watchFolders(dialog, true);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    putAway(dialog);
    if (dialog.windowHandle())
        dialog.windowHandle()->setTransientParent(nullptr);
    return accepted ? remembered(dialog.selectedFiles().value(0)) : QString();
}

QString withSuffix(const QString& path, const QString& entry)
{
    const QString suffix = suffixOf(entry);
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + u'.' + suffix;
}

} // namespace

QString FileDialogs::GetOpenFolderItem(const QString& filter)
{
    return GetOpenFolderItem(filter, QString());
}

QString FileDialogs::GetOpenFolderItem(const QString& filter, const QString& title)
{
    if (titledOpenAnswer())
        return titledOpenAnswer()(filter, title);
    if (openAnswer())
        return openAnswer()(filter, QString());
    QFileDialog& dialog = dialogFor(QFileDialog::AcceptOpen, filter);
    // Each filter has its own dialog, so a title set here is not shown over
    // another kind of choice.
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setDirectory(StartFolder());
    return chosenIn(dialog);
}

QString FileDialogs::GetSaveFolderItem(const QString& filter, const QString& suggestedName)
{
    if (saveAnswer())
        return saveAnswer()(filter, suggestedName);
    QFileDialog& dialog = dialogFor(QFileDialog::AcceptSave, filter);
    dialog.setDirectory(StartFolder());
    dialog.selectFile(QDir(StartFolder()).filePath(suggestedName));
    return chosenIn(dialog);
}

QString FileDialogs::StartFolder()
{
    for (const Window* window : Window::Stack()) {
        if (window->WindowKind() != Window::Kind::Document || !window->isVisible() || window->IsClosed())
            continue;
        const QString folder = QFileInfo(window->DocumentFile()).absolutePath();
        if (!window->DocumentFile().isEmpty() && QFileInfo(folder).isDir())
            return folder;
        break;
    }
    return lastFolder();
}

QString FileDialogs::GetSaveFolderItemWithSuffix(const SaveQuestion& question)
{
    if (saveFilterAnswer()) {
        const auto [path, entry] = saveFilterAnswer()(question);
        return withSuffix(path, entry);
    }
    if (saveAnswer())
        return saveAnswer()(question.filter, question.suggestedName);
    QFileDialog& dialog = dialogFor(QFileDialog::AcceptSave, question.filter);
    // The dialog is shown again for the next question on the same filter:
    // each question sets all it asks.
    dialog.setWindowTitle(question.title);
    dialog.selectNameFilter(question.selectedEntry.isEmpty() ? question.filter.section(QStringLiteral(";;"), 0, 0)
                                                             : question.selectedEntry);
    dialog.setDirectory(StartFolder());
    dialog.selectFile(QDir(StartFolder()).filePath(question.suggestedName));
    // The real save dialog gives the chosen filter's suffix itself.
    return chosenIn(dialog);
}

void FileDialogs::SetSaveFilterAnswer(FilterAnswer answer)
{
    saveFilterAnswer() = std::move(answer);
}

void FileDialogs::SetOpenAnswer(Answer answer)
{
    openAnswer() = std::move(answer);
}

void FileDialogs::SetTitledOpenAnswer(TitledAnswer answer)
{
    titledOpenAnswer() = std::move(answer);
}

void FileDialogs::SetSaveAnswer(Answer answer)
{
    saveAnswer() = std::move(answer);
}

} // namespace framework
