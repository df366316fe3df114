#include "framework/core/ByteSearch.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<qsizetype> PlainPlaces(QByteArrayView text, char one, char other, size_t stopAfter)
{
    std::vector<qsizetype> places;
    for (qsizetype at = 0; at < text.size() && places.size() < stopAfter; ++at) {
        if (text[at] == one || text[at] == other)
            places.push_back(at);
    }
    return places;
}

// The places a search tells, looking for one alone when both are the same.
template <typename Search>
std::vector<qsizetype> FoundPlaces(Search search, QByteArrayView text, char one, char other, size_t stopAfter)
{
    std::vector<qsizetype> places;
    const auto visit = [&](qsizetype at) {
        places.push_back(at);
        return places.size() == stopAfter;
    };
    if (one == other)
        search(text, visit, one);
    else
        search(text, visit, one, other);
    return places;
}

} // namespace

// Both searches on random texts of every length up to a few blocks, the
// wanted bytes among neighbours that differ from them by one bit (a carry
// would cross into them), bytes above 127 included, one byte wanted or two,
// stopped at any match.
TEST(ByteSearch, FindsWhatAByteLoopFinds)
{
    QRandomGenerator random(7);
    struct Wanted
    {
        char one;
        char other;
    };
    for (const Wanted wanted :
         {Wanted{'\t', '\t'}, Wanted{'\n', '\n'}, Wanted{char(0x80), char(0x80)}, Wanted{char(0xFF), char(0xFF)},
          Wanted{char(0), char(0)}, Wanted{'\r', '\n'}, Wanted{char(0xFE), char(0x01)}}) {
        const char neighbours[] = {wanted.one,
                                   wanted.other,
                                   char(wanted.one ^ 1),
                                   char(wanted.other ^ 1),
                                   char(wanted.one ^ 0x80),
                                   char(wanted.one - 1),
                                   'a',
                                   char(0x7F)};
        for (int round = 0; round < 3000; ++round) {
            QByteArray text(random.bounded(70), '\0');
            for (char& byte : text)
                byte = neighbours[random.bounded(int(sizeof neighbours))];
            // Bytes past the end that would match must not be told.
            const QByteArray padded = text + QByteArray(16, wanted.one);
            const QByteArrayView view(padded.constData(), text.size());
            const size_t stopAfter = size_t(random.bounded(1, 40));
            const std::vector<qsizetype> expected = PlainPlaces(view, wanted.one, wanted.other, stopAfter);
            const auto byWords = [](QByteArrayView t, auto visit, auto... w) {
                framework::byte_search::ForEachByWords(t, visit, w...);
            };
            const auto best = [](QByteArrayView t, auto visit, auto... w) {
                framework::byte_search::ForEach(t, visit, w...);
            };
            ASSERT_EQ(FoundPlaces(byWords, view, wanted.one, wanted.other, stopAfter), expected)
                << text.toHex().constData();
            ASSERT_EQ(FoundPlaces(best, view, wanted.one, wanted.other, stopAfter), expected)
                << text.toHex().constData();
        }
    }
}

// The mask of random texts up to beyond its sixty-four bytes, through every
// way it is built (sixteen bytes, eight, one at a time), against a byte loop;
// matching bytes just past the end are left out.
TEST(ByteSearch, MaskMarksWhatAByteLoopFinds)
{
    QRandomGenerator random(11);
    for (const char wanted : {'\t', char(0x80), char(0xFF), char(0)}) {
        const char neighbours[] = {wanted, wanted, char(wanted ^ 1), char(wanted ^ 0x80), char(wanted - 1), 'a'};
        for (int round = 0; round < 3000; ++round) {
            QByteArray text(random.bounded(80), '\0');
            for (char& byte : text)
                byte = neighbours[random.bounded(int(sizeof neighbours))];
            const QByteArray padded = text + QByteArray(16, wanted);
            const QByteArrayView view(padded.constData(), text.size());
            quint64 expected = 0;
            for (qsizetype at = 0; at < std::min<qsizetype>(view.size(), 64); ++at)
                expected |= quint64(view[at] == wanted) << at;
            ASSERT_EQ(framework::byte_search::Mask(view, wanted), expected) << text.toHex().constData();
        }
    }
}
