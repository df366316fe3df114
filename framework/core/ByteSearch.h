#pragma once

#include <QByteArrayView>
#include <QtEndian>
#include <QtGlobal>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Finding every place of one byte in a text, as reading a document cuts each
// of its lines at their TABs: a byte loop costs more than all else reading
// does with a row.
namespace framework::byte_search {

// Calls visit(index) for every byte of text equal to wanted, in order, until
// visit returns true. Eight bytes are looked at a time.
template <typename Visit>
void ForEachByWords(QByteArrayView text, char wanted, Visit visit)
{
    constexpr quint64 kOnes = 0x0101010101010101u;
    constexpr quint64 kHighBits = 0x8080808080808080u;
    const quint64 pattern = kOnes * quint8(wanted);
    const char* const bytes = text.constData();
    const qsizetype size = text.size();
    qsizetype at = 0;
    for (; at + 8 <= size; at += 8) {
        // Read first byte lowest on any machine, so that the lowest set bit
        // is the first match.
        const quint64 differ = qFromLittleEndian<quint64>(bytes + at) ^ pattern;
        // A high bit for every byte that matches, exactly: no carry crosses
        // from one byte into the next.
        quint64 matches = ~(((differ & ~kHighBits) + ~kHighBits) | differ) & kHighBits;
        for (; matches != 0; matches &= matches - 1) {
            if (visit(at + qsizetype(std::countr_zero(matches) / 8)))
                return;
        }
    }
    for (; at < size; ++at) {
        if (bytes[at] == wanted && visit(at))
            return;
    }
}

// The same, sixteen bytes at a time where the processor compares them at
// once.
template <typename Visit>
void ForEach(QByteArrayView text, char wanted, Visit visit)
{
#if defined(__SSE2__)
    const char* const bytes = text.constData();
    const qsizetype size = text.size();
    const __m128i pattern = _mm_set1_epi8(wanted);
    qsizetype at = 0;
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        for (unsigned matches = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, pattern))); matches != 0;
             matches &= matches - 1) {
            if (visit(at + qsizetype(std::countr_zero(matches))))
                return;
        }
    }
    ForEachByWords(text.sliced(at), wanted, [&visit, at](qsizetype index) { return visit(at + index); });
#else
    ForEachByWords(text, wanted, visit);
#endif
}

} // namespace framework::byte_search
