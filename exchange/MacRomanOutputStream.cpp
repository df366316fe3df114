/*
 * Buffers encoded lines in memory and writes them to a QSaveFile in blocks. A failed write cancels
 * the save file and marks the stream failed, so every later WriteLine and Close returns false.
 * Close writes the rest and commits, and Cancel discards everything.
 */
#include "exchange/MacRomanOutputStream.h"

#include "exchange/MacRomanEncoder.h"

MacRomanOutputStream::MacRomanOutputStream() = default;

MacRomanOutputStream::~MacRomanOutputStream()
{
    Cancel();
}

bool MacRomanOutputStream::Create(const QString& path)
{
    Cancel();
    failed_ = false;
    file_ = std::make_unique<QSaveFile>(path);
    // Unbuffered: Qt's own buffer could hide a write that fails part way (a
    // full disk); the stream keeps its own buffer and checks every block.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        file_.reset();
        failed_ = true;
        return false;
    }
    return true;
}

bool MacRomanOutputStream::WriteLine(const QString& line)
{
    if (!file_ || failed_) {
        failed_ = true;
        return false;
    }
    pending_ += MacRomanEncoder::FromUnicode(line);
    pending_ += '\n';
    // The buffer is written only once it reaches 256 KiB.
    return pending_.size() < blockSize || writePending();
}

bool MacRomanOutputStream::writePending()
{
    if (file_->write(pending_) != pending_.size()) {
        failed_ = true;
        file_->cancelWriting();
        return false;
    }
    pending_.clear();
    return true;
}

bool MacRomanOutputStream::Close()
{
    // Any earlier failure, or a failed final write, cancels rather than commits.
    if (!file_ || failed_ || !writePending()) {
        Cancel();
        failed_ = true;
        return false;
    }
    const bool committed = file_->commit();
    file_.reset();
    failed_ = !committed;
    return committed;
}

void MacRomanOutputStream::Cancel()
{
    pending_.clear();
    if (!file_)
        return;
    file_->cancelWriting();
    // A commit after cancelWriting ends the save without replacing the target.
    file_->commit();
    file_.reset();
}

bool MacRomanOutputStream::Failed() const
{
    return failed_;
}
