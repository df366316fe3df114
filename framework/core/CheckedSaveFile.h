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
// renamed. The disk writes what was written while the rest is still being
// made, so that the flush before the file is put in place waits only for
// the last bytes; the file replaced is let go of after it, away from the
// saving thread.
class CheckedSaveFile : public QSaveFile
{
public:
    // How many bytes are written before the system is asked to put them on
    // the disk: few requests, yet the disk never waits long for work.
    static constexpr qint64 WritebackStep = qint64{8} * 1024 * 1024;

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
    // Asks the system to start putting the bytes from..from+length on the
    // disk, without waiting for them.
    virtual void StartWriteback(qint64 from, qint64 length);
    // Closes the descriptor of the file the save replaced, held open across
    // the rename, on another thread.
    virtual void ReleaseReplaced(int descriptor);

private:
    CheckedSaveFile(const QString& path, std::unique_ptr<StandInName> standIn);

    // systemError is errno right after the failing call, errorNumber the
    // number to tell for it.
    void keepError(int systemError, int errorNumber);
    // The file about to be replaced, open for reading; -1 when there is no
    // regular file to replace.
    int holdReplaced() const;

    std::unique_ptr<StandInName> standIn_;
    int errorNumber_ = 0;
    int systemError_ = 0;
    qint64 written_ = 0;
    qint64 writebackFrom_ = 0;
};

} // namespace framework
