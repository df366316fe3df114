#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace framework {

// The program's own pictures and sounds, files of its resources folder:
// "resources" beside the program when there is one, else the installed one
// (share/tarvelin beside the program's bin folder), else the one of the
// source tree it was built from. Pictures load on first use and stay;
// one that failed to load is tried again at its next use.
class Resources
{
public:
    // The resources folder, or an empty text when there is none.
    static QString Folder();
    // Tests: another folder; an empty text returns to the usual one.
    static void SetFolder(const QString& folder);
    // The path of a file of that name in the folder (whether or not it exists).
    static QString File(const QString& name);

    // A picture by file name; white made transparent when asked. A null
    // picture when the file does not open.
    static QPixmap Picture(const QString& fileName, bool whiteTransparent = false);

    // The pictures of the program's windows.
    static QPixmap Papierhell();
    static QPixmap Piggysmall();
    static QPixmap TRVInfo2();
    static QPixmap poignee();
    // The program's icon, drawn for each size it comes in.
    static QIcon ApplicationIcon();
    static const QStringList& ApplicationIconFiles();
};

} // namespace framework
