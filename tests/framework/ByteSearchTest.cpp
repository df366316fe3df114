#include "framework/core/ByteSearch.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<qsizetype> PlainPlaces(QByteArrayView text, char wanted, size_t stopAfter)
{
    std::vector<qsizetype> places;
    for (qsizetype at = 0; at < text.size() && places.size() < stopAfter; ++at) {
        if (text[at] == wanted)
            places.push_back(at);
    }
    return places;
}

template <typename Search>
std::vector<qsizetype> FoundPlaces(Search search, QByteArrayView text, char wanted, size_t stopAfter)
{
    std::vector<qsizetype> places;
    search(text, wanted, [&](qsizetype at) {
        places.push_back(at);
        return places.size() == stopAfter;
    });
    return places;
}

} // namespace

// Both searches on random texts of every length up to a few blocks, the
// wanted byte among neighbours that differ from it by one bit (a carry
// would cross into them), bytes above 127 included, stopped at any match.
TEST(ByteSearch, FindsWhatAByteLoopFinds)
{
    QRandomGenerator random(7);
    for (const char wanted : {'\t', '\n', char(0x80), char(0xFF), char(0)}) {
        const char neighbours[] = {wanted, char(wanted ^ 1), char(wanted ^ 0x80), char(wanted - 1), 'a', char(0x7F)};
        for (int round = 0; round < 3000; ++round) {
            QByteArray text(random.bounded(70), '\0');
            for (char& byte : text)
                byte = neighbours[random.bounded(int(sizeof neighbours))];
            // Bytes past the end that would match must not be told.
            const QByteArray padded = text + QByteArray(16, wanted);
            const QByteArrayView view(padded.constData(), text.size());
            const size_t stopAfter = size_t(random.bounded(1, 40));
            const std::vector<qsizetype> expected = PlainPlaces(view, wanted, stopAfter);
            const auto byWords = [](QByteArrayView t, char w, auto visit) {
                framework::byte_search::ForEachByWords(t, w, visit);
            };
            const auto best = [](QByteArrayView t, char w, auto visit) {
                framework::byte_search::ForEach(t, w, visit);
            };
            ASSERT_EQ(FoundPlaces(byWords, view, wanted, stopAfter), expected) << text.toHex().constData();
            ASSERT_EQ(FoundPlaces(best, view, wanted, stopAfter), expected) << text.toHex().constData();
        }
    }
}
