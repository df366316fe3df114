#pragma once

#include <QSaveFile>
#include <QString>

namespace framework {

// A QSaveFile that also keeps the system's error number of the first call
// that failed (opening, a write, putting the file in place), so that the
// user can be told why: Qt keeps only its own text of it. Opened
// unbuffered, so that a write that fails part way (a full disk) fails at
// once instead of in a buffer flushed later.
class CheckedSaveFile : public QSaveFile
{
public:
    explicit CheckedSaveFile(const QString& path);

    // Open for writing; false when the temporary file cannot be made.
    bool Open();
    // Puts the file in place when every write succeeded; else drops it.
    bool Commit();
    // The error number of the first failure, 0 while there is none.
    int ErrorNumber() const;

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    void keepError(int errorNumber);

    int errorNumber_ = 0;
};

} // namespace framework
