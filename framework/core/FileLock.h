#pragma once

#include <QString>

namespace framework {

// A lock on a file that one process holds at a time (flock), until it lets
// it go, closes it or ends: the system releases the lock of a program that
// crashed, so that no lock is ever left behind.
class FileLock
{
public:
    // The file is made, open to this user only, when missing.
    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock unless another holds it; never waits. True when this
    // object holds it, also when it held it already.
    bool TryLock();
    void Release();

private:
    QString path_;
    int descriptor_ = -1;
    bool held_ = false;
};

} // namespace framework
