#include "exchange/ExchangeText.h"

#include "exchange/CharacterLikelihood.h"
#include "framework/core/LineEnd.h"
#include "framework/core/MacRoman.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <array>
#include <cstring>
#include <utility>

namespace {

using Encoding = ExchangeText::Encoding;
using Neighbour = CharacterLikelihood::Neighbour;
using Progress = ExchangeText::Progress;

// The readings of one byte a character, by their index; Mac Roman first,
// so that it wins among equals as the older versions' own.
constexpr std::array<Encoding, 3> kSingleByte = {Encoding::MacRoman, Encoding::Windows1252, Encoding::Iso885915};
constexpr qsizetype SingleByteCount = kSingleByte.size();

// The points Mac Roman starts with: the older versions wrote it, and the
// files they wrote are among those the program is given most.
constexpr qint64 MacRomanPrior = 2;

// Less than this apart, two readings are close enough to ask the user: a
// character in a wrong place costs more, and so does one of the common
// French letters against a rare one.
constexpr qint64 CloseScores = 3;

// The work between two reports to the progress.
constexpr qsizetype ProgressStep = qsizetype{256} * 1024;

// Windows-1252 from 0x80 to 0x9F; its five undefined bytes are the C1
// controls Latin-1 has there. From 0xA0 on it is Latin-1.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

// ISO-8859-15 is Latin-1 but for these eight bytes.
constexpr std::array<std::pair<uchar, char16_t>, 8> kIso885915 = {{
    {0xA4, 0x20AC},
    {0xA6, 0x0160},
    {0xA8, 0x0161},
    {0xB4, 0x017D},
    {0xB8, 0x017E},
    {0xBC, 0x0152},
    {0xBD, 0x0153},
    {0xBE, 0x0178},
}};

char16_t highCharacter(Encoding encoding, uchar byte)
{
    if (encoding == Encoding::MacRoman)
        return framework::MacRoman::ToUnicode(QByteArray(1, char(byte))).front().unicode();
    if (encoding == Encoding::Windows1252 && byte < 0xA0)
        return kWindows1252[byte - 0x80];
    for (const auto& [code, character] : kIso885915) {
        if (encoding == Encoding::Iso885915 && code == byte)
            return character;
    }
    return byte;
}

// A reading of the bytes 0x80 to 0xFF, with what the model makes of each
// byte in every context, computed once.
struct HighHalf
{
    std::array<char16_t, 128> characters{};
    std::array<Neighbour, 128> neighbours{};
    std::array<
        std::array<std::array<std::int8_t, CharacterLikelihood::NeighbourCount>, CharacterLikelihood::NeighbourCount>,
        128>
        scores{};
};

HighHalf makeHighHalf(Encoding encoding)
{
    HighHalf half;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char16_t character = highCharacter(encoding, uchar(byte));
        half.characters[byte - 0x80] = character;
        half.neighbours[byte - 0x80] = CharacterLikelihood::Of(character);
        for (int before = 0; before < CharacterLikelihood::NeighbourCount; ++before) {
            for (int after = 0; after < CharacterLikelihood::NeighbourCount; ++after)
                half.scores[byte - 0x80][before][after] = std::int8_t(
                    CharacterLikelihood::Score(character, Neighbour(before), Neighbour(after)));
        }
    }
    return half;
}

const HighHalf& highHalf(qsizetype reading)
{
    static const std::array<HighHalf, SingleByteCount> halves = {makeHighHalf(kSingleByte[0]),
                                                                 makeHighHalf(kSingleByte[1]),
                                                                 makeHighHalf(kSingleByte[2])};
    return halves[reading];
}

qsizetype singleByteIndex(Encoding encoding)
{
    for (qsizetype reading = 0; reading < SingleByteCount; ++reading) {
        if (kSingleByte[reading] == encoding)
            return reading;
    }
    return -1;
}

const std::array<Neighbour, 128>& asciiNeighbours()
{
    static const std::array<Neighbour, 128> neighbours = [] {
        std::array<Neighbour, 128> table{};
        for (char32_t code = 0; code < 0x80; ++code)
            table[code] = CharacterLikelihood::Of(code);
        return table;
    }();
    return neighbours;
}

// The length of the valid UTF-8 sequence at `at`, 0 when there is none:
// overlong forms, surrogates and code points past U+10FFFF are not. One
// branch for each range of lead bytes, as the standard's table has them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
qsizetype utf8Length(QByteArrayView bytes, qsizetype at)
{
    const auto byteAt = [&bytes, at](qsizetype k) { return at + k < bytes.size() ? uchar(bytes[at + k]) : 0; };
    const auto follows = [&byteAt](qsizetype k, uchar low = 0x80, uchar high = 0xBF) {
        return byteAt(k) >= low && byteAt(k) <= high;
    };
    const uchar first = byteAt(0);
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        return follows(1) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        const uchar low = first == 0xE0 ? 0xA0 : 0x80;
        const uchar high = first == 0xED ? 0x9F : 0xBF;
        return follows(1, low, high) && follows(2) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const uchar low = first == 0xF0 ? 0x90 : 0x80;
        const uchar high = first == 0xF4 ? 0x8F : 0xBF;
        return follows(1, low, high) && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

// The code point of the valid sequence of length bytes at `at`.
char32_t utf8Character(QByteArrayView bytes, qsizetype at, qsizetype length)
{
    static constexpr std::array<uchar, 5> leadMask = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = uchar(bytes[at]) & leadMask[length];
    for (qsizetype k = 1; k < length; ++k)
        code = (code << 6) | (uchar(bytes[at + k]) & 0x3F);
    return code;
}

// Reports the work to the progress, every ProgressStep bytes.
class Reporter
{
public:
    Reporter(Progress progress, qint64 total) : progress_(std::move(progress)), total_(total) {}

    // False once the progress asked to stop.
    bool At(qint64 done)
    {
        if (stopped_ || !progress_ || done < next_)
            return !stopped_;
        next_ = done + ProgressStep;
        stopped_ = !progress_(done, total_);
        return !stopped_;
    }

    bool Stopped() const { return stopped_; }

private:
    Progress progress_;
    qint64 total_;
    qint64 next_ = 0;
    bool stopped_ = false;
};

// The work of a reading: checking the UTF-8, weighing, decoding.
constexpr qint64 Passes = 3;

// What the first pass learns of bytes that are not UTF-16.
struct Survey
{
    bool cancelled = false;
    bool highBytes = false;
    bool validUtf8 = true;
    // Whether some valid sequence of several bytes is a character a French
    // text holds where it stands.
    bool heldSequence = false;
};

Neighbour byteNeighbour(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || at >= bytes.size())
        return Neighbour::Blank;
    const auto byte = uchar(bytes[at]);
    return byte < 0x80 ? asciiNeighbours()[byte] : Neighbour::Mark;
}

// Where the next byte that is no ASCII stands from `at` on, the end when
// there is none: eight bytes at a time, for files that are mostly ASCII.
qsizetype pastAscii(QByteArrayView bytes, qsizetype at)
{
    constexpr quint64 HighBits = 0x8080808080808080;
    while (at + qsizetype(sizeof(quint64)) <= bytes.size()) {
        quint64 word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if ((word & HighBits) != 0)
            break;
        at += sizeof word;
    }
    while (at < bytes.size() && uchar(bytes[at]) < 0x80)
        ++at;
    return at;
}

Survey survey(QByteArrayView bytes, Reporter& reporter)
{
    Survey found;
    found.validUtf8 = bytes.isValidUtf8();
    // The first held sequence settles it: the walk stops there.
    for (qsizetype at = pastAscii(bytes, 0); at < bytes.size() && !found.heldSequence; at = pastAscii(bytes, at)) {
        if (!reporter.At(at)) {
            found.cancelled = true;
            return found;
        }
        found.highBytes = true;
        const qsizetype length = utf8Length(bytes, at);
        found.heldSequence = length > 1
                             && CharacterLikelihood::Held(utf8Character(bytes, at, length),
                                                          byteNeighbour(bytes, at - 1),
                                                          byteNeighbour(bytes, at + length));
        at += qMax<qsizetype>(length, 1);
    }
    return found;
}

// The scores of the readings of one byte a character, and which high bytes
// the file holds read so.
struct Weighing
{
    bool cancelled = false;
    std::array<qint64, SingleByteCount> scores = {MacRomanPrior, 0, 0};
    std::array<bool, 128> seen{};
    qint64 utf8Score = 0;
};

// Walks the high bytes of a file: sequences (when kept) are one character
// shared by every reading, and each other byte is given to scoreByte.
class HighBytes
{
public:
    HighBytes(QByteArrayView bytes, bool sequences) : bytes_(bytes), sequences_(sequences) {}

    // The length of the UTF-8 sequence kept at `at`, 0 for a lone byte.
    qsizetype Sequence(qsizetype at) const
    {
        if (!sequences_)
            return 0;
        const qsizetype length = utf8Length(bytes_, at);
        return length > 1 ? length : 0;
    }

    // The neighbour the character at `at` is in reading, where `at` starts
    // a character or a lone byte; sequenceEnd and sequenceNeighbour name
    // the last sequence walked.
    Neighbour After(qsizetype at, qsizetype reading) const
    {
        if (at >= bytes_.size())
            return Neighbour::Blank;
        const auto byte = uchar(bytes_[at]);
        if (byte < 0x80)
            return asciiNeighbours()[byte];
        if (const qsizetype length = Sequence(at); length > 0)
            return CharacterLikelihood::Of(utf8Character(bytes_, at, length));
        return highHalf(reading).neighbours[byte - 0x80];
    }

    Neighbour Before(qsizetype at, qsizetype reading) const
    {
        if (at == 0)
            return Neighbour::Blank;
        if (at == sequenceEnd_)
            return sequenceNeighbour_;
        const auto byte = uchar(bytes_[at - 1]);
        return byte < 0x80 ? asciiNeighbours()[byte] : highHalf(reading).neighbours[byte - 0x80];
    }

    void Walked(qsizetype end, Neighbour neighbour)
    {
        sequenceEnd_ = end;
        sequenceNeighbour_ = neighbour;
    }

private:
    QByteArrayView bytes_;
    bool sequences_;
    qsizetype sequenceEnd_ = -1;
    Neighbour sequenceNeighbour_ = Neighbour::Blank;
};

void weighSingleBytes(QByteArrayView bytes, bool sequences, Reporter& reporter, Weighing& weighing)
{
    HighBytes walk(bytes, sequences);
    for (qsizetype at = 0; at < bytes.size();) {
        if (!reporter.At(bytes.size() + at)) {
            weighing.cancelled = true;
            return;
        }
        const auto byte = uchar(bytes[at]);
        if (byte < 0x80) {
            at = pastAscii(bytes, at);
            continue;
        }
        if (const qsizetype length = walk.Sequence(at); length > 0) {
            walk.Walked(at + length, CharacterLikelihood::Of(utf8Character(bytes, at, length)));
            at += length;
            continue;
        }
        weighing.seen[byte - 0x80] = true;
        for (qsizetype reading = 0; reading < SingleByteCount; ++reading) {
            const Neighbour before = walk.Before(at, reading);
            const Neighbour after = walk.After(at + 1, reading);
            weighing.scores[reading] += highHalf(reading).scores[byte - 0x80][int(before)][int(after)];
        }
        ++at;
    }
}

// The score of valid UTF-8 read as such, each sequence in its context.
qint64 weighUtf8(QByteArrayView bytes)
{
    qint64 score = 0;
    HighBytes walk(bytes, true);
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = uchar(bytes[at]) < 0x80 ? 0 : walk.Sequence(at);
        if (length == 0) {
            at = pastAscii(bytes, at + 1);
            continue;
        }
        const char32_t character = utf8Character(bytes, at, length);
        score += CharacterLikelihood::Score(character, walk.Before(at, 0), walk.After(at + length, 0));
        walk.Walked(at + length, CharacterLikelihood::Of(character));
        at += length;
    }
    return score;
}

bool sameText(const Weighing& weighing, qsizetype first, qsizetype second)
{
    for (qsizetype byte = 0; byte < 128; ++byte) {
        if (weighing.seen[byte] && highHalf(first).characters[byte] != highHalf(second).characters[byte])
            return false;
    }
    return true;
}

// The likelier reading, and its rival when one gives another text with
// nearly as many points.
ExchangeText::Reading choose(const Weighing& weighing, bool utf8Candidate)
{
    qsizetype best = 0;
    for (qsizetype reading = 1; reading < SingleByteCount; ++reading) {
        if (weighing.scores[reading] > weighing.scores[best])
            best = reading;
    }
    ExchangeText::Reading chosen;
    chosen.encoding = kSingleByte[best];
    qint64 bestScore = weighing.scores[best];
    std::optional<qint64> rivalScore;
    if (utf8Candidate && weighing.utf8Score > bestScore) {
        chosen.encoding = Encoding::Utf8;
        rivalScore = bestScore;
        chosen.rival = kSingleByte[best];
        bestScore = weighing.utf8Score;
    } else if (utf8Candidate) {
        rivalScore = weighing.utf8Score;
        chosen.rival = Encoding::Utf8;
    }
    for (qsizetype reading = 0; reading < SingleByteCount; ++reading) {
        if (reading == best || kSingleByte[reading] == chosen.rival || sameText(weighing, reading, best))
            continue;
        if (!rivalScore || weighing.scores[reading] > *rivalScore) {
            rivalScore = weighing.scores[reading];
            chosen.rival = kSingleByte[reading];
        }
    }
    if (!rivalScore || bestScore - *rivalScore >= CloseScores)
        chosen.rival.reset();
    return chosen;
}

// The text of bytes decoded by Qt, false when they are broken.
bool decodeWithQt(QStringDecoder::Encoding encoding, QByteArrayView bytes, Reporter& reporter, QString& text)
{
    // The mark, when there was one, is already left out: a second one is a
    // character of the text.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::ConvertInitialBom);
    text.clear();
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size(); at += ProgressStep) {
        if (!reporter.At(2 * bytes.size() + at))
            return false;
        text += decoder.decode(bytes.sliced(at, qMin(ProgressStep, bytes.size() - at)));
    }
    text += decoder.decode(QByteArrayView());
    return !decoder.hasError();
}

bool decodeSingleBytes(QByteArrayView bytes, qsizetype reading, bool sequences, Reporter& reporter, QString& text)
{
    text.resize(bytes.size());
    QChar* out = text.data();
    const HighHalf& half = highHalf(reading);
    HighBytes walk(bytes, sequences);
    for (qsizetype at = 0; at < bytes.size();) {
        if (!reporter.At(2 * bytes.size() + at))
            return false;
        const auto byte = uchar(bytes[at]);
        if (byte < 0x80) {
            for (const qsizetype end = pastAscii(bytes, at); at < end; ++at)
                *out++ = QChar(uchar(bytes[at]));
        } else if (const qsizetype length = walk.Sequence(at); length > 0) {
            const char32_t code = utf8Character(bytes, at, length);
            for (const char16_t unit : QChar::fromUcs4(code))
                *out++ = QChar(unit);
            at += length;
        } else {
            *out++ = QChar(half.characters[byte - 0x80]);
            ++at;
        }
    }
    text.truncate(out - text.constData());
    return true;
}

// The decoder lets a surrogate without its pair through.
bool pairedSurrogates(const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        else if (text[at].isSurrogate())
            return false;
    }
    return true;
}

ExchangeText::Reading readUtf16(Encoding encoding, QByteArrayView bytes, Reporter& reporter)
{
    ExchangeText::Reading reading;
    reading.encoding = encoding;
    const auto qtEncoding = encoding == Encoding::Utf16LittleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
    const bool decoded = decodeWithQt(qtEncoding, bytes, reporter, reading.text);
    if (reporter.Stopped())
        reading.outcome = ExchangeText::Outcome::Cancelled;
    else if (!decoded || bytes.size() % 2 != 0 || reading.text.contains(QChar(0)) || !pairedSurrogates(reading.text))
        reading.outcome = ExchangeText::Outcome::NotText;
    if (reading.outcome != ExchangeText::Outcome::Read)
        reading.text.clear();
    return reading;
}

QByteArrayView withoutUtf8Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

// Whether the valid sequences of a file of one byte a character are kept
// as UTF-8.
bool keepsSequences(QByteArrayView bytes, const Survey& found)
{
    return !found.validUtf8 && (found.heldSequence || bytes.startsWith("\xEF\xBB\xBF"));
}

// Fills reading.text in reading.encoding, or says why there is none.
void decodeInto(ExchangeText::Reading& reading, QByteArrayView bytes, bool sequences, Reporter& reporter)
{
    const QByteArrayView body = withoutUtf8Mark(bytes);
    const qsizetype single = singleByteIndex(reading.encoding);
    const bool decoded = single < 0 ? decodeWithQt(QStringDecoder::Utf8, body, reporter, reading.text)
                                    : decodeSingleBytes(body, single, sequences, reporter, reading.text);
    if (!decoded) {
        reading.outcome = ExchangeText::Outcome::Cancelled;
        reading.text.clear();
    }
}

std::optional<ExchangeText::Reading> readUtf16IfMarked(QByteArrayView bytes, Reporter& reporter)
{
    if (bytes.startsWith("\xFF\xFE"))
        return readUtf16(Encoding::Utf16LittleEndian, bytes.sliced(2), reporter);
    if (bytes.startsWith("\xFE\xFF"))
        return readUtf16(Encoding::Utf16BigEndian, bytes.sliced(2), reporter);
    return std::nullopt;
}

ExchangeText::Reading refused(ExchangeText::Outcome outcome)
{
    ExchangeText::Reading reading;
    reading.outcome = outcome;
    return reading;
}

// Calls f(line) for each line of bytes, until it answers false.
template <typename F>
void eachLine(QByteArrayView bytes, F f)
{
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = framework::LineEnd::Find(bytes, start);
        if (!f(bytes.sliced(start, end - start)))
            return;
        start = framework::LineEnd::Past(bytes, end);
    }
}

} // namespace

ExchangeText::Reading ExchangeText::Read(const QByteArray& content, const Progress& progress)
{
    const QByteArrayView bytes(content);
    Reporter reporter(progress, Passes * bytes.size());
    if (auto utf16 = readUtf16IfMarked(bytes, reporter))
        return *utf16;
    if (bytes.contains('\0'))
        return refused(Outcome::NotText);
    const QByteArrayView body = withoutUtf8Mark(bytes);
    const Survey found = survey(body, reporter);
    if (found.cancelled)
        return refused(Outcome::Cancelled);
    Reading reading;
    const bool sequences = keepsSequences(bytes, found);
    if (found.highBytes && (!found.validUtf8 || !found.heldSequence)) {
        Weighing weighing;
        weighSingleBytes(body, sequences, reporter, weighing);
        if (weighing.cancelled)
            return refused(Outcome::Cancelled);
        const bool utf8Candidate = found.validUtf8;
        if (utf8Candidate)
            weighing.utf8Score = weighUtf8(body);
        reading = choose(weighing, utf8Candidate);
    }
    reading.keepsUtf8 = sequences;
    decodeInto(reading, bytes, sequences, reporter);
    return reading;
}

ExchangeText::Reading ExchangeText::ReadAs(const QByteArray& content, const Reading& read, Encoding encoding,
                                           const Progress& progress)
{
    const QByteArrayView bytes(content);
    const qint64 total = Passes * bytes.size();
    const Progress held = progress ? [progress, total](qint64, qint64) { return progress(total, total); } : Progress();
    Reporter reporter(held, total);
    if (encoding == Encoding::Utf16LittleEndian || encoding == Encoding::Utf16BigEndian)
        return readUtf16(encoding, bytes.sliced(2), reporter);
    Reading reading;
    reading.encoding = encoding;
    reading.keepsUtf8 = read.keepsUtf8;
    decodeInto(reading, bytes, read.keepsUtf8, reporter);
    return reading;
}

QList<std::pair<QString, QString>> ExchangeText::DifferingLines(const QByteArray& content, const Reading& read,
                                                                int count)
{
    const QByteArrayView bytes(content);
    Reporter silent({}, 0);
    QList<std::pair<QString, QString>> lines;
    eachLine(withoutUtf8Mark(bytes), [&](QByteArrayView line) {
        Reading firstLine{Outcome::Read, {}, read.encoding, {}, read.keepsUtf8};
        Reading secondLine{Outcome::Read, {}, read.rival.value_or(read.encoding), {}, read.keepsUtf8};
        decodeInto(firstLine, line.toByteArray(), read.keepsUtf8, silent);
        decodeInto(secondLine, line.toByteArray(), read.keepsUtf8, silent);
        if (firstLine.text != secondLine.text)
            lines.append({firstLine.text, secondLine.text});
        return lines.size() < count;
    });
    return lines;
}
