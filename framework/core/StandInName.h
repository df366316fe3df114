#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace framework {

// A name Qt's file classes can use for a file whose own name they cannot
// (see FileNames): in the same folder, reached through the folder's open
// descriptor, and renamed to the real name with the system's own calls
// once written, so that the save stays a rename in one folder.
class StandInName
{
public:
    // None when Qt can use the name itself, or the folder cannot be opened.
    static std::unique_ptr<StandInName> For(const QString& path);
    ~StandInName();
    StandInName(const StandInName&) = delete;
    StandInName& operator=(const StandInName&) = delete;

    QString Path() const;
    // Gives the file written under the stand-in its real name, with the
    // permissions of the file it replaces; errno tells a failure, after
    // which the stand-in is removed.
    bool PutInPlace();

private:
    StandInName(int folder, QByteArray name);

    int folder_ = -1;
    QByteArray name_;
    QByteArray standIn_;
};

} // namespace framework
