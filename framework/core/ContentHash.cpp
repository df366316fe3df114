/*
 * Add cuts the bytes into 32-byte stripes, and each of a stripe's four 8-byte words goes into its
 * own lane through mix. Bytes short of a stripe wait in pending_ until a later Add completes it.
 * Value folds the lanes, the total length and the pending tail into one digest without changing
 * the state, so more bytes may be added after it.
 */
#include "framework/core/ContentHash.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace framework {

namespace {

constexpr quint64 kPrime1 = 0x9E3779B185EBCA87u;
constexpr quint64 kPrime2 = 0xC2B2AE3D27D4EB4Fu;
constexpr quint64 kPrime3 = 0x165667B19E3779F9u;
constexpr quint64 kPrime4 = 0x85EBCA77C2B2AE63u;
constexpr quint64 kPrime5 = 0x27D4EB2F165667C5u;

quint64 load64(const char* at)
{
    quint64 word;
    std::memcpy(&word, at, sizeof word);
    // The same digest on a machine that stores the high byte first.
    if constexpr (std::endian::native == std::endian::big)
        word = qFromLittleEndian(word);
    return word;
}

quint32 load32(const char* at)
{
    quint32 word;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = qFromLittleEndian(word);
    return word;
}

quint64 mix(quint64 lane, quint64 word)
{
    lane += word * kPrime2;
    return std::rotl(lane, 31) * kPrime1;
}

quint64 mergeLane(quint64 hash, quint64 lane)
{
    hash ^= mix(0, lane);
    return hash * kPrime1 + kPrime4;
}

} // namespace

// 0 - kPrime1 wraps around modulo 2^64, as unsigned arithmetic does.
ContentHash::ContentHash() : lanes_{kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1}
{
}

void ContentHash::Add(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    total_ += quint64(left);
    // A stripe left part way by the last call is filled first: with 20 bytes pending and 30 given,
    // 12 complete it and the other 18 go on.
    if (pendingSize_ > 0) {
        const qsizetype taken = std::min(left, kStripe - pendingSize_);
        std::memcpy(pending_.data() + pendingSize_, at, size_t(taken));
        pendingSize_ += taken;
        at += taken;
        left -= taken;
        if (pendingSize_ < kStripe)
            return;
        addStripes(pending_.data(), 1);
        pendingSize_ = 0;
    }
    // Whole stripes are mixed straight from the caller's bytes and the rest, fewer than 32, is
    // kept for the next call: the 18 bytes left above make no stripe, and all 18 are pending.
    const qsizetype stripes = left / kStripe;
    addStripes(at, stripes);
    at += stripes * kStripe;
    left -= stripes * kStripe;
    std::memcpy(pending_.data(), at, size_t(left));
    pendingSize_ = left;
}

void ContentHash::addStripes(const char* at, qsizetype stripes)
{
    // Held in locals: the compiler then keeps the four lanes in registers.
    quint64 lane0 = lanes_[0];
    quint64 lane1 = lanes_[1];
    quint64 lane2 = lanes_[2];
    quint64 lane3 = lanes_[3];
    for (const char* const end = at + stripes * kStripe; at != end; at += kStripe) {
        lane0 = mix(lane0, load64(at));
        lane1 = mix(lane1, load64(at + 8));
        lane2 = mix(lane2, load64(at + 16));
        lane3 = mix(lane3, load64(at + 24));
    }
    lanes_ = {lane0, lane1, lane2, lane3};
}

quint64 ContentHash::Value() const
{
    quint64 hash = kPrime5;
    // Pending holds fewer than 32 bytes, so total_ of 32 or more means at least one stripe reached
    // the lanes; below that the digest starts from kPrime5 and depends on the length and the
    // pending bytes alone.
    if (total_ >= quint64(kStripe)) {
        hash = std::rotl(lanes_[0], 1) + std::rotl(lanes_[1], 7) + std::rotl(lanes_[2], 12) + std::rotl(lanes_[3], 18);
        for (const quint64 lane : lanes_)
            hash = mergeLane(hash, lane);
    }
    hash += total_;
    // The bytes of the last stripe, not yet whole.
    const char* at = pending_.data();
    const char* const end = at + pendingSize_;
    // The tail is taken 8, then 4, then 1 byte at a time: 13 pending bytes give one 8-byte step,
    // one 4-byte step and one single byte.
    for (; end - at >= 8; at += 8)
        hash = std::rotl(hash ^ mix(0, load64(at)), 27) * kPrime1 + kPrime4;
    if (end - at >= 4) {
        hash = std::rotl(hash ^ (quint64(load32(at)) * kPrime1), 23) * kPrime2 + kPrime3;
        at += 4;
    }
    for (; at != end; ++at)
        hash = std::rotl(hash ^ (quint64(quint8(*at)) * kPrime5), 11) * kPrime1;
    // Every bit of the digest depends on every bit of the bytes.
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    return hash ^ (hash >> 32);
}

quint64 ContentHash::Of(QByteArrayView bytes)
{
    ContentHash hash;
    hash.Add(bytes);
    return hash.Value();
}

} // namespace framework
