#include "exchange/ExchangeText.h"

#include "framework/core/MacRoman.h"

#include <QByteArrayView>
#include <QList>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The length of the valid UTF-8 sequence at the start of bytes, 0 when it
// is none: overlong forms, surrogates and code points past U+10FFFF are not.
// One branch for each range of lead bytes, as the standard's table has them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
qsizetype longueurUtf8(QByteArrayView bytes)
{
    const auto at = [&bytes](qsizetype k) { return k < bytes.size() ? uchar(bytes[k]) : 0; };
    const auto suite = [&at](qsizetype k, uchar low = 0x80, uchar high = 0xBF) {
        return at(k) >= low && at(k) <= high;
    };
    const uchar first = at(0);
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        return suite(1) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        const uchar low = first == 0xE0 ? 0xA0 : 0x80;
        const uchar high = first == 0xED ? 0x9F : 0xBF;
        return suite(1, low, high) && suite(2) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const uchar low = first == 0xF0 ? 0x90 : 0x80;
        const uchar high = first == 0xF4 ? 0x8F : 0xBF;
        return suite(1, low, high) && suite(2) && suite(3) ? 4 : 0;
    }
    return 0;
}

bool sequencesUtf8(QByteArrayView bytes)
{
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (uchar(bytes[at]) >= 0x80 && longueurUtf8(bytes.sliced(at)) > 1)
            return true;
    }
    return false;
}

// The byte order mark, when there was one, is already left out: a second
// one is a character of the text.
bool decode(QStringDecoder::Encoding encoding, QByteArrayView bytes, QString& text)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The decoder lets a surrogate without its pair through.
bool surrogatesAppaires(const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        else if (text[at].isSurrogate())
            return false;
    }
    return true;
}

bool decodeUtf16(QStringDecoder::Encoding encoding, QByteArrayView bytes, QString& text)
{
    return bytes.size() % 2 == 0 && decode(encoding, bytes, text) && !text.contains(QChar(0))
           && surrogatesAppaires(text);
}

// The two readings of a byte, by their index.
enum Lecture { EnMacRoman, EnWindows1252, NombreDeLectures };

// Windows-1252 from 0x80 to 0x9F; its five undefined bytes are the C1
// controls Latin-1 has there. From 0xA0 on, both are Unicode's first page.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

// The character byte (0x80 or above) reads as.
QChar caractere(Lecture lecture, uchar byte)
{
    if (lecture == EnWindows1252)
        return byte < 0xA0 ? QChar(kWindows1252[byte - 0x80]) : QChar(byte);
    static const QString macRoman = [] {
        QByteArray high;
        for (int code = 0x80; code <= 0xFF; ++code)
            high.append(char(code));
        return framework::MacRoman::ToUnicode(high);
    }();
    return macRoman[byte - 0x80];
}

// A line in both readings, with where the bytes read alone stand in them.
struct LigneLue
{
    std::array<QString, NombreDeLectures> textes;
    QList<qsizetype> octets;
};

// sequences: whether the valid UTF-8 sequences are read as UTF-8.
LigneLue lis(QByteArrayView line, bool sequences)
{
    LigneLue lue;
    for (qsizetype at = 0; at < line.size();) {
        const auto byte = uchar(line[at]);
        const qsizetype length = byte < 0x80 ? 1 : sequences ? longueurUtf8(line.sliced(at)) : 0;
        if (length > 1) {
            const QString character = QString::fromUtf8(line.sliced(at, length));
            for (QString& texte : lue.textes)
                texte += character;
            at += length;
            continue;
        }
        if (byte >= 0x80)
            lue.octets << lue.textes[EnMacRoman].size();
        for (int lecture = 0; lecture < NombreDeLectures; ++lecture)
            lue.textes[lecture] += byte < 0x80 ? QChar(byte) : caractere(Lecture(lecture), byte);
        ++at;
    }
    return lue;
}

// Bit 1 << lecture for each reading in which the line is clean.
constexpr int Propre(Lecture lecture)
{
    return 1 << lecture;
}

int propretes(QByteArrayView line, bool sequences)
{
    if (std::all_of(line.begin(), line.end(), [](char byte) { return uchar(byte) < 0x80; }))
        return Propre(EnMacRoman) | Propre(EnWindows1252);
    const LigneLue lue = lis(line, sequences);
    int propres = 0;
    for (int lecture = 0; lecture < NombreDeLectures; ++lecture) {
        const QString& texte = lue.textes[lecture];
        if (std::all_of(lue.octets.begin(), lue.octets.end(),
                        [&texte](qsizetype at) { return ExchangeText::Clean(texte, at); }))
            propres |= Propre(Lecture(lecture));
    }
    return propres;
}

// Calls f(line, lineEnd) for each line of bytes; lines end at LF, CR or CRLF.
template <typename F>
void chaqueLigne(QByteArrayView bytes, F f)
{
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < bytes.size())
            next += bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n' ? 2 : 1;
        f(bytes.sliced(start, end - start), bytes.sliced(end, next - end));
        start = next;
    }
}

// Bytes that are not all UTF-8, read as ExchangeText says.
bool octetParOctet(QByteArrayView bytes, bool sequences, QString& text, qint64& illegibleLine)
{
    QList<quint8> propres;
    bool seulementMacRoman = false;
    bool seulementWindows = false;
    chaqueLigne(bytes, [&](QByteArrayView line, QByteArrayView) {
        if (illegibleLine > 0)
            return;
        const int propre = propretes(line, sequences);
        if (propre == 0)
            illegibleLine = propres.size() + 1;
        seulementMacRoman = seulementMacRoman || propre == Propre(EnMacRoman);
        seulementWindows = seulementWindows || propre == Propre(EnWindows1252);
        propres << quint8(propre);
    });
    if (illegibleLine > 0)
        return false;
    const Lecture fichier = seulementWindows && !seulementMacRoman ? EnWindows1252 : EnMacRoman;
    const Lecture autre = fichier == EnMacRoman ? EnWindows1252 : EnMacRoman;
    text.clear();
    text.reserve(bytes.size());
    qsizetype number = 0;
    chaqueLigne(bytes, [&](QByteArrayView line, QByteArrayView end) {
        const Lecture lecture = (propres[number++] & Propre(fichier)) != 0 ? fichier : autre;
        text += lis(line, sequences).textes[lecture];
        text += QLatin1StringView(end);
    });
    return true;
}

// Letters of the European languages written with Latin letters, the first
// Unicode page's and the French ligatures; « Š », « Ž », « ƒ » or « ı » are
// no French text's, and stand for « ä », « é », « É » or « õ » misread.
bool lettreEuropeenne(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= 0xC0 && code <= 0xFF && code != 0xD7 && code != 0xF7) || code == 0x152 || code == 0x153
           || code == 0x178;
}

// A letter that stands by letters, in the case of its word: « DÈpÙt »,
// « MarchŽ », « 2Ëme » or « 12 Ä » (« 12 € ») are misread.
bool lettrePropre(QChar c, QChar before, QChar after)
{
    if (!lettreEuropeenne(c))
        return false;
    if (c.isUpper() && (before.isLower() || (before.isLetterOrNumber() && after.isLower())))
        return false;
    return before.isLetter() || after.isLetter() || c.toLower() == u'\u00E0';
}

// The marks an account's texts hold; « ∞ », « † », « ‡ » or « ¿ » stand
// for « ° », a no-break space, « à » or « À » misread.
constexpr std::u16string_view Marques = u"\u00A0«»°€£§©®™–—‘’“”…•·±²³¼½¾¢¥×÷";
// Those that may stand right before a letter: the quotes that open, the
// apostrophe and the middle dot, the no-break space of « M.\u00A0Dupont »,
// a degree or a currency. « …COLE » is « ÉCOLE » misread.
constexpr std::u16string_view AvantUneLettre = u"\u00A0«“‘’·°€£";
// Those that may stand between two letters: « l’été », « salarié·e ».
constexpr std::u16string_view EntreDeuxLettres = u"‘’·";

bool parmi(std::u16string_view marques, QChar c)
{
    return marques.find(c.unicode()) != std::u16string_view::npos;
}

bool marquePropre(QChar c, QChar before, QChar after)
{
    if (!parmi(Marques, c))
        return false;
    if (!after.isLetter())
        return true;
    return parmi(before.isLetter() ? EntreDeuxLettres : AvantUneLettre, c);
}

} // namespace

bool ExchangeText::Clean(const QString& line, qsizetype at)
{
    const QChar c = line[at];
    const QChar before = at > 0 ? line[at - 1] : QChar(u' ');
    const QChar after = at + 1 < line.size() ? line[at + 1] : QChar(u' ');
    return c.isLetter() ? lettrePropre(c, before, after) : marquePropre(c, before, after);
}

bool ExchangeText::Read(const QByteArray& content, QString& text, qint64& illegibleLine)
{
    illegibleLine = 0;
    const QByteArrayView bytes(content);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(QStringDecoder::Utf16LE, bytes.sliced(2), text);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(QStringDecoder::Utf16BE, bytes.sliced(2), text);
    if (bytes.contains('\0'))
        return false;
    const bool mark = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView utf8 = mark ? bytes.sliced(3) : bytes;
    if (decode(QStringDecoder::Utf8, utf8, text))
        return true;
    return octetParOctet(utf8, mark || sequencesUtf8(utf8), text, illegibleLine);
}
