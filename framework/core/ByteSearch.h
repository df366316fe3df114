#pragma once

#include <QByteArrayView>
#include <QtEndian>
#include <QtGlobal>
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

} // namespace framework::byte_search
