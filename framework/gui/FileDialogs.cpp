#include "framework/gui/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>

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

} // namespace

QString FileDialogs::GetOpenFolderItem(const QString& filter)
{
    if (openAnswer())
        return openAnswer()(filter, QString());
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), filter);
}

QString FileDialogs::GetSaveFolderItem(const QString& filter, const QString& suggestedName)
{
    if (saveAnswer())
        return saveAnswer()(filter, suggestedName);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), suggestedName, filter);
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
