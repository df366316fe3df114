#pragma once

#include "framework/core/StandInName.h"
#include "framework/core/WriteFailure.h"

#include <QSaveFile>
#include <QString>
#include <memory>

namespace framework {

// A QSaveFile that also keeps the system's error number of the first call
// that failed (opening, a write, putting the file in place), so that the
// user can be told why: Qt keeps only its own text of it. Opened
// unbuffered, so that a write that fails part way (a full disk) fails at
// once instead of in a buffer flushed later. Every save of the program
// writes through one: the text files' streams and the PDF printouts. A file
// whose name Qt cannot encode is written under a stand-in name, then
// renamed.
class CheckedSaveFile : public QSaveFile
{
public:
    explicit CheckedSaveFile(const QString& path);
    ~CheckedSaveFile() override;

    // Open for writing; false when the temporary file cannot be made.
    bool Open();
    // Puts the file in place when every write succeeded; else drops it.
    bool Commit();
    // Drops what was written; the file in place keeps its content.
    void Drop();
    // The error number of the first failure, 0 while there is none.
    int ErrorNumber() const;
    // The cause of the first failure as the system or Qt told it, Unknown
    // when neither did; asked at the failure, before a Drop.
    WriteFailure::Cause Failure() const;

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    CheckedSaveFile(const QString& path, std::unique_ptr<StandInName> standIn);

    // systemError is errno right after the failing call, errorNumber the
    // number to tell for it.
    void keepError(int systemError, int errorNumber);

    std::unique_ptr<StandInName> standIn_;
    int errorNumber_ = 0;
    int systemError_ = 0;
};

} // namespace framework
