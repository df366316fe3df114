#pragma once

#include <QByteArrayView>
#include <QtEndian>
#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <concepts>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Finding every place of one byte or two in a text, as reading a document
// finds its line ends and cuts each line at its TABs: a byte loop costs
// more than all else reading does with a row.
namespace framework::byte_search {

// Calls visit(index) for every byte of text equal to one of wanted, in
// order, until visit returns true. Eight bytes are looked at a time.
template <typename Visit, std::same_as<char>... Wanted>
void ForEachByWords(QByteArrayView text, Visit visit, Wanted... wanted)
{
    constexpr quint64 kOnes = 0x0101010101010101u;
    constexpr quint64 kHighBits = 0x8080808080808080u;
    // A high bit for every byte of word equal to one, exactly: no carry
    // crosses from one byte into the next.
    const auto matching = [](quint64 word, char one) {
        const quint64 differ = word ^ (kOnes * quint8(one));
        return ~(((differ & ~kHighBits) + ~kHighBits) | differ) & kHighBits;
    };
    const char* const bytes = text.constData();
    const qsizetype size = text.size();
    qsizetype at = 0;
    for (; at + 8 <= size; at += 8) {
        // Read first byte lowest on any machine, so that the lowest set bit
        // is the first match.
        const quint64 word = qFromLittleEndian<quint64>(bytes + at);
        for (quint64 matches = (matching(word, wanted) | ...); matches != 0; matches &= matches - 1) {
            if (visit(at + qsizetype(std::countr_zero(matches) / 8)))
                return;
        }
    }
    for (; at < size; ++at) {
        if (((bytes[at] == wanted) || ...) && visit(at))
            return;
    }
}

// The same, sixteen bytes at a time where the processor compares them at
// once.
template <typename Visit, std::same_as<char>... Wanted>
void ForEach(QByteArrayView text, Visit visit, Wanted... wanted)
{
#if defined(__SSE2__)
    const char* const bytes = text.constData();
    const qsizetype size = text.size();
    qsizetype at = 0;
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        const __m128i matching = (_mm_cmpeq_epi8(block, _mm_set1_epi8(wanted)) | ...);
        for (unsigned matches = unsigned(_mm_movemask_epi8(matching)); matches != 0; matches &= matches - 1) {
            if (visit(at + qsizetype(std::countr_zero(matches))))
                return;
        }
    }
    ForEachByWords(
        text.sliced(at), [&visit, at](qsizetype index) { return visit(at + index); }, wanted...);
#else
    ForEachByWords(text, visit, wanted...);
#endif
}

// A bit for each of the first 64 bytes of text equal to wanted, the first
// byte lowest; bytes past the end of a shorter text are never read. A row
// line mostly fits: its TABs are then told in one loop over the bits, not in
// one loop for every sixteen bytes.
inline quint64 Mask(QByteArrayView text, char wanted)
{
    const char* const bytes = text.constData();
    const qsizetype size = std::min<qsizetype>(text.size(), 64);
    quint64 mask = 0;
    qsizetype at = 0;
#if defined(__SSE2__)
    const __m128i wantedBytes = _mm_set1_epi8(wanted);
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        mask |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wantedBytes)))) << at;
    }
#endif
    constexpr quint64 kOnes = 0x0101010101010101u;
    constexpr quint64 kHighBits = 0x8080808080808080u;
    // The high bit of each matching byte of a word, exactly as in
    // ForEachByWords, gathered into the top byte by one multiplication:
    // the bits land apart, so no carry mixes them.
    constexpr quint64 kGather = 0x0102040810204080u;
    for (; at + 8 <= size; at += 8) {
        const quint64 differ = qFromLittleEndian<quint64>(bytes + at) ^ (kOnes * quint8(wanted));
        const quint64 matches = ~(((differ & ~kHighBits) + ~kHighBits) | differ) & kHighBits;
        mask |= (((matches >> 7) * kGather) >> 56) << at;
    }
    for (; at < size; ++at)
        mask |= quint64(bytes[at] == wanted) << at;
    return mask;
}

// A bit for each of the 64 bytes from bytes equal to wanted, the first byte
// lowest, all 64 of them there to be read: Mask without its checks of the
// size, for who walks a long text window by window.
inline quint64 WholeMask(const char* bytes, char wanted)
{
#if defined(__SSE2__)
    const __m128i wantedBytes = _mm_set1_epi8(wanted);
    const auto part = [&](int at) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wantedBytes))));
    };
    return part(0) | part(16) << 16 | part(32) << 32 | part(48) << 48;
#else
    return Mask(QByteArrayView(bytes, 64), wanted);
#endif
}

} // namespace framework::byte_search
