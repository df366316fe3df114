#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <array>

namespace framework {

// A 64-bit digest of a run of bytes, to tell whether a file still holds the
// bytes once read or written. Bytes may be added in pieces of any size: the
// digest is that of the whole run, however it was cut. Not a protection
// against someone forging a file, only against a change made unawares.
//
// Four lanes of eight bytes are mixed side by side, so that the processor
// runs them at once: a register of a million operations is hashed in a few
// milliseconds.
class ContentHash
{
public:
    ContentHash();

    void Add(QByteArrayView bytes);
    quint64 Value() const;

    // The digest of bytes in one piece.
    static quint64 Of(QByteArrayView bytes);

private:
    static constexpr qsizetype kStripe = 32;

    // Mixes whole stripes of kStripe bytes into the lanes.
    void addStripes(const char* at, qsizetype stripes);

    std::array<quint64, 4> lanes_;
    // The bytes of a stripe not yet whole.
    std::array<char, kStripe> pending_{};
    qsizetype pendingSize_ = 0;
    quint64 total_ = 0;
};

} // namespace framework
