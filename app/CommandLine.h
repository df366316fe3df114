#pragma once

#include <QCommandLineOption>
#include <QStringList>

// What the program's command line asks: accounts to open, or only the usage
// or the version printed, or nothing at all when an option is unknown, so
// that no option is ever taken for an account's name.
class CommandLine
{
public:
    // The program's arguments, its own name first, without the options the
    // window system already took.
    explicit CommandLine(const QStringList& arguments);

    // The program ends at once with Status(), once Output() went to the
    // standard output and Error() to the standard error.
    bool EndsAtOnce() const;
    int Status() const;
    QString Output() const;
    QString Error() const;

    // The accounts named, as absolute paths.
    QStringList Documents() const;
    bool CheckInstallation() const;

private:
    static QString usage();
    static QString unknownOption(const QStringList& arguments, const QList<QCommandLineOption>& options);

    bool endsAtOnce_ = false;
    int status_ = 0;
    QString output_;
    QString error_;
    QStringList documents_;
    bool checkInstallation_ = false;
};
