#pragma once

#include <QList>
#include <QString>

// The kinds of file the open and save dialogs offer. The dialogs name them by
// type names joined by ";" ("Document;text/tab;text/csv"). The Mac type and
// creator codes are kept with each type as they were given, for the files
// exchanged with older systems; nothing on Linux reads them.
namespace FileTypes {

struct FileType
{
    QString Name;
    QString Extensions; // with their dot, separated by ";": ".mp3;.swa"
    QString MacType;
    QString MacCreator;
};

const FileType& pDocTvl();
const FileType& pAudioMp3();
const FileType& pAudioMPG3();
const FileType& pTextCsv();
const FileType& pTextTab();

// The five types, in the order above.
const QList<FileType>& all();

// The type of that name, or nullptr.
const FileType* find(const QString& name);

// The file name patterns of a type: ".mp3;.swa" gives "*.mp3", "*.swa".
QStringList patterns(const FileType& type);

// The filter of a Qt file dialog for type names joined by ";": one entry per
// known name, such as "Document (*.tvl);;text/csv (*.csv)". "text/txt", which
// the import dialog names though no type carries it, stands for the files of
// "text/tab". Other unknown names are left out; with none known the filter is
// empty and every file is shown.
QString dialogFilter(const QString& typeNames);

// The filter of an open dialog: that of the types, then every file, so that
// a file named otherwise can still be chosen.
QString openDialogFilter(const QString& typeNames);

} // namespace FileTypes
