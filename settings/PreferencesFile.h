#pragma once

#include <QString>
#include <QStringList>

namespace framework {
class TextInputStream;
}

namespace routines {

// "Tarvelin prefs": carries the settings (Settings.h) from one run to the
// next. Read once when the application opens, written once when it closes.
// The file beside the application, when there is one, wins over the one in
// the user's preferences folder, and it is the one written back.
//
// Every layout the file has had is read; layout 310 is written:
//   310    layout line, then the category count;
//   301-309 as 310 without the four reserved lines, libelles joined by ",";
//   300    first line -n (the category count negated), libelles joined by ",";
//   100    first line n from 0 to 300, texts in Mac Roman, libelles by ",".
// A file whose first line is none of these, or whose lists are not what a
// preferences file holds (an account the path leads to, say), is refused:
// read as preferences, then written back, it would be lost.
class PreferencesFile
{
public:
    // The largest preferences file read: its lists are short.
    static constexpr qint64 MaximumFileSize = qint64(1) << 20;

    static QString FileName();
    // The file to read and write: beside the application when it exists
    // there, otherwise in the preferences folder (existing or not).
    static QString Locate();

    // Reads the file into the settings, or installs the defaults when there
    // is no file. A file that exists but is refused (not a regular file,
    // larger than MaximumFileSize, not a preferences file) or cannot be read
    // is reported; the defaults then serve, and SavePrefs will not overwrite
    // the file.
    void ReadPrefs();
    // Reads one preferences file from its first line. False, the settings
    // untouched, when the file does not read as preferences. A file cut
    // short keeps what it holds and takes the defaults for the rest;
    // damaged values are not rejected: odd numbers read as 0.
    static bool LecturePrefs(framework::TextInputStream& stream);
    // Writes the settings in the current layout, replacing the file only
    // once it is completely written. False when nothing was written.
    bool SavePrefs();
    // Why the last SavePrefs wrote nothing, for the user: the file and the
    // reason. Empty when it was not to write, the file having been refused
    // (and reported) when read.
    QString FailureMessage() const;
    // The lines SavePrefs writes, in order, from the settings as they are.
    static QStringList CurrentLayoutLines();

    // The settings of a first run.
    static void InstallDefaults();

private:
    void refuse(const QString& why);

    bool fileRefused_ = false;
    QString failureMessage_;
};

} // namespace routines
