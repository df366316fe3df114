#include "exchange/CharacterLikelihood.h"

#include <QChar>
#include <string_view>

namespace {

using Neighbour = CharacterLikelihood::Neighbour;

// What a character is to the model. The letters of French words (those of
// its accents and ligatures) are expected, those of other European
// languages less so, and a few letters of the tables (« Š », « Ž », « ð »,
// « ı », « ƒ », « ﬁ ») stand in French files only for another byte misread.
enum class Kind : std::uint8_t {
    FrenchLetter,
    OtherLetter,
    RareLetter,
    ForeignLetter,
    Apostrophe,
    Opening,
    Closing,
    Dash,
    Currency,
    Degree,
    NoBreakSpace,
    Ellipsis,
    MiddleDot,
    Micro,
    Sign,
    Junk,
};

// Points each character earns wherever it stands: how common it is in bank
// texts. Characters not listed take their kind's.
struct Prior
{
    char16_t character;
    signed char points;
};

constexpr Prior kPriors[] = {
    {u'é', 4}, {u'è', 3},  {u'à', 3},  {u'ê', 2},  {u'ç', 2},  {u'ô', 2},  {u'œ', 3},  {u'É', 2},  {u'À', 2},
    {u'Ç', 2}, {u'Œ', 3},  {u'’', 3},  {u'€', 2},  {u'ÿ', 0},  {u'Û', 0},  {u'Ù', 0},  {u'Ë', 0},  {u'Ï', 0},
    {u'Ü', 0}, {u'Ÿ', 0},  {u'‘', 0},  {u'„', -2}, {u'—', 0},  {u'£', 0},  {u'¥', -2}, {u'¢', -2}, {u'ª', -1},
    {u'±', 0}, {u'×', -1}, {u'©', -1}, {u'®', -1}, {u'™', -1}, {u'•', -1}, {u'²', -1}, {u'³', -1},
};

int kindPrior(Kind kind)
{
    switch (kind) {
    case Kind::FrenchLetter:
    case Kind::Opening:
    case Kind::Closing:
    case Kind::Dash:
    case Kind::Degree:
    case Kind::NoBreakSpace:
        return 1;
    case Kind::Currency:
    case Kind::MiddleDot:
    case Kind::Micro:
    case Kind::Apostrophe:
        return 0;
    case Kind::Ellipsis:
        return -1;
    case Kind::OtherLetter:
    case Kind::ForeignLetter:
        return -2;
    case Kind::Sign:
        return -3;
    case Kind::RareLetter:
        return -4;
    case Kind::Junk:
        return -8;
    }
    return 0;
}

int prior(char32_t character, Kind kind)
{
    for (const Prior& listed : kPriors) {
        if (listed.character == character)
            return listed.points;
    }
    return kindPrior(kind);
}

bool among(std::u16string_view characters, char32_t character)
{
    return character <= 0xFFFF && characters.find(char16_t(character)) != std::u16string_view::npos;
}

Kind letterKind(char32_t character)
{
    if (among(u"àâäçéèêëîïôùûüÿœÀÂÇÉÈÊËÎÏÔÙÛÜŸŒ", character))
        return Kind::FrenchLetter;
    if (among(u"ŠšŽžÐðÞþıƒﬁﬂ", character))
        return Kind::RareLetter;
    // Latin-1's letters and Latin Extended-A; Extended-B's are those of
    // African alphabets and transcriptions.
    if (character >= 0xC0 && character <= 0x17F)
        return Kind::OtherLetter;
    if (character >= 0x180 && character <= 0x24F)
        return Kind::RareLetter;
    return Kind::ForeignLetter;
}

Kind markKind(char32_t character)
{
    if (among(u"’‘", character))
        return Kind::Apostrophe;
    if (among(u"«“„", character))
        return Kind::Opening;
    if (among(u"»”", character))
        return Kind::Closing;
    if (among(u"–—", character))
        return Kind::Dash;
    if (among(u"€£¥¢", character))
        return Kind::Currency;
    if (among(u"°ºª", character))
        return Kind::Degree;
    if (character == 0xA0)
        return Kind::NoBreakSpace;
    if (character == u'…')
        return Kind::Ellipsis;
    if (character == u'·')
        return Kind::MiddleDot;
    if (character == u'µ')
        return Kind::Micro;
    if (among(u"±×÷§©®™•²³¹¼½¾¿¡´¨¶¯¸¬¦¤", character))
        return Kind::Sign;
    // The rest of the general punctuation but the marks of the tables that
    // no text holds.
    if (character >= 0x2010 && character <= 0x205E && !among(u"†‡‚‰‹›⁄", character))
        return Kind::Sign;
    // Pictographs, which a one-byte table never gives.
    if (character >= 0x1F000)
        return Kind::Sign;
    return Kind::Junk;
}

Kind kindOf(char32_t character)
{
    // Mac Roman's « π » and « Ω » are its mathematical signs.
    if (among(u"πΩ", character))
        return Kind::Junk;
    // « µ » and « ª » are letters to Unicode, marks to a bank text.
    if (character != u'µ' && character != u'ª' && character != u'º' && QChar::isLetter(character))
        return letterKind(character);
    // The spaces of Unicode: thin, narrow no-break, ideographic...
    if (QChar::isSpace(character))
        return Kind::NoBreakSpace;
    return markKind(character);
}

bool letter(Neighbour neighbour)
{
    return neighbour == Neighbour::Lower || neighbour == Neighbour::Upper;
}

// An arrow, a tick, a star or a telephone set apart from the words: a
// file's own symbol, which no one-byte table writes as several bytes. Glued
// to a letter, it is more likely two or three misread letters.
bool standaloneSymbol(char32_t character, Neighbour before, Neighbour after)
{
    const auto word = [](Neighbour neighbour) { return letter(neighbour) || neighbour == Neighbour::Foreign; };
    if (character <= 0xFF || word(before) || word(after))
        return false;
    const QChar::Category category = QChar::category(character);
    return category == QChar::Symbol_Math || category == QChar::Symbol_Other || category == QChar::Symbol_Currency;
}

bool apart(Neighbour neighbour)
{
    return neighbour == Neighbour::Blank || neighbour == Neighbour::Mark;
}

// Points of context, in steps: good +2, plausible +1, odd -3, wrong -6.
constexpr int Good = 2;
constexpr int Wrong = -6;
constexpr int Odd = -3;

int smallLetterFit(char32_t character, Neighbour before, Neighbour after)
{
    if (before == Neighbour::Upper && after == Neighbour::Upper)
        return Wrong;
    if (letter(before))
        return Good;
    if (before == Neighbour::Digit)
        return 0;
    // A word starting with an accented small letter: « été », « œuvre »,
    // « ça »; « être », « île » or « ôter » less often.
    if (after == Neighbour::Lower && among(u"éàœç", character))
        return Good;
    if (after == Neighbour::Lower)
        return among(u"êîôâ", character) ? 0 : Odd;
    if (after == Neighbour::Upper)
        return Odd;
    // A small letter standing alone is a word only when it is « à ».
    return character == u'à' ? Good : Wrong;
}

int capitalFit(char32_t character, Neighbour before, Neighbour after)
{
    if (before == Neighbour::Lower)
        return Wrong;
    // « DÈpÙt »: a capital inside a small word.
    if (before == Neighbour::Upper)
        return after == Neighbour::Lower ? Odd : Good;
    if (before == Neighbour::Digit)
        return Odd;
    if (letter(after))
        return Good;
    // A capital standing alone: « À PAYER », « Vitamine É ».
    if (character == u'À')
        return Good;
    return among(u"ÉÔ", character) ? 1 : Odd;
}

int letterFit(char32_t character, Neighbour before, Neighbour after)
{
    if (before == Neighbour::Foreign || after == Neighbour::Foreign)
        return Wrong;
    return QChar::isUpper(character) ? capitalFit(character, before, after) : smallLetterFit(character, before, after);
}

int foreignLetterFit(Neighbour before, Neighbour after)
{
    return letter(before) || letter(after) ? Wrong : 0;
}

// « l’été »; the opening quote « ‘ » stands before a word, not inside one.
int apostropheFit(char32_t character, Neighbour before, Neighbour after)
{
    if (letter(before) && letter(after))
        return character == u'’' ? 3 : Odd;
    return letter(before) || letter(after) ? 1 : 0;
}

// French typography leaves a space after « « », which is often left out.
int openingFit(Neighbour before, Neighbour after)
{
    if (before == Neighbour::Lower || before == Neighbour::Upper || before == Neighbour::Digit)
        return Wrong;
    return after == Neighbour::Lower ? Odd : Good;
}

int closingFit(Neighbour after)
{
    return letter(after) || after == Neighbour::Digit ? Wrong : Good;
}

int dashFit(Neighbour before, Neighbour after)
{
    if (before == after && (before == Neighbour::Blank || before == Neighbour::Digit))
        return Good;
    return letter(before) && letter(after) ? 1 : 0;
}

int currencyFit(Neighbour before, Neighbour after)
{
    if (letter(before) && letter(after))
        return Wrong;
    return before == Neighbour::Digit || (before == Neighbour::Blank && !letter(after)) ? Good : 0;
}

// « 20° », « Nº 5 », « n°123 ».
int degreeFit(Neighbour before, Neighbour after)
{
    if (letter(after))
        return Wrong;
    return before == Neighbour::Digit || letter(before) ? Good : 0;
}

// « 1 234 », « M. Dupont », « 5 € », « « mot ».
int noBreakSpaceFit(Neighbour before, Neighbour after)
{
    if (letter(before) && letter(after))
        return Odd;
    return before == Neighbour::Digit || before == Neighbour::Mark || after == Neighbour::Mark ? Good : 0;
}

int ellipsisFit(Neighbour before, Neighbour after)
{
    if (letter(after) || after == Neighbour::Digit)
        return Wrong;
    return before == Neighbour::Blank ? 0 : 1;
}

// « salarié·e ».
int middleDotFit(Neighbour before, Neighbour after)
{
    return letter(before) && letter(after) ? 1 : 0;
}

// « 5 µg ».
int microFit(Neighbour before, Neighbour after)
{
    return after == Neighbour::Lower && !letter(before) ? Good : 0;
}

// The acute accent stands for an apostrophe (« l´été »); the others never
// stand between two letters.
int signFit(char32_t character, Neighbour before, Neighbour after)
{
    if (letter(before) && letter(after))
        return character == u'´' ? 0 : Wrong;
    if (among(u"¿¡", character))
        return apart(before) && after == Neighbour::Upper ? 1 : 0;
    return 0;
}

int fit(char32_t character, Kind kind, Neighbour before, Neighbour after)
{
    switch (kind) {
    case Kind::FrenchLetter:
    case Kind::OtherLetter:
    case Kind::RareLetter:
        return letterFit(character, before, after);
    case Kind::ForeignLetter:
        return foreignLetterFit(before, after);
    case Kind::Apostrophe:
        return apostropheFit(character, before, after);
    case Kind::Opening:
        return openingFit(before, after);
    case Kind::Closing:
        return closingFit(after);
    case Kind::Dash:
        return dashFit(before, after);
    case Kind::Currency:
        return currencyFit(before, after);
    case Kind::Degree:
        return degreeFit(before, after);
    case Kind::NoBreakSpace:
        return noBreakSpaceFit(before, after);
    case Kind::Ellipsis:
        return ellipsisFit(before, after);
    case Kind::MiddleDot:
        return middleDotFit(before, after);
    case Kind::Micro:
        return microFit(before, after);
    case Kind::Sign:
        return signFit(character, before, after);
    case Kind::Junk:
        return 0;
    }
    return 0;
}

Neighbour asciiNeighbour(char32_t character)
{
    if (character >= u'a' && character <= u'z')
        return Neighbour::Lower;
    if (character >= u'A' && character <= u'Z')
        return Neighbour::Upper;
    if (character >= u'0' && character <= u'9')
        return Neighbour::Digit;
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r' ? Neighbour::Blank
                                                                                               : Neighbour::Mark;
}

} // namespace

CharacterLikelihood::Neighbour CharacterLikelihood::Of(char32_t character)
{
    if (character < 0x80)
        return asciiNeighbour(character);
    switch (kindOf(character)) {
    case Kind::FrenchLetter:
    case Kind::OtherLetter:
    case Kind::RareLetter:
        return QChar::isUpper(character) ? Neighbour::Upper : Neighbour::Lower;
    case Kind::ForeignLetter:
        return Neighbour::Foreign;
    case Kind::NoBreakSpace:
        return Neighbour::Blank;
    default:
        return Neighbour::Mark;
    }
}

int CharacterLikelihood::Score(char32_t character, Neighbour before, Neighbour after)
{
    const Kind kind = kindOf(character);
    return prior(character, kind) + fit(character, kind, before, after);
}

bool CharacterLikelihood::Held(char32_t character, Neighbour before, Neighbour after)
{
    const Kind kind = kindOf(character);
    if (kind == Kind::Junk)
        return standaloneSymbol(character, before, after);
    if (kind == Kind::RareLetter)
        return false;
    return kind != Kind::ForeignLetter || foreignLetterFit(before, after) == 0;
}
