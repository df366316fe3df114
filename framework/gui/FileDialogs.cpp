#include "framework/gui/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace framework {
namespace {

FileDialogs::Answer& openAnswer()
{
    static FileDialogs::Answer answer;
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

// The suffix of a filter entry's first pattern, without its dot: "csv" for
// "Fichiers CSV (*.csv)", nothing for "(*)".
QString filterSuffix(const QString& entry)
{
    const qsizetype open = entry.lastIndexOf(u'(');
    const QString first = entry.mid(open + 1).section(u')', 0, 0).section(u' ', 0, 0);
    return first.startsWith(QLatin1String("*.")) && first.indexOf(u'*', 1) < 0 ? first.mid(2) : QString();
}

QString withSuffix(const QString& path, const QString& entry)
{
    const QString suffix = filterSuffix(entry);
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + u'.' + suffix;
}

} // namespace

QString FileDialogs::GetOpenFolderItem(const QString& filter)
{
    if (openAnswer())
        return openAnswer()(filter, QString());
    return remembered(QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), lastFolder(), filter));
}

QString FileDialogs::GetSaveFolderItem(const QString& filter, const QString& suggestedName)
{
    if (saveAnswer())
        return saveAnswer()(filter, suggestedName);
    const QString start = QDir(lastFolder()).filePath(suggestedName);
    return remembered(QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), start, filter));
}

QString FileDialogs::GetSaveFolderItemWithSuffix(const QString& filter, const QString& suggestedName)
{
    if (saveFilterAnswer()) {
        const auto [path, entry] = saveFilterAnswer()(filter, suggestedName);
        return withSuffix(path, entry);
    }
    if (saveAnswer())
        return saveAnswer()(filter, suggestedName);
    QFileDialog dialog(QApplication::activeWindow(), QString(), QDir(lastFolder()).filePath(suggestedName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(filterSuffix(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& entry) { dialog.setDefaultSuffix(filterSuffix(entry)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return remembered(withSuffix(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()));
}

void FileDialogs::SetSaveFilterAnswer(FilterAnswer answer)
{
    saveFilterAnswer() = std::move(answer);
}

void FileDialogs::SetOpenAnswer(Answer answer)
{
    openAnswer() = std::move(answer);
}

void FileDialogs::SetSaveAnswer(Answer answer)
{
    saveAnswer() = std::move(answer);
}

} // namespace framework
