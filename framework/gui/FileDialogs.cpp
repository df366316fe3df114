#include "framework/gui/FileDialogs.h"

#include "framework/gui/Window.h"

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

} // namespace

QString FileDialogs::GetOpenFolderItem(const QString& filter)
{
    if (openAnswer())
        return openAnswer()(filter, QString());
    return remembered(QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), StartFolder(), filter));
}

QString FileDialogs::GetSaveFolderItem(const QString& filter, const QString& suggestedName)
{
    if (saveAnswer())
        return saveAnswer()(filter, suggestedName);
    const QString start = QDir(StartFolder()).filePath(suggestedName);
    return remembered(QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), start, filter));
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

void FileDialogs::SetOpenAnswer(Answer answer)
{
    openAnswer() = std::move(answer);
}

void FileDialogs::SetSaveAnswer(Answer answer)
{
    saveAnswer() = std::move(answer);
}

} // namespace framework
